'use strict';

const { palette, svg, landscape, flat, glow, box } = require('../../lib');

const FIELD = { width: 660, height: 760, horizon: 310 };

const murk = svg(
  128,
  128,
  flat(box(0, 0, 128, 128), palette.ink, 0.72),
  glow(96, 64, 60, palette.ink, 0.9),
  glow(24, 20, 50, palette.plum, 0.35),
);

const fading = (from, to) => ({ tracks: { '.': { alpha: [[0, from], [0.6, to]] } } });
const blindness = {
  states: { OverlayStatusEffect_003_in: fading(0, 1), OverlayStatusEffect_003_out: fading(1, 0) },
};

module.exports = () => [
  {
    name: 'Field/background',
    svg: svg(FIELD.width, FIELD.height, landscape({ ...FIELD, setting: 'plain', time: 'day' })),
  },
  { name: 'Field/murk', svg: murk, atlas: false },
  { name: 'Field/Blindness.json', json: blindness },
];
