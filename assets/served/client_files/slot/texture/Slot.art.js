'use strict';
// What the practice server dresses the slot with.

const lib = require('../../../../lib');
const { door } = require('../../../../lib/slot');

const { svg, centred, place, clip, shape, flat, line, cord, graded, text, box, circle, crest } = lib;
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
  day: (time) => [[90, pine(time)], [540, cherryTree(time)], [800, castle(time)], [1150, pine(time)]],
  dusk: (time) => [[130, cherryTree(time)], [500, castle(time)], [860, pine(time)], [1160, cherryTree(time)]],
  night: (time) => [[120, cherryTree(time)], [500, shrineGate(time)], [840, pine(time)], [1170, cherryTree(time)]],
};

/**
 * Two screens wide, so that what scrolls out at one edge comes back at the other only a whole
 * screen later. Nothing touches the left or right edge but the sky, the hills and the ground,
 * which join up, so that it scrolls without a seam.
 */
const background = (time) => {
  const { hills, cloud, sky: [, , haze] } = lib.scenery.LIGHTS[time];
  return svg(1280, 340,
    sky(1280, 231, time),
    place({ x: 440, y: 56 }, orb(28, time)),
    place({ x: 760, y: 70 }, lib.scenery.cloudBand(240, cloud, 14)),
    place({ x: 1010, y: 118 }, lib.scenery.cloudBand(180, cloud, 12)),
    place({ y: 231 }, lib.scenery.ridge(1280, 56, lib.palette.mix(hills, haze, 0.3), lib.palette.mix(hills, haze, 0.75), 'slot')),
    place({ x: 320, y: 230, scale: 0.8 }, mountain(time)),
    place({ y: 230 }, ground(1280, 110, time)),
    LANDMARKS[time](time).map(([x, drawing]) => place({ x, y: 240, scale: 0.64 }, drawing)));
};

const cabinet = svg(640, 720,
  graded(box(0, 0, 640, 720), [[0, shade(vermilion, 0.35)], [1, shade(vermilion, 0.68)]]),
  place({ opacity: 0.16 }, lib.lattice(box(0, 0, 640, 720), gold, 40)),
  line(box(5, 5, 630, 710), ink, 10),
  line(box(8, 8, 624, 704, 8), gold, 4));

const tile = (name, x) =>
  place({ x }, shape(box(-72, -72, 144, 144, 8), paper), place({ scale: 0.6 }, SYMBOLS[name]));

/** The red bag of a full house, its mouth tied with a gold cord. */
const luckyBag = [
  shape('M-40,-70C-84,-44 -82,30 -52,44Q0,58 52,44C82,30 84,-44 40,-70Z', vermilion),
  line('M-58,30Q0,44 58,30', gold, 4),
  shape('M-40,-70Q-52,-96 -26,-104Q0,-92 26,-104Q52,-96 40,-70Z', shade(vermilion, 0.15)),
  cord('M-50,-70Q0,-60 50,-70', gold, 8, 3),
  text('大入', { y: -44, size: 44, fill: tint(gold, 0.2), edge: ink, vertical: true }),
];

/** The fever gauge, filled to the brim. */
const feverGauge = [
  shape(box(-206, 64, 412, 40, 20), ink),
  graded(box(-198, 71, 396, 26, 13), [[0, tint(gold, 0.55)], [0.6, gold], [1, shade(gold, 0.2)]]),
  line('M-186,77h372', tint(gold, 0.75), 4, 0.8),
  place({ x: 190, y: 84, scale: 1.3 }, lib.effects.sparkle(lib.palette.white)),
];

const HELP = {
  line: [[-156, 0, 156].map((x) => tile('coin', x)), line('M-232,0h464', vermilion, 6, 0.8)],
  fever: [
    place({ y: -6 }, lib.rays(20, 108, tint(gold, 0.3), 0.7)),
    [-1, 1].map((side) => [
      place({ x: side * 150, y: 6, rotate: side * -16, scale: 0.8 }, lib.goldCoin()),
      place({ x: side * 188, y: 22, rotate: side * 14, scale: 0.7 }, lib.goldCoin()),
    ]),
    luckyBag,
    feverGauge,
    [[-104, -78, 0.9], [112, -88, 0.7], [-196, -70, 0.6], [204, -54, 0.8]].map(([x, y, scale]) =>
      place({ x, y, scale }, lib.effects.sparkle(lib.palette.spark))),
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
