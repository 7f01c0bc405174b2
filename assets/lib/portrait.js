'use strict';
// Generals' portraits. An id decides the whole look, so a general is the same on every picture.

const color = require('./palette');
const {
  group, place, mirrored, times, shape, flat, line, cord, marked, circle, oval, stroke, seeded,
} = require('./svg');
const { crest, crestNames, lamellar, lattice } = require('./patterns');
const { ornament, ornamentNames } = require('./ornaments');

const { ink, indigo, vermilion, gold, pine, white, iron, plum, water, skin, blossom } = color;
const { shade, tint, mix } = color;

const HAIR = '#24222b';
const COLORS = [iron, vermilion, indigo, pine, plum, water, color.flame];
const TYPES = [
  ['helmet', true], ['helmet'], ['longHair', true], ['helmet'], ['topknot'], ['helmet'], ['cowl'],
  ['topknot', true], ['helmet'], ['longHair', true], ['helmet'],
];

/** The look of the general with this id; any field can be overridden before drawing. */
function generalOf(id) {
  const { pick } = seeded(`general ${id}`);
  // Neighbouring ids, as in a hand of cards, never share a type or a colour.
  const [headgear, isLady = false] = TYPES[id % TYPES.length];
  const armor = COLORS[id % COLORS.length];
  return {
    headgear,
    isLady,
    armor,
    cloth: pick(COLORS.filter((other) => other !== armor)),
    lacing: pick([gold, white, tint(armor, 0.6)]),
    ornament: pick(ornamentNames),
    crest: pick(crestNames),
    skin: isLady ? tint(skin, 0.65) : pick([skin, tint(skin, 0.5), mix(skin, color.wood, 0.18)]),
    hair: isLady ? HAIR : pick([HAIR, HAIR, HAIR, color.steel]),
    beard: isLady ? 'none' : pick(['none', 'moustache', 'goatee', 'full']),
    marking: isLady ? 'none' : pick(['none', 'none', 'paint', 'patch', 'scar']),
    mood: isLady ? 'calm' : pick(['stern', 'stern', 'fierce']),
  };
}

/** How far each mood lifts the outer and inner ends of the brows, and the mouth that it makes. */
const MOODS = {
  calm: { outer: 3, inner: 3, mouth: 'M-8,39Q-3,35 0,37Q3,35 8,39Q0,46 -8,39Z' },
  smile: { outer: 1, inner: 6, mouth: 'M-11,36Q0,40 11,36Q0,49 -11,36Z' },
  laugh: { outer: 2, inner: 8, mouth: 'M-13,34Q0,37 13,34Q10,52 0,52T-13,34Z', isShut: true },
  worry: { outer: -3, inner: 10, mouth: 'M-7,43Q0,35 7,43Q0,45 -7,43Z' },
  cry: { outer: -4, inner: 11, mouth: 'M-10,47Q0,29 10,47Z', isShut: true, hasTears: true },
  stern: { outer: 10, inner: -2, mouth: 'M-15,44Q0,35 15,44Q0,41 -15,44Z' },
  fierce: {
    outer: 14,
    inner: -4,
    mouth: 'M-17,48Q-14,35 0,36Q14,35 17,48Q0,44 -17,48Z',
    hasTeeth: true,
  },
};

const BEARDS = {
  none: () => '',
  moustache: (hair) =>
    mirrored(shape(stroke([[1, 31, 5], [16, 33, 8], [28, 36, 4], [36, 28, 0]]), hair, 1)),
  goatee: (hair) =>
    mirrored(
      shape(stroke([[2, 31, 4], [16, 34, 5], [24, 52, 0]]), hair, 1),
    ) + shape('M-8,53Q0,49 8,53Q8,70 0,84Q-8,70 -8,53Z', hair, 1),
  full: (hair) =>
    shape(
      `M-45,6Q-40,34 -24,42Q-14,54 0,51Q14,54 24,42Q40,34 45,6L51,30L44,34L46,52L34,54L30,72
      L16,70L0,88L-16,70L-30,72L-34,54L-46,52L-44,34L-51,30Z`,
      hair,
      1.5,
    ) + BEARDS.moustache(hair),
};

const MARKINGS = {
  none: () => '',
  paint: () =>
    mirrored(
      flat(stroke([[8, 6, 0], [24, 11, 5], [38, 2, 6], [44, -16, 0]]), vermilion),
      flat(stroke([[14, 22, 0], [28, 28, 5], [32, 44, 0]]), vermilion),
    ),
  patch: () => line('M-46,10L30,-32', ink, 3) + shape(oval(-21, -1, 14, 11), iron, 2),
  scar: () => line('M30,8L20,30M21,14l10,4M18,22l9,4', shade(vermilion, 0.2), 2),
};

function eyes({ isShut, hasTears }, isLady) {
  if (isShut) {
    return mirrored(
      hasTears &&
        flat(stroke([[24, 2, 4], [26, 18, 8], [25, 30, 0]]), tint(water, 0.4)),
      line('M10,2Q21,-8 34,1', ink, 3),
    );
  }
  const almond = isLady ? 'M9,2Q18,-10 35,-4Q26,8 9,2Z' : 'M8,3Q18,-8 36,-7Q30,8 8,3Z';
  const eye = marked(
    almond,
    white,
    flat(circle(20, -1, 5.6), ink) + flat(circle(22, -3, 1.5), white),
    1.3,
  );
  return mirrored(eye, flat(stroke([[7, 3, 1], [19, -5, 3.6], [39, -7, 1]]), ink));
}

function face(general) {
  const { isLady } = general;
  const mood = MOODS[general.mood];
  const outline = isLady
    ? 'M-43,-20C-44,-66 44,-66 43,-20C44,26 22,58 0,60C-22,58 -44,26 -43,-20Z'
    : 'M-46,-20C-46,-68 46,-68 46,-20C47,10 44,34 30,50Q16,64 0,64T-30,50C-44,34 -47,10 -46,-20Z';
  const weight = isLady ? 3 : 8;
  const brow = stroke([
    [7, -13 - mood.inner, weight / 2],
    [24, -17 - (mood.inner + mood.outer) / 2, weight],
    [42, -14 - mood.outer, 1],
  ]);
  const shading = isLady
    ? mirrored(flat(oval(28, 20, 11, 7), blossom, 0.55))
    : flat('M30,-60Q44,20 14,66H60V-60Z', color.wood, 0.16);
  return group(
    marked(outline, general.skin, shading, 2.5),
    eyes(mood, isLady),
    MARKINGS[general.marking](),
    mirrored(shape(brow, general.hair, isLady ? 0 : 1)),
    line(isLady ? 'M-2,10L-4,23Q0,27 4,24' : 'M-5,2L-9,22Q-5,24 0,27Q5,24 9,23', ink, 1.7),
    BEARDS[general.beard](general.hair),
    shape(mood.mouth, mood.hasTeeth ? white : vermilion, isLady ? 1 : 2),
  );
}

const blossomPin = (x, y, scale, fill) =>
  place(
    { x, y, scale },
    place({ scale: 1.14 }, crest('cherry', ink)),
    crest('cherry', fill),
    flat(circle(0, 0, 10), gold),
  );

/** Each headgear is what lies behind the face and what lies over it. */
const HEADGEAR = {
  helmet: ({ armor, lacing, crest: mark, ornament: name }) => [
    lamellar(
      'M-56,-44Q-84,-10 -98,44Q0,70 98,44Q84,-10 56,-44Z',
      shade(armor, 0.15),
      lacing,
      13,
      3,
    ),
    group(
      mirrored(cord('M46,-10Q48,48 4,68', vermilion, 4, 1.5)),
      mirrored(cord('M0,69q18,-4 20,6q-8,6 -20,-6l10,20', vermilion, 3.5, 1.5)),
      marked(
        'M-58,-34C-62,-116 62,-116 58,-34Z',
        iron,
        mirrored(
          times(4, (i) =>
            line(`M${8 + 14 * i},-34Q${8 + 15 * i},-80 0,-98`, tint(iron, 0.25), 1.5),
          ),
        ),
      ),
      shape('M-60,-44Q0,-62 60,-44L54,-26Q24,-38 0,-30Q-24,-38 -54,-26Z', shade(armor, 0.2)),
      line('M-52,-31Q-24,-42 0,-35Q24,-42 52,-31', gold, 2),
      mirrored(
        shape('M50,-44L82,-58Q94,-36 84,-10L50,-18Z', armor),
        place({ x: 70, y: -33, scale: 0.24 }, crest(mark)),
      ),
      place({ y: -52, scale: 0.82, scaleY: 0.74 }, ornament(name)),
    ),
  ],
  topknot: ({ hair, cloth }) => [
    group(
      shape(
        stroke([[0, -70, 20], [10, -104, 30], [48, -110, 30], [76, -76, 18], [84, -40, 0]]),
        hair,
      ),
      cord('M-8,-84L14,-80', vermilion, 7, 2),
      shape('M46,-42Q76,-44 98,-22Q72,-28 56,-32Q78,-16 82,8Q58,-10 46,-32Z', white, 2),
      mirrored(shape(oval(47, 4, 8, 14), skin, 2)),
    ),
    group(
      shape('M-46,12C-74,-104 74,-104 46,12L40,-34H-40Z', hair),
      mirrored(line('M10,-56L6,-72M26,-52L18,-70M40,-48L32,-64', tint(hair, 0.25), 1.5)),
      shape('M-52,-48Q0,-62 52,-48V-31Q0,-44 -52,-31Z', white, 2.5),
      flat(circle(0, -46, 7), cloth),
    ),
  ],
  cowl: ({ crest: mark }) => [
    shape('M-52,-50Q-88,20 -84,88H84Q88,20 52,-50Z', shade(white, 0.12)),
    group(
      shape(
        `M0,-92C-50,-92 -66,-50 -62,0Q-62,70 0,96Q62,70 62,0C66,-50 50,-92 0,-92Z
        M0,-38Q26,-38 44,-30Q50,50 0,68Q-50,50 -44,-30Q-26,-38 0,-38Z`,
        white,
      ),
      line('M-56,-42Q0,-62 56,-42M-54,20Q-44,66 0,80M54,30Q44,60 18,74', shade(white, 0.3), 2),
      place({ y: -70, scale: 0.24 }, crest(mark, gold)),
    ),
  ],
  longHair: ({ hair, cloth }) => [
    group(
      shape('M0,-84C-84,-84 -62,20 -86,124H86C62,20 84,-84 0,-84Z', hair),
      mirrored(cord('M20,-76L78,-102', gold, 4, 2)),
      shape(oval(0, -86, 30, 20), hair),
      shape('M-26,-76Q0,-104 26,-76Q0,-86 -26,-76Z', gold, 2),
    ),
    group(
      mirrored(
        shape('M0,-76C40,-78 60,-50 56,0L54,52H40Q46,0 36,-26Q12,-32 0,-54Z', hair, 1.5),
        line('M12,-66Q40,-58 48,-24', tint(hair, 0.25), 1.5),
      ),
      times(3, (i) => line(`M${52 + 7 * i},-44v${44 - 8 * i}`, gold, 2.5)),
      blossomPin(52, -52, 0.4, blossom),
      blossomPin(32, -68, 0.26, tint(cloth, 0.5)),
    ),
  ],
};

function armoredBust({ armor, lacing, cloth, crest: mark }) {
  return group(
    lamellar('M-84,84Q0,52 84,84L92,330H-92Z', armor, lacing, 15, 3),
    shape('M-26,44H26L44,76L0,104L-44,76Z', white),
    shape('M-56,104Q0,116 56,104V160Q0,172 -56,160Z', iron),
    place({ y: 138, scale: 0.42 }, crest(mark)),
    mirrored(
      marked('M40,66L98,78L108,330H60Q66,150 40,66Z', cloth, line('M48,68Q74,150 68,330', gold, 7)),
      place(
        { x: 104, y: 76, rotate: -16 },
        lamellar('M-26,0H30L36,120H-26Z', armor, lacing, 15, 3),
        cord('M-26,0H30', gold, 6, 2.5),
      ),
    ),
    cord('M-62,250Q0,264 62,250', white, 12),
  );
}

function robedBust({ armor, cloth, skin: neck }) {
  const robe = 'M-24,62Q-80,76 -104,104Q-128,200 -132,330H132Q128,200 104,104Q80,76 24,62Z';
  const collar = (drop, hem, fill) =>
    cord(
      `M${-24 - drop / 2},${62 + drop / 4}L0,${96 + drop}M${24 + drop / 2},${62 + drop / 4}
      Q14,${90 + drop} ${(90 - hem) / 3},${hem}`,
      fill,
      8,
      1.6,
    );
  const flowers = [
    [-72, 126], [70, 140], [-84, 204], [88, 226],
  ].map(([x, y]) => place({ x, y, scale: 0.36, rotate: x }, crest('cherry', white)));
  return group(
    marked(robe, tint(armor, 0.1), [lattice(robe, tint(armor, 0.3)), flowers]),
    shape('M-16,46V66L-22,70L0,100L22,70L16,66V46Z', shade(neck, 0.08), 2),
    collar(0, 104, white),
    collar(14, 122, gold),
    collar(28, 214, cloth),
    marked('M-70,214H70V270H-70Z', gold, line('M-70,242H70', vermilion, 7)),
  );
}

/**
 * A general from the waist up, the face at the origin: 130 above it, 330 below, 140 to each side.
 * Takes an id or a look from `generalOf`.
 */
function portrait(who) {
  const general = typeof who === 'object' ? who : generalOf(who);
  const [behind, over] = HEADGEAR[general.headgear](general);
  const bust = general.headgear === 'longHair' ? robedBust(general) : armoredBust(general);
  return group(behind, bust, face(general), over);
}

module.exports = { generalOf, portrait, moodNames: Object.keys(MOODS) };
