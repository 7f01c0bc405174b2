'use strict';
// The campaign's chat stamps: a general's face in a medallion, and a short cry beneath it. Every
// cry is written at one size, at which the longest still fits the picture.

const {
  PRINT_FONT, palette, svg, place, marked, line, text, circle, rays, portrait, generalOf,
} = require('../../../lib');

const { ink, white, gold, vermilion, indigo, pine, plum, water, flame, tint } = palette;

const STAMPS = {
  yoroshiku: ['よろしく', 1, 'smile', indigo],
  arigatou: ['ありがとう', 2, 'laugh', vermilion],
  ganbare: ['がんばれ', 3, 'stern', pine],
  kyougeki: ['いざ協撃', 4, 'fierce', flame],
  tasukete: ['たすけて', 7, 'cry', water],
  nice: ['あっぱれ', 5, 'laugh', gold],
  gomen: ['すまぬ', 6, 'worry', plum],
  banzai: ['ばんざい', 8, 'laugh', pine],
};

const MEDALLION = { x: 64, y: 51, radius: 50 };
const CAPTION = { y: 114, size: 22 };

const stamp = ([words, general, mood, color]) =>
  svg(
    128,
    128,
    marked(circle(MEDALLION.x, MEDALLION.y, MEDALLION.radius), tint(color, 0.25), [
      place(MEDALLION, rays(12, 62, white, 0.3)),
      place({ ...MEDALLION, scale: 0.46 }, portrait({ ...generalOf(general), mood })),
    ]),
    line(circle(MEDALLION.x, MEDALLION.y, MEDALLION.radius - 3), white, 3),
    text(words, {
      x: 64,
      y: CAPTION.y,
      size: CAPTION.size,
      fill: white,
      edge: ink,
      font: PRINT_FONT,
    }),
  );

module.exports = () =>
  Object.entries(STAMPS).map(([name, look]) => ({ name: `stamp/${name}.png`, svg: stamp(look) }));
