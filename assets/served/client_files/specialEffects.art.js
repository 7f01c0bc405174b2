'use strict';
// Special attack effects: a script for each effect code, and for each job a texture in its colour.

const { JOB_COUNT, jobOf, svg, place, times, effects } = require('../../lib');

const CELL = 256;
const [FLOURISH, BEAM, METEOR, BURST, RING] = [0, 1, 2, 3, 4];
const HIDDEN = -1;
const STEP_SECONDS = 1 / 30;

/** A cell is 2.56 units wide as cut; this makes it about as large as a soldier and a half. */
const EFFECT_SCALE = 0.14;
const CHEST_HEIGHT = 0.11;
const CANVAS_UNITS = 507;

function texture(job) {
  const color = job.armor ?? job.lacing;
  const cells = [
    effects.slash(color),
    effects.beam(color),
    effects.meteor(),
    effects.blow(),
    effects.shockRing(color),
  ];
  return svg(
    CELL * cells.length,
    CELL,
    cells.map((cell, i) => place({ x: CELL * (i + 0.5), y: CELL / 2, scale: 0.98 }, cell)),
  );
}

const everyMode = (x, y, z) => ({ default: { x, y, z } });

const step = (index, time, [x, y, width, height] = [0, 0, 1, 1]) => ({
  gamemode: '',
  index,
  time,
  position: everyMode(x, y, 0),
  scale: everyMode(width, height, 1),
});

/** Steps that carry a sprite from one [x, y, width, height] to another. */
function glide(index, seconds, from, to) {
  const count = Math.round(seconds / STEP_SECONDS);
  return times(count, (i) =>
    step(
      index,
      STEP_SECONDS,
      from.map((start, axis) => start + ((to[axis] - start) * i) / (count - 1)),
    ),
  );
}

const flourish = [
  step(HIDDEN, 0.5),
  ...glide(FLOURISH, 0.2, [0.4, 0.1, 0.5, 0.7], [0.9, 0, 1.1, 1.1]),
  ...glide(RING, 0.15, [1, 0, 0.2, 0.3], [1.2, 0, 0.6, 0.9]),
];
const beam = [
  step(HIDDEN, 0.2),
  ...glide(RING, 0.3, [0.7, 0, 0.8, 0.8], [0.7, 0, 0.1, 0.1]),
  ...glide(BEAM, 0.15, [1, 0, 0.3, 0.6], [3.4, 0, 2.2, 1.2]),
  ...glide(BEAM, 0.35, [3.4, 0, 2.2, 1.2], [3.6, 0, 2.3, 0.1]),
];
const meteor = [
  step(HIDDEN, 0.3),
  ...glide(METEOR, 0.4, [-2.6, 4.6, 0.7, 0.7], [-0.2, 0.4, 1, 1]),
  ...glide(BURST, 0.17, [0, 0, 0.6, 0.6], [0, 0, 1.3, 1.3]),
  ...glide(RING, 0.2, [0, -0.6, 0.7, 0.25], [0, -0.6, 1.7, 0.6]),
];
const STEPS_BY_CODE = { 101: flourish, 1: beam, 1001: beam, 2: meteor, 2001: meteor };

/** The campaign hangs a meteor on a root that counts in canvas units. */
function placing(steps, x, y, z) {
  const units = steps === meteor ? CANVAS_UNITS : 1;
  return { ...everyMode(x, y, z), singlecampaign: { x: x * units, y: y * units, z } };
}

const script = (steps) => ({
  position: placing(steps, 0, CHEST_HEIGHT, 0),
  scale: placing(steps, EFFECT_SCALE, EFFECT_SCALE, 1),
  sprite_data: times(RING + 1, (i) => ({
    x: CELL * i,
    y: 0,
    w: CELL,
    h: CELL,
    pivot_x: 0.5,
    pivot_y: 0.5,
  })),
  action_data: steps,
  autorelease: false,
});

module.exports = function* () {
  for (const [code, steps] of Object.entries(STEPS_BY_CODE)) {
    yield { name: `effect/special_chara_effect_${code}.json`, json: script(steps) };
  }
  for (let job = 1; job <= JOB_COUNT; job++) {
    yield { name: `effect/job_mst_id_${job}`, svg: texture(jobOf(job)) };
  }
};
