'use strict';
// The brushes. Every function returns SVG text; children may be nested arrays, and false or
// missing ones are left out. Y points down and angles are clockwise degrees.

const { createHash } = require('node:crypto');
const { ink } = require('./palette');

const OUTLINE = 3;
const BRUSH_FONT = 'KouzanBrushFont, Noto Serif CJK JP';
const PRINT_FONT = 'Noto Serif CJK JP';

const join = (children) => children.flat(Infinity).filter(Boolean).join('');
const digest = (text) => createHash('sha1').update(text).digest();

function element(name, attributes, ...children) {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${key}="${value}"`);
  return `<${name}${written.join('')}>${join(children)}</${name}>`;
}

/** A definition and the text that refers to it. Named by content, so fragments combine freely. */
function define(name, attributes, ...children) {
  const id = `d${digest(element(name, attributes, children)).toString('hex', 0, 6)}`;
  return [element('defs', {}, element(name, { id, ...attributes }, children)), `url(#${id})`];
}

/** A whole picture. */
function svg(width, height, ...children) {
  const joints = { 'stroke-linejoin': 'round', 'stroke-linecap': 'round' };
  const root = { xmlns: 'http://www.w3.org/2000/svg', width, height, ...joints };
  return element('svg', { ...root, viewBox: `0 0 ${width} ${height}` }, children);
}

const group = (...children) => join(children);

/** Moves the children's origin to (x, y), turned, scaled and, with `flip`, mirrored about it. */
function place(
  { x = 0, y = 0, rotate = 0, scale = 1, scaleY = scale, flip, opacity },
  ...children
) {
  const size = `scale(${flip ? -scale : scale} ${scaleY})`;
  const transform = `translate(${x} ${y}) rotate(${rotate}) ${size}`;
  return element('g', { transform, opacity }, children);
}

/** A whole picture with its children's origin in the middle. */
const centred = (width, height, ...children) =>
  svg(width, height, place({ x: width / 2, y: height / 2 }, children));

const times = (count, draw) => Array.from({ length: count }, (_, index) => draw(index));

/** The children and their mirror image about x = 0. */
const mirrored = (...children) => group(children, place({ flip: true }, children));

/** `count` copies of the children, turned evenly about the origin. */
const around = (count, ...children) =>
  group(times(count, (i) => place({ rotate: (360 * i) / count }, children)));

/** Shows the children only inside the path. */
function clip(d, ...children) {
  const [definition, url] = define('clipPath', {}, element('path', { d }));
  return definition + element('g', { 'clip-path': url }, children);
}

/** A filled path with an ink outline. */
const shape = (d, fill, outline = OUTLINE) =>
  element('path', { d, fill, stroke: outline ? ink : undefined, 'stroke-width': outline });

/** A filled path with no outline. */
const flat = (d, fill, opacity) => element('path', { d, fill, 'fill-opacity': opacity });

const line = (d, stroke = ink, width = OUTLINE, opacity) =>
  element('path', { d, fill: 'none', stroke, 'stroke-width': width, 'stroke-opacity': opacity });

/** A coloured line with an ink outline: a pole, a rope, a limb. */
const cord = (d, color, width, outline = OUTLINE) =>
  line(d, ink, width + 2 * outline) + line(d, color, width);

/** An outlined shape with markings that stop at its edge. */
const marked = (d, fill, markings, outline = OUTLINE) =>
  group(flat(d, fill), clip(d, markings), outline > 0 && line(d, ink, outline));

/** Several paths as one shape, outlined only around the outside. */
const merged = (paths, fill, outline = OUTLINE) =>
  group(paths.map((d) => shape(d, ink, 2 * outline)), paths.map((d) => flat(d, fill)));

const gradientStops = (stops) =>
  stops.map(([offset, color, opacity]) =>
    element('stop', { offset, 'stop-color': color, 'stop-opacity': opacity }),
  );

/** A path graded from top to bottom; each stop is [0 to 1, colour, opacity?]. */
function graded(d, stops, outline = 0) {
  const [definition, url] = define('linearGradient', { x2: 0, y2: 1 }, gradientStops(stops));
  return definition + shape(d, url, outline);
}

/** A soft round light. */
function glow(x, y, radius, color, opacity = 1) {
  const stops = [[0, color, opacity], [0.45, color, opacity / 2], [1, color, 0]];
  const [definition, url] = define('radialGradient', {}, gradientStops(stops));
  return definition + flat(circle(x, y, radius), url);
}

/** Text centred on (x, y); `vertical` stacks the characters downward from there. */
function text(words, { x = 0, y = 0, size, fill = ink, edge, font = BRUSH_FONT, vertical }) {
  const style = { 'font-family': font, 'font-size': size, 'text-anchor': 'middle' };
  const weight = font === BRUSH_FONT ? undefined : 'bold';
  const rows = vertical ? [...words] : [words];
  const pass = (color, spread) =>
    rows.map((row, i) => {
      const paint = { fill: color, stroke: color, 'stroke-width': spread, 'font-weight': weight };
      return element('text', { x, y: y + size * (i + 0.36), ...style, ...paint }, row);
    });
  return group(edge && pass(edge, size * 0.16), pass(fill, weight ? 0 : size * 0.035));
}

// Paths, to hand to the brushes above.

const pair = (point) => point.map((value) => Number(value.toFixed(2))).join(',');
const polygon = (points) => `M${points.map(pair).join(' ')}Z`;
const circle = (x, y, radius) => oval(x, y, radius, radius);

function oval(x, y, rx, ry) {
  return `M${x - rx},${y}a${rx},${ry} 0 1 0 ${2 * rx},0a${rx},${ry} 0 1 0 ${-2 * rx},0Z`;
}

function box(x, y, width, height, radius = 0) {
  const corner = (dx, dy) => `a${radius},${radius} 0 0 1 ${dx * radius},${dy * radius}`;
  const [across, down] = [width - 2 * radius, height - 2 * radius];
  return `M${x + radius},${y}h${across}${corner(1, 1)}v${down}${corner(-1, 1)}
    h${-across}${corner(-1, -1)}v${-down}${corner(1, -1)}Z`;
}

function polar(radius, degrees, [x, y] = [0, 0]) {
  const angle = (degrees * Math.PI) / 180;
  return [x + radius * Math.cos(angle), y + radius * Math.sin(angle)];
}

const star = (points, outer, inner) =>
  polygon(times(2 * points, (i) => polar(i % 2 ? inner : outer, (180 * i) / points - 90)));

/** Points along a smooth curve through the knots, which may carry more numbers than x and y. */
function spline(knots, steps = 10) {
  const knot = (i) => knots[Math.max(0, Math.min(knots.length - 1, i))];
  return times((knots.length - 1) * steps + 1, (n) => {
    const [i, t] = [Math.floor(n / steps), (n % steps) / steps];
    return knots[0].map((_, axis) => {
      const [a, b, c, d] = [-1, 0, 1, 2].map((offset) => knot(i + offset)[axis]);
      const bend = 2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a);
      return b + 0.5 * t * (c - a + t * bend);
    });
  });
}

/** An open smooth curve through [x, y] knots. */
const curve = (knots) =>
  `M${spline(knots)
    .map(([x, y]) => pair([x, y]))
    .join(' ')}`;

/** Samples of a stroke through [x, y, width] knots, each with its heading in degrees. */
function spine(knots, steps) {
  const points = spline(knots, steps);
  return points.map(([x, y, width], i) => {
    const [from, to] = [points[i - 1] ?? points[i], points[i + 1] ?? points[i]];
    const heading = (Math.atan2(to[1] - from[1], to[0] - from[0]) * 180) / Math.PI;
    return { x, y, width: Math.max(width, 0), heading };
  });
}

/** The outline of a brush stroke through [x, y, width] knots: a tail, a horn, a flame, a branch. */
function stroke(knots) {
  const side = (turn) =>
    spine(knots).map(({ x, y, width, heading }) => polar(width / 2, heading + turn, [x, y]));
  return polygon([...side(-90), ...side(90).reverse()]);
}

/** Repeatable chance: the same seed (any text or number) always draws the same picture. */
function seeded(seed) {
  let draws = 0;
  const next = () => digest(`${seed}/${draws++}`).readUInt32BE() / 2 ** 32;
  return {
    between: (low, high) => low + next() * (high - low),
    pick: (choices) => choices[Math.floor(next() * choices.length)],
  };
}

module.exports = {
  BRUSH_FONT, PRINT_FONT, svg, element, define, group, place, times, mirrored, around, clip, shape,
  flat, line, cord, marked, merged, graded, glow, text, polygon, circle, oval, box, polar, star,
  curve, spine, stroke, seeded, centred,
};
