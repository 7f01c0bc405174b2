'use strict';
// The raid's enemies. Bosses and minions move alike, under the names of their own states.

const { palette, svg, glow, monsterPicture, MONSTER_PIVOT } = require('../../lib');

const BOSSES = ['oni', 'tengu', 'dragon'];
const MINIONS = ['imp', 'kappa', 'lantern', 'umbrella', 'wisp'];

const flush = (color, length) => [[0, color], [length, '#ffffff', 'inQuad']];
const aura = (color, length) => ({
  active: true,
  color,
  zoom: [[0, 0.5], [length, 2.2, 'outQuad']],
  alpha: [[0, 0], [0.2, 1], [length * 0.7, 1], [length, 0]],
});
const charge = (at) => ({ dx: [[0, 0], [at - 0.3, 0.06, 'outQuad'], [at, -0.34, 'inQuad'], [at + 0.6, 0, 'inOutQuad']] });

/** These return to the standby. */
const MOVES = {
  attack: { Body: charge(2) },
  special: {
    Body: { ...charge(2), dy: [[0, 0], [1.5, 0.16, 'outQuad'], [2, 0, 'inQuad']], zoom: [[0, 1], [1.7, 1.2], [2.6, 1]] },
    Aura: aura('#ff6a3c', 2),
  },
  skill: { Body: { zoom: ['inOutSine', [0, 1], [1, 1.1], [2, 1]] }, Aura: aura('#b48cff', 2) },
  art: { Body: { zoom: [[0, 1], [1.6, 1.25, 'outQuad'], [2.4, 1]], color: flush('#ffe08a', 2.4) }, Aura: aura('#ffe08a', 2.4) },
  buff: { Body: { color: flush('#ffc070', 1) }, Aura: aura('#ffb050', 1) },
  debuff: { Body: { color: flush('#a090e0', 1), scaleY: [[0, 1], [0.3, 0.9], [1, 1]] } },
  recovery: { Body: { color: flush('#a8ffb0', 1.2) }, Aura: aura('#a8ffb0', 1.2) },
  damage: { Body: { dx: [[0, 0], [0.08, 0.05, 'outQuad'], [0.6, 0, 'outElastic']], color: flush('#ff5040', 0.5) } },
  anger: { Body: { color: flush('#ff5040', 1), zoom: [[0, 1], [0.3, 1.2, 'outBack'], [1, 1]] } },
  appear: { Body: { alpha: [[0, 0], [0.4, 1]], dy: [[0, 0.5], [0.9, 0, 'outBounce']] } },
};

/** These hold their last pose. */
const ENDS = {
  escape: { Body: { dx: [[0, 0], [0.5, -0.06, 'outQuad'], [1.4, 0.9, 'inQuad']], dy: [[0.5, 0], [1.4, 0.4]] } },
  perish: { Body: { color: '#8c8494', alpha: [[0.6, 1], [2.4, 0]], dy: [[0, 0], [2.4, -0.06]] }, Aura: aura('#ffffff', 2.4) },
  kneel: { Body: { color: [[0, '#ff5040'], [1, '#8c8494']], scaleY: [[0, 1], [0.8, 0.88, 'outBounce'], [3.5, 0.88]], turn: [[0, 0], [0.8, -8]] } },
  vanish: { Body: { color: [[0, '#ff5040'], [0.6, '#8c8494']], alpha: [[0.6, 1], [2, 0]], turn: [[0, 0], [1, -70, 'outBounce']] } },
};

const COMMON = { Skill: 'skill', Buff: 'buff', Debuff: 'debuff', Recovery: 'recovery', Damage: 'damage' };
const STATES = {
  GvcBoss: { ...COMMON, Attack_001: 'attack', Attack_002: 'special', Art: 'art', Appear: 'appear', Escape: 'escape', Down_001: 'perish', Down_002: 'kneel' },
  GvcPart: { ...COMMON, Attack: 'attack', Anger: 'anger', Down: 'vanish' },
};

function clips(prefix) {
  const standby = `${prefix}Standby`;
  const states = { [standby]: { loop: true, tracks: { Body: { scaleY: ['inOutSine', [0, 1], [1, 1.03], [2, 1]] } } } };
  for (const [name, move] of Object.entries(STATES[prefix])) {
    states[prefix + name] = move in MOVES ? { tracks: MOVES[move], next: standby } : { tracks: ENDS[move] };
  }
  return { states };
}

module.exports = function* () {
  for (const name of [...BOSSES, ...MINIONS]) {
    const pixelsPerUnit = BOSSES.includes(name) ? 740 : 880;
    yield { name: `GvcEnemies/${name}`, svg: monsterPicture(name), pivot: MONSTER_PIVOT, pixelsPerUnit };
  }
  yield { name: 'GvcEnemies/aura', svg: svg(128, 128, glow(64, 64, 64, palette.paper)), pixelsPerUnit: 300 };
  for (const prefix of Object.keys(STATES)) yield { name: `GvcEnemies/${prefix}.json`, json: clips(prefix) };
};
