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

const writeMp3 = (run, recipe, file) =>
  run('ffmpeg', ['-v', 'error', ...PCM_INPUT, '-b:a', '64k', file], pcm(recipe));

module.exports = { PCM_INPUT, pcm, soundKey, writeMp3 };
