'use strict';
// What is drawn on and over the fighters of every battle.

const {
  svg, centred, place, shape, flat, line, graded, box, circle, around, rays, crest, effects, palette,
} = require('../../../lib');

const { ink, gold, paper, vermilion, leaf, tint } = palette;

const CANVAS_SCALE = 507;

/** The ring of power that closes on a caster and bursts from him. */
const aura = () => [
  flat(circle(0, 0, 104), tint(gold, 0.6), 0.3),
  line(circle(0, 0, 104), vermilion, 18, 0.8),
  line(circle(0, 0, 104), paper, 8),
  around(8, place({ y: -104, scale: 1.6 }, effects.sparkle(paper))),
];

/** The little ghost that hovers over a fallen fighter. */
const spirit = () => [
  shape('M-62,-30A62,66 0 0 1 62,-30C62,40 20,84 -44,112C-14,70 -62,40 -62,-30Z', paper, 10),
  line('M-38,-30q12,14 24,0M14,-30q12,14 24,0', ink, 9),
  flat(circle(0, 8, 10), ink),
];

/** Each is 256 pixels square, and so many world units wide. */
const EFFECTS = {
  slash: [effects.slash(), 0.62],
  blow: [effects.blow(), 0.56],
  arrow: [effects.arrow(), 0.56],
  attack_effect: [effects.blow(), 0.2],
  skill_effect: [aura(), 0.24],
  dust: [effects.smoke(), 0.3],
  spirit: [spirit(), 0.13],
  arts_effect: [rays(16, 126, tint(gold, 0.4), 0.6), 0.34],
  card_effect: [[shape(box(-76, -104, 152, 208, 12), paper, 10), place({ scale: 1.1 }, crest('whirl', vermilion))], 0.14],
  status_up: [effects.buff(), 0.28],
  status_down: [effects.debuff(), 0.28],
  beam_flash: [effects.beam(), 0.8 / 0.003], // shown at a scale of 0.003
  meteor_flash: [effects.meteor(), 0.4 / 0.35], // shown at a scale of 0.35
  heal_pole: [effects.heal(), 0.36],
  heal_ball: [place({ scale: 5 }, effects.sparkle(tint(leaf, 0.7))), 0.1],
};

module.exports = function* () {
  for (const [name, [drawing, width]] of Object.entries(EFFECTS)) {
    yield { name, svg: centred(256, 256, drawing), pixelsPerUnit: 256 / width };
  }
  const bar = { pixelsPerUnit: CANVAS_SCALE, density: 2 };
  yield { name: 'bar_bg', svg: svg(92, 14, flat(box(0, 0, 92, 14, 4), ink)), pivot: [3 / 92, 0.5], ...bar };
  yield { name: 'hp_bar', svg: svg(86, 8, graded(box(0, 0, 86, 8, 2), [[0, tint(leaf, 0.6)], [1, leaf]])), pivot: [0, 0.5], ...bar };
};
