'use strict';
// One side of a battle: its fighters, their rows, and how the game is told of them.

const { guildById, HOME_GUILD_ID } = require('../server/roster');

const FRONT = 1;
const REAR = 2;
const FRONT_SIZE = 5;
const JOB_KINDS = 8;
const SP_MAX = 200;

class Army {
  points = 0;
  combo = 0;

  /** `player`, if given, leads the front row. `size` cuts the guild short. */
  constructor(guildId, { hp, player, size = Infinity }) {
    this.guild = guildById(guildId);
    this.side = guildId === HOME_GUILD_ID ? 'lhs' : 'rhs';
    const people = [...(player ? [player] : []), ...this.guild.members].slice(0, size);
    const colours = this.side === 'lhs' ? 0 : JOB_KINDS;
    this.fighters = people.map(({ uid, name }, index) => ({
      uid,
      name,
      side: this.side,
      job: colours + (index % JOB_KINDS) + 1,
      cardId: 100 + uid,
      row: index < FRONT_SIZE ? FRONT : REAR,
      rank: index + 1,
      hp,
      hpMax: hp,
      sp: 120,
      /** Above 0 a buff and below 0 a debuff, in tenths of the attack. */
      morale: 0,
      isPresent: index < FRONT_SIZE,
    }));
  }

  row(row) {
    return this.fighters.filter((fighter) => fighter.row === row).sort((a, b) => a.rank - b.rank);
  }

  /** Those of the front row who are on their feet. */
  get standing() {
    return this.row(FRONT).filter((fighter) => fighter.hp > 0);
  }

  byUid(uid) {
    return this.fighters.find((fighter) => fighter.uid === Number(uid));
  }

  revive() {
    for (const fighter of this.fighters) fighter.hp = fighter.hpMax;
  }

  /** The context's "guild". `type` ("gvg", "gvc") begins some of its keys. */
  toJson(type = 'gvg') {
    const member = (fighter) => ({
      user_data: { uid: fighter.uid, name: fighter.name, job_mst_id: fighter.job },
      [`${type}_user_data`]: {
        hp: fighter.hp,
        hp_max: fighter.hpMax,
        [`${type}_sp`]: fighter.sp,
        member_rank: fighter.rank,
        party_sequence: fighter.row,
        deck_id: 1,
        hero_attribute: (fighter.uid % 3) + 1,
        hero_card_mst_id: fighter.cardId,
        is_participating: fighter.isPresent,
      },
    });
    const present = this.fighters.filter((fighter) => fighter.isPresent);
    return {
      data: { guild_data_id: this.guild.id, guild_name: this.guild.name, point: this.points },
      member_num: { total: this.fighters.length, participating: present.length },
      member: Object.fromEntries(this.fighters.map((fighter) => [fighter.uid, member(fighter)])),
    };
  }
}

/** Puts two fighters in each other's places. */
function tradePlaces(a, b) {
  [a.row, b.row, a.rank, b.rank] = [b.row, a.row, b.rank, a.rank];
}

/** A fighter in the party-order and member lists, as `viewer` sees them. */
const listEntry = (fighter, viewer) => ({
  uid: fighter.uid,
  name: fighter.name,
  card_mst_id: fighter.cardId,
  total_power: fighter.hpMax * 7 + fighter.uid * 31,
  attack_effect: fighter.morale * 10,
  defense_effect: 0,
  fortune_num: fighter.uid % 4,
  is_participating: Number(fighter.isPresent),
  is_row_change: fighter.row !== viewer.row,
});

/** The context's "status"."player" and "status"."vanguard". */
const statusOf = (fighter, type = 'gvg') => ({
  player: {
    uid: fighter.uid,
    position: fighter.row,
    hp: fighter.hp,
    hp_max: fighter.hpMax,
    [`${type}_sp`]: fighter.sp,
    sp_max: SP_MAX,
  },
  vanguard: {
    default_status: { attack: '12000', defence: '9500' },
    reinforced: { attack: String(fighter.morale * 1200), defence: '0' },
  },
});

module.exports = { Army, FRONT, REAR, SP_MAX, tradePlaces, listEntry, statusOf };
