'use strict';
// The turns of members and enemies, as the lists of attacks and misses that the game plays.

const { Member } = require('./fighters');
const { ALLY_STRIKE, EFFECT, ELEMENT, STATUS } = require('./tables');

const GAUGE_PER_TURN = { skill: 9, ally: 20 };
const KNACK_CHANCE = 0.3;
const BLIND_MISS_CHANCE = 0.5;
const ADVANTAGE = 1.3;
const BEATS = {
  [ELEMENT.fire]: ELEMENT.wind,
  [ELEMENT.wind]: ELEMENT.water,
  [ELEMENT.water]: ELEMENT.fire,
};

function damageOf(quest, actor, target, { power, element }) {
  const strength = actor.factor(STATUS.attackUp, STATUS.attackDown);
  const guard = target.factor(STATUS.defenceUp, STATUS.defenceDown);
  const combo = actor instanceof Member ? quest.comboBonus : 1;
  const advantage = element && BEATS[element] === target.kind?.element ? ADVANTAGE : 1;
  const luck = quest.random.int(90, 110) / 100;
  return Math.round((power * strength * combo * advantage * luck) / guard);
}

/** Applies a step to one target. Answers its record, or nothing if it was not touched. */
function touch(quest, actor, target, step) {
  switch (step.category) {
    case EFFECT.damage:
      return quest.wound(target, damageOf(quest, actor, target, step));
    case EFFECT.heal:
      target.changeHp(step.power);
      return { ...target.record(), recovery_hp: step.power };
    case EFFECT.cure:
      return target.cure() ? target.record() : undefined;
    default:
      target.afflict(step.status, quest.now);
      return target.record();
  }
}

/** Plays a move and answers its fact. `aim` holds the one `foe` and `friend` of single steps. */
function perform(quest, actor, steps, aim) {
  const isMember = actor instanceof Member;
  const touched = { members: new Map(), enemies: new Map() };
  const effects = [];
  for (const step of steps) {
    const isHostile = step.category === EFFECT.damage || step.category === EFFECT.debuff;
    const side = isHostile === isMember ? 'enemies' : 'members';
    const candidates = step.all ? quest[side] : [isHostile ? aim.foe : aim.friend];
    const records = [];
    for (const target of candidates.filter(({ isAlive }) => isAlive)) {
      const record = touch(quest, actor, target, step);
      if (!record) continue;
      records.push(record);
      touched[side].set(target, { ...touched[side].get(target), ...record });
    }
    if (records.length === 0) continue;
    const { category, level = 1, element: attribute = ELEMENT.none } = step;
    effects.push({ category, level, attribute, members: [], enemies: [], [side]: records });
  }
  if (isMember && !touched.members.has(actor)) touched.members.set(actor, actor.record());
  return {
    ...quest.factHeader(),
    attribute: effects[0].attribute,
    use_skill: actor.asActor(),
    effects,
    members: [...touched.members.values()],
    enemies: [...touched.enemies.values()],
  };
}

function causeOfMiss({ random }, actor) {
  if (actor.has(STATUS.paralysis)) return 'PARALYSIS';
  return actor.has(STATUS.blindness) && random.chance(BLIND_MISS_CHANCE) ? 'BLINDNESS' : undefined;
}

/** Gives each living actor a turn, for as long as the wave lasts and there is somebody to fight. */
function takeTurns(quest, actors, turn) {
  const list = { attack: [], miss: [] };
  for (const actor of actors) {
    if (!actor.isAlive || quest.isWaveOver || quest.livingMembers.length === 0) continue;
    const cause = causeOfMiss(quest, actor);
    if (cause) list.miss.push({ ...actor.record(), cause });
    else list.attack.push(turn(actor));
  }
  return list;
}

function memberTurn(quest, member, steps, gauge, chosen = {}) {
  const living = (fighters, id) => fighters.find((fighter) => fighter.id === id);
  const [weakest] = quest.livingMembers.sort((one, other) => one.hp - other.hp);
  member.charge(gauge);
  quest.combo += 1;
  return perform(quest, member, steps, {
    foe: living(quest.livingEnemies, chosen.enemyId) ?? quest.livingEnemies.at(-1),
    friend: living(quest.livingMembers, chosen.memberId) ?? weakest,
  });
}

/** `chosen` holds the ids of the player's targets. */
const useSkill = (quest, member, skill, chosen) =>
  takeTurns(quest, [member], () =>
    memberTurn(quest, member, skill.steps, GAUGE_PER_TURN.skill, chosen),
  );

const alliesAct = (quest, members) =>
  takeTurns(quest, members, (member) => {
    const steps = quest.random.chance(KNACK_CHANCE) ? member.place.knack : ALLY_STRIKE;
    return memberTurn(quest, member, steps, GAUGE_PER_TURN.ally);
  });

const enemiesAct = (quest, enemies) =>
  takeTurns(quest, enemies, (enemy) => {
    const aim = { foe: quest.random.pick(quest.livingMembers), friend: enemy };
    return perform(quest, enemy, quest.random.pick(enemy.kind.moves), aim);
  });

module.exports = { alliesAct, damageOf, enemiesAct, useSkill };
