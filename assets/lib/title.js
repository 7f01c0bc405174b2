'use strict';
// The logo and the key picture, shared by the title screen, the opening movie and the home page.

const {
  ink, indigo, vermilion, gold, paper, white, blossom, water, skin, mix,
} = require('./palette');
const {
  PRINT_FONT, svg, group, place, times, flat, line, graded, text, box, stroke, seeded,
} = require('./svg');
const { crest, waves, rays } = require('./patterns');
const { generalOf, portrait } = require('./portrait');
const scenery = require('./scenery');

const SCREEN = { width: 640, height: 1136 };
const LETTER_X = [-184, -72, 46, 178];
const SEA_LEVEL = 930;

/** The game's name on a sweep of ink, about the origin. */
function logo() {
  const { between } = seeded('logo');
  const bristle = (i) => {
    const y = 4 * i - 80;
    const reach = 280 - Math.abs(i - 20) ** 2 / 9;
    const [start, end] = [between(0, 22) - reach, reach - between(0, 50)];
    const knots = [[start, y + 16, 2], [-150, y + 3, 9], [120, y - 8, 8], [end, y - 12, 0]];
    return flat(stroke(knots), ink);
  };
  const letters = (shift, fill) =>
    [...'ルンブラ'].map((letter, i) =>
      text(letter, { x: LETTER_X[i] + shift, y: shift - 14 - 4 * i, size: 178, fill }),
    );
  return group(
    times(40, bristle),
    letters(5, vermilion),
    letters(0, white),
    line(box(-150, 62, 300, 42, 4), ink, 8),
    flat(box(-150, 62, 300, 42, 4), vermilion),
    line(box(-146, 66, 292, 34, 2), gold, 1.5),
    text('L U M B R A', { y: 83, size: 28, fill: paper, font: PRINT_FONT }),
  );
}

const logoPicture = () => svg(560, 240, place({ x: 280, y: 120 }, logo()));

function petals() {
  const { between } = seeded('petals');
  const flower = () => ({
    x: between(10, 630),
    y: between(360, 560),
    scale: between(0.07, 0.17),
    rotate: between(0, 72),
  });
  return times(16, () => place(flower(), crest('cherry', blossom)));
}

/** The sky, the mountain and the castle, with the land's edge at y = `horizon`. */
function vista(time, horizon) {
  const { cloud, hills, sky: [, , haze] } = scenery.LIGHTS[time];
  const { cloudBand } = scenery;
  return group(
    scenery.sky(SCREEN.width, horizon, time),
    flat(box(0, horizon - 1, SCREEN.width, SCREEN.height), mix(hills, haze, 0.4)),
    place(
      { y: horizon },
      place({ x: 320, y: -290 }, rays(18, 1100, haze, 0.1), scenery.orb(112, time)),
      place({ x: 210, y: -40, scale: 1.15 }, scenery.mountain(time)),
      place({ x: 40, y: -310 }, cloudBand(300, cloud)),
      place({ x: 610, y: -380, flip: true }, cloudBand(280, cloud)),
      scenery.ridge(SCREEN.width, 110, hills, mix(hills, haze, 0.4), 'vista'),
      place({ x: 528, y: -50 }, scenery.castle(time)),
      place({ x: 520, y: -46, flip: true }, cloudBand(360, cloud, 22)),
      place({ x: 90, y: -90 }, cloudBand(300, cloud)),
    ),
  );
}

function sea(swell) {
  const surface = box(0, SEA_LEVEL - 4, SCREEN.width, SCREEN.height);
  return group(
    waves(surface, indigo, mix(indigo, water, 0.7), 34),
    place({ x: 50, y: SEA_LEVEL, scale: swell }, scenery.breaker()),
    place({ x: 590, y: SEA_LEVEL, scale: swell, flip: true }, scenery.breaker()),
    [
      [30, 8], [610, 8], [170, -4], [470, -4], [320, 2],
    ].map(([x, y]) => place({ x, y: SEA_LEVEL + y, flip: x < 320 }, scenery.cloudCurl(paper))),
    graded(box(0, SEA_LEVEL + 30, SCREEN.width, 180), [
      [0, ink, 0], [0.5, ink, 0.6], [1, ink, 0.85],
    ]),
  );
}

function heroes() {
  const leader = {
    ...generalOf(1),
    ornament: 'blades',
    crest: 'whirl',
    lacing: gold,
    cloth: indigo,
    beard: 'moustache',
    marking: 'none',
    mood: 'stern',
    hair: ink,
    skin,
  };
  return group(
    place({ x: 122, y: 664, scale: 0.86 }, portrait({ ...generalOf(2), armor: water })),
    place({ x: 520, y: 664, scale: 0.86 }, portrait({ ...generalOf(4), marking: 'paint' })),
    place({ x: 320, y: 650, scale: 1.24 }, portrait(leader)),
  );
}

/** The title screen, 640 x 1136. Its foot is dark, to carry labels. */
const keyPicture = () =>
  group(vista('dusk', 720), petals(), heroes(), sea(0.76), place({ x: 320, y: 190 }, logo()));

/** The same country with nobody in it, to lie behind menus. */
const backdrop = (time) => group(vista(time, SEA_LEVEL - 60), sea(0.42));

module.exports = { SCREEN, logoPicture, vista, keyPicture, backdrop };
