'use strict';
// The box that fortunes are shaken from, and the light behind a drawn slip.

const {
  palette, svg, place, shape, flat, line, text, box, circle, oval, rays, crest,
} = require('../../lib');

const { ink, vermilion, gold, paper, shade } = palette;

function stick(x, rotate, length) {
  return place(
    { x, y: -50, rotate },
    shape(box(-5, -length, 10, length + 10, 2), paper),
    flat(box(-4, 1 - length, 8, 12), vermilion),
  );
}

function fortuneBox() {
  return [
    stick(-14, -16, 36),
    stick(14, 14, 32),
    stick(0, 0, 50),
    shape(box(-46, -52, 92, 132, 6), vermilion),
    flat(box(26, -50, 18, 128), shade(vermilion, 0.25)),
    shape(box(-50, -58, 100, 16, 4), gold),
    shape(box(-50, 70, 100, 16, 4), gold),
    shape(box(-22, -34, 44, 96, 3), paper),
    [...'御神籤'].map((letter, i) => text(letter, { y: 29 * i - 15, size: 29, fill: ink })),
  ];
}

module.exports = function* () {
  const picture = [
    flat(circle(0, 0, 92), gold, 0.3),
    line(circle(0, 0, 92), gold, 2),
    flat(oval(0, 86, 58, 8), ink, 0.2),
    place({ x: -68, y: 36, scale: 0.3 }, crest('cherry', vermilion)),
    place({ x: 70, y: -26, scale: 0.22 }, crest('cherry', vermilion)),
    place({ y: 8, rotate: 8, scale: 0.9 }, fortuneBox()),
  ];
  yield { name: 'box', svg: svg(200, 200, place({ x: 100, y: 100 }, picture)), density: 2 };
  yield {
    name: 'rays',
    svg: svg(256, 256, place({ x: 128, y: 128 }, rays(18, 126, gold, 0.55))),
    pixelsPerUnit: 190,
  };
};
