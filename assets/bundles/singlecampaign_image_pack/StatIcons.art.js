'use strict';
// An icon for each level of an attack or defence change: one chevron a level.

const { PRINT_FONT, palette, svg, place, times, shape, line, text, box } = require('../../lib');

const { vermilion, indigo, white, spark, water, tint } = palette;
const LEVELS = 5;
const PACKS = {
  attack_buff_icon: ['攻', true],
  attack_debuff_icon: ['攻', false],
  defence_buff_icon: ['防', true],
  defence_debuff_icon: ['防', false],
};

function icon(word, isUp, level) {
  const chevron = (i) =>
    line(`M-7,${9 * i - 4.5 * level + 8}l7,-7l7,7`, isUp ? spark : tint(water, 0.6), 4);
  return svg(
    64,
    64,
    shape(box(2, 4, 60, 56, 8), isUp ? vermilion : indigo, 3),
    text(word, { x: 23, y: 32, size: 35, fill: white, font: PRINT_FONT }),
    place({ x: 50, y: 32, rotate: isUp ? 0 : 180 }, times(level, chevron)),
  );
}

module.exports = function* () {
  for (const [pack, [word, isUp]] of Object.entries(PACKS)) {
    for (let level = 1; level <= LEVELS; level++) {
      yield { name: `${pack}/${level}`, svg: icon(word, isUp, level) };
    }
  }
};
