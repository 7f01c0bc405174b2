'use strict';
// The raid's tables, and its bosses' icons.

const { palette, svg, place, shape, line, clip, circle, monster } = require('../../lib');

const BOSSES = ['oni', 'tengu', 'dragon'];
const MINIONS = ['imp', 'kappa', 'lantern', 'umbrella', 'wisp'];

/** The figure's feet and the mark are in world units, the button and the box in canvas units. */
const spot = ([x, y], order, markY, [width, height], [boxX, boxY]) => ({
  character: { position: { x, y }, order },
  target: { position: { x: 0, y: markY }, button_rect: { width, height } },
  status: { position: { x: boxX, y: boxY } },
});
// A minion's box stands over the picture of the tallest minion, off every face; the field's middle,
// from which the boxes count, is 125 above the screen's.
const minion = (x, y) => spot([x, y], 32, 0.12, [120, 130], [x * 507, y * 507 + 173 - 125]);
// The boss's box keeps to the field's upper right corner, above every boss's face.
const boss = spot([0.32, 0.04], 30, 0.3, [270, 290], [237, 264]);

const cue = (name, delay) => ({ name, delay_seconds: delay });
const SOUNDS = {
  appear: cue('SE_CIEGE_02', 0.3),
  attack: cue('SE_GVG_ATTACK_S_02', 1.9),
  special_attack: [cue('SE_FIRE'), cue('SE_CIEGE_01', 1.9)],
  skill: cue('SE_WIND'),
  art: cue('SE_GVG_SKILL_00'),
  buff: cue('SE_GVC_BUFF'),
  debuff: cue('SE_GVC_DEBUFF'),
  recovery: cue('SE_GVG_SKILL_01'),
  damage: cue('SE_GVG_SKILL_02'),
  down: cue('SE_CIEGE_02'),
  escape: cue('SE_WIND', 0.5),
  mortal_down: cue('SE_FIRE'),
};

function icon(name) {
  const disc = circle(64, 64, 58);
  const face = place({ x: 70, y: 190, scale: 0.4 }, monster(name));
  return svg(128, 128, shape(disc, palette.indigo), clip(disc, face), line(disc, palette.gold, 6));
}

module.exports = function* () {
  const models = [...BOSSES.map((name) => `GvcBoss_${name}`), ...MINIONS.map((name) => `GvcPart_${name}`)];
  yield { name: 'json/gvc_enemy_placement.json', json: { escort: [boss, minion(0.16, -0.2), minion(0.48, -0.23)] } };
  yield { name: 'json/gvc_enemy_se_relationship.json', json: Object.fromEntries(models.map((model) => [model, 'monster'])) };
  yield { name: 'json/gvc_enemy_se_setting.json', json: { monster: SOUNDS } };
  for (const name of BOSSES) yield { name: `gvc/${name}`, svg: icon(name) };
};
