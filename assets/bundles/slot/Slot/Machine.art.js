'use strict';
// The parts of the slot that no server dresses.

const { svg, centred, place, graded, line, flat, box, circle, star, around, crest, palette } = require('../../../lib');
const { door } = require('../../../lib/slot');

const { ink, paper, white } = palette;

const magicCircle = [
  [146, 132, 84].map((radius) => line(circle(0, 0, radius), white, 4)),
  line(star(5, 130, 50), white, 3),
  around(10, place({ y: -108, scale: 0.3 }, crest('whirl', white))),
  flat(circle(0, 0, 146), white, 0.18),
];

module.exports = function* () {
  yield { name: 'drum', svg: svg(16, 16, flat(box(0, 0, 16, 16), paper)) };
  const shadow = [[0, ink, 0.72], [0.33, ink, 0.14], [0.34, ink, 0], [0.66, ink, 0], [0.67, ink, 0.14], [1, ink, 0.72]];
  yield { name: 'shade', svg: svg(8, 324, graded(box(0, 0, 8, 324), shadow)) };
  yield { name: 'circle', svg: centred(300, 300, magicCircle) };
  yield { name: 'doors/pine', svg: door('pine') };
  yield { name: 'doors/wave', svg: door('wave') };
};
