'use strict';
// The slot names its sounds by index: index N is number 800 + N.

const { note, after, taiko, handDrum, clapper, gong, whoosh, chime, strum } = require('../lib/sound');

const BY_INDEX = [
  ['STAKE', 0.5, chime('8 5', 0.05)],
  ['REEL_START', 0.6, [clapper(), whoosh(300, 1500, 0.3)]],
  ['WIN_SMALL', 0.7, chime('3 5 8')],
  ['WIN_BIG', 0.9, [taiko(), chime('0 2 3 5 7 8 10')]],
  ['WIN_JACKPOT', 1, [gong(), after(0.2, taiko(), chime('0 3 5 8 5 8 10 12'))]],
  ['GAUGE_UP', 0.4, strum('0 2 3')],
  ['GAUGE_FULL', 0.8, [taiko(), after(0.15, taiko(), strum('5 7 8 10'))]],
  ['COUNT_UP', 0.3, note('steel', 2600, 0.06)],
  ['CAST', 0.6, chime('5 7 10')],
  ['APPEAR', 0.6, [whoosh(500, 2400, 0.3), after(0.3, handDrum())]],
  ['ATTACK', 0.7, [whoosh(1200, 4800, 0.15), note('steel', 1900, 0.2, { at: 0.1 })]],
  ['ENEMY_ATTACK', 0.7, [whoosh(2600, 500, 0.25), after(0.15, taiko())]],
];

module.exports = {
  se: BY_INDEX.map(([name, level, score], index) => ({
    number: 800 + index,
    cues: [`SE_SLOT_${name}`],
    level,
    score,
  })),
};
