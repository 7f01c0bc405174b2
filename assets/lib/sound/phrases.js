'use strict';
// The small gestures that effects are made of.

const { note, melody, rhythm } = require('./score');

const taiko = (gain = 1) => note('taiko', 68, 0.7, { gain });
const handDrum = (gain = 0.5) => note('handDrum', 270, 0.2, { gain });
const clapper = (gain = 0.6) => note('wood', 1250, 0.08, { gain });
const gong = (gain = 0.7) => note('gong', 147, 2.2, { gain });

const whoosh = (hz, toHz, seconds) => note('whoosh', hz, seconds, { toHz });
const boom = (seconds) => [note('taiko', 48, seconds), note('crash', 900, seconds, { toHz: 110 })];
const thud = () => [note('taiko', 105, 0.25), note('crash', 1400, 0.16, { toHz: 400, gain: 0.8 })];
const roll = (step = 0.07) => rhythm(taiko(0.7), 'xxxxxxXX', step);
const conch = (seconds) => note('horn', 220, seconds, { gain: 0.8 });

const cut = () => [whoosh(1200, 5200, 0.13), note('steel', 2100, 0.35, { at: 0.09, gain: 0.6 })];

const roar = (seconds) => [
  note('ah', 92, seconds, { toHz: 58 }),
  note('oh', 69, seconds, { toHz: 46 }),
  note('whoosh', 420, seconds, { toHz: 200, gain: 0.6 }),
];

/** A quick run of bells or of koto strings; see `melody` for the steps. */
const chime = (steps, step = 0.06, scale = 'bright') =>
  melody('bell', steps, { step, scale, octave: 1, ring: 0.6, gain: 0.5 });
const strum = (steps, step = 0.05, scale = 'bright') =>
  melody('koto', steps, { step, scale, ring: 0.7, gain: 0.6 });

module.exports = {
  taiko, handDrum, clapper, gong, whoosh, boom, thud, roll, conch, cut, roar, chime, strum,
};
