'use strict';
// The pictures of the campaign's HUD and joint attack, which its tutorial shares.

const {
  PRINT_FONT, palette, effects, scenery, svg, group, place, times, shape, flat, line, graded, text,
  box, circle, polygon, stroke, seeded,
} = require('../../../lib');

const { ink, indigo, gold, white, steel, spark, plum, attributes, shade, tint } = palette;

const centred = (size, ...drawings) => svg(size, size, place({ x: size / 2, y: size / 2 }, drawings));
const sharp = (name, picture) => ({ name, svg: picture, density: 2 });

const MANS_EDGE = polygon([[0, -30], [27, -16], [27, 16], [0, 30], [-27, 16], [-27, -16]]);

/** An attribute's sign: on a shield for a man, and in a ring for a woman. */
function generalMark(sex, { glyph, color }) {
  const edge = sex === 1 ? MANS_EDGE : circle(0, 0, 29);
  return centred(
    64,
    shape(edge, sex === 1 ? gold : palette.blossom),
    place({ scale: 0.82 }, flat(edge, color)),
    text(glyph, { size: 30, fill: white, font: PRINT_FONT }),
  );
}

const chest = (metal) =>
  centred(
    48,
    shape(box(-20, -2, 40, 20, 2), shade(metal, 0.25), 2.5),
    shape('M-20,-2V-8Q-20,-18 -10,-18H10Q20,-18 20,-8V-2Z', metal, 2.5),
    line('M-11,-17V17M11,-17V17', shade(metal, 0.55), 2.5),
    shape(box(-4, -6, 8, 11, 2), white, 2),
  );

const diamond = () =>
  centred(
    32,
    shape(polygon([[0, -14], [12, 0], [0, 14], [-12, 0]]), white, 2.5),
    flat(polygon([[0, -12], [10, 0], [0, 12]]), ink, 0.18),
  );

/**
 * A night of storm clouds behind the members who attack together. It fills the whole screen, and
 * the members' column reaches into its lower part, where the commands were: the sky goes on there,
 * so that nothing looks like an emptied panel.
 */
const backdrop = () =>
  svg(
    640,
    1136,
    graded(box(0, 0, 640, 1136), [[0, ink], [0.55, shade(plum, 0.4)], [1, shade(indigo, 0.3)]]),
    [[90, 190], [540, 150], [330, 260]].map(([x, y]) =>
      place({ x, y, scale: 1.3, opacity: 0.25 }, scenery.cloudCurl()),
    ),
    [[150, 820, 0.2], [500, 930, 0.16], [260, 1060, 0.14]].map(([x, y, opacity]) =>
      place({ x, y, scale: 1.6, opacity }, scenery.cloudCurl()),
    ),
  );

function speedLines() {
  const chance = seeded('speed');
  const streak = (i) => {
    const [x, y] = [chance.between(-60, 420), 5 + i * 8];
    return flat(stroke([[x, y, 0], [x + 110, y, 4], [x + 260, y, 0]]), white, chance.between(0.3, 1));
  };
  return svg(640, 256, group(times(31, streak)));
}

module.exports = function* () {
  for (const [attribute, look] of Object.entries(attributes)) {
    for (const sex of [1, 2]) yield sharp(`Marks/${attribute}_${sex}`, generalMark(sex, look));
  }
  const metals = { Bronze: '#c07a45', Silver: steel, Gold: spark };
  for (const [name, metal] of Object.entries(metals)) yield sharp(`Chest${name}`, chest(metal));
  yield sharp('Diamond', diamond());
  yield sharp('Tail', svg(28, 22, flat('M3,0H25L8,19Z', '#fffaf0'), line('M4,4L8,19L22,4', ink, 2.5)));
  yield { name: 'Backdrop', svg: backdrop() };
  yield { name: 'SpeedLines', svg: speedLines() };
  yield { name: 'Element1', svg: centred(256, effects.fire()) };
  yield { name: 'Element2', svg: centred(256, effects.splash()) };
  yield { name: 'Element3', svg: centred(256, effects.gust()) };
  yield { name: 'ShockRing', svg: centred(256, effects.shockRing(tint(gold))) };
  yield { name: 'Sparkle', svg: centred(48, effects.sparkle()) };
};
