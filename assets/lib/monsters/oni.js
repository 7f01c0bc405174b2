'use strict';
// The horned ogre with its iron club.

const { ink, gold, white, iron, vermilion, spark, shade, tint } = require('../palette');
const {
  group, place, mirrored, times, shape, flat, line, cord, marked, merged, circle, oval, stroke,
} = require('../svg');
const { glare, maneLocks, teeth, claws } = require('./parts');

function oniHead(hide, isEnraged) {
  const hair = isEnraged ? white : '#2a2733';
  return group(
    merged(maneLocks(13, 112, -215, 35), hair),
    mirrored(
      marked(
        stroke([[28, -40, 28], [48, -74, 19], [42, -112, 0]]),
        spark,
        line('M20,-56l40,-4M26,-74l36,2', shade(gold), 2),
      ),
      shape('M50,-12L80,-26Q78,12 52,18Z', hide),
    ),
    shape('M-54,-20C-54,-68 54,-68 54,-20Q66,24 46,52Q28,74 0,74T-46,52Q-66,24 -54,-20Z', hide),
    shape('M-42,24Q0,36 42,24Q40,62 0,62T-42,24Z', shade(vermilion, 0.65)),
    flat(oval(0, 54, 16, 6), vermilion),
    place({ y: 30 }, teeth(5, 10, 10)),
    mirrored(
      shape(stroke([[28, 56, 13], [35, 36, 10], [38, 12, 0]]), white, 2),
      place({ x: 26, y: -8 }, glare(isEnraged)),
      shape(stroke([[4, -10, 6], [24, -26, 15], [46, -30, 11], [60, -46, 0]]), hair, 2),
      line('M4,-28l4,-16M18,12Q34,12 46,4', shade(hide, 0.5), 2.5),
    ),
    shape('M-18,18Q-20,6 -8,4Q0,-8 8,4Q20,6 18,18Q0,26 -18,18Z', shade(hide, 0.12), 2.5),
  );
}

const club = () =>
  group(
    cord(circle(0, 52, 10), gold, 4, 2),
    marked(
      'M-8,42L-10,-30L-27,-196Q0,-216 27,-196L10,-30L8,42Z',
      iron,
      flat('M6,-220H40V50H2Z', ink, 0.35),
    ),
    times(6, (row) =>
      [-1, 0, 1].map((side) =>
        shape(circle(side * (23 - row * 2.4), -186 + row * 24 + (side ? 0 : 10), 5), gold, 1.8),
      ),
    ),
  );

function fist(hide) {
  return shape(oval(0, 0, 29, 26), hide) + line('M-26,-9h26M-28,3h28M-24,14h22', ink, 2.2);
}

function oni({ hide = vermilion, isEnraged }) {
  const crease = shade(hide, 0.5);
  const stripes = mirrored(
    times(4, (i) =>
      flat(stroke([[14 + i * 24, -168, 12], [22 + i * 24, -130, 11], [14 + i * 28, -92, 0]]), ink),
    ),
  );
  const limbs = [
    'M-68,-150Q-74,-200 -104,-250Q-92,-306 0,-306T104,-250Q74,-200 68,-150Z',
    circle(-98, -262, 42),
    circle(98, -262, 42),
    stroke([[-100, -262, 62], [-146, -224, 60], [-176, -222, 44]]),
    stroke([[-172, -214, 44], [-182, -244, 48], [-176, -286, 32]]),
    stroke([[100, -262, 62], [148, -228, 60], [168, -196, 44]]),
    stroke([[170, -206, 44], [160, -170, 48], [142, -140, 32]]),
  ];
  return group(
    mirrored(
      merged(
        [
          stroke([[36, -140, 76], [84, -96, 66], [92, -56, 54], [88, -18, 36]]),
          oval(98, -14, 38, 16),
        ],
        hide,
      ),
      place({ x: 106, y: -22 }, claws(3, 28)),
      cord('M68,-36q20,8 42,0', gold, 8),
    ),
    merged(limbs, hide),
    flat(oval(0, -184, 50, 38), tint(hide, 0.2)),
    mirrored(
      line(
        'M2,-226Q40,-202 76,-232M82,-286Q66,-262 78,-238M6,-198q16,4 30,-4M6,-178q14,4 26,-2',
        crease,
        3,
      ),
    ),
    marked(
      'M-72,-156H72L104,-96L68,-102L52,-76L24,-92L0,-62L-24,-92L-52,-76L-68,-102L-104,-96Z',
      gold,
      stripes,
    ),
    cord('M-70,-156Q0,-140 70,-156', white, 13),
    mirrored(times(4, (i) => line(`M${6 + i * 17},${-154 - i * 1.6}l7,11`, ink, 1.6))),
    place({ x: -176, y: -292, rotate: 10, scale: 0.86 }, club()),
    place({ x: -176, y: -292 }, fist(hide)),
    place({ x: 138, y: -132, rotate: 110 }, fist(hide)),
    place({ x: -6, y: -316, rotate: -5 }, oniHead(hide, isEnraged)),
  );
}

module.exports = { oni, oniHead, club };
