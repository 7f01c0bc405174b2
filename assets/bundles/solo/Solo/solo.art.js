'use strict';
// The solo battle's auras, bar, reward doors and treasure boxes.

const { palette, svg, place, shape, flat, graded, glow, box, circle, crest, effects, times } = require('../../../lib');

const { ink, gold, vermilion, indigo, paper, flame, tint, shade } = palette;
const WORLD = { pixelsPerUnit: 507 };

const aura = (colour, mote) =>
  svg(440, 440,
    glow(220, 220, 215, colour, 0.7),
    [[70, 300], [370, 290], [110, 140], [340, 130]].map(([x, y]) => place({ x, y, scale: 0.4, opacity: 0.85 }, mote())));

/** The left leaf of a door; the right one is its mirror image. */
const door = (face, trim) =>
  svg(200, 340,
    graded(box(0, 0, 200, 340), [[0, tint(face, 0.15)], [1, shade(face, 0.3)]]),
    times(4, (plank) => flat(box(48 + plank * 50, 0, 2, 340), shade(face, 0.5))),
    [40, 276].map((y) => [shape(box(-4, y, 208, 24), trim), times(5, (stud) => flat(circle(20 + stud * 40, y + 12, 5), ink))]),
    shape(circle(200, 170, 64), trim),
    place({ x: 200, y: 170 }, crest(1, face)));

const chest = (face, trim) =>
  svg(240, 200,
    shape(box(24, 84, 192, 100, 6), shade(face, 0.15)),
    shape(box(14, 40, 212, 56, 20), face),
    [48, 172].map((x) => shape(box(x, 40, 20, 144), trim)),
    shape(circle(120, 100, 24), trim),
    flat(box(116, 90, 8, 22, 4), ink));

module.exports = function* () {
  yield { name: 'eff_boss_fire', svg: aura(palette.attributes[1], effects.fire), ...WORLD };
  yield { name: 'eff_boss_water', svg: aura(palette.attributes[2], effects.splash), ...WORLD };
  yield { name: 'eff_boss_air', svg: aura(palette.attributes[3], effects.gust), ...WORLD };
  yield { name: 'rage', svg: svg(330, 330, place({ opacity: 0.45 }, flat(box(0, 0, 330, 330), shade(vermilion, 0.3))), glow(240, 130, 190, flame, 0.6)), pixelsPerUnit: 250 };
  yield { name: 'hp_bar', svg: svg(86, 8, graded(box(0, 0, 86, 8), [[0, tint(flame, 0.4)], [1, vermilion]])), pivot: [0, 0.5], density: 2, ...WORLD };
  yield { name: 'room', svg: svg(400, 340, flat(box(0, 0, 400, 340), ink), glow(200, 190, 200, gold, 0.9), flat(box(0, 284, 400, 56), vermilion)) };
  yield { name: 'door', svg: door(indigo, paper) };
  yield { name: 'gold_door', svg: door(gold, vermilion) };
  yield { name: 'box', svg: chest(vermilion, gold) };
  yield { name: 'gold_box', svg: chest(tint(gold, 0.2), vermilion) };
};
