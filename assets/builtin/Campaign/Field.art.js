'use strict';
// The small pictures on the campaign's figures. They are built in because the tutorial shares them.

const {
  PRINT_FONT, palette, effects, svg, place, times, around, shape, flat, line, text, box, circle,
  star,
} = require('../../lib');

const { ink, indigo, vermilion, gold, white, pine, plum, water, iron, flame, spark, leaf } = palette;

const EFFECTS = [
  'slash', 'blow', 'arrow', 'fire', 'splash', 'gust', 'lightning', 'heal', 'buff', 'debuff',
  'smoke', 'shockRing',
];
const ROLES = [['攻', vermilion], ['守', indigo], ['癒', pine], ['援', plum]];
const ROLE_LEVELS = 3;
const STATUSES = {
  1: ['毒', plum], 2: ['痺', flame], 3: ['盲', iron], 4: ['乱', plum], 5: ['癒', pine],
  6: ['護', indigo], 7: ['猛', vermilion], 20: ['速', water], 21: ['遅', iron], 30: ['気', water],
  31: ['衰', iron], 40: ['昂', flame], 41: ['沈', iron],
};

function square(name, size, ...drawings) {
  const picture = svg(size, size, place({ x: size / 2, y: size / 2 }, drawings));
  return { name: `Field/${name}`, svg: picture };
}

const glyph = (word, y = 0) => text(word, { y, size: 38, fill: white, font: PRINT_FONT });
const medal = (word, color) => [
  shape(circle(0, 0, 29), color, 3),
  line(circle(0, 0, 26), gold, 2),
  glyph(word),
];

const roleIcon = (word, color, level) => [
  shape(box(-28, -28, 56, 56, 8), color, 3),
  line(box(-25, -25, 50, 50, 6), gold, 2),
  glyph(word, -2),
  times(level - 1, (i) => place({ x: 20 - 18 * i, y: 22 }, shape(star(5, 9, 4), spark, 1.5))),
];

const cursor = (color) => [
  line(circle(0, 0, 46), ink, 9, 0.6),
  line(circle(0, 0, 46), color, 5),
  around(4, shape('M-10,-61h20L0,-36Z', color, 2), flat('M-4,-58h8L0,-47Z', white)),
];

module.exports = function* () {
  for (const name of EFFECTS) yield square(name, 256, effects[name]());
  for (const [number, { glyph: word, color }] of Object.entries(palette.attributes)) {
    yield square(`attribute_${number}`, 64, medal(word, color));
  }
  for (const [code, [word, color]] of Object.entries(STATUSES)) {
    yield square(`status_${code}`, 64, medal(word, color));
  }
  for (const [index, [word, color]] of ROLES.entries()) {
    for (let level = 1; level <= ROLE_LEVELS; level++) {
      const name = `type_icon_${index + 1}${level > 1 ? `_${level}` : ''}`;
      yield square(name, 64, roleIcon(word, color, level));
    }
  }
  yield square('cursor_enemy', 128, cursor(spark));
  yield square('cursor_friend', 128, cursor(leaf));
};
