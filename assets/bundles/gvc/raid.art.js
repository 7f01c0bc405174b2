'use strict';
// The raid's mark, chains and rage, and the signs of its enemies' attributes.

const { palette, svg, place, shape, flat, line, text, box, circle, oval, polygon, around, times, rays } = require('../../lib');

const { ink, gold, paper, spark, vermilion, iron, attributes, tint } = palette;

const WORLD = { pixelsPerUnit: 507, density: 2 };

const target = () =>
  place(
    { x: 50, y: 50 },
    line(circle(0, 0, 32), ink, 9), line(circle(0, 0, 32), spark, 4),
    around(4, shape(polygon([[0, -20], [-10, -46], [10, -46]]), spark, 2.5)),
  );

const chain = () =>
  times(32, (link) => {
    const ring = oval(link * 20, 14, 13, 8);
    return [line(ring, ink, 8), line(ring, tint(iron, 0.5), 4)];
  });

module.exports = function* () {
  yield { name: 'Raid/target', svg: svg(100, 100, target()), ...WORLD };
  yield { name: 'Raid/chain', svg: svg(620, 28, chain()) };
  yield {
    name: 'Raid/rage',
    svg: svg(340, 340, flat(box(0, 0, 340, 340), vermilion, 0.45), place({ x: 250, y: 160 }, rays(18, 420, ink, 0.25))),
    pixelsPerUnit: 254,
  };
  for (const [number, { glyph, color }] of Object.entries(attributes)) {
    const mark = [shape(circle(0, 0, 19), gold, 2), shape(circle(0, 0, 16), color, 1), text(glyph, { size: 23, fill: paper, font: 'Noto Serif CJK JP' })];
    yield { name: `Image/uiAtlas/gvc/GvcBossAttribute0${number}`, svg: svg(42, 42, place({ x: 21, y: 21 }, mark)), density: 2 };
    yield {
      name: `Image/uiAtlas/gvc/GvcEnemyHpGage0${number}`,
      svg: svg(124, 30, shape(box(24, 7, 98, 16, 5), color, 2), flat(box(31, 10, 88, 10, 2), ink), place({ x: 15, y: 15, scale: 0.7 }, mark)),
      pivot: [32 / 124, 0.5],
      ...WORLD,
    };
  }
};
