'use strict';
// What an attack, a skill or a recovery does, and the action ("delta") that tells the game of it.

const ACTION = {
  attack: '1', recovery: '3', art: '4', skill: '5', prepareArt: '6',
  siegeAttack: '11', siegeRecovery: '13', cannon: '15',
};

const MORALE_LIMIT = 5;
const MISS_CHANCE = 0.04;

/** By job kind, from 1: the hit effect, and the special effect's code if there is one. */
const STYLES = [[1], [2], [3], [2, 1], [2, 2], [1], [3], [1, 101]];

const listOf = (entries) => Object.fromEntries(entries.map((entry, index) => [index, entry]));
const named = (fighters) => listOf(fighters.map(({ uid }) => ({ uid: String(uid) })));

/** An action that does nothing yet. */
function action(actor, type, message, details = {}) {
  const [hit, special = 0] = STYLES[(actor.job - 1) % STYLES.length];
  return {
    uid: String(actor.uid),
    action_type: type,
    job_mst_id: actor.job,
    attack_effect: String(hit),
    special_charactor_effect: special,
    attacked_user_list: {},
    buff_user_list: {},
    debuff_user_list: {},
    recovered_user_list: {},
    message,
    ...details,
  };
}

const damageIn = (done) =>
  Object.values(done.attacked_user_list).reduce((sum, hit) => sum + hit.damage, 0);

class Combat {
  #random;

  /** `power` is a plain attack's damage. */
  constructor(random, power) {
    this.#random = random;
    this.power = power;
  }

  roll(actor, factor = 1) {
    const luck = this.#random.int(85, 115) / 100;
    return Math.round(this.power * factor * luck * (1 + actor.morale / 10));
  }

  /** One entry of "attacked_user_list". */
  hit(actor, target, factor) {
    const isMiss = this.#random.chance(MISS_CHANCE);
    const damage = isMiss ? 0 : this.roll(actor, factor);
    const before = target.hp;
    target.hp = Math.max(before - damage, 0);
    return {
      uid: String(target.uid),
      damage,
      before_hp: String(before),
      is_kill: target.hp === 0,
      is_miss: isMiss,
    };
  }

  attack(actor, target, factor = 1) {
    const hit = this.hit(actor, target, factor);
    const outcome = hit.is_miss ? 'はかわした！' : `に${hit.damage}のダメージ！`;
    const message = `${actor.name}の攻撃！\n${target.name}${outcome}`;
    return action(actor, ACTION.attack, message, { attacked_user_list: listOf([hit]) });
  }

  /** `foes` are struck in their order; `friends` are those on their feet. */
  skill(actor, skill, friends, foes, factor = 1) {
    const isFriendly = skill.kind === 'heal' || skill.kind === 'rally';
    const targets = (isFriendly ? friends : foes).slice(0, skill.targets);
    const done = action(actor, ACTION.skill, `${actor.name}の「${skill.name}」！\n`, {
      attack_effect: String(skill.effect),
      special_charactor_effect: 0,
    });
    if (skill.kind === 'strike') {
      done.attacked_user_list = listOf(targets.map((foe) => this.hit(actor, foe, skill.power * factor)));
      done.message += `合計${damageIn(done)}のダメージ！`;
    } else if (skill.kind === 'heal') {
      for (const friend of targets) {
        friend.hp = Math.min(friend.hp + this.roll(actor, skill.power), friend.hpMax);
      }
      done.recovered_user_list = named(targets);
      done.message += '兵力が回復した！';
    } else {
      for (const target of targets) {
        target.morale = Math.max(-MORALE_LIMIT, Math.min(target.morale + (isFriendly ? 1 : -1), MORALE_LIMIT));
      }
      done[isFriendly ? 'buff_user_list' : 'debuff_user_list'] = named(targets);
      done.message += isFriendly ? '攻撃力が上がった！' : '攻撃力が下がった！';
    }
    return done;
  }

  recover(actor, type = ACTION.recovery) {
    actor.hp = actor.hpMax;
    return action(actor, type, `${actor.name}は兵を立て直した！`, { recovered_user_list: named([actor]) });
  }
}

/** The cut-ins of the last three who kept a combo of `count` going. */
const comboChain = (fighters, count) =>
  fighters.slice(-3).map((fighter, index, shown) => ({
    skill_cutin: `/img/gvg/cutin/${fighter.cardId}_cutin.png`,
    name: fighter.name,
    combo_count: String(count - shown.length + index + 1),
  }));

module.exports = { ACTION, Combat, action, named, damageIn, comboChain };
