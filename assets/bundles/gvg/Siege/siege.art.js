'use strict';
// The two castles, the cannon, and what a siege does to them.

const {
  palette, svg, place, mirrored, around, shape, flat, line, graded, glow, box, circle, crest,
  footShadow, effects, scenery,
} = require('../../../lib');

const { ink, vermilion, water, iron, wood, gold, flame, tint, shade } = palette;

const PIXELS_PER_UNIT = 507;

const sprite = (name, width, height, origin, ...drawings) => ({
  name,
  svg: svg(width, height, place(origin, drawings)),
  pivot: [origin.x / width, 1 - origin.y / height],
  pixelsPerUnit: PIXELS_PER_UNIT,
});

const castle = (name, color, mark) =>
  sprite(
    name, 340, 380, { x: 170, y: 350, scale: 1.2 },
    footShadow(130),
    scenery.castle(),
    mirrored(place({ x: 104, y: 6, scale: 0.5 }, scenery.warBanner(color, mark))),
  );

const effect = (name, drawing, scale) => sprite(name, 256, 256, { x: 128, y: 128, scale }, drawing);

const cannon = [
  footShadow(90),
  shape('M-96,-4L-10,-70L20,-50L-70,0Z', wood),
  place(
    { x: 0, y: -66, rotate: -24 },
    shape(circle(-74, 0, 12), iron),
    graded('M-66,-30L96,-22V22L-66,30Q-82,0 -66,-30Z', [[0, tint(iron, 0.4)], [0.5, iron], [1, ink]], 3),
    [-44, 30, 88].map((x) => shape(box(x, -30, 12, 60, 4), gold, 2)),
    place({ x: 0, scale: 0.3 }, crest('whirl')),
  ),
  place(
    { x: -4, y: -40 },
    around(8, line('M0,0V-36', ink, 9), line('M0,0V-36', tint(wood, 0.2), 5)),
    line(circle(0, 0, 36), ink, 12),
    line(circle(0, 0, 36), wood, 7),
    shape(circle(0, 0, 9), gold, 2),
  ),
];

module.exports = function* () {
  yield castle('enemyCastle', vermilion, 'diamonds');
  yield castle('ownCastle', shade(water, 0.2), 'bellflower');
  yield effect('blow', effects.blow(), 1);
  yield effect('fire', effects.fire(), 0.55);
  yield effect('dust', effects.smoke(), 1);
  yield sprite('cannon', 240, 170, { x: 110, y: 146 }, cannon);
  yield sprite(
    'ball', 96, 96, { x: 48, y: 48 },
    glow(0, 0, 48, flame), shape(circle(0, 0, 19), iron), flat(circle(-6, -6, 5), tint(iron, 0.6)),
  );
};
