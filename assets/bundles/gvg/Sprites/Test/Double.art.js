'use strict';
// The smoke in which a fighter's double comes and goes.

const { centred, place, effects } = require('../../../../lib');

const FRAMES = 14;

/** The prefix of each animation's frames, and the scale at which the game shows them. */
const PUFFS = { 'appearEffect/guardian_apr': 0.03, 'disappearEffect/guardian_disapr': 0.25 };

module.exports = function* () {
  for (const [prefix, shownAt] of Object.entries(PUFFS)) {
    for (let frame = 1; frame <= FRAMES; frame++) {
      const progress = frame / FRAMES;
      const puff = place({ scale: 0.2 + 0.3 * progress, opacity: Math.min(1, 3 * (1 - progress)) }, effects.smoke());
      yield { name: prefix + String(frame).padStart(2, '0'), svg: centred(128, 128, puff), pixelsPerUnit: 320 * shownAt };
    }
  }
};
