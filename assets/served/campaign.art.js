'use strict';
// What the campaign's battlefield downloads: backgrounds, ordinary enemies and the skill actions.

const { palette, svg, landscape, monsterPicture } = require('../lib');

const FIELD = { width: 660, height: 760, horizon: 310 };
const BACKGROUNDS = ['plain_day', 'castle_dusk', 'castle_storm', 'shrine_night', 'bamboo_night'];
/** By picture id, from 1. */
const ENEMIES = [
  ['imp'], ['kappa'], ['lantern'], ['umbrella'], ['wisp'], ['imp', { hide: palette.gold }],
];

const [ATTACK, LEAP, CAST] = ['SC_job_attack', 'SC_job_skill_back', 'SC_job_skill'];
const byLevel = (...actions) =>
  Object.fromEntries(actions.map((action, index) => [`level_${index + 1}`, action]));
const spells = byLevel(CAST, CAST, CAST, CAST, CAST);
const SKILL_ACTIONS = {
  category_1: byLevel(ATTACK, ATTACK, LEAP, CAST, CAST),
  category_2: spells,
  category_3: spells,
  category_4: spells,
  category_5: spells,
};

module.exports = function* () {
  for (const name of BACKGROUNDS) {
    const [setting, time] = name.split('_');
    const picture = svg(FIELD.width, FIELD.height, landscape({ ...FIELD, setting, time }));
    yield { name: `img/usolo/bg/${name}`, svg: picture };
  }
  for (const [index, [name, look]] of ENEMIES.entries()) {
    const folder = `client_files/solo/enemy/ene${String(index + 1).padStart(4, '0')}`;
    yield { name: `${folder}/enemy`, svg: monsterPicture(name, look) };
  }
  yield { name: 'client_files/json/single_campaign_skill_action.json', json: SKILL_ACTIONS };
};
