'use strict';
// The music. Every piece is in bars of eight steps.

const {
  note, after, repeat, melody, rhythm, taiko, handDrum, clapper, gong, roll, strum,
} = require('../lib/sound');

const STEPS_IN_BAR = 8;

/**
 * Arranges a tune into a loop that plays it twice: on `leads[0]`, then on `leads[1]`. Under each
 * bar the koto plays `figure` and the bass holds a note, both counted from that bar's root.
 */
function arrange({ tempo, scale, tune, leads, roots, figure, drums }) {
  const step = 30 / tempo;
  const verse = roots.length * STEPS_IN_BAR * step;
  const overRoots = (steps) =>
    roots.map((root) => steps.replace(/-?\d+/g, (degree) => root + Number(degree))).join(' ');
  const lead = (instrument) => {
    const voice = instrument === 'flute' ? { octave: 1, gain: 0.5 } : { ring: 0.5, gain: 0.85 };
    return melody(instrument, tune, { step, scale, ...voice });
  };
  const backing = [
    melody('koto', overRoots(figure), { step, scale, octave: -1, ring: 0.7, gain: 0.3 }),
    melody('bass', overRoots('0 . . . 0 . . .'), { step, scale, octave: -2, gain: 0.35 }),
    drums.map(([sound, bars]) =>
      repeat(roots.length / 2, 2 * STEPS_IN_BAR * step, rhythm(sound, bars, step)),
    ),
  ];
  return {
    loopSeconds: 2 * verse,
    score: [repeat(2, verse, backing), lead(leads[0]), after(verse, lead(leads[1]))],
  };
}

const home = {
  tempo: 76,
  scale: 'bright',
  leads: ['koto', 'flute'],
  tune: `3 . . 4 5 . 4 3 | 2 . 1 2 3 . . . | 2 . . 3 4 . 3 2 | 1 . 0 1 -1 . . _ |
         3 . . 4 5 . 6 7 | 6 . 5 4 5 . . . | 4 . 3 2 3 . 1 . | 0 . . . . . _ _`,
  roots: [0, 3, 2, 1, 0, 2, 3, 0],
  figure: '0 _ 3 _ 5 _ 3 _',
  drums: [
    [handDrum(0.16), '......x. ....X...'],
    [note('bell', 2349, 1.4, { gain: 0.05 }), 'X'],
  ],
};

const march = {
  tempo: 132,
  scale: 'folk',
  leads: ['shamisen', 'flute'],
  tune: `0 . 0 1 2 . 3 . | 4 3 2 3 . . 0 . | 1 . 1 2 3 . 4 . | 3 2 1 2 . . . _ |
         5 . 5 4 3 . 4 5 | 6 . 5 4 5 . . . | 4 . 3 2 3 . 2 1 | 0 . -1 0 . . . _ |
         2 . . 3 4 . . 5 | 4 3 4 . 2 . . . | 3 . . 4 5 . 6 . | 7 . 6 5 3 . . _`,
  roots: [0, 0, 1, 2, 0, 1, 4, 0, 2, 4, 1, 3],
  figure: '0 _ 0 3 _ 0 5 3',
  drums: [
    [taiko(0.55), 'X..xX... X..xX.xx'],
    [clapper(0.14), '..X...Xx ..X...X.'],
  ],
};

const lastStand = {
  ...march,
  tempo: 164,
  figure: '0 3 5 3 0 3 5 3',
  drums: [
    [taiko(0.55), 'X.xxX.x. X.xxXxXx'],
    [handDrum(0.25), '.x.X.x.X .x.X.xXX'],
  ],
};

const siege = {
  tempo: 116,
  scale: 'folk',
  leads: ['horn', 'shamisen'],
  tune: `0 . . . 3 . . . | 2 . 1 2 0 . . _ | 0 . . . 4 . . . | 3 . 2 4 3 . . _ |
         5 . . 4 3 . . 2 | 3 . 2 1 2 . . _ | 1 . 2 . 3 . -1 . | 0 . . . . . _ _`,
  roots: [0, 0, 4, 3, 0, 2, 1, 0],
  figure: '0 0 _ 0 3 _ 0 _',
  drums: [
    [taiko(0.7), 'X.X...xx X.X.xxXx'],
    [clapper(0.16), '....X... ....X...'],
  ],
};

const peril = {
  tempo: 92,
  scale: 'dark',
  leads: ['flute', 'koto'],
  tune: `3 . . . 4 3 2 . | 1 . . 2 0 . . _ | 2 . 3 . 5 . 4 3 | 4 . 3 . . . _ _ |
         5 . . 6 5 . 4 . | 3 . 2 . 1 . . 0`,
  roots: [0, 0, 2, 3, 2, 0],
  figure: '0 _ _ 3 _ _ 2 _',
  drums: [[taiko(0.5), 'Xx...... Xx......']],
};

const monsterHunt = {
  tempo: 144,
  scale: 'dark',
  leads: ['shamisen', 'flute'],
  tune: `0 0 1 0 2 . 1 0 | 3 . 2 1 2 . . _ | 0 0 1 0 3 . 4 3 | 5 . 4 3 2 . . _ |
         5 . 5 6 5 . 3 . | 4 . 3 2 3 . . _ | 2 3 4 3 2 . 1 . | 0 . 1 . 0 . . _`,
  roots: [0, 2, 0, 2, 0, 4, 2, 0],
  figure: '0 _ 0 _ 3 0 _ 5',
  drums: [
    [taiko(0.6), 'X..X..X. X..X.xXx'],
    [handDrum(0.25), '..x..x.X ..x..x..'],
    [gong(0.14), 'X'],
  ],
};

const fury = {
  ...monsterHunt,
  tempo: 176,
  leads: ['flute', 'shamisen'],
  figure: '0 3 0 5 0 3 5 3',
};

const journey = {
  tempo: 118,
  scale: 'bright',
  leads: ['flute', 'shamisen'],
  tune: `0 . 1 2 3 . 3 4 | 3 . 2 1 2 . . _ | 2 . 3 4 5 . 4 3 | 4 . 3 2 3 . . _ |
         5 . 5 6 5 4 3 . | 4 . 4 5 4 3 2 . | 1 2 3 . 2 1 -1 . | 0 . . . 0 . _ _`,
  roots: [0, 2, 2, 3, 0, 1, 3, 0],
  figure: '0 _ 3 5 0 _ 3 _',
  drums: [
    [taiko(0.45), 'X...X..x X...X.x.'],
    [handDrum(0.22), '..X...X. ..X..x.X'],
  ],
};

const festival = {
  ...journey,
  tempo: 156,
  leads: ['shamisen', 'flute'],
  figure: '0 3 5 3 0 5 3 5',
  drums: [
    [taiko(0.5), 'X.xX.xX. X.xX.XX.'],
    [note('steel', 1760, 0.12, { gain: 0.1 }), 'X.xxX.xx X.xxX.X.'],
  ],
};

const victory = [
  roll(),
  after(
    0.6,
    taiko(),
    gong(0.4),
    strum('0 2 3 5'),
    melody('flute', '3 4 5 . 4 5 6 . 8 . . . . .', { step: 0.17, octave: 1 }),
  ),
  after(1.96, taiko(), strum('0 3 5 8 10')),
];

const defeat = [
  gong(),
  melody('flute', '5 . 4 3 . 2 1 . . 0 . . . .', { step: 0.27, scale: 'dark', gain: 0.7 }),
  after(2.43, taiko(0.6), strum('0 -2 -5', 0.12, 'dark')),
];

module.exports = {
  bgm: [
    { number: 1, cues: ['BGM_HOME'], level: 0.8, ...arrange(home) },
    { number: 60, cues: ['gvg_bgm', 'solo_bgm'], ...arrange(march) },
    { number: 61, cues: ['gvg_bgm_2min'], ...arrange(lastStand) },
    { number: 62, cues: ['gvg_siege'], ...arrange(siege) },
    { number: 63, cues: ['gvgrevive'], ...arrange(peril) },
    { number: 64, cues: ['bgm', 'BGM_SC_BATTLE_MAP_BOSS'], ...arrange(monsterHunt) },
    { number: 65, cues: ['BGM_SC_BATTLE_MAP_1'], ...arrange(journey) },
    { number: 66, cues: ['bgm_climax'], ...arrange(fury) },
    { number: 67, cues: ['BGM_FESTIVAL', 'BGM_SC_VAROTH_ATTACK'], ...arrange(festival) },
    { number: 68, cues: ['solo_bgm_win'], score: victory },
    { number: 69, cues: ['solo_bgm_lose'], score: defeat },
  ],
};
