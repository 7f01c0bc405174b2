'use strict';
// Features that several monsters share.

const { ink, white, spark, vermilion } = require('../palette');
const {
  group, place, times, shape, flat, marked, glow, circle, stroke, polar, polygon,
} = require('../svg');

/** A glaring right eye about 40 wide, about the origin; mirror it for the left. */
const glare = (isEnraged) =>
  group(
    isEnraged && glow(0, 0, 38, spark, 0.9),
    marked(
      'M-18,8Q-8,-12 22,-12Q22,14 -18,8Z',
      isEnraged ? white : spark,
      flat(circle(2, -1, isEnraged ? 4 : 6.5), isEnraged ? vermilion : ink),
      2.5,
    ),
  );

/** The paths of a wild mane about the origin: locks between two angles, out to `radius`. */
function maneLocks(count, radius, from, to) {
  return times(count, (i) => {
    const angle = from + ((to - from) * i) / (count - 1);
    const curl = Math.cos((angle * Math.PI) / 180) * -7;
    return stroke([
      [...polar(radius * 0.3, angle), radius * 0.4],
      [...polar(radius * 0.7, angle - curl), radius * 0.24],
      [...polar(radius * (i % 2 ? 1.08 : 0.96), angle + curl), 0],
    ]);
  });
}

/** A row of `count` pointed teeth centred on the origin; a negative length points them up. */
const teeth = (count, width, length) =>
  group(
    times(count, (i) => {
      const x = (i - count / 2) * width;
      return shape(polygon([[x, 0], [x + width / 2, length], [x + width, 0]]), white, 1.5);
    }),
  );

/** Claws that fan out downward from the origin. */
const claws = (count, length) =>
  group(
    times(count, (i) =>
      place(
        { rotate: (i - (count - 1) / 2) * 36 },
        shape(
          stroke([
            [0, length * 0.3, length * 0.3], [2, length * 0.7, length * 0.22], [-4, length, 0],
          ]),
          white,
          2,
        ),
      ),
    ),
  );

module.exports = { glare, maneLocks, teeth, claws };
