'use strict';
// The frames and corner icons of skill cards, by attribute. The fourth icon is a final evolution's.

const { palette, svg, place, shape, line, text, box, circle, star } = require('../../../lib');

const { ink, gold, paper, spark, vermilion, attributes, tint } = palette;

const edge = box(5, 5, 108, 156, 6);
const picture = (name, width, height, ...drawings) => ({
  name: `uiAtlas/${name}`,
  svg: svg(width, height, drawings),
  density: 2,
});
const icon = (number, color, mark) =>
  picture(
    `frame_scard_icon0${number}`, 42, 42,
    place({ x: 21, y: 21 }, shape(circle(0, 0, 19), gold, 2), shape(circle(0, 0, 16), color, 1), mark),
  );

module.exports = function* () {
  for (const [number, { glyph, color }] of Object.entries(attributes)) {
    yield picture(
      `frame_scard0${number}`, 118, 166,
      line(edge, ink, 10), line(edge, tint(color, 0.12), 7), line(box(9, 9, 100, 148, 3), gold, 1.6),
    );
    yield icon(number, color, text(glyph, { size: 23, fill: paper, font: 'Noto Serif CJK JP' }));
  }
  yield icon(4, vermilion, shape(star(5, 14, 6), spark, 1));
};
