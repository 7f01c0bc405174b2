'use strict';
// The notation of the recipes. A score is plain data: a list of notes, nested as deep as is handy.

/** Pentatonic scales, in semitones: bright, martial and uneasy. */
const SCALES = { bright: [0, 2, 5, 7, 9], folk: [0, 3, 5, 7, 10], dark: [0, 1, 5, 7, 8] };
const D4 = 293.66;
const STROKES = { X: 1, x: 0.5 };

/** One note. `toHz` makes it glide, `at` delays it. */
const note = (instrument, hz, seconds, { at = 0, gain = 1, toHz } = {}) => ({
  instrument, hz, toHz, seconds, at, gain,
});

const notesOf = (...score) => score.flat(Infinity);

/** The score, `seconds` later. */
const after = (seconds, ...score) =>
  notesOf(score).map((played) => ({ ...played, at: played.at + seconds }));

const repeat = (count, seconds, ...score) =>
  Array.from({ length: count }, (_, i) => after(i * seconds, score));

const words = (steps) => steps.split(/[\s|]+/).filter(Boolean);

/**
 * A tune, a word to each step of `step` seconds: a degree of the scale (0 is D, 5 the D above,
 * -1 the note below), "." to hold the last one or "_" to rest. Bar lines "|" are for the reader.
 * Each note sounds on for `ring` seconds past its steps.
 */
function melody(instrument, steps, { step, scale = 'bright', octave = 0, gain = 1, ring = 0 }) {
  const tune = words(steps);
  return tune.flatMap((word, i) => {
    if (word === '.' || word === '_') return [];
    const octaves = Math.floor(word / 5);
    const hz = D4 * 2 ** (octave + octaves + SCALES[scale][word - 5 * octaves] / 12);
    let held = 1;
    while (tune[i + held] === '.') held++;
    return note(instrument, hz, held * step + ring, { at: i * step, gain });
  });
}

/** A drum pattern, a character to a step: "X" strikes `sound` hard, "x" softly, "." rests. */
const rhythm = (sound, steps, step) =>
  [...words(steps).join('')].flatMap((stroke, i) =>
    stroke in STROKES ? { ...sound, at: i * step, gain: sound.gain * STROKES[stroke] } : [],
  );

module.exports = { note, notesOf, after, repeat, melody, rhythm };
