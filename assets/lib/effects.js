'use strict';
// The shapes of blows and spells, each about the origin and within 128 of it. They point right.

const color = require('./palette');
const {
  group, place, times, around, shape, flat, line, cord, graded, glow, circle, oval, star, stroke,
  polar,
} = require('./svg');

const { ink, vermilion, gold, white, flame, spark, water, leaf, plum, wood, steel, tint, shade } =
  color;

const sparkle = (fill = white) => flat('M0,-20Q2,-2 20,0Q2,2 0,20Q-2,2 -20,0Q-2,-2 0,-20Z', fill);

const sparkles = (fill) =>
  [
    [-70, -40, 0.9], [64, -66, 1.1], [78, 30, 0.7], [-48, 58, 0.6], [-14, -92, 0.6],
  ].map(([x, y, scale]) => place({ x, y, scale }, sparkle(fill)));

const slash = (edge = water) =>
  group(
    flat('M-84,-108C60,-84 136,30 40,118C66,30 20,-50 -84,-108Z', edge, 0.85),
    flat('M-84,-108C52,-76 116,30 40,118C80,30 30,-56 -84,-108Z', white),
    flat('M-92,-66C0,-36 40,30 22,92C24,30 -10,-26 -92,-66Z', white, 0.7),
  );

const blow = () =>
  group(
    around(9, flat('M-3,-96L0,-126L3,-96L0,-84Z', white)),
    place({ rotate: 20 }, shape(star(9, 104, 50), vermilion), flat(star(9, 78, 38), flame)),
    flat(star(7, 52, 24), spark),
    flat(circle(0, 0, 16), white),
  );

const arrow = () =>
  group(
    line('M-120,-20h90M-104,20h110', white, 3, 0.7),
    cord('M-100,0H90', wood, 4, 2),
    shape('M84,0L78,-12L120,0L78,12Z', steel, 2),
    shape('M-112,-14h34l14,14l-14,14h-34l12,-14Z', white, 2),
    line('M-92,-12l12,12l-12,12', vermilion, 5),
  );

/** A flame with its root at (0, 100). */
function fire(outer = vermilion, inner = spark) {
  const tongues = `M0,100C-70,100 -92,44 -68,-8C-62,12 -54,18 -48,20C-58,-24 -44,-48 -26,-68
    C-28,-46 -20,-36 -14,-32
    C-18,-72 0,-98 24,-120C14,-80 44,-62 44,-22C54,-28 60,-40 60,-54C100,10 82,100 0,100Z`;
  return group(
    shape(tongues, outer, 2.5),
    place({ y: 28, scale: 0.7 }, flat(tongues, color.mix(outer, inner, 0.5))),
    place({ y: 56, scale: 0.4, flip: true }, flat(tongues, inner)),
  );
}

const splash = () =>
  group(
    times(5, (i) =>
      place(
        { y: 80, rotate: 28 * i - 56, scale: 1 - Math.abs(i - 2) * 0.17 },
        shape(
          'M0,0C-8,-70 -34,-130 -20,-168C-10,-192 20,-188 22,-162C22,-120 6,-70 0,0Z',
          water,
          2.5,
        ),
        flat(oval(0, -162, 9, 15), white),
      ),
    ),
    shape(oval(0, 84, 66, 16), tint(water, 0.6), 2.5),
  );

const gust = () =>
  around(
    3,
    shape(
      stroke(times(6, (i) => [...polar(14 + 20 * i, 52 * i), [0, 10, 20, 24, 16, 0][i]])),
      tint(leaf, 0.3),
      2,
    ),
    place({ x: 96, y: -40, rotate: 70 }, shape('M-14,0Q0,-11 14,0Q0,9 -14,0Z', color.pine, 1.5)),
  );

const lightning = () =>
  glow(0, 0, 110, spark, 0.6) +
  shape('M8,-124L-46,-4L-8,-10L-30,124L50,-40L10,-32L52,-124Z', spark, 2.5);

const heal = () =>
  group(
    glow(0, 0, 122, '#9be8a8', 0.85),
    place(
      { y: 36 },
      [-64, 64, -32, 32, 0].map((rotate) =>
        place(
          { rotate },
          shape(
            'M0,0C-30,-26 -20,-62 0,-84C20,-62 30,-26 0,0Z',
            tint(leaf, 0.85 - Math.abs(rotate) / 110),
            2,
          ),
        ),
      ),
    ),
    sparkles(white),
  );

function chevrons(fill, rotate) {
  const chevron = (i) =>
    shape(`M0,${i * 50 - 96}l58,50v30l-58,-46l-58,46v-30Z`, tint(fill, 0.36 - 0.18 * i), 2.5);
  return glow(0, 0, 122, fill, 0.6) + place({ rotate }, times(3, chevron));
}

const buff = () => chevrons(flame, 0) + group(sparkles(spark));
const debuff = () => chevrons(color.mix(plum, water, 0.3), 180) + group(sparkles(tint(plum, 0.5)));

const smoke = (fill = tint(color.iron, 0.75)) =>
  group(
    around(7, shape(circle(0, -58, 40), fill, 2.5)),
    flat(circle(0, 0, 72), fill),
    around(5, line('M-16,-44a18,18 0 1 1 22,14', shade(fill, 0.3), 2.5)),
  );

const shockRing = (fill = gold) =>
  line(circle(0, 0, 108), fill, 14, 0.7) + line(circle(0, 0, 110), white, 4);

const beam = (fill = water) =>
  group(
    graded('M-120,0Q-112,-40 -60,-40H70Q112,-36 126,0Q112,36 70,40H-60Q-112,40 -120,0Z', [
      [0, fill, 0], [0.25, fill], [0.42, white], [0.58, white], [0.75, fill], [1, fill, 0],
    ]),
    line('M-80,-30h70M20,32h70M30,-36h50', white, 2),
  );

const meteor = () =>
  place(
    { rotate: -32 },
    fire(),
    shape(circle(0, 58, 36), shade(wood, 0.5)),
    line('M-22,44l14,10l-4,18M8,32l4,20l18,8', flame, 3),
    flat(circle(0, 58, 36), ink, 0.1),
  );

module.exports = {
  slash, blow, arrow, fire, splash, gust, lightning, heal, buff, debuff, smoke, shockRing, beam,
  meteor, sparkle,
};
