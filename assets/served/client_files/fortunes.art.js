'use strict';
// The slips of the fortune draw, from the least luck to the most.

const {
  palette, svg, place, mirrored, times, shape, flat, line, marked, text, box, circle, crest, rays,
  waves,
} = require('../../lib');

const { ink, indigo, vermilion, gold, paper, white, pine, plum, water, tint } = palette;

const GRADES = [['末吉', indigo], ['小吉', water], ['中吉', pine], ['吉', plum], ['大吉', vermilion]];

function slip(grade, color, rank) {
  const sheet = box(-216, -122, 432, 244);
  const markings = [
    rays(16, 300, rank === GRADES.length ? gold : tint(color, 0.6), 0.14 + 0.06 * rank),
    waves(box(-216, 78, 432, 44), tint(color, 0.15), paper, 20),
    line(box(-204, -110, 408, 220), gold, 3),
  ];
  const flowers = times(rank, (i) =>
    place({ x: 34 * i - 17 * (rank - 1), y: -86, scale: 0.27 }, crest('cherry', color)),
  );
  return svg(
    500,
    290,
    place(
      { x: 250, y: 145 },
      marked(sheet, paper, markings),
      mirrored(shape(box(216, -142, 16, 284, 6), gold), shape(box(210, -128, 28, 256, 5), color)),
      flowers,
      flat(circle(0, 0, 70), white, 0.5),
      text(grade, { y: 4, size: 138, fill: rank === GRADES.length ? vermilion : ink, edge: white }),
    ),
  );
}

module.exports = () =>
  GRADES.map(([grade, color], i) => ({
    name: `gvg/omikuji_omikuji_lv0${i + 1}`,
    svg: slip(grade, color, i + 1),
  }));
