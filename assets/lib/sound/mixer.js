'use strict';
// Plays a recipe into samples.

const { RATE, INSTRUMENTS } = require('./instruments');
const { notesOf } = require('./score');

const RELEASE_SECONDS = 0.01;
const ROOM = { echoSeconds: [0.043, 0.071, 0.113, 0.167], feedback: 0.5, tailSeconds: 0.5 };

/** By kind: the loudest sample, and how much of the room is heard. */
const MIXES = {
  bgm: { peak: 0.36, room: 0.1 },
  se: { peak: 0.45, room: 0.04 },
  voice: { peak: 0.5, room: 0.06 },
};

const samplesIn = (seconds) => Math.round(seconds * RATE);

function play(note) {
  const instrument = INSTRUMENTS[note.instrument];
  if (!instrument) throw new Error(`no instrument is named "${note.instrument}"`);
  const sampleAt = instrument(note);
  return new Float32Array(samplesIn(note.seconds)).map((_, i) => {
    const time = i / RATE;
    return sampleAt(time) * Math.min(1, (note.seconds - time) / RELEASE_SECONDS);
  });
}

function mixDown(notes) {
  const end = Math.max(...notes.map(({ at, seconds }) => at + seconds));
  const track = new Float32Array(samplesIn(end + ROOM.tailSeconds));
  const played = new Map();
  for (const { at, gain, ...note } of notes) {
    const key = JSON.stringify(note);
    if (!played.has(key)) played.set(key, play(note));
    const [samples, start] = [played.get(key), samplesIn(at)];
    for (let i = 0; i < samples.length; i++) track[start + i] += samples[i] * gain;
  }
  return track;
}

function addRoom(track, amount) {
  const dry = track.slice();
  for (const delay of ROOM.echoSeconds.map(samplesIn)) {
    const echo = new Float32Array(track.length);
    for (let i = delay; i < track.length; i++) {
      echo[i] = dry[i - delay] + ROOM.feedback * echo[i - delay];
      track[i] += amount * echo[i];
    }
  }
}

/** Folds what rings on past the end of a loop back onto its beginning. */
function looped(track, seconds) {
  const round = new Float32Array(samplesIn(seconds));
  for (let i = 0; i < track.length; i++) round[i % round.length] += track[i];
  return round;
}

/** The samples of a recipe, mono at `RATE`. */
function render({ kind, score, loopSeconds, level = 1 }) {
  const { peak, room } = MIXES[kind];
  const track = mixDown(notesOf(score));
  addRoom(track, room);
  const samples = loopSeconds ? looped(track, loopSeconds) : track;
  const loudest = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
  // A score that makes no sound stays silent, so that the build can say so.
  const scale = loudest > 0 ? (peak * level) / loudest : 0;
  return samples.map((sample) => sample * scale);
}

module.exports = { render };
