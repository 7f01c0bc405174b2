'use strict';
// The small fry, each about 200 high.

const color = require('../palette');
const {
  group, place, mirrored, times, shape, flat, line, cord, marked, merged, circle, oval, box, star,
  stroke,
} = require('../svg');
const { fire } = require('../effects');
const { glare, teeth } = require('./parts');
const { oniHead, club } = require('./oni');

const { ink, gold, white, paper, iron, vermilion, water, leaf, pine, plum, wood, skin, spark } =
  color;
const { shade, tint } = color;

const tongue = () =>
  shape(
    stroke([[0, 0, 24], [-10, 22, 26], [-30, 36, 18], [-46, 28, 2]]),
    tint(vermilion, 0.2),
    2.5,
  );

const roundEye = (radius, isEnraged) =>
  shape(circle(0, 0, radius), isEnraged ? spark : white, 2.5) +
  flat(circle(-radius / 4, 0, radius * 0.42), isEnraged ? vermilion : ink);

const imp = ({ hide = water, isEnraged }) =>
  group(
    mirrored(
      merged(
        [
          stroke([[14, -50, 26], [30, -28, 22], [28, -8, 16]]),
          oval(33, -7, 17, 8),
        ],
        hide,
        2.5,
      ),
    ),
    cord('M-24,-92L-52,-74L-66,-88M24,-92L52,-80L44,-60', hide, 14),
    shape(oval(0, -76, 34, 36), hide),
    marked(
      'M-34,-62Q0,-52 34,-62L42,-34L20,-38L0,-26L-20,-38L-42,-34Z',
      gold,
      mirrored(line('M8,-58l4,18M24,-60l5,14', ink, 4)),
    ),
    place({ x: -68, y: -88, rotate: -10, scale: 0.46 }, club()),
    shape(circle(-68, -88, 11), hide),
    place({ y: -136, scale: 0.62, rotate: -5 }, oniHead(hide, isEnraged)),
  );

const kappa = ({ hide = leaf, isEnraged }) =>
  group(
    marked(oval(10, -76, 54, 54), shade(pine), line(star(6, 50, 42), gold, 1)),
    mirrored(cord('M16,-44L32,-26L28,-8', hide, 15), shape('M20,-12L8,0H58L38,-12Z', hide, 2.5)),
    cord('M-26,-96L-56,-82L-70,-104M26,-96L54,-76L46,-58', hide, 13),
    place({ x: -72, y: -112 }, shape(star(5, 17, 11), hide, 2.5)),
    marked(
      oval(0, -72, 33, 40),
      color.mix(paper, gold, 0.5),
      line('M0,-110v80M-34,-82h68M-34,-60h68', shade(gold), 2),
    ),
    shape(oval(-2, -136, 46, 38), hide),
    place({ x: -2, y: -164, scaleY: 0.42 }, shape(star(11, 62, 42), pine, 4)),
    shape(oval(-2, -170, 28, 10), tint(water, 0.6), 2.5),
    place({ x: -6, y: -135 }, mirrored(place({ x: 20, scale: 0.7 }, glare(isEnraged)))),
    shape('M-32,-118Q-8,-136 18,-118Q-8,-96 -32,-118Z', gold, 2.5),
    line('M-30,-118Q-8,-112 16,-118', ink, 2),
  );

const lantern = ({ hide = paper, isEnraged }) =>
  place(
    { y: -108, rotate: -8 },
    cord('M-18,-74Q0,-110 18,-74', iron, 3, 1.5),
    marked('M-32,-68C-76,-44 -76,44 -32,68H32C76,44 76,-44 32,-68Z', hide, [
      flat(oval(0, 10, 46, 54), color.flame, 0.35),
      times(9, (i) => line(`M-70,${15 * i - 64}q70,16 140,0`, shade(hide, 0.35), 1.4)),
    ]),
    shape(box(-34, -80, 68, 14, 3) + box(-34, 66, 68, 14, 3), iron),
    shape('M-54,10Q0,24 50,6Q34,52 -4,52Q-40,50 -54,10Z', shade(vermilion, 0.65)),
    place({ x: -2, y: 16, rotate: -2 }, teeth(6, 13, 12)),
    place({ x: -4, y: 38 }, tongue()),
    place({ x: -24, y: -24 }, roundEye(19, isEnraged)),
    place({ x: 26, y: -22 }, roundEye(12, isEnraged)),
    place({ x: 78, y: -56, scale: 0.22 }, fire()),
  );

const umbrella = ({ hide = plum, isEnraged }) =>
  group(
    cord('M4,-66L10,-40L2,-20', skin, 11),
    shape('M10,-14V-26Q-14,-26 -24,-14Z', skin, 2.5),
    shape(box(-28, -14, 46, 6) + box(-20, -8, 7, 8) + box(4, -8, 7, 8), wood, 2),
    place(
      { y: -60, rotate: -7 },
      marked(
        'M-10,-128Q-34,-50 -72,-4L-46,-8L-36,4L-14,-4L0,6L14,-4L36,4L46,-8L72,-4Q34,-50 10,-128Z',
        hide,
        [
          line('M-70,-22Q0,-6 70,-22', white, 9),
          mirrored(line('M2,-128L14,-4M6,-128L46,-8', shade(hide, 0.5), 1.6)),
        ],
      ),
      shape('M-14,-122L-9,-144H9L14,-122Z', gold, 2.5),
      place({ x: -2, y: -80 }, roundEye(18, isEnraged)),
      shape('M-28,-50Q0,-42 26,-52Q18,-28 0,-28T-28,-50Z', shade(vermilion, 0.65), 2.5),
      place({ x: -2, y: -38, scale: 0.85 }, tongue()),
    ),
  );

const wisp = ({ hide = water, isEnraged }) =>
  place(
    { y: -106, scale: 0.82 },
    fire(hide, white),
    place({ x: -6, y: 34 }, mirrored(place({ x: 26, scale: 0.9 }, glare(isEnraged)))),
    shape('M-30,62l12,6l10,-6l10,6l14,-8q-6,24 -22,24t-24,-22Z', ink, 2),
  );

module.exports = { imp, kappa, lantern, umbrella, wisp };
