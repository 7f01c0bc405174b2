'use strict';
// Weapons lie along +x with the near hand at the origin. Each names the stance that wields it.

const { ink, gold, steel, iron, wood, white, vermilion, flame, spark } = require('../palette');
const {
  group, place, times, shape, flat, line, cord, marked, circle, oval, star,
} = require('../svg');

const EDGE = 2;
const shaft = (from, to, color) => cord(`M${from},0H${to}`, color, 3.5, EDGE);

const sword = (length) => () =>
  group(
    shape(
      `M10,-4Q${length * 0.6},-4 ${length},-14Q${length - 4},-4 ${length - 12},-2
      Q${length / 2},5 10,4Z`,
      steel,
      EDGE,
    ),
    line(`M14,1Q${length / 2},2 ${length - 10},-5`, white, 2),
    cord('M-14,0H8', iron, 4.5, EDGE),
    shape(oval(10, 0, 3, 8), gold, EDGE),
  );

const spear = () =>
  group(
    shaft(-50, 66, vermilion),
    shape('M66,-3L70,-14L75,-4Q86,-6 98,0Q86,6 75,4L70,14L66,3Z', steel, EDGE),
    cord('M58,0H65', gold, 5, EDGE),
  );

const glaive = () =>
  group(
    shaft(-50, 56, iron),
    shape('M56,-4Q80,-5 96,-20Q96,6 56,5Z', steel, EDGE),
    shape(oval(55, 0, 3, 8), gold, EDGE),
  );

function bow({ reach, action }) {
  const tip = reach - 18;
  const isDrawn = action === 'windUp' || action === 'gather';
  return group(
    line(`M${tip},-62L${isDrawn ? 0 : tip},0L${tip},46`, white, 1.6),
    cord(`M${tip},-62Q${reach + 6},-44 ${reach},0Q${reach + 2},32 ${tip},46`, wood, 3.5, EDGE),
    line(`M${reach + 1},-22v6M${reach - 2},18v6`, vermilion, 4),
    isDrawn && [
      line(`M0,0H${reach + 20}`, ink, 2.5),
      shape(`M${reach + 18},-4l12,4l-12,4ZM-6,-5h12l5,5l-5,5h-12l4,-5Z`, white, 1.5),
    ],
  );
}

const matchlock = ({ action }) =>
  group(
    action === 'strike' &&
      place({ x: 88, y: -5 }, flat(star(8, 22, 9), flame), flat(star(8, 13, 6), spark)),
    action === 'follow' && flat(circle(86, -8, 9) + circle(98, -16, 7), white, 0.85),
    cord('M6,-5H74', iron, 4, EDGE),
    shape('M-20,12Q-14,-5 6,-4H58V2H10Q-2,4 -10,16Z', wood, EDGE),
    line('M22,-7V2M46,-7V2M72,-7V-3', gold, 3),
  );

const wand = () =>
  group(
    shaft(-10, 46, wood),
    [-1, 1].map((side) =>
      place(
        { x: 46, scaleY: side },
        shape('M0,0l4,14l-9,-1l2,12l-9,-2l0,12l-12,-3l4,-15l8,1l0,-11l8,1Z', white, 1.6),
      ),
    ),
    shape(circle(47, 0, 4), gold, 1.6),
  );

const warFan = () =>
  group(
    shaft(-10, 24, iron),
    marked(
      'M20,0C18,-24 36,-20 42,-14C52,-26 66,-18 66,0C66,18 52,26 42,14C36,20 18,24 20,0Z',
      gold,
      flat(circle(46, 0, 9), vermilion),
      EDGE,
    ),
    times(3, (i) => line(`M-10,0q-6,${4 * i - 4} -14,${5 * i - 3}`, vermilion, 2.5)),
  );

module.exports = {
  sword: { stance: 'blade', draw: sword(80) },
  shortSword: { stance: 'oneHand', draw: sword(58) },
  spear: { stance: 'pole', draw: spear },
  glaive: { stance: 'pole', draw: glaive },
  bow: { stance: 'bow', draw: bow },
  matchlock: { stance: 'gun', draw: matchlock },
  wand: { stance: 'oneHand', draw: wand },
  warFan: { stance: 'oneHand', draw: warFan },
};
