'use strict';
// The nine-tailed fox.

const { ink, gold, white, vermilion, water, flame, spark, shade, mix } = require('../palette');
const {
  group, place, mirrored, times, shape, flat, line, cord, marked, circle, oval, stroke,
} = require('../svg');
const { fire } = require('../effects');
const { glare } = require('./parts');

function tail(fur, tip) {
  const brush = stroke([[0, 0, 16], [-6, -80, 48], [12, -150, 72], [4, -204, 42], [-18, -244, 0]]);
  return marked(brush, fur, [
    flat('M-50,-260V-160L-18,-186L-8,-152L10,-184L24,-150L34,-182L60,-160V-260Z', tip),
    line('M-4,-50Q-6,-100 8,-136M16,-90q8,16 12,40', shade(fur, 0.25), 2),
  ]);
}

const foxHead = (fur, isEnraged) =>
  group(
    mirrored(
      shape('M14,-44Q34,-92 64,-112Q78,-64 58,-18Z', fur),
      flat('M30,-44Q42,-76 59,-92Q66,-62 54,-32Z', vermilion),
    ),
    isEnraged &&
      shape('M-22,44Q0,108 22,44Z', shade(vermilion, 0.5)) +
        mirrored(shape('M8,58l5,18l6,-24Z', white, 1.5)),
    shape(
      `M0,-54Q44,-54 60,-18L84,4L66,8L78,28L50,26Q26,38 14,62Q0,72 -14,62Q-26,38 -50,26L-78,28L-66,8
      L-84,4L-60,-18Q-44,-54 0,-54Z`,
      fur,
    ),
    mirrored(
      flat(stroke([[10, 14, 0], [26, -6, 22], [48, -16, 14], [62, -32, 0]]), vermilion),
      place({ x: 29, y: -4, rotate: -12, scale: 0.8, scaleY: 0.6 }, glare(isEnraged)),
      flat(stroke([[26, 24, 0], [40, 14, 5], [58, 12, 0]]), vermilion),
      flat(oval(18, -32, 6, 4), vermilion),
    ),
    flat('M0,-52Q10,-34 0,-16Q-10,-34 0,-52Z', gold),
    shape('M-9,54H9Q6,64 0,65Q-6,64 -9,54Z', ink, 2),
  );

function fox({ hide = white, isEnraged }) {
  const tails = mix(hide, gold, isEnraged ? 0.75 : 0.3);
  const wisp = isEnraged ? fire(vermilion, spark) : fire(water, white);
  return group(
    [-80, 80, -60, 60, -40, 40, -20, 20, 0].map((rotate) =>
      place(
        { y: -120, rotate, flip: rotate > 0, scale: 1.36 - Math.abs(rotate) / 200 },
        tail(tails, isEnraged ? vermilion : flame),
      ),
    ),
    mirrored(
      shape('M20,-150Q104,-130 96,-40Q122,-26 112,-2H20Z', hide),
      line('M92,-14v12M104,-14v12', ink, 2),
    ),
    shape('M-44,-250Q-72,-160 -50,-60H50Q72,-160 44,-250Z', hide),
    mirrored(
      marked(
        'M54,-150Q56,-70 44,-26Q60,-16 54,0H10Q8,-80 6,-120',
        hide,
        times(3, (i) =>
          flat(
            stroke([[60, -96 + 20 * i, 10], [40, -88 + 20 * i, 7], [24, -92 + 20 * i, 0]]),
            vermilion,
          ),
        ),
      ),
      line('M26,-12v12M40,-12v12', ink, 2),
    ),
    shape(
      `M-50,-200Q-56,-160 -34,-134L-28,-150Q-22,-118 0,-98
      Q22,-118 28,-150L34,-134Q56,-160 50,-200Z`,
      hide,
      2.5,
    ),
    cord('M-52,-214Q0,-152 52,-214', vermilion, 12),
    shape(circle(0, -170, 16), gold),
    line('M-15,-173h30M0,-164v9', ink, 2),
    place({ x: -4, y: -268, rotate: -6 }, foxHead(hide, isEnraged)),
    mirrored(place({ x: 178, y: -44, scale: 0.32 }, wisp)),
  );
}

module.exports = { fox };
