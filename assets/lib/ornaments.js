'use strict';
// The ornaments on the brow of a helmet, about 200 wide, rising from the origin.

const { gold, vermilion, white } = require('./palette');
const { group, place, mirrored, shape, merged, circle, star, stroke } = require('./svg');

const boss = (outline) =>
  shape(circle(0, -4, 15), gold, outline) + shape(circle(0, -4, 6), vermilion, 0);

const ORNAMENTS = {
  blades: (outline) =>
    mirrored(
      shape(
        'M0,6C-34,2 -44,-36 -52,-72L-72,-92L-50,-90L-38,-106C-26,-60 -24,-22 0,-16Z',
        gold,
        outline,
      ),
    ) + boss(outline),
  crescent: (outline) => shape('M-92,-88C-84,26 70,34 96,-62C56,-2 -52,-6 -92,-88Z', gold, outline),
  antlers: (outline) => {
    const beams = [
      [[-8, 0, 16], [-48, -24, 15], [-66, -62, 11], [-54, -106, 1]],
      [[-44, -22, 12], [-34, -46, 8], [-36, -66, 1]],
      [[-62, -48, 11], [-84, -62, 8], [-94, -84, 1]],
    ];
    return mirrored(merged(beams.map(stroke), gold, outline * 0.8)) + boss(outline);
  },
  sun: (outline) =>
    place(
      { y: -42 },
      shape(star(14, 56, 36), gold, outline),
      shape(circle(0, 0, 27), vermilion, outline),
    ),
  horns: (outline) =>
    group(
      mirrored(
        shape(
          stroke([[-14, -4, 26], [-62, -16, 26], [-84, -54, 16], [-70, -98, 1]]),
          white,
          outline,
        ),
      ),
      boss(outline),
    ),
};

const ornament = (name, outline = 3) => ORNAMENTS[name](outline);

module.exports = { ornament, ornamentNames: Object.keys(ORNAMENTS) };
