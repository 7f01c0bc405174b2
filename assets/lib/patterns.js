'use strict';
// Family crests and the repeating patterns of cloth, armour and paper.

const { ink, gold, shade } = require('./palette');
const {
  element, define, group, place, times, around, flat, line, marked, polygon, circle, box, polar,
} = require('./svg');

const ring = (color) => line(circle(0, 0, 46), color, 7);

const CRESTS = {
  whirl: (color) =>
    around(
      3,
      flat('M0,-4A18,18 0 1 1 6,-48A48,48 0 0 1 47,8C40,-12 30,-24 19,-28Q21,-8 0,-4Z', color),
    ),
  cherry: (color) =>
    around(5, flat('M0,-7C-22,-20 -20,-42 -7,-50L0,-41L7,-50C20,-42 22,-20 0,-7Z', color)),
  diamonds: (color) => around(4, flat('M0,-4L-22,-27L0,-50L22,-27Z', color)),
  tortoise: (color) =>
    line(polygon(times(6, (i) => polar(46, 60 * i + 30))), color, 7) +
    around(4, flat('M0,-3C-20,-14 -8,-26 0,-30C8,-26 20,-14 0,-3Z', color)),
  stars: (color) => flat(circle(0, 0, 18), color) + around(8, flat(circle(0, -36, 12), color)),
  bars: (color) => ring(color) + flat(box(-34, -18, 68, 13) + box(-34, 5, 68, 13), color),
  bellflower: (color) =>
    ring(color) + around(5, flat('M0,-5L-15,-24Q-12,-33 0,-39Q12,-33 15,-24Z', color)),
  wheel: (color) =>
    ring(color) + line(circle(0, 0, 11), color, 7) + around(8, line('M0,-14V-44', color, 6)),
  moon: (color) =>
    flat('M30,-38A48,48 0 1 0 46,14A36,36 0 1 1 30,-38Z', color) + flat(circle(20, -6, 11), color),
};

/** A crest of radius 50 about the origin: one of `crestNames`, or any whole number. */
function crest(which, color = gold) {
  return (CRESTS[which] ?? Object.values(CRESTS)[which % crestNames.length])(color);
}
const crestNames = Object.keys(CRESTS);

function tiled(d, width, height, tile) {
  const size = { width, height, patternUnits: 'userSpaceOnUse' };
  const [definition, url] = define('pattern', size, tile);
  return definition + element('path', { d, fill: url });
}

/** Fills a path with overlapping fans of waves, each `radius` wide from its centre. */
function waves(d, fill, color, radius = 24) {
  const fan = (x, y) => [
    flat(circle(x, y, radius), fill),
    [0.96, 0.7, 0.44, 0.18].map((part) => line(circle(x, y, radius * part), color, radius / 14)),
  ];
  const rows = times(5, (row) =>
    (row % 2 ? [radius] : [0, 2 * radius]).map((x) => fan(x, (row * radius) / 2)),
  );
  return tiled(d, 2 * radius, radius, rows);
}

/** Draws a diamond lattice over a path. */
function lattice(d, color, size = 24) {
  const cross = line(`M0,0L${size},${size}M${size},0L0,${size}`, color, size / 16);
  return tiled(d, size, size, [cross, flat(circle(size / 2, size / 2, size / 8), color)]);
}

/** A sunburst about the origin. */
const rays = (count, radius, color, opacity) =>
  around(
    count,
    flat(polygon([[0, 0], polar(radius, 0), polar(radius, 180 / count)]), color, opacity),
  );

/** A path filled with armour: rows of plates `pitch` high, laced together. */
function lamellar(d, plate, lacing, pitch = 8, outline = 2.5) {
  const row = group(
    flat(box(0, pitch * 0.72, pitch, pitch * 0.28), shade(plate, 0.6)),
    flat(box(pitch * 0.36, pitch * 0.12, pitch * 0.28, pitch * 0.5), lacing),
  );
  return marked(d, plate, tiled(d, pitch, pitch, row), outline);
}

/** The patch of shadow under a figure whose feet are at the origin. */
const footShadow = (radius) => place({ scaleY: 0.22 }, flat(circle(0, 0, radius), ink, 0.28));

module.exports = { crest, crestNames, waves, lattice, rays, lamellar, footShadow };
