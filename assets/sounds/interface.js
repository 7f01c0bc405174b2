'use strict';
// Taps, pop-ups, rewards and the voices.

const {
  note, after, taiko, handDrum, clapper, gong, whoosh, roll, chime, strum,
} = require('../lib/sound');

const coins = (steps) => [chime(steps, 0.05), note('steel', 3100, 0.12, { gain: 0.25 })];
const rattle = () =>
  [0, 0.05, 0.13, 0.17, 0.26].map((at) => note('wood', 700 + 900 * at, 0.06, { at }));

const chorus = (vowel, seconds, bend) =>
  [131, 147, 165, 196].map((hz, i) => note(vowel, hz, seconds, { toHz: hz * bend, at: 0.012 * i }));

module.exports = {
  se: [
    { number: 3, cues: ['SE_TAP_03', 'SE_CS_tap_001'], level: 0.5, score: clapper() },
    {
      number: 4,
      cues: ['SE_TAP_04'],
      level: 0.6,
      score: [handDrum(), note('wood', 880, 0.07, { gain: 0.4 })],
    },
    { number: 5, cues: ['SE_POPUP_01', 'SE_CS_PopupCloseAnim'], level: 0.5, score: strum('5 3') },
    { number: 6, cues: ['SE_CS_PopupOpenAnim'], level: 0.5, score: strum('3 5') },
    {
      number: 7,
      cues: ['SE_GVC_TARGET', 'SE_CS_TargetCursorForEnemy'],
      level: 0.5,
      score: [clapper(), after(0.06, note('steel', 1760, 0.15, { gain: 0.5 }))],
    },
    { number: 8, cues: ['SE_CS_TargetCursorForFriendly'], level: 0.5, score: chime('3 5') },
    { number: 10, cues: ['SE_GVG_OMIKUJI_01'], score: [rattle(), after(0.35, chime('3 5'))] },
    {
      number: 11,
      cues: ['SE_GVG_OMIKUJI_02'],
      score: [rattle(), after(0.35, taiko(), chime('0 2 3 5 7 8 10'))],
    },
    {
      number: 12,
      cues: ['SE_CS_ObtainGoldEffect', 'SE_CARD_MERG_11'],
      level: 0.6,
      score: coins('8 10'),
    },
    { number: 13, cues: ['SE_CS_ObtainExPointEffect'], level: 0.6, score: chime('5 6 8') },
    {
      number: 14,
      cues: ['SE_CS_ObtainItemEffect_R', 'SE_GACHA_10'],
      score: [handDrum(), coins('3 5 8')],
    },
    {
      number: 15,
      cues: ['SE_CS_ObtainItemEffect_SR', 'SE_GACHA_16'],
      score: [whoosh(600, 4000, 0.25), after(0.15, coins('3 5 7 8 10'))],
    },
    {
      number: 16,
      cues: ['SE_CS_ObtainItemEffect_SSR'],
      score: [roll(0.04), after(0.35, gong(0.4), coins('0 3 5 7 8 10 8 10'))],
    },
    { number: 17, cues: ['SE_PET_04'], level: 0.7, score: [handDrum(), strum('5 8 10', 0.07)] },
  ],
  voice: [
    { number: 201, cues: ['VOICE_SHOUT'], score: note('ei', 230, 0.35, { toHz: 170 }) },
    {
      number: 301,
      cues: ['VOICE_RALLY'],
      score: [
        chorus('ei', 0.3, 0.95),
        after(0.4, chorus('ei', 0.3, 0.95)),
        after(0.8, chorus('oh', 0.9, 1.25)),
      ],
    },
  ],
};
