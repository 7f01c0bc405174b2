'use strict';
// The fortune-collect run: its six stretches, the runner, and what is found on the way.

const lib = require('../../lib');

const { svg, centred, place, shape, flat, line, glow, text, box, oval, circle, star, times } = lib;
const { ink, gold, paper, vermilion, wood, steel, white, shade, tint } = lib.palette;
const { sky, orb, mountain, cloudBand, ground, pine, cherryTree, castle, bamboo } = lib.scenery;
const { shrineGate, warBanner, LIGHTS, lit } = lib.scenery;

const PIXELS_PER_UNIT = 507;
const [WIDTH, HEIGHT, HORIZON, ROAD] = [649, 1280, 640, 762];
const NINJA = 6;
const RUNNER_FRAMES = [0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 15];

const at = (x, scale, drawing) => place({ x, y: HORIZON + 14, scale }, drawing);
const banners = (time, ...xs) => xs.map((x) => at(x, 0.6, warBanner(lit(vermilion, time), 'whirl')));

/** From morning on the highway to night at the shrine. */
const STRETCHES = [
  ['day', (time) => [at(120, 0.9, pine(time)), at(500, 0.7, pine(time))]],
  ['day', (time) => [at(130, 1, cherryTree(time)), at(450, 0.8, cherryTree(time))]],
  ['day', (time) => times(9, (i) => at(30 + i * 72, 1, bamboo(330 + (i % 3) * 40, time)))],
  ['dusk', (time) => [at(140, 0.9, pine(time)), banners(time, 400, 470, 540)]],
  ['dusk', (time) => [at(430, 1.05, castle(time)), at(130, 0.7, cherryTree(time))]],
  ['night', (time) => [at(440, 1.1, shrineGate(time)), at(140, 0.95, cherryTree(time))]],
];

/** Nothing touches the left or right edge, so that copies join without a seam. */
function stretch([time, landmarks]) {
  const dust = lit('#d9c08c', time);
  const pebble = (i) => oval(40 + i * 82, ROAD - 26 + ((i * 37) % 64), 9, 3);
  return svg(WIDTH, HEIGHT,
    sky(WIDTH, HORIZON + 1, time),
    place({ x: 520, y: 380 }, orb(36, time)),
    place({ x: 324, y: HORIZON }, mountain(time)),
    place({ x: 170, y: 400 }, cloudBand(230, LIGHTS[time].cloud, 14)),
    place({ y: HORIZON }, ground(WIDTH, HEIGHT - HORIZON, time)),
    landmarks(time),
    shape(box(-10, ROAD - 46, WIDTH + 20, 104), dust, 2),
    times(8, (i) => flat(pebble(i), shade(dust, 0.25))));
}

const bands = (y, height) => [-44, 32].map((x) => shape(box(x, y, 12, height), gold, 2));
const chestBody = [shape(box(-62, -58, 124, 56, 4), vermilion), bands(-58, 56)];
const CHESTS = {
  chest: [
    chestBody,
    shape('M-66,-56v-16q0,-26 26,-26h80q26,0 26,26v16Z', shade(vermilion, 0.2)),
    bands(-97, 41),
    shape(circle(0, -52, 14), gold),
    flat(box(-3, -58, 6, 14, 2), ink),
  ],
  chest_open: [
    shape('M-62,-58l-8,-58h140l-8,58Z', shade(wood, 0.3)),
    glow(0, -66, 66, tint(gold, 0.6)),
    chestBody,
  ],
};

const fortune = [
  shape(circle(0, 0, 44), vermilion),
  line(circle(0, 0, 37), gold, 3),
  place({ rotate: 12 }, shape(box(-19, -34, 38, 68, 3), paper), text('吉', { size: 34, fill: vermilion })),
];

const kunai = [
  line(circle(0, -36, 8), gold, 4),
  shape(box(-5, -28, 10, 24), vermilion, 2),
  shape('M0,-8L17,6L0,46L-17,6Z', steel, 2.5),
];

/** Hangs below the theme's speech balloon, in its paper and ink. */
const balloonTail = svg(40, 32, flat('M6,0H34L4,30Z', '#fffaf0'), line('M5.7,4L4,30L30,4', ink, 2.5));

module.exports = function* () {
  const world = { pixelsPerUnit: PIXELS_PER_UNIT };
  for (const [index, scenery] of STRETCHES.entries()) {
    yield { name: `bg${index}`, svg: stretch(scenery), atlas: false, ...world };
  }
  for (const frame of RUNNER_FRAMES) {
    const figure = place({ x: 160, y: 270, scale: 1.25 }, lib.soldier(NINJA, frame));
    yield { name: `runner/${frame}`, svg: svg(320, 300, figure), pivot: [0.5, 0.1], ...world };
  }
  for (const [name, drawing] of Object.entries(CHESTS)) {
    yield { name, svg: svg(150, 140, place({ x: 75, y: 136 }, drawing)), pivot: [0.5, 0], ...world };
  }
  yield { name: 'coin', svg: centred(84, 120, lib.goldCoin()), ...world };
  yield { name: 'fortune', svg: centred(96, 96, fortune) };
  yield { name: 'kunai', svg: centred(60, 96, kunai) };
  yield { name: 'tail', svg: balloonTail, density: 2 };
  yield { name: 'sparkle', svg: centred(64, 64, flat(star(4, 30, 8), tint(gold, 0.7))) };
  yield { name: 'line', svg: centred(256, 16, flat(oval(0, 0, 128, 7), white)), pixelsPerUnit: 64 };
};
