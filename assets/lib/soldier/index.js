'use strict';
// The soldier rig: any job in any pose, and the sheet that holds all of a job's frames.

const color = require('../palette');
const {
  svg, group, place, clip, shape, flat, line, cord, marked, circle, box, polar, stroke, times,
} = require('../svg');
const { crest, lamellar, footShadow } = require('../patterns');
const { head } = require('./heads');
const { POSES, STANCES } = require('./poses');
const WEAPONS = require('./weapons');

const { indigo, vermilion, gold, paper, pine, white, iron, plum, water, flame, skin, shade } =
  color;

/** By job id. A job with `armor` wears plates over its cloth; the others wear robes. */
const JOBS = {
  1: {
    name: 'sword', weapon: 'sword', headgear: 'helmet', ornament: 'blades', crest: 'diamonds',
    armor: vermilion, lacing: gold, cloth: indigo, banner: vermilion,
  },
  2: {
    name: 'spear', weapon: 'spear', headgear: 'helmet', ornament: 'antlers', crest: 'bars',
    armor: water, lacing: white, cloth: iron, banner: indigo,
  },
  3: {
    name: 'bow', weapon: 'bow', headgear: 'tallCap', crest: 'bellflower', armor: pine, lacing: gold,
    cloth: paper, banner: pine,
  },
  4: {
    name: 'gun', weapon: 'matchlock', headgear: 'warHat', crest: 'stars', armor: flame,
    lacing: iron, cloth: iron, banner: iron,
  },
  5: {
    name: 'monk', weapon: 'glaive', headgear: 'cowl', cloth: iron, lacing: flame, trousers: paper,
  },
  6: { name: 'ninja', weapon: 'shortSword', headgear: 'mask', cloth: indigo, lacing: vermilion },
  7: {
    name: 'maiden', weapon: 'wand', headgear: 'longHair', cloth: white, lacing: vermilion,
    trousers: vermilion,
  },
  8: {
    name: 'general', weapon: 'warFan', headgear: 'helmet', ornament: 'crescent', crest: 'whirl',
    armor: gold, lacing: plum, cloth: plum, banner: plum, moustache: true, cape: vermilion,
  },
};

/** The ids after those are the same jobs again, in these colours. */
const RIVAL_COLORS = [
  { armor: indigo, cloth: paper, banner: indigo, ornament: 'horns', crest: 'moon' },
  { armor: iron, lacing: vermilion, cloth: vermilion, banner: iron, ornament: 'sun' },
  { armor: plum, lacing: white, banner: plum, crest: 'cherry' },
  { armor: water, lacing: white, banner: water, crest: 'wheel' },
  { cloth: flame, lacing: plum, trousers: iron },
  { cloth: plum, lacing: white },
  { lacing: water, trousers: water },
  { armor: iron, lacing: gold, cloth: indigo, banner: iron, ornament: 'horns', cape: white },
];
const JOB_COUNT = 2 * RIVAL_COLORS.length;

const FRAMES = Object.fromEntries(POSES.map((pose, frame) => [pose.name, frame]));
const SHEET = { size: 1024, cell: 256, columns: 4, footX: 128, footY: 224 };
const EDGE = 2.5;
const SHOULDERS = { near: [-15, -33], far: [14, -33] };
const FREE_HAND = { cheer: [36, -44], hurt: [36, -38], run: [32, -20], windUp: [34, -26] };
const RESTING_HAND = [26, -10];

/** The elbow or knee of a limb of two equal bones, bent to the given side (1 or -1). */
function joint([fromX, fromY], [toX, toY], bone, side) {
  const [dx, dy] = [toX - fromX, toY - fromY];
  const span = Math.hypot(dx, dy);
  const bulge = (side * Math.sqrt(Math.max(bone ** 2 - (span / 2) ** 2, 0))) / span;
  return [fromX + dx / 2 - dy * bulge, fromY + dy / 2 + dx * bulge];
}

function leg(job, hip, [x, y]) {
  const ankle = [x, y - 7];
  const knee = joint(hip, ankle, 20, -1);
  const trousers = job.trousers ?? job.cloth;
  const foot = place({ x, y }, shape('M-7,0V-9H3Q13,-6 13,0Z', job.trousers ? white : iron, EDGE));
  if (job.trousers) {
    return (
      foot +
      shape(stroke([[...hip, 20], [...knee, 23], [...ankle, 26]]), trousers, EDGE)
    );
  }
  return group(
    cord(`M${knee} ${ankle}`, iron, 10, EDGE),
    line(`M${knee} ${ankle}`, job.armor ? gold : job.lacing, 2.5),
    foot,
    cord(`M${hip} ${knee}`, trousers, 16, EDGE),
  );
}

function arm(job, shoulder, hand) {
  const elbow = joint(shoulder, hand, 17, hand[0] < shoulder[0] ? -1 : 1);
  const wrist = hand.map((value, axis) => value * 0.7 + elbow[axis] * 0.3);
  if (job.trousers) {
    return shape(stroke([[...shoulder, 13], [...elbow, 18], [...wrist, 23]]), job.cloth, EDGE);
  }
  return (
    cord(`M${shoulder} ${elbow} ${hand}`, job.cloth, 10, EDGE) + line(`M${elbow} ${wrist}`, iron, 8)
  );
}

function armoredTrunk({ armor, lacing, crest: mark }) {
  const skirtPlate = (x, rotate) =>
    place({ x, y: -2, rotate }, lamellar('M-9,0H9L11,21H-11Z', armor, lacing, 7));
  return group(
    skirtPlate(-14, 16),
    skirtPlate(14, -16),
    skirtPlate(1, 0),
    lamellar('M-18,0Q-23,-20 -20,-38Q0,-46 20,-38Q24,-20 18,0Z', armor, lacing, 7),
    shape('M-16,-39H19Q21,-28 20,-19H-16Z', iron, 1.5),
    place({ x: 4, y: -27, scale: 0.13 }, crest(mark)),
    cord('M-18,-2Q0,2 18,-2', white, 3.5, 1.8),
  );
}

const robedTrunk = ({ cloth, lacing, trousers = cloth }) =>
  group(
    shape('M-18,-4H18L23,16Q0,21 -23,16Z', trousers, EDGE),
    marked(
      'M-18,0Q-22,-20 -19,-38Q0,-46 19,-38Q23,-20 18,0Z',
      cloth,
      line('M-8,-42L6,-20M16,-42L-2,-6', lacing, 4),
      EDGE,
    ),
    shape('M-19,-7H19V1H-19ZM4,-3l-7,15h7ZM6,-3l9,14l3,-6Z', lacing, 2),
  );

const shoulderPlate = ({ armor, lacing }, [x, y], rotate) =>
  place({ x, y: y - 6, rotate }, lamellar('M-9,0H9L11,22H-11Z', armor, lacing, 7));

function banner(job, flutter) {
  const cloth = `M0,-128H-30Q${-34 - flutter},-100 ${-30 - 2 * flutter},-68H0Z`;
  const markings = [
    flat(box(-44, -80, 44, 5), white),
    place({ x: -16, y: -107, scale: 0.22 }, crest(job.crest, white)),
  ];
  return place(
    { x: -16, y: -8, rotate: -11 },
    marked(cloth, job.banner, markings, 2),
    cord('M0,0V-132M2,-128H-31', color.wood, 1.6, 1.5),
  );
}

function upperBody(job, pose, frame) {
  const { action } = pose;
  const weapon = WEAPONS[job.weapon];
  const [x, y, aim, reach] = STANCES[weapon.stance][action];
  const farHand = reach ? polar(reach, aim, [x, y]) : (FREE_HAND[action] ?? RESTING_HAND);
  const flutter = (frame % 2) * 3;
  return group(
    job.banner && action !== 'fallen' && banner(job, flutter),
    job.cape && shape(`M-16,-40Q-40,-20 ${-44 - flutter},22Q-20,32 4,22Z`, job.cape, EDGE),
    arm({ ...job, cloth: shade(job.cloth, 0.15) }, SHOULDERS.far, farHand),
    job.armor && shoulderPlate(job, SHOULDERS.far, -36),
    job.armor ? armoredTrunk(job) : robedTrunk(job),
    place(
      { x: 1, y: -62, rotate: -pose.lean * (action === 'run' ? 0.6 : 0.2) },
      head(job, pose.face),
    ),
    arm(job, SHOULDERS.near, [x, y]),
    job.armor && shoulderPlate(job, SHOULDERS.near, 30),
    place({ x, y, rotate: aim }, weapon.draw({ reach, action })),
    [farHand, [x, y]].map((hand) => shape(circle(...hand, 5.5), skin, 2)),
  );
}

/** The record of a job id from 1 to `JOB_COUNT`. */
function jobOf(id) {
  const index = (id - 1) % RIVAL_COLORS.length;
  return { ...JOBS[index + 1], ...(id > RIVAL_COLORS.length && RIVAL_COLORS[index]) };
}

/**
 * A soldier facing right with its feet at the origin, about 160 high. `job` is an id, or a record
 * like those of `JOBS` for other colours.
 */
function soldier(job, frame = FRAMES.idle1) {
  const dress = typeof job === 'object' ? job : jobOf(job);
  const pose = POSES[frame];
  const [x, y] = pose.hip;
  return group(
    footShadow(pose.action === 'fallen' ? 76 : 42),
    leg(dress, [x + 7, y + 4], pose.feet[1]),
    leg(dress, [x - 7, y + 4], pose.feet[0]),
    place({ x, y, rotate: pose.lean }, upperBody(dress, pose, frame)),
  );
}

const cellOf = (frame) => ({
  x: (frame % SHEET.columns) * SHEET.cell,
  y: Math.floor(frame / SHEET.columns) * SHEET.cell,
});

/** The picture of all of a job's frames. */
function soldierSheet(job) {
  // The margin keeps a long weapon from bleeding into the next frame.
  const inside = box(1, 1, SHEET.cell - 2, SHEET.cell - 2);
  const feet = { x: SHEET.footX, y: SHEET.footY };
  const cells = POSES.map((_, frame) =>
    place(cellOf(frame), clip(inside, place(feet, soldier(job, frame)))),
  );
  return svg(SHEET.size, SHEET.size, cells);
}

/** The frame table of every sheet, as the game reads it: counted from the lower left. */
const soldierRects = () =>
  times(POSES.length, (frame) => ({
    rect: { x: cellOf(frame).x, y: SHEET.size - SHEET.cell - cellOf(frame).y },
    pivot: { x: SHEET.footX / SHEET.cell, y: 1 - SHEET.footY / SHEET.cell },
    width: SHEET.cell,
    height: SHEET.cell,
  }));

module.exports = { JOBS, JOB_COUNT, FRAMES, jobOf, soldier, soldierSheet, soldierRects };
