'use strict';
// A soldier's head, about the origin and turned to the right: a face under one of the headgears.

const { ink, skin, white, gold, iron, vermilion, blossom, shade } = require('../palette');
const { group, place, shape, flat, line, marked, circle, oval } = require('../svg');
const { crest, lamellar } = require('../patterns');
const { ornament } = require('../ornaments');

const EDGE = 2.5;
const HAIR = '#26242e';

const openEyes = () =>
  group(
    shape('M-3,1L10,4Q9,10 3,10Q-3,9 -3,1ZM26,1L17,4Q17,10 21,10Q26,9 26,1Z', white, 1.2),
    flat(oval(6, 6, 3, 3.8) + oval(22.5, 6, 2.5, 3.8), ink),
    line('M-5,0L11,4M27,0L16,4', ink, 2.6),
  );

const FACES = {
  stern: () => openEyes() + line('M9,18q4,-2 8,0', ink, 1.8),
  shout: () => openEyes() + shape('M7,15h12q0,8 -6,8q-6,0 -6,-8Z', vermilion, 1.6),
  calm: () => line('M-3,5q7,5 13,1M17,6q5,3 9,-1M10,18h6', ink, 2.2),
  pain: () =>
    line('M-1,1l10,5l-10,4M26,1l-8,5l8,4', ink, 2.4) + shape(oval(13, 18, 5, 3), white, 1.6),
  out: () => line('M0,2l8,8m0,-8l-8,8M18,2l7,8m0,-8l-7,8M9,19q2,-3 4,0t4,0', ink, 2.2),
  glad: () =>
    line('M-2,8q6,-8 12,0M17,8q4,-8 9,0', ink, 2.4) +
    shape('M6,14h14q-1,9 -7,9t-7,-9Z', vermilion, 1.6),
};

const tails = (color) =>
  shape('M-24,-8Q-40,-22 -56,-14Q-42,-12 -28,-4Q-44,-4 -52,8Q-36,6 -24,-2Z', color, 2);

/** Each headgear is what lies behind the face and what lies over it. */
const HEADGEAR = {
  helmet: ({ armor, lacing, ornament: name }) => [
    shape('M24,-10L36,12L22,18Z', shade(armor), EDGE),
    group(
      lamellar('M-26,-12L-41,17Q-26,26 -10,21L-7,-10Z', armor, lacing, 7),
      marked(
        'M-28,-8C-29,-44 29,-44 29,-8Z',
        iron,
        line('M-16,-8Q-16,-28 0,-36M-4,-8Q-4,-26 2,-36', shade(iron, 0.7), 1.5),
        EDGE,
      ),
      shape('M-28,-11Q8,-19 36,-7Q10,-3 -28,-5Z', armor, EDGE),
      shape('M-8,-12L-22,-16Q-26,-4 -20,5L-8,1Z', gold, 2),
      place({ x: 11, y: -15, scale: 0.34, scaleY: 0.38 }, ornament(name, 5.5)),
    ),
  ],
  warHat: ({ armor, crest: mark }) => [
    shape('M-24,-8L-32,20Q-20,25 -8,20L0,-8Z', armor, EDGE),
    group(
      line('M-12,-4Q-10,20 8,26', white, 2.4),
      marked(
        'M-42,-3Q-18,-20 1,-42Q22,-20 45,-5Q2,2 -42,-3Z',
        iron,
        line('M-42,-6Q2,-1 45,-8', gold, 2),
        EDGE,
      ),
      place({ x: 7, y: -19, scale: 0.17 }, crest(mark)),
    ),
  ],
  tallCap: () => [
    tails(white),
    group(
      shape('M-24,-8Q-28,10 -16,18L-10,-8Z', HAIR, 2),
      marked(
        'M-25,-10Q-30,-40 -20,-58Q2,-62 12,-44Q24,-28 27,-10Z',
        HAIR,
        line('M-18,-46q10,2 18,-4M-18,-32q16,4 30,-4', iron, 2.5),
        EDGE,
      ),
      shape('M-26,-14Q2,-20 28,-14V-5Q2,-10 -26,-4Z', white, 2),
      flat(circle(12, -12, 3.6), vermilion),
    ),
  ],
  cowl: () => [
    shape('M-22,-10Q-42,14 -36,34L-4,28Z', shade(white, 0.15), EDGE),
    group(
      shape(
        `M30,-4C34,-40 -30,-42 -29,-4Q-30,30 8,31Q26,30 30,14Q14,28 -2,20Q-12,12 -10,-3
        Q10,-9 30,-4Z`,
        white,
        EDGE,
      ),
      line('M-24,-12Q2,-22 27,-13M-20,4Q-18,20 -4,25', shade(white, 0.35), 1.6),
    ),
  ],
  mask: ({ cloth, lacing }) => [
    tails(lacing),
    group(
      shape(
        `M29,-3C32,-38 -29,-40 -27,-2Q-26,27 6,27Q26,26 29,11Q12,10 -7,14Q-11,6 -8,-3
        Q10,-5 29,-3Z`,
        cloth,
        EDGE,
      ),
      shape('M-27,-14Q2,-20 28,-14L29,-5Q2,-9 -27,-5Z', lacing, 2),
      shape('M0,-17H23V-7H0Z', gold, 1.6),
    ),
  ],
  longHair: () => [
    group(
      shape('M-20,-14Q-44,6 -40,46Q-24,44 -14,22L26,22Q34,4 26,-12Z', HAIR, EDGE),
      shape('M-28,6l-16,-8l2,16l14,-6l-4,16l10,-4Z', vermilion, 1.6),
    ),
    group(
      flat(oval(-1, 14, 4.5, 2.6), blossom),
      shape('M30,0C34,-40 -32,-40 -27,2L-22,24H-10L-8,-4Q6,-3 13,-12Q18,-3 30,0Z', HAIR, 2),
      shape('M-6,-24L-8,-38L2,-31L9,-44L15,-31L24,-36L21,-22Q8,-28 -6,-24Z', gold, 1.8),
    ),
  ],
};

function head(job, expression = 'stern') {
  const [behind, over] = HEADGEAR[job.headgear](job);
  const face = shape(
    'M-23,-6C-22,-30 27,-30 28,-4C30,16 20,26 6,26C-12,26 -24,14 -23,-6Z',
    skin,
    EDGE,
  );
  const moustache =
    job.moustache && flat('M13,12Q4,11 -2,19Q8,17 13,15Q19,17 27,18Q22,11 13,12Z', ink);
  return group(behind, face, FACES[expression](), moustache, over);
}

module.exports = { head };
