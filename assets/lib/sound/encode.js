'use strict';
// Hands a recipe's samples to ffmpeg.

const fs = require('node:fs');
const { RATE } = require('./instruments');
const { render } = require('./mixer');

/** The ffmpeg arguments that read `pcm` from standard input. */
const PCM_INPUT = `-f f32le -ar ${RATE} -ac 1 -i -`.split(' ');

const pcm = (recipe) => Buffer.from(render(recipe).buffer);

const SYNTHESIZER = ['./instruments', './mixer', './encode'].map((name) =>
  fs.readFileSync(require.resolve(name), 'utf8'),
);

/** All that decides how a recipe sounds, for the content build's cache. */
const soundKey = ({ kind, score, loopSeconds, level }) => [
  kind, score, loopSeconds, level, SYNTHESIZER,
];

const EMPTY = 'the sound comes out empty';

/** The RMS level below which an encoded sound counts as silent, about -60 dBFS. */
const QUIETEST = 0.001;

/** Refuses an encoded file that holds no samples or none that can be heard. */
async function checkAudible(run, file) {
  const decoded = await run('ffmpeg', ['-v', 'error', '-i', file, '-f', 'f32le', '-ac', '1', '-']);
  const count = Math.floor(decoded.length / 4);
  if (count === 0) throw new Error(EMPTY);
  let sum = 0;
  for (let i = 0; i < count; i++) sum += decoded.readFloatLE(i * 4) ** 2;
  const rms = Math.sqrt(sum / count);
  if (!(rms >= QUIETEST)) {
    throw new Error(`the sound comes out silent (RMS ${(20 * Math.log10(rms)).toFixed(1)} dB)`);
  }
}

async function writeMp3(run, recipe, file) {
  const samples = pcm(recipe);
  // Given nothing, the encoder writes a file without a frame, which no decoder can read.
  if (samples.length === 0) throw new Error(EMPTY);
  await run('ffmpeg', ['-v', 'error', ...PCM_INPUT, '-b:a', '64k', file], samples);
  await checkAudible(run, file);
}

module.exports = { PCM_INPUT, pcm, soundKey, writeMp3 };
