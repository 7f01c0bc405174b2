'use strict';
// What a defeated enemy leaves behind.

const { palette, effects, svg, place, shape, flat, line, glow, box, circle } = require('../../lib');

const { ink, gold, spark, steel, water, wood, vermilion, white, shade, tint } = palette;

const chest = (metal) => [
  glow(0, 0, 48, metal, 0.8),
  shape(box(-32, -6, 64, 34, 3), shade(wood, 0.3)),
  shape('M-34,-4Q-34,-28 -16,-28H16Q34,-28 34,-4Z', metal),
  [-24, 16].map((x) => shape(box(x, -4, 8, 32), metal, 2)),
  shape(circle(0, 0, 7), vermilion, 2),
];
const coin = ([x, y]) =>
  place({ x, y }, shape(circle(0, 0, 18), gold, 2.5), line(circle(0, 0, 13), spark, 1.5),
    flat(box(-5, -5, 10, 10), ink));

const DROPS = {
  ObtainItemEffect_R: chest('#b9773f'),
  ObtainItemEffect_SR: chest(steel),
  ObtainItemEffect_SSR: chest(gold),
  ObtainGoldEffect: [[-20, 14], [20, 16], [0, -12]].map(coin),
  ObtainExPointEffect: [
    glow(0, 0, 46, water),
    shape(circle(0, 0, 20), tint(water, 0.4), 2),
    effects.sparkle(white),
  ],
};

/** It springs up, lands `aside`, and shrinks away as it reaches the header. */
const springing = (name, aside) => ({
  length: 2.15,
  tracks: {
    [`${name}_c/Canvas/Picture`]: {
      dx: [[0, 0], [0.9, aside], [1.4, aside], [1.7, 0]],
      dy: [[0, 40], [0.35, 130, 'outQuad'], [1, 20, 'outBounce'], [1.4, 20], [1.7, 0]],
      scale: [[0, 0], [0.3, 1, 'outBack'], [1.8, 1], [2.15, 0.2]],
    },
  },
});
const ASIDE = { ObtainGoldEffect: -60, ObtainExPointEffect: 10 };

module.exports = function* () {
  for (const [name, drawing] of Object.entries(DROPS)) {
    yield { name: `Drops/${name}`, svg: svg(96, 96, place({ x: 48, y: 48 }, drawing)) };
    const states = { drop: springing(name, ASIDE[name] ?? 0) };
    yield { name: `Drops/Clips/${name}.json`, json: { states } };
  }
};
