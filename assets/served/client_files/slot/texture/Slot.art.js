'use strict';
// What the practice server dresses the slot with.

const lib = require('../../../../lib');
const { door } = require('../../../../lib/slot');

const { svg, centred, place, clip, shape, flat, line, graded, text, box, circle, crest } = lib;
const { ink, indigo, gold, paper, vermilion, blossom, wood, shade, tint } = lib.palette;
const { sky, orb, mountain, ground, pine, cherryTree, castle, shrineGate } = lib.scenery;

const medallion = (colour, drawing) => [
  shape(circle(0, 0, 96), colour, 5),
  clip(circle(0, 0, 92), drawing),
  line(circle(0, 0, 90), gold, 6),
];

const FAN = 'M0,76L-104,-20A140,140 0 0 1 104,-20Z';

/** Each fits 216 square about the origin. */
const SYMBOLS = {
  general: medallion(vermilion, place({ y: 14, scale: 0.86 }, lib.portrait(1))),
  oni: medallion(indigo, place({ y: 196, scale: 0.66 }, lib.monster('oni'))),
  castle: place({ y: 100, scale: 0.74 }, castle()),
  coin: place({ rotate: 18, scale: 1.7 }, lib.goldCoin()),
  fan: [
    lib.marked(FAN, lib.palette.pine, [flat(circle(0, -16, 32), gold), flat(circle(0, 76, 50), wood)], 5),
  ],
  cherry: [place({ scale: 1.9 }, crest('cherry', shade(vermilion, 0.2))), place({ scale: 1.7 }, crest('cherry', blossom))],
};

const medal = [shape(circle(0, 0, 44), gold), place({ scale: 0.66 }, crest('whirl', shade(gold, 0.45)))];
const teaBowl = [
  shape('M-40,-22h80q0,46 -24,52v8h-32v-8q-24,-6 -24,-52Z', indigo),
  shape(lib.oval(0, -22, 40, 10), lib.palette.leaf),
  line('M-30,4q30,16 60,0', gold, 4),
];

const LANDMARKS = {
  day: (time) => [[90, pine(time)], [540, cherryTree(time)]],
  dusk: (time) => [[130, cherryTree(time)], [500, castle(time)]],
  night: (time) => [[120, cherryTree(time)], [500, shrineGate(time)]],
};

/** Nothing touches the left or right edge, so that it scrolls without a seam. */
const background = (time) =>
  svg(640, 340,
    sky(640, 231, time),
    place({ x: 440, y: 56 }, orb(28, time)),
    place({ x: 320, y: 230, scale: 0.8 }, mountain(time)),
    place({ y: 230 }, ground(640, 110, time)),
    LANDMARKS[time](time).map(([x, drawing]) => place({ x, y: 240, scale: 0.64 }, drawing)));

const cabinet = svg(640, 720,
  graded(box(0, 0, 640, 720), [[0, shade(vermilion, 0.35)], [1, shade(vermilion, 0.68)]]),
  place({ opacity: 0.16 }, lib.lattice(box(0, 0, 640, 720), gold, 40)),
  line(box(5, 5, 630, 710), ink, 10),
  line(box(8, 8, 624, 704, 8), gold, 4));

const tile = (name, x) =>
  place({ x }, shape(box(-72, -72, 144, 144, 8), paper), place({ scale: 0.6 }, SYMBOLS[name]));

const HELP = {
  line: [[-156, 0, 156].map((x) => tile('coin', x)), line('M-232,0h464', vermilion, 6, 0.8)],
  fever: [
    lib.rays(20, 116, tint(gold, 0.3), 0.7),
    shape(box(-210, 50, 420, 36, 18), vermilion),
    text('大入', { y: -26, size: 110, fill: gold, edge: ink }),
  ],
  battle: [
    place({ x: -108, y: 104, scale: 1.15 }, lib.soldier(1, 7)),
    place({ x: 84, y: 104, scale: 1.15, flip: true }, lib.soldier(10, 12)),
  ],
};

module.exports = function* () {
  for (const [name, drawing] of Object.entries(SYMBOLS)) {
    yield { name: `symbols/${name}`, svg: centred(216, 216, drawing) };
  }
  for (const time of Object.keys(LANDMARKS)) {
    yield { name: `background/${time}`, svg: background(time) };
  }
  for (const [name, drawing] of Object.entries(HELP)) {
    yield { name: `help/${name}`, svg: centred(480, 240, drawing) };
  }
  yield { name: 'fusuma/gold', svg: door('gold') };
  yield { name: 'ui/cabinet', svg: cabinet };
  yield { name: 'ui/logo', svg: centred(450, 108, text('戦国遊戯場', { size: 78, fill: tint(gold, 0.3), edge: ink })) };
  yield { name: 'ui/medal', svg: centred(96, 96, medal) };
  yield { name: 'ui/item', svg: centred(96, 96, teaBowl) };
};
