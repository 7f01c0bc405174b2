'use strict';
// The campaign's own moments: waves, ailments and the joint attack.

const {
  note, after, repeat, taiko, handDrum, clapper, gong, whoosh, boom, roll, conch, cut, roar, chime,
  strum,
} = require('../lib/sound');

const numbered = (prefix, numbers) => numbers.split(' ').map((number) => prefix + number);
const ailment = (numbers) => numbered('SE_CS_CharStatusEffect_', numbers);
const joint = (...names) => names.map((name) => `SE_CS_VarothAttack${name}`);

const crackle = repeat(6, 0.05, note('crash', 4200, 0.04), note('shamisen', 98, 0.05));

module.exports = {
  se: [
    { number: 100, cues: numbered('SE_CS_QuestStartAnim_', '01 02 03 04 05'), score: taiko() },
    { number: 101, cues: ['SE_CS_WaveStartAnim'], score: [roll(0.06), after(0.5, clapper())] },
    { number: 102, cues: ['SE_CS_WaveClearAnim'], score: [handDrum(), strum('0 2 3 5 . 8', 0.08)] },
    {
      number: 103,
      cues: ['SE_CS_QuestClearAnim'],
      score: [
        roll(),
        after(0.6, gong(), strum('0 2 3 5 7 8 10', 0.07), after(0.5, chime('5 8 10'))),
      ],
    },
    {
      number: 104,
      cues: ['SE_CS_QuestFailureAnim'],
      score: [gong(), strum('5 4 3 1 0', 0.28, 'dark')],
    },
    {
      number: 105,
      cues: ['SE_CS_ContinueSuccessAnim'],
      score: [conch(0.9), after(0.4, chime('0 3 5 8'))],
    },
    { number: 106, cues: ['SE_CS_AppearRareAnim'], score: chime('10 8 10 8 10', 0.09) },
    {
      number: 107,
      cues: ['SE_CS_DefeatMinionAnim'],
      level: 0.7,
      score: [handDrum(), note('tone', 620, 0.3, { toHz: 130 }), whoosh(1800, 400, 0.35)],
    },
    { number: 108, cues: ['SE_CS_DefeatBossAnim'], score: [roar(1.2), repeat(4, 0.3, boom(1.1))] },
    {
      number: 109,
      cues: ['SE_SC_DefeatBossAnim_transform'],
      score: [whoosh(150, 2400, 1.1), after(0.9, gong(), roar(1))],
    },
    {
      number: 110,
      cues: ['SE_CS_PowerGueageWrapper'],
      level: 0.7,
      score: chime('0 1 2 3 4 5 8', 0.04),
    },
    {
      number: 111,
      cues: ailment('001 002 004 005'),
      level: 0.6,
      score: repeat(3, 0.13, note('tone', 190, 0.14, { toHz: 340 })),
    },
    {
      number: 112,
      cues: [...ailment('003'), 'SE_SC_SC_job_paralysis'],
      level: 0.6,
      score: crackle,
    },
    {
      number: 113,
      cues: [...ailment('006 007'), 'SE_SC_OverlayStatusEffect_003_in'],
      level: 0.6,
      score: chime('1 0 1 0 -1', 0.11, 'dark'),
    },
    { number: 114, cues: ailment('020 030 040'), level: 0.6, score: strum('3 5 8') },
    { number: 115, cues: ailment('021 031 041'), level: 0.6, score: strum('4 1 0', 0.08, 'dark') },
    { number: 120, cues: joint('StartBackgroundAnim'), score: [gong(), whoosh(200, 2000, 1)] },
    {
      number: 121,
      cues: joint('StartGeneralCutinAnim', 'GeneralAttackCutinEffect'),
      score: [whoosh(600, 4800, 0.22), after(0.16, taiko(), clapper())],
    },
    {
      number: 122,
      cues: numbered(...joint('StartAvatarAirAnim_'), '001 002 003'),
      level: 0.6,
      score: [whoosh(240, 1100, 0.7), note('reeds', 294, 0.9, { gain: 0.6 })],
    },
    {
      number: 123,
      cues: joint('StartAvatarFlashAnim', 'AssignMemberEffect'),
      level: 0.7,
      score: [cut(), chime('8 10')],
    },
    {
      number: 124,
      cues: joint('ReadyShowGeneralsAnim'),
      level: 0.7,
      score: strum('0 1 2 3 4 5', 0.035),
    },
    {
      number: 125,
      cues: joint('ReadyShowGeneralsAnimClose'),
      level: 0.7,
      score: strum('5 4 3 2 1 0', 0.035),
    },
    { number: 126, cues: joint('ReadyGeneralSelectedAnim'), score: [handDrum(), chime('5 10')] },
    {
      number: 127,
      cues: [...joint('GeneralAttackStartAnim'), 'SE_SC_VarothAttackTransitWrapper'],
      score: [roll(0.05), whoosh(300, 3600, 0.6)],
    },
    {
      number: 128,
      cues: ['S', 'M', 'L', 'XL', 'XXL'].flatMap((level) =>
        numbered(...joint(`Effect_${level}_`), '001 002 003 001_002 002_003 001_003'),
      ),
      score: [whoosh(3600, 240, 0.9), after(0.7, repeat(5, 0.22, boom(1.3)), gong())],
    },
    { number: 129, cues: ['SE_SC_UATTACK_DAMAGE_001'], score: [cut(), after(0.08, boom(1.2))] },
  ],
};
