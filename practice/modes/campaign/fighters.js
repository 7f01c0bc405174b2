'use strict';

const { GENERALS, PLACES, REMARKS, STATUS } = require('./tables');

/** Poison and regeneration work this often, in seconds. */
const STATUS_PERIOD = 3;
const FULL_GAUGE = 100;
const MEMBER = { hp: 1000, sp: 100, spRegain: 4, continues: 1, attack: 1200, defence: 900 };
const AILMENTS = [STATUS.poison, STATUS.paralysis, STATUS.blindness, STATUS.slow];
const GREETING_ON_JOINING = '2';

/** HP and status effects. Times are whole seconds, and `settle` catches up with them. */
class Fighter {
  #statuses = new Map();

  constructor(id, name, hp) {
    Object.assign(this, { id, name, hp, maxHp: hp });
  }

  get isAlive() {
    return this.hp > 0;
  }

  has(code) {
    return this.#statuses.get(code)?.valid ?? false;
  }

  /** What two opposed statuses make of a strength of 1. */
  factor(up, down) {
    const valueOf = (code) => (this.has(code) ? this.#statuses.get(code).value : 0);
    return 1 + valueOf(up) - valueOf(down);
  }

  /** Answers the HP that was really gained, or lost if negative. */
  changeHp(amount) {
    const before = this.hp;
    this.hp = Math.max(0, Math.min(this.maxHp, before + amount));
    return this.hp - before;
  }

  afflict({ code, value, seconds }, now) {
    this.#statuses.set(code, { value, start: now, end: now + seconds, due: now, valid: true });
  }

  /** A cured ailment is still listed, as withdrawn, until the next `settle`. */
  cure() {
    const ailments = AILMENTS.filter((code) => this.has(code));
    for (const code of ailments) this.#statuses.get(code).valid = false;
    return ailments.length > 0;
  }

  settle(now) {
    for (const [code, status] of this.#statuses) {
      for (; status.valid && status.due <= Math.min(now, status.end - 1); status.due += STATUS_PERIOD) {
        this.#suffer(code, status.value);
      }
      if (!status.valid || status.end <= now) this.#statuses.delete(code);
    }
  }

  #suffer(code, value) {
    if (!this.isAlive) return;
    if (code === STATUS.poison) this.hp = Math.max(1, Math.trunc(this.hp - value * this.maxHp));
    if (code === STATUS.regeneration) this.changeHp(value);
  }

  /** What every record of this fighter holds. */
  state() {
    const statuses = [...this.#statuses].map(([code, { value, start, end, valid }]) => ({
      status_effect: code,
      value,
      valid,
      start_date: start,
      duration_date: end,
      level: 2,
    }));
    return { name: this.name, hp: this.hp, max_hp: this.maxHp, statuses };
  }
}

/** One place of the party: a CPU ally until a player takes it. */
class Member extends Fighter {
  sp = MEMBER.sp;
  continues = MEMBER.continues;
  hasResigned = false;
  #settledAt;

  constructor(index, name, gauge, now) {
    super(index + 1, name, MEMBER.hp);
    this.place = PLACES[index];
    this.uuid = `cpu-${this.id}`;
    this.gauge = gauge;
    this.#settledAt = now;
    this.cards = GENERALS.slice(index * 2, index * 2 + 2).map(([title, id, attribute, sex]) => ({
      usolo_battle_uattack_card_data_id: id,
      card_mst_id: id,
      name: title,
      attribute,
      sex,
      description: '敵全体に大打撃を与える',
    }));
  }

  /** A player comes in fresh, whatever the ally has been through. */
  takeOver(player) {
    Object.assign(this, { player, uuid: player.uuid, name: player.name, hp: this.maxHp });
  }

  get isReady() {
    return this.isAlive && this.gauge >= FULL_GAUGE;
  }

  charge(amount) {
    this.gauge = Math.min(FULL_GAUGE, this.gauge + amount);
  }

  /** The game's seconds do not begin with the server's, so one second of SP is given on credit. */
  spend(sp) {
    if (this.sp + MEMBER.spRegain < sp) return false;
    this.sp = Math.max(0, this.sp - sp);
    return true;
  }

  settle(now) {
    super.settle(now);
    this.sp = Math.min(MEMBER.sp, this.sp + (now - this.#settledAt) * MEMBER.spRegain);
    this.#settledAt = now;
  }

  /** The member as the `use_skill` of a fact. */
  asActor() {
    const { uuid, id, sp, gauge } = this;
    return { uuid, usolo_battle_user_data_id: id, sp: Math.floor(sp), uattack_gage: gauge };
  }

  record() {
    return { ...this.asActor(), ...this.state() };
  }

  details() {
    return { ...this.record(), attack: MEMBER.attack, defense: MEMBER.defence };
  }

  /** For initialize facts only: the game adds lists without ids to those that it has. */
  fullRecord() {
    const { job, role, weapon, interval } = this.place;
    // Nobody speaks for a player but to greet, and allies take turns so as not to talk at once.
    const speaks = (occasion) =>
      this.player ? occasion === GREETING_ON_JOINING : (Number(occasion) + this.id) % 2 === 0;
    return {
      ...this.record(),
      uid: this.player?.uid ?? 0,
      role_mst_id: role,
      role_level: 1 + (this.id % 3),
      job_mst_id: job,
      job_attack_effect: weapon,
      max_sp: MEMBER.sp,
      sp_regain: MEMBER.spRegain,
      auto_action_interval: interval,
      uattack_cards: this.cards,
      auto_messages: Object.entries(REMARKS)
        .filter(([occasion]) => speaks(occasion))
        .map(([occasion, lines]) => ({
          category: Number(occasion),
          message: lines[(this.id >> 1) % lines.length],
        })),
    };
  }
}

class Enemy extends Fighter {
  constructor(id, kind) {
    super(id, kind.name, kind.hp);
    this.kind = kind;
    this.money = 100 * kind.rarity ** 2;
    this.exp = 40 * kind.rarity ** 2;
  }

  asActor() {
    return { usolo_battle_enemy_data_id: this.id };
  }

  record() {
    return { ...this.asActor(), ...this.state() };
  }

  /** For initialize facts only, like a member's. */
  fullRecord() {
    const { img, element, interval, rarity, isRare = false, isBoss = false } = this.kind;
    return {
      ...this.record(),
      img,
      attribute: element,
      action_interval: interval,
      is_rare: isRare,
      is_boss: isBoss,
      is_big_boss: isBoss,
      drop_virtual_money: this.money,
      drop_exp: this.exp,
      drop_items: [{ id: String(this.id), drop_rarity: rarity }],
      drop_cards: [],
    };
  }
}

module.exports = { Enemy, Member, STATUS_PERIOD };
