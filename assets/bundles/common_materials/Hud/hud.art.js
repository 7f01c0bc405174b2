'use strict';
// The lacquerwork of the battle screens: header, command area, command buttons and result emblems.

const {
  palette, svg, place, times, mirrored, clip, shape, flat, line, cord, graded, glow, box, circle,
  polygon, star, crest, waves, lattice, rays, effects, scenery,
} = require('../../../lib');

const { ink, indigo, vermilion, gold, paper, pine, plum, water, steel, wood, spark, white, iron } =
  palette;
const { shade, tint, mix } = palette;

const GILT = [[0, '#f6dd92'], [0.5, gold], [1, '#a67a2c']];
const lacquer = (color) => [[0, tint(color, 0.12)], [0.5, color], [1, shade(color, 0.5)]];

const picture = (name, width, height, ...drawings) => ({
  name,
  svg: svg(width, height, drawings),
  density: 2,
});

/** A gold rail across the screen, with studs. */
const rail = (y) => [
  graded(box(-2, y, 644, 6), GILT, 1),
  times(5, (i) => shape(circle(40 + 140 * i, y + 3, 4), gold, 1.2)),
];

function band(height) {
  const all = box(0, 0, 640, height);
  return [
    graded(all, [[0, mix(ink, indigo, 0.5)], [1, ink]]),
    place({ opacity: 0.22 }, waves(all, ink, mix(indigo, water, 0.5), 32)),
  ];
}

/** A guild's pennant, pointing at the clock. */
function pennant(color, flip) {
  const cloth = polygon([[-93, -22], [84, -22], [93, 0], [84, 22], [-93, 22], [-84, 0]]);
  return place({ x: 95, y: 25, flip }, graded(cloth, lacquer(color), 4), line(cloth, gold, 1.8));
}

const tray = (x, y, width, height, cut) =>
  polygon([
    [x + cut, y], [x + width - cut, y], [x + width, y + cut], [x + width, y + height - cut],
    [x + width - cut, y + height], [x + cut, y + height], [x, y + height - cut], [x, y + cut],
  ]);

/** A plaque with an emblem in its upper half; the screen writes the word beneath. */
function command(name, width, height, color, emblem) {
  const face = tray(7, 7, width - 14, height - 14, 13);
  const middle = { x: width / 2, y: height * 0.33 };
  return picture(
    name, width, height,
    graded(tray(2, 2, width - 4, height - 4, 16), GILT, 3),
    graded(face, lacquer(color), 2),
    clip(
      face,
      place(middle, rays(14, width, white, 0.09), glow(0, 0, 70, spark, 0.45), emblem),
      graded(box(0, height * 0.42, width, height * 0.58), [[0, ink, 0], [0.5, ink, 0.55], [1, ink, 0.7]]),
    ),
  );
}

const sword = [
  shape('M-4,14Q-7,-40 4,-78Q9,-40 5,14Z', steel, 2.2),
  line('M2,10Q2,-36 4,-66', white, 1.6),
  shape(box(-5, 16, 11, 32, 3), ink, 2),
  times(4, (i) => flat(polygon([[0.5, 19], [4, 22], [0.5, 25], [-3, 22]].map(([x, y]) => [x, y + 7 * i])), paper)),
  shape(box(-13, 11, 27, 6, 3), gold, 2),
];

const crossedSwords = place({ y: -6, scale: 0.9 }, mirrored(place({ x: -4, y: 4, rotate: 62, scale: 1.15 }, sword)));

const bow = [
  line('M-74,12L0,26L74,12', paper, 1.6),
  cord('M-74,12Q-52,-4 -34,-14Q0,-30 34,-14Q52,-4 74,12', wood, 5, 2),
  cord('M0,26V-32', paper, 2.5, 1.5),
  shape('M0,-48L8,-30H-8Z', steel, 2),
];

function fan(color, radius = 62) {
  const leaf = `M0,0L${-0.92 * radius},${-0.4 * radius}A${radius},${radius} 0 0 1 ${0.92 * radius},${-0.4 * radius}Z`;
  return [
    graded(leaf, color === gold ? GILT : lacquer(color), 2.5),
    times(7, (i) => place({ rotate: 16.6 * (i - 3) }, line(`M0,0V${-radius}`, ink, 1, 0.35))),
    flat(circle(0, -0.62 * radius, 0.22 * radius), color === gold ? vermilion : paper),
    shape(circle(0, 0, 0.06 * radius), gold, 1.5),
  ];
}

const cards = [[-22, pine], [22, water], [0, vermilion]].map(([rotate, color]) =>
  place(
    { y: 52, rotate },
    shape(box(-22, -88, 44, 62, 5), paper, 2.5),
    flat(box(-17, -83, 34, 52, 3), color),
    place({ y: -60, scale: 0.27 }, crest('whirl', paper)),
  ),
);

function emblem(color) {
  return place(
    { x: 300, y: 210 },
    place({ y: 120 }, fan(color, 290)),
    mirrored(place({ x: 150, y: 125, scale: 0.9 }, scenery.cloudCurl(color === gold ? white : steel))),
    shape(tray(-220, -84, 440, 168, 26), ink, 0),
    line(tray(-213, -77, 426, 154, 22), color === gold ? gold : steel, 3),
  );
}

const bar = (name, color) =>
  picture(name, 16, 20, graded(box(0, 0, 16, 20), [[0, tint(color, 0.55)], [0.4, color], [1, shade(color, 0.4)]]));

module.exports = function* () {
  yield { ...picture('header', 640, 146, band(146), rail(140)), density: 1 };
  yield { ...picture('commandArea', 640, 396, band(396), rail(0)), density: 1 };
  yield { ...picture('tray', 640, 262, band(262), line('M0,1H640', gold, 2)), density: 1 };
  yield picture('bannerOwn', 190, 50, pennant(mix(indigo, water, 0.45), false));
  yield picture('bannerEnemy', 190, 50, pennant(vermilion, true));
  yield picture('clock', 140, 68, graded(tray(2, 2, 136, 64, 16), GILT, 3), shape(tray(6, 6, 128, 56, 14), ink, 1));
  yield bar('barOwn', water);
  yield bar('barEnemy', vermilion);
  yield picture('spark', 44, 44, place({ x: 22, y: 22 }, flat(star(8, 15, 6), spark), effects.sparkle()));

  yield command('attack', 252, 172, vermilion, crossedSwords);
  yield command('support', 252, 172, vermilion, place({ scale: 0.9 }, bow));
  yield command('skill', 176, 156, mix(indigo, water, 0.4), place({ y: 4 }, cards));
  yield command('art', 176, 156, plum, place({ y: 30 }, fan(gold)));

  const back = box(2, 2, 114, 162, 8);
  yield picture(
    'blankCard', 118, 166,
    shape(back, shade(indigo, 0.55), 2),
    place({ opacity: 0.25 }, lattice(box(8, 8, 102, 150, 4), gold, 17)),
    place({ x: 59, y: 83, scale: 0.55, opacity: 0.4 }, crest('bellflower')),
  );

  yield { ...picture('victory', 600, 420, emblem(gold)), density: 1 };
  yield { ...picture('defeat', 600, 420, emblem(iron)), density: 1 };
};
