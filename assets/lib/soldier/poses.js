'use strict';
// The sixteen frames of every soldier, and how each kind of weapon is held in them.

/**
 * In frame order. `hip` and the two `feet` (near, far) are measured from the point on the ground
 * under the figure; `lean` tilts the body about the hip, `action` picks a grip from the stance.
 */
const POSES = [
  { name: 'idle1', hip: [0, -44], lean: 2, feet: [[-17, 0], [17, 0]], action: 'rest' },
  { name: 'idle2', hip: [0, -41], lean: 4, feet: [[-17, 0], [17, 0]], action: 'rest' },
  { name: 'run1', hip: [0, -43], lean: 14, feet: [[26, -2], [-28, -12]], action: 'run' },
  { name: 'run2', hip: [0, -48], lean: 12, feet: [[-4, 0], [2, -18]], action: 'run' },
  { name: 'run3', hip: [0, -43], lean: 14, feet: [[-34, -12], [30, -2]], action: 'run' },
  { name: 'run4', hip: [0, -48], lean: 12, feet: [[-12, -18], [6, 0]], action: 'run' },
  { name: 'windUp', hip: [-8, -42], lean: -10, feet: [[-24, 0], [22, 0]], action: 'windUp' },
  {
    name: 'strike', hip: [2, -36], lean: 16, feet: [[-34, 0], [30, 0]], action: 'strike',
    face: 'shout',
  },
  { name: 'follow', hip: [4, -34], lean: 22, feet: [[-34, 0], [30, 0]], action: 'follow' },
  {
    name: 'gather', hip: [0, -38], lean: 0, feet: [[-26, 0], [26, 0]], action: 'gather',
    face: 'calm',
  },
  {
    name: 'release', hip: [0, -42], lean: 6, feet: [[-28, 0], [26, 0]], action: 'release',
    face: 'shout',
  },
  {
    name: 'jump', hip: [0, -54], lean: 8, feet: [[-22, -20], [16, -26]], action: 'windUp',
    face: 'shout',
  },
  {
    name: 'hit', hip: [-8, -42], lean: -22, feet: [[-16, 0], [26, -10]], action: 'hurt',
    face: 'pain',
  },
  {
    name: 'kneel', hip: [-6, -24], lean: 26, feet: [[-34, 0], [20, 0]], action: 'spent',
    face: 'pain',
  },
  {
    name: 'down', hip: [24, -22], lean: -84, feet: [[62, -2], [66, -10]], action: 'fallen',
    face: 'out',
  },
  {
    name: 'victory', hip: [0, -46], lean: -4, feet: [[-18, 0], [18, 0]], action: 'cheer',
    face: 'glad',
  },
];

/**
 * Each grip is [x, y, aim, reach]: the near hand measured from the hip, the weapon's direction,
 * and how far along it the far hand holds (without a reach that hand is free).
 */
const STANCES = {
  blade: {
    rest: [16, -12, -42, -9], run: [-22, -12, 176], windUp: [-32, -48, -112],
    strike: [30, -26, -16, -9], follow: [22, -14, 8, -9], gather: [-4, -20, 0],
    release: [30, -34, -54, -9], hurt: [-32, -22, -128], spent: [30, -26, -8, -9],
    fallen: [-12, -4, 92], cheer: [-38, -56, -88],
  },
  oneHand: {
    rest: [14, -14, -34], run: [-24, -14, 186], windUp: [-34, -50, -112], strike: [32, -30, -22],
    follow: [24, -12, 14], gather: [26, -24, -68, -7], release: [32, -36, -44],
    hurt: [-32, -22, -136], spent: [16, -8, 4], fallen: [-12, -4, 92], cheer: [-38, -56, -94],
  },
  pole: {
    rest: [2, -8, -38, 26], run: [-10, -12, -24, 34], windUp: [-30, -18, 2, 40],
    strike: [18, -22, -16, 22], follow: [10, -16, -12, 26], gather: [-30, -30, -90],
    release: [8, -20, -42, 26], hurt: [-26, -20, -96], spent: [30, -34, -96, 12],
    fallen: [-12, -14, 90], cheer: [-38, -54, -86],
  },
  bow: {
    rest: [12, -14, 12, 20], run: [10, -14, 10, 20], windUp: [-2, -32, 6, 50],
    strike: [-18, -32, -16, 66], follow: [-18, -24, -14, 60], gather: [0, -26, -22, 50],
    release: [-16, -24, -28, 66], hurt: [14, -22, 0, 20], spent: [14, -22, -22, 20],
    fallen: [-4, -8, 0, 18], cheer: [22, -40, -14, 24],
  },
  gun: {
    rest: [2, -12, -28, 28], run: [0, -14, -34, 28], windUp: [6, -26, 10, 30],
    strike: [6, -26, -16, 30], follow: [0, -24, -40, 30], gather: [-28, -24, -90],
    release: [10, -24, -34, 28], hurt: [-28, -22, -110], spent: [14, -12, -14, 22],
    fallen: [-12, -8, 92], cheer: [-38, -54, -88],
  },
};

module.exports = { POSES, STANCES };
