'use strict';
// The campaign's chat stamps: a general's face over a short cry.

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

const stamp = ([words, general, mood, color]) =>
  svg(
    128,
    128,
    marked(circle(64, 60, 56), tint(color, 0.25), [
      place({ x: 64, y: 60 }, rays(12, 70, white, 0.3)),
      place({ x: 64, y: 60, scale: 0.52 }, portrait({ ...generalOf(general), mood })),
    ]),
    line(circle(64, 60, 53), white, 3),
    text(words, {
      x: 64,
      y: 108,
      size: Math.min(30, 122 / words.length),
      fill: white,
      edge: ink,
      font: PRINT_FONT,
    }),
  );

module.exports = () =>
  Object.entries(STAMPS).map(([name, look]) => ({ name: `stamp/${name}.png`, svg: stamp(look) }));
