'use strict';
// The long-nosed mountain spirit, winged, with its fan of leaves.

const {
  ink, gold, white, iron, indigo, vermilion, wood, pine, leaf, flame, shade, tint,
} = require('../palette');
const {
  group, place, mirrored, times, shape, line, cord, marked, merged, circle, box, stroke,
} = require('../svg');
const { lattice } = require('../patterns');
const { glare, maneLocks } = require('./parts');

function wing(plumage) {
  const feather = (length, fill) =>
    shape(`M0,0Q${length * 0.6},-30 ${length},0Q${length * 0.6},20 0,0Z`, fill, 2.5) +
    line(`M20,0H${length * 0.85}`, tint(fill, 0.25), 1.5);
  const row = (length, fill) =>
    times(9, (i) =>
      place({ x: 20 + 8 * i, y: -9 * i, rotate: 74 - 15 * i }, feather(length + i, fill)),
    );
  return group(
    row(140, plumage),
    row(88, tint(plumage, 0.16)),
    shape(stroke([[0, 14, 34], [44, -44, 36], [92, -80, 22], [124, -112, 0]]), plumage),
  );
}

const leafFan = () =>
  group(
    times(7, (i) =>
      place(
        { y: -30, rotate: 27 * i - 81 },
        shape('M0,0Q-22,-48 0,-84Q22,-48 0,0Z', i % 2 ? pine : leaf, 2.5),
        line('M0,-6V-68', ink, 1.3),
      ),
    ),
    cord('M0,24V-32', gold, 7),
  );

const tenguHead = (isEnraged) =>
  group(
    merged(maneLocks(13, 98, -235, 55), white),
    shape('M-44,-20C-44,-62 44,-62 44,-20Q50,24 30,48Q0,66 -30,48Q-50,24 -44,-20Z', vermilion),
    shape('M-26,44Q0,54 26,44Q22,84 -4,108Q-8,80 -26,44Z', white, 2.5),
    shape('M-20,40Q0,24 20,40Q0,46 -20,40Z', white, 2.5),
    mirrored(
      place({ x: 22, y: -10, scale: 0.85 }, glare(isEnraged)),
      shape(stroke([[4, -14, 5], [22, -28, 13], [44, -32, 11], [62, -48, 0]]), white, 2),
      shape(stroke([[2, 22, 8], [24, 26, 12], [46, 46, 0]]), white, 2),
    ),
    shape('M6,-4Q-40,-2 -84,-12Q-102,-8 -90,6Q-50,24 4,22Q18,12 6,-4Z', tint(vermilion, 0.1)),
    line('M-82,-4Q-50,4 -24,4', tint(vermilion, 0.5), 3),
    shape('M-18,-46L-14,-72L0,-80L14,-72L18,-46Q0,-40 -18,-46Z', iron),
    line('M0,-78V-46', gold, 2),
  );

function tengu({ hide = indigo, isEnraged }) {
  const trousers = 'M0,-190H52Q112,-120 92,-78Q66,-60 40,-76L0,-124Z';
  return group(
    mirrored(place({ x: 30, y: -260 }, wing(isEnraged ? shade(vermilion, 0.55) : '#2a2a3a'))),
    mirrored(
      cord('M66,-80V-42', white, 24),
      shape('M48,-30Q48,-48 70,-46Q92,-44 96,-30Z', vermilion),
      shape(box(42, -30, 60, 9) + box(66, -21, 12, 21), wood),
      marked(trousers, hide, lattice(trousers, tint(hide, 0.35), 26)),
    ),
    shape('M40,-284Q104,-270 128,-216L112,-150Q70,-160 50,-200Z', white),
    shape('M-40,-284Q-100,-264 -146,-262L-142,-176Q-84,-176 -50,-206Z', white),
    line('M-136,-256L-132,-184M118,-212L104,-160', vermilion, 4),
    marked(
      'M-56,-280Q0,-300 56,-280L52,-176H-52Z',
      white,
      line('M-26,-288L10,-220M26,-288L-20,-184', shade(white), 3),
    ),
    shape(box(-58, -192, 116, 22, 6), gold),
    mirrored(
      cord('M36,-280L32,-176', hide, 12, 2),
      [-240, -206].map((y) => shape(circle(34, y, 13), flame, 2.5)),
    ),
    cord('M150,-6L128,-330', wood, 6),
    cord(circle(126, -352, 20) + circle(106, -332, 9) + circle(148, -334, 9), gold, 3.5, 2),
    shape(circle(134, -204, 17), vermilion),
    place({ x: -156, y: -226, rotate: -24 }, leafFan(), shape(circle(0, 0, 17), vermilion)),
    place({ y: -324, rotate: -4 }, tenguHead(isEnraged)),
  );
}

module.exports = { tengu };
