'use strict';
// The campaign's skills, allies, generals and waves.

const EFFECT = { damage: 1, buff: 2, debuff: 3, heal: 4, cure: 5 };
const ELEMENT = { none: 0, fire: 1, water: 2, wind: 3 };
const STATUS = {
  poison: 1,
  paralysis: 2,
  blindness: 3,
  regeneration: 5,
  haste: 20,
  slow: 21,
  attackUp: 50,
  attackDown: 51,
  defenceUp: 60,
  defenceDown: 62,
};

// A move is a list of steps, each of which becomes one effect.
const hit = (power, more) => ({ category: EFFECT.damage, power, ...more });
const heal = (power, more) => ({ category: EFFECT.heal, power, ...more });
const cure = (more) => ({ category: EFFECT.cure, ...more });
const lasting = (category) => (name, value, seconds, more) => ({
  category,
  status: { code: STATUS[name], value, seconds },
  ...more,
});
const bless = lasting(EFFECT.buff);
const curse = lasting(EFFECT.debuff);
const ALL = { all: true };

/** The player's five skills; `icon` is the picture's id. */
const SKILLS = [
  {
    name: '一文字斬り',
    note: '敵一体に斬りつける。',
    icon: 1,
    sp: 10,
    coolDown: 5,
    steps: [hit(190)],
  },
  {
    name: '紅蓮の陣',
    note: '敵全体を炎で包み、立ちのぼる毒煙でじわじわと蝕む。',
    icon: 4,
    sp: 35,
    coolDown: 14,
    steps: [
      hit(210, { all: true, element: ELEMENT.fire, level: 4 }),
      curse('poison', 0.02, 12, ALL),
    ],
  },
  {
    name: '迅雷突き',
    note: '敵一体を貫き、しばらく痺れさせる。',
    icon: 7,
    sp: 25,
    coolDown: 12,
    steps: [hit(330, { element: ELEMENT.wind, level: 3 }), curse('paralysis', 0, 5)],
  },
  {
    name: '癒しの舞',
    note: '味方全員の傷と状態異常を癒す。',
    icon: 8,
    sp: 30,
    coolDown: 16,
    steps: [heal(240, ALL), cure(ALL)],
  },
  {
    name: '鬨の声',
    note: '味方全員の攻撃力を上げる。',
    icon: 9,
    sp: 20,
    coolDown: 20,
    steps: [bless('attackUp', 0.3, 18, ALL)],
  },
].map((skill, index) => ({ id: index + 1, ...skill }));

/** The five places of a party. Without a user, each mostly strikes and at times uses its `knack`. */
const PLACES = [
  { job: 1, role: 1, weapon: 1, interval: 4, knack: [hit(200, { level: 3 })] },
  { job: 6, role: 2, weapon: 2, interval: 7, knack: [bless('defenceUp', 0.25, 15, ALL)] },
  { job: 11, role: 3, weapon: 3, interval: 5, knack: [hit(90), curse('defenceDown', 0.2, 15)] },
  { job: 4, role: 4, weapon: 1, interval: 8, knack: [heal(220), bless('regeneration', 30, 12)] },
  { job: 14, role: 1, weapon: 2, interval: 6, knack: [hit(150, { element: ELEMENT.water })] },
];
const ALLY_STRIKE = [hit(110)];

/** The joint-attack cards, two for each place: name, picture id, element, and 2 for a lady. */
const GENERALS = [
  ['炎将・緋之介', 1, ELEMENT.fire, 1],
  ['水月の巴', 2, ELEMENT.water, 2],
  ['鉄壁の弾正', 3, ELEMENT.water, 1],
  ['風斬り隼人', 4, ELEMENT.wind, 1],
  ['疾風の主膳', 5, ELEMENT.wind, 1],
  ['火伏せの道円', 6, ELEMENT.fire, 1],
  ['清流の小夜', 7, ELEMENT.water, 2],
  ['嵐山左馬助', 8, ELEMENT.wind, 1],
  ['篝火の椿', 9, ELEMENT.fire, 2],
  ['潮見の源太', 10, ELEMENT.water, 1],
];

const minion = (name, img, element, hp, interval, ailment) => ({
  name,
  img,
  element,
  hp,
  interval,
  rarity: 1,
  moves: [[hit(100)], ailment ? [hit(70), ailment] : [hit(140)]],
});
const IMP = minion('小鬼', '1', ELEMENT.fire, 700, 5);
const KAPPA = minion('河童', '2', ELEMENT.water, 800, 6, curse('slow', 2, 12));
const LANTERN = minion('化け提灯', '3', ELEMENT.fire, 750, 7, curse('poison', 0.03, 12));
const UMBRELLA = minion('唐傘', '4', ELEMENT.wind, 800, 6, curse('blindness', 0, 8));
const WISP = minion('鬼火', '5', ELEMENT.water, 700, 7, curse('paralysis', 0, 5));
const GOLDEN_IMP = { ...minion('黄金小鬼', '6', ELEMENT.wind, 1500, 5), isRare: true, rarity: 2 };
const OGRE = {
  name: '大江の鬼王',
  img: '200101001',
  element: ELEMENT.fire,
  hp: 9000,
  // Measured so that one player on auto, with the four allies, outlasts the king and his haste.
  interval: 6,
  rarity: 3,
  isBoss: true,
  moves: [
    [hit(300)],
    [hit(140, { all: true, element: ELEMENT.fire, level: 4 })],
    [hit(100, ALL), curse('attackDown', 0.2, 12, ALL)],
    [bless('attackUp', 0.3, 15), bless('haste', 1, 15)],
  ],
};

const WAVES = [
  [IMP, KAPPA, IMP],
  [LANTERN, UMBRELLA, KAPPA, WISP],
  [GOLDEN_IMP, WISP],
  [OGRE, LANTERN, UMBRELLA],
];
const SHORT_WAVES = [[{ ...IMP, hp: 500 }], [{ ...OGRE, hp: 3000 }]];

/** What the allies say, by the number of the occasion. */
const REMARKS = {
  1: ['いざ、参ろうぞ！', '腕が鳴るわい'],
  2: ['助太刀いたす！'],
  3: ['この調子じゃ！', '先を急ごう'],
  4: ['協撃、いつでも！'],
  5: ['もう持たぬ…'],
  6: ['無念…'],
  7: ['かたじけない'],
  8: ['力が湧いてくる！'],
  9: ['勝ち鬨じゃ！', 'お見事！'],
};
const PRESETS = ['よろしく！', '協撃しよう！', '回復をお願い！', '大将を狙え！', 'ありがとう！'];
const STAMPS = 'yoroshiku arigatou ganbare kyougeki tasukete nice gomen banzai'.split(' ');

module.exports = {
  ALLY_STRIKE,
  EFFECT,
  ELEMENT,
  GENERALS,
  PLACES,
  PRESETS,
  REMARKS,
  SHORT_WAVES,
  SKILLS,
  STAMPS,
  STATUS,
  WAVES,
};
