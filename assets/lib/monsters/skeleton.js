'use strict';
// The giant skeleton that rises out of the mist of old battlefields.

const {
  ink, paper, plum, water, vermilion, spark, white, iron, steel, gold, shade, tint,
} = require('../palette');
const {
  group, place, mirrored, times, shape, flat, line, cord, marked, merged, glow, circle, oval, box,
} = require('../svg');
const { lamellar } = require('../patterns');
const { cloudCurl } = require('../scenery');

const bone = (from, to, width, fill) =>
  cord(`M${from} ${to}`, fill, width) +
  merged([from, to].map((end) => circle(...end, width * 0.78)), fill, 2.5);

function skull(fill, isEnraged) {
  const ember = isEnraged ? vermilion : water;
  const gape = isEnraged ? 22 : 8;
  const toothRow = (y) => times(8, (i) => shape(box(i * 10 - 40, y, 10, 17, 4), white, 2));
  return group(
    shape(box(-46, 40, 92, 40 + gape, 12), ink),
    place(
      { y: gape },
      shape('M-56,30L-50,80Q-30,104 0,104T50,80L56,30L44,34L40,76H-40L-44,34Z', fill),
      toothRow(64),
    ),
    toothRow(48),
    marked(
      `M0,-92C56,-92 80,-52 72,-8Q68,6 74,22Q66,40 48,38L42,52H-42L-48,38Q-66,40 -74,22Q-68,6 -72,-8
      C-80,-52 -56,-92 0,-92Z`,
      fill,
      flat('M30,-96Q76,-30 40,56H90V-96Z', plum, 0.16),
    ),
    line('M18,-90l-8,20l12,10l-8,18M22,-60l14,-2', ink, 2),
    mirrored(
      shape('M10,-4Q30,-18 58,-26Q66,16 36,18Q14,18 10,-4Z', ink),
      glow(35, 0, 30, ember),
      flat(circle(35, 0, 6), isEnraged ? spark : white),
      line('M8,-16Q30,-32 58,-36M44,28l16,-2', shade(fill, 0.45), 2.5),
    ),
    shape('M0,12Q14,30 10,38L0,34L-10,38Q-14,30 0,12Z', ink, 2),
  );
}

const hand = (fill) =>
  group(
    times(5, (i) =>
      place(
        { rotate: 24 * i - 48 },
        cord('M0,10L-3,44L4,70', fill, 8, 2.5),
        shape(circle(-3, 44, 6.5), fill, 2),
      ),
    ),
    shape(oval(0, 4, 22, 18), fill),
  );

const brokenSword = () =>
  group(
    marked(
      'M-12,-36L-14,-92L-4,-100L-14,-108L-12,-150L0,-136L6,-156L13,-132L12,-36Z',
      steel,
      flat('M3,-160H20V-30H3Z', iron, 0.4),
    ),
    cord('M0,-34V40', vermilion, 13),
    shape(oval(0, -34, 28, 7), gold),
    times(4, (i) => cord(`M-16,${12 * i - 18}H14`, paper, 8, 2.5)),
  );

function skeleton({ hide = paper, isEnraged }) {
  const mist = tint(isEnraged ? shade(vermilion) : plum, 0.25);
  const rib = (i) =>
    cord(
      `M8,${-238 + 26 * i}Q${104 - 7 * i},${-262 + 28 * i} ${92 - 9 * i},${-206 + 27 * i}
      Q${70 - 5 * i},${-190 + 27 * i} ${30 + 4 * i},${-196 + 28 * i}`,
      hide,
      10,
      2.5,
    );
  return group(
    flat(oval(0, -170, 88, 92), ink, 0.85),
    times(9, (i) => shape(box(-15, -56 - 26 * i, 30, 22, 8), shade(hide, 0.12), 2.5)),
    mirrored(times(4, (i) => rib(3 - i)), bone([14, -256], [112, -268], 13, hide)),
    shape('M-14,-256H14L10,-160L0,-142L-10,-160Z', hide),
    bone([120, -258], [196, -186], 20, hide),
    bone([196, -186], [160, -104], 16, hide),
    bone([-120, -258], [-190, -200], 20, hide),
    bone([-190, -200], [-170, -306], 16, hide),
    place(
      { x: 122, y: -290, rotate: -32 },
      lamellar('M-40,0H36L44,84L10,76L-6,90L-42,82Z', iron, vermilion, 16, 3),
      cord('M-40,0H36', gold, 6),
    ),
    [
      [-130, -40, 1], [130, -38, 1], [0, -44, 1.2],
    ].map(([x, y, scale]) => place({ x, y, scale, flip: x > 0 }, cloudCurl(mist))),
    place({ x: 156, y: -96, rotate: 14 }, hand(hide)),
    place({ x: -170, y: -318, rotate: -14 }, brokenSword()),
    place({ x: -10, y: -356, rotate: -8 }, skull(hide, isEnraged)),
  );
}

module.exports = { skeleton };
