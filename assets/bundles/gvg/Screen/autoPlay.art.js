'use strict';
// The auto-play switch in the header, lit and unlit.

const { palette, svg, place, shape, text, circle, PRINT_FONT } = require('../../../lib');

const { gold, paper, iron, vermilion, spark } = palette;

const face = (name, color, letters) => ({
  name,
  density: 2,
  svg: svg(
    62, 62,
    place(
      { x: 31, y: 31 },
      shape(circle(0, 0, 29), gold, 2),
      shape(circle(0, 0, 25.5), color, 1),
      text('自動', { size: 22, fill: letters, font: PRINT_FONT }),
    ),
  ),
});

module.exports = function* () {
  yield face('autoOn', vermilion, spark);
  yield face('autoOff', iron, paper);
};
