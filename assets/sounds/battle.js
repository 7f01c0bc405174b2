'use strict';
// Blows, spells and the turns of a fight, with the campaign's cues for the same things.

const {
  note, after, repeat, taiko, handDrum, clapper, gong, whoosh, boom, thud, conch, cut, roar, chime,
  strum,
} = require('../lib/sound');

const pad = (number) => String(number).padStart(3, '0');
const upTo = (last) => Array.from({ length: last + 1 }, (_, number) => number);
const HIGHEST = { attribute: 9, level: 9 };

/** The campaign's cues for a category of skill (1 damage to 4 debuff), at every level. */
const skillCues = (category, attributes = upTo(HIGHEST.attribute)) =>
  attributes.flatMap((attribute) =>
    upTo(HIGHEST.level).map(
      (level) => `SE_CS_SkillEffect_${[category, attribute, level].map(pad).join('_')}`,
    ),
  );

/** The campaign's cues for the plain attacks of some jobs. */
const attackCues = (...jobs) => jobs.map((job) => `SE_CS_AttackEffect_${pad(job)}`);

const arrow = [
  note('shamisen', 165, 0.15),
  whoosh(4200, 1800, 0.2),
  after(0.18, note('wood', 320, 0.12)),
];
const healing = [chime('0 2 3 5 7', 0.08), note('reeds', 587, 1, { gain: 0.4 })];
const strengthening = [note('tone', 294, 0.45, { toHz: 1175, gain: 0.5 }), strum('0 3 5 8', 0.08)];
const weakening = [
  note('tone', 740, 0.55, { toHz: 150, gain: 0.5 }),
  strum('4 3 1 0', 0.1, 'dark'),
];
const bubbles = [310, 520, 400, 680, 560].map((hz, i) =>
  note('tone', hz, 0.08, { toHz: 2 * hz, at: 0.15 + 0.07 * i, gain: 0.5 }),
);

module.exports = {
  se: [
    { number: 20, cues: ['SE_GVG_ATTACK_S_01', ...attackCues(0, 1, 2, 6, 9)], score: cut() },
    {
      number: 21,
      cues: ['SE_GVG_ATTACK_S_02', ...attackCues(4, 5, 7, 8)],
      score: [whoosh(400, 1300, 0.12), after(0.09, thud())],
    },
    { number: 22, cues: ['SE_GVG_ATTACK_S_03', ...attackCues(3)], score: arrow },
    {
      number: 23,
      cues: ['SE_GVG_SKILL_00'],
      score: [
        whoosh(500, 5000, 0.35),
        after(0.25, taiko(), strum('0 3 5', 0.02, 'folk'), chime('10')),
      ],
    },
    {
      number: 24,
      cues: ['SE_GVG_SKILL_01', 'SE_CS_SkillEffect_4', ...skillCues(2)],
      level: 0.7,
      score: healing,
    },
    {
      number: 25,
      cues: ['SE_GVG_SKILL_02', 'SE_CS_EnemyAttackEffect_Default'],
      level: 0.8,
      score: thud(),
    },
    {
      number: 26,
      cues: ['SE_GVG_SKILL_03', 'SE_GVC_BUFF', ...skillCues(3)],
      level: 0.7,
      score: strengthening,
    },
    {
      number: 27,
      cues: ['SE_GVG_SKILL_04', 'SE_GVC_DEBUFF', ...skillCues(4)],
      level: 0.7,
      score: weakening,
    },
    {
      number: 28,
      cues: ['SE_GVG_PARTY_CHANGE_01', 'SE_CS_PlayerJoinAnim'],
      level: 0.7,
      score: [whoosh(700, 2400, 0.25), after(0.2, repeat(2, 0.11, handDrum()))],
    },
    { number: 29, cues: ['SE_CIEGE_01'], score: [thud(), boom(0.9)] },
    { number: 30, cues: ['SE_CIEGE_02'], score: [repeat(3, 0.35, boom(1.5)), after(0.9, gong())] },
    {
      number: 31,
      cues: ['SE_SOLO_GEKIKOU_01', 'SE_CS_AppearBossAnim'],
      score: [taiko(), roar(1.5)],
    },
    {
      number: 32,
      cues: ['SE_FIRE', ...skillCues(1, [1])],
      score: [whoosh(250, 1600, 0.4), after(0.2, boom(0.8))],
    },
    {
      number: 33,
      cues: ['SE_WATER', ...skillCues(1, [2])],
      score: [note('crash', 3200, 0.8, { toHz: 700 }), taiko(0.5), bubbles],
    },
    {
      number: 34,
      cues: ['SE_WIND', ...skillCues(1, [3])],
      score: [whoosh(500, 2600, 0.5), after(0.25, whoosh(2800, 700, 0.55), cut())],
    },
    {
      number: 35,
      cues: skillCues(1, [0, 4, 5, 6, 7, 8, 9]),
      score: [repeat(2, 0.13, cut()), after(0.25, thud())],
    },
    {
      number: 36,
      cues: ['SE_CS_DamageValueEffect_Miss'],
      level: 0.5,
      score: whoosh(2400, 600, 0.22),
    },
    {
      number: 37,
      cues: ['SE_BATTLE_START', 'SE_CS_QuestStartAnim_06'],
      score: [taiko(), conch(1.3)],
    },
    {
      number: 558,
      level: 0.8,
      score: [repeat(2, 0.14, clapper()), after(0.3, taiko(), strum('0 3 5'))],
    },
  ],
};
