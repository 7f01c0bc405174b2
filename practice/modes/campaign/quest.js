'use strict';

const { HOME_GUILD_ID, guildById } = require('../../server/roster');
const { Enemy, Member, STATUS_PERIOD } = require('./fighters');
const { EFFECT, PLACES, SHORT_WAVES, WAVES } = require('./tables');

const TIME_LIMIT = 360;
const PERCENT_PER_COMBO = 0.5;
const FIRST_GAUGE = { full: 20, short: 100 };
const WAVE_IDS_PER_QUEST = 10;
const ENEMY_IDS_PER_WAVE = 10;

const alive = (fighters) => fighters.filter((fighter) => fighter.isAlive);

/** One party's way through the waves. It keeps no clock: the master client asks for every turn. */
class Quest {
  spoils = { money: 0, exp: 0, treasures: { 1: 0, 2: 0, 3: 0 } };
  combo = 0;
  waveNumber = 0;
  /** The joint attack that is being gathered, and until when the last one is being shown. */
  gathering;
  lockedUntil = 0;
  /** When a wave after the first began; the first opens with the quest's own countdown. */
  waveOpenedAt = -Infinity;
  #lastFactId = 0;
  #clock;
  #music;

  constructor({ id, isShort }, { clock, random, content }) {
    Object.assign(this, { id, isShort, random });
    this.#clock = clock;
    this.#music = (cue) => String(content.soundNumber(cue) ?? '');
    this.startTime = this.now;
    this.waves = isShort ? SHORT_WAVES : WAVES;
    const allies = guildById(HOME_GUILD_ID).members;
    const gauge = isShort ? FIRST_GAUGE.short : FIRST_GAUGE.full;
    this.members = PLACES.map((_, index) => new Member(index, allies[index].name, gauge, this.now));
    this.beginWave();
  }

  get now() {
    return this.#clock.seconds();
  }

  get livingMembers() {
    return alive(this.members);
  }

  get livingEnemies() {
    return alive(this.enemies);
  }

  get isRareWave() {
    return this.enemies.some(({ kind }) => kind.isRare);
  }

  /** A rare wave cannot be lost: if the party falls, it only ends. */
  get isWaveOver() {
    const hasFallen = this.isRareWave && this.livingMembers.length === 0;
    return this.isFinalized || this.livingEnemies.length === 0 || hasFallen;
  }

  get isWon() {
    return this.waveNumber === this.waves.length && this.livingEnemies.length === 0;
  }

  get isOver() {
    return this.isWon || this.now > this.startTime + TIME_LIMIT;
  }

  /** What the combo multiplies the members' damage by. */
  get comboBonus() {
    return (100 + Math.floor(this.combo * PERCENT_PER_COMBO)) / 100;
  }

  memberOf(player) {
    return this.members.find(({ uuid }) => uuid === player.uuid);
  }

  /** The player's own place, or else one that they could take; undefined if there is neither. */
  placeFor(player) {
    const own = this.memberOf(player);
    if (own) return own.hasResigned ? undefined : own;
    return this.members.find((member) => !member.player);
  }

  settle() {
    for (const fighter of [...this.members, ...this.enemies]) fighter.settle(this.now);
  }

  /** Deals damage, and takes the spoils of an enemy that falls. Answers the target's record. */
  wound(target, damage) {
    const wasAlive = target.isAlive;
    target.changeHp(-damage);
    if (wasAlive && !target.isAlive && target instanceof Enemy) {
      this.spoils.money += target.money;
      this.spoils.exp += target.exp;
      this.spoils.treasures[target.kind.rarity] += 1;
    }
    return { ...target.record(), damage };
  }

  /** What every fact says besides its own news. */
  factHeader() {
    return {
      id: ++this.#lastFactId,
      wave: this.waveRecord(),
      combo: this.combo,
      buff_damage: this.comboBonus,
      is_finish_wave: this.isWaveOver,
      is_finish_stage: this.isWon,
    };
  }

  /** Ends the wave. The party rests after a rare one, and its fallen rise. */
  finalizeWave() {
    this.isFinalized = true;
    const rested = this.members.filter((member) => this.isRareWave && !member.hasResigned);
    const members = rested.map((member) => {
      const gain = member.changeHp(member.maxHp);
      return { ...member.record(), recovery_hp: gain };
    });
    const rest = { category: EFFECT.heal, level: 1, attribute: 0, members, enemies: [] };
    return { battle: this.battleRecord(), members, effects: members.length > 0 ? [rest] : [] };
  }

  beginWave() {
    const kinds = this.waves[this.waveNumber++];
    const firstId = this.waveNumber * ENEMY_IDS_PER_WAVE;
    this.enemies = kinds.map((kind, index) => new Enemy(firstId + index, kind));
    this.isFinalized = false;
    this.gathering = undefined;
    if (this.waveNumber > 1) this.waveOpenedAt = this.now;
    return {
      battle: this.battleRecord(),
      wave: this.waveRecord(),
      members: this.members.map((member) => member.record()),
      enemies: this.enemies.map((enemy) => enemy.fullRecord()),
    };
  }

  initializeFact(newcomer) {
    return {
      current_time: this.now,
      battle: this.battleRecord(),
      wave: this.waveRecord(),
      members: this.members.map((member) => member.fullRecord()),
      enemies: this.livingEnemies.map((enemy) => enemy.fullRecord()),
      new_member: newcomer.fullRecord(),
    };
  }

  waveRecord() {
    const id = this.id * WAVE_IDS_PER_QUEST + this.waveNumber;
    return { usolo_battle_wave_data_id: id, is_rare: this.isRareWave };
  }

  battleRecord() {
    const hasBoss = this.enemies.some(({ kind }) => kind.isBoss);
    return {
      usolo_battle_data_id: this.id,
      background: this.isShort ? 'plain_day' : 'castle_dusk',
      bgm: this.#music(hasBoss ? 'BGM_SC_BATTLE_MAP_BOSS' : 'BGM_SC_BATTLE_MAP_1'),
      current_combo: this.combo,
      buff_damage: this.comboBonus,
      total_wave_num: this.waves.length,
      current_wave_num: this.waveNumber,
      start_time: this.startTime,
      limit_time: this.startTime + TIME_LIMIT,
      virtual_money: this.spoils.money,
      exp: this.spoils.exp,
      drop_rarities: { ...this.spoils.treasures },
      ws_connection_timeout: 30,
      status_update_sec: STATUS_PERIOD,
      lock_sec: Math.max(0, this.lockedUntil - this.now),
      watch_wait_seconds: 60,
      watch_failure_transition_url: 'usolo/',
    };
  }
}

module.exports = { Quest };
