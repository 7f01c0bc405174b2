'use strict';
// One player's raid. A command leaves its actions for the next refresh; a refresh that finds the
// field quiet lets one computer-run fighter act.

const { HOME_GUILD_ID } = require('../../server/roster');
const { Annals } = require('../../battle/annals');
const { Army, SP_MAX, tradePlaces, statusOf } = require('../../battle/army');
const { Arts, sideJson } = require('../../battle/arts');
const { Hand, SKILLS } = require('../../battle/cards');
const { ACTION, Combat, damageIn } = require('../../battle/combat');
const STAGES = require('./stages');

const RESULT = { running: 0, timeOut: 1, victory: 2 };
const NEXT_STAGE = '91';
const LENGTH_MS = 360000;
const GATHERING_MS = 15000;
const APPEAR_SECONDS = 5;
const ENTRY_MS = 6000;
const PLAYBACK_MS = { guild: 4000, enemy: 4000 };
const PENALTY_MS = 7000;
const COMBO_MS = 9000;

const POWER = 1000;
const ENEMY_EDGE = 0.9;
const MINION_HP = 1800;
const SHORT_SHARE = 0.1;
const ANGER_BELOW = 0.7;
const SP_PER_ATTACK = 15;
const RAMPAGE = { name: '大暴れ', kind: 'strike', targets: 3, power: 0.9, effect: 2 };

/** A list of the enemies as the raid has it: keyed by rank, and marked. */
const byRank = (list) =>
  Object.fromEntries(Object.values(list).map((entry) => [entry.uid, { ...entry, is_enemy: true }]));

/** The game chooses an enemy's motion by which lists are there at all. */
function asEnemys(done) {
  const isEmptyList = ([key, value]) => key.endsWith('_list') && Object.keys(value).length === 0;
  return { ...Object.fromEntries(Object.entries(done).filter((entry) => !isEmptyList(entry))), is_enemy: true, guild_data_id: '0' };
}

class RaidBattle {
  hand = new Hand();
  stageIndex = -1;

  #clock;
  #random;
  #combat;
  #share;
  #enemies;
  #enemyArts;
  #owed = [];
  #revision = 1;
  #quietAt;
  #lastHitAt = 0;
  #penaltyEndsAt = 0;
  #rowChange = '';
  /** The game offers its recovery until it has shown the one that the player asked for. */
  #recoveryPlaysUntil = 0;

  constructor({ id, player, options }, { clock, random }) {
    this.id = id;
    this.#clock = clock;
    this.#random = random;
    this.#combat = new Combat(random, POWER);
    this.#share = options.short ? SHORT_SHARE : 1;
    this.own = new Army(HOME_GUILD_ID, { hp: 3600, player });
    this.me = this.own.byUid(player.uid);
    this.arts = new Arts(clock);
    this.annals = new Annals(clock);
    this.startsAt = clock.now() + (options.short ? 0 : GATHERING_MS);
    this.endsAt = this.startsAt + LENGTH_MS;
    this.annals.say(this.own.fighters[1], '敵を押せば狙いを変えられるよ。大将を倒せば次の層だ！');
    this.#enterNextStage();
    this.#quietAt = this.startsAt + PLAYBACK_MS.guild;
  }

  get result() {
    const now = this.#clock.now();
    if (this.#boss.hp === 0 && this.#isLastStage) return now >= this.#quietAt ? RESULT.victory : RESULT.running;
    return now >= this.endsAt ? RESULT.timeOut : RESULT.running;
  }

  get isWon() {
    return this.result === RESULT.victory;
  }

  /** The answer to "initialize_fact", which also leaves a cleared stage. */
  initialize(musicOf) {
    if (this.#boss.hp === 0 && !this.#isLastStage) this.#enterNextStage();
    const stage = STAGES[this.stageIndex];
    const commonData = {
      // The game strikes back with the enemy action that it still holds two seconds after the
      // guild's blow, and each answer replaces that action: the polls leave room for the blow,
      // a skill's included, and that wait.
      polling_interval_time: 6,
      update_btn_wait_time: 3,
      skill_popup_wait_time: 4,
      request_wait_time: 4,
      starttime: this.startsAt,
      deck_change: 0,
      battle_wait_time: 180,
      battle_enemy_appear_time: APPEAR_SECONDS,
      background_file: `client_files/bg/${stage.background}.png`,
      bgm_files: { bgm: musicOf('bgm'), bgm_climax: musicOf('bgm_climax') },
      difficulty_text: `第${this.stageIndex + 1}層`,
      stage_name: stage.name,
      enemy_name: stage.boss.name,
      enemy_serif: `${stage.boss.name}\n「${stage.line}」`,
      enemy_rect: 'escort',
      enemy_icon_file: `client_files/gvc/${stage.boss.model}.png`,
      enemy_dead_effect_type: String(stage.exit),
    };
    return { commonData, afterContext: this.#context() };
  }

  refresh() {
    this.#moveOn();
    const isQuiet = this.#owed.length === 0 && this.#clock.now() >= this.#quietAt;
    if (isQuiet && this.#boss.hp > 0 && this.result === RESULT.running) this.#act();
    return { afterContext: this.#context(), delta: this.#owed.splice(0) };
  }

  // Each command answers the text of its refusal, if there is one.

  attack(rank) {
    if (this.#isFieldClear || this.#isHeldBack) return undefined;
    const error = this.#whyNotFight();
    if (error) return error;
    this.me.sp = Math.min(this.me.sp + SP_PER_ATTACK, SP_MAX);
    return this.#strike(this.me, rank);
  }

  skill(cardId, rank) {
    if (this.#isFieldClear || this.#isHeldBack) return undefined;
    const refusal = this.#whyNotFight();
    if (refusal) return refusal;
    const { skill, error } = this.hand.play(cardId, this.me);
    return error ?? this.#strike(this.me, rank, skill);
  }

  art(id) {
    const { done, error } = this.arts.start(id, this.me);
    return error ?? this.#tell(this.me, done);
  }

  recover() {
    if (this.me.hp > 0 && this.#clock.now() < this.#recoveryPlaysUntil) return undefined;
    if (this.me.hp > 0) return '兵力はまだ残っています。';
    this.#recoveryPlaysUntil = this.#clock.now() + PLAYBACK_MS.guild;
    return this.#tell(this.me, this.#combat.recover(this.me));
  }

  changeRows(uid) {
    const other = this.own.byUid(uid);
    if (!other || other.row === this.me.row) return 'その相手とは交代できません。';
    tradePlaces(this.me, other);
    this.#rowChange = `${this.me.name}と${other.name}が交代しました。`;
    return undefined;
  }

  get #boss() {
    return this.#enemies[0];
  }

  get #living() {
    return this.#enemies.filter((enemy) => enemy.hp > 0);
  }

  get #isLastStage() {
    return this.stageIndex === STAGES.length - 1;
  }

  #enterNextStage() {
    const { boss, minions } = STAGES[++this.stageIndex];
    this.#enemies = [boss, ...minions].map((kind, index) => {
      const hp = (kind.hp ?? MINION_HP) * this.#share;
      return { ...kind, uid: index + 1, side: 'rhs', job: 1, morale: 0, hp, hpMax: hp, isAngry: false };
    });
    this.#enemyArts = new Arts(this.#clock);
    this.#quietAt = this.#clock.now() + ENTRY_MS;
  }

  /**
   * From a boss's fall until the next stage or the end has begun, the game still offers its
   * commands: they find nobody to strike, and are not refused.
   */
  get #isFieldClear() {
    return this.#boss.hp === 0 || this.result !== RESULT.running;
  }

  /**
   * In the gathering the game offers its commands before the enemies are there to strike. A
   * penalty locks them only once the game has read it: a card refill's refresh leaves that to the
   * next poll, and a command may be on its way meanwhile. Such commands do nothing, unrefused.
   */
  get #isHeldBack() {
    const now = this.#clock.now();
    return now < this.startsAt - APPEAR_SECONDS * 1000 || now < this.#penaltyEndsAt;
  }

  #whyNotFight() {
    if (this.me.hp === 0) return '兵力が尽きています。回復してください。';
    return undefined;
  }

  #tell(actor, done) {
    const isEnemy = actor.side === 'rhs';
    actor.isPresent = true;
    this.#owed.push(isEnemy ? asEnemys(done) : done);
    this.annals.note(actor, done.message, isEnemy ? { guild_data_id: '0' } : {});
    this.#revision += 1;
    const from = this.#owed.length > 1 ? this.#quietAt : this.#clock.now();
    this.#quietAt = from + (isEnemy ? PLAYBACK_MS.enemy : PLAYBACK_MS.guild);
  }

  /** An attack, or a skill, on the enemy of a rank. The enemies may strike back. */
  #strike(actor, rank, skill) {
    const target = this.#living.find(({ uid }) => uid === Number(rank)) ?? this.#boss;
    const foes = [target, ...this.#living.filter((enemy) => enemy !== target)];
    const strength = this.arts.factor('deals');
    const done = skill
      ? this.#combat.skill(actor, skill, this.own.standing, foes, strength)
      : this.#combat.attack(actor, target, strength);
    this.own.points += damageIn(done);
    this.own.combo += 1;
    this.#lastHitAt = this.#clock.now();
    const isKill = Object.values(done.attacked_user_list).some((hit) => hit.is_kill);
    this.#tell(actor, {
      ...done,
      attacked_user_list: byRank(done.attacked_user_list),
      debuff_enemy_list: byRank(done.debuff_user_list),
      debuff_user_list: {},
      is_kill: isKill,
    });
    if (this.#boss.hp === 0 && !this.#isLastStage) {
      this.#owed.push({ action_type: NEXT_STAGE, next_stage_cnt: this.stageIndex + 2 });
    } else if (!isKill && (this.#rouseBoss() || this.#random.chance(0.5))) {
      this.#strikeBack();
    }
  }

  /** A boss that is hurt enough grows angry, once. */
  #rouseBoss() {
    const boss = this.#boss;
    if (boss.isAngry || boss.hp > boss.hpMax * ANGER_BELOW) return false;
    boss.isAngry = true;
    return true;
  }

  #strikeBack() {
    const boss = this.#boss;
    const art = boss.isAngry && this.stageIndex > 0 ? this.#enemyArts.start(1, boss).done : undefined;
    if (art) return this.#tell(boss, art);
    const victims = this.#random.shuffle(this.own.standing);
    if (victims.length === 0) return undefined;
    const enemy = this.#random.chance(0.6) ? boss : this.#random.pick(this.#living);
    const strength = ENEMY_EDGE * this.#enemyArts.factor('deals') * this.arts.factor('takes');
    return this.#tell(enemy, enemy.isAngry
      ? this.#combat.skill(enemy, RAMPAGE, [], victims, strength)
      : this.#combat.attack(enemy, victims[0], strength));
  }

  #act() {
    const ownArt = this.arts.activate(this.own.standing);
    if (ownArt) return this.#tell(this.me, ownArt);
    const others = this.own.fighters.filter((fighter) => fighter !== this.me);
    const fallen = others.find((fighter) => fighter.hp === 0);
    if (fallen) return this.#tell(fallen, this.#combat.recover(fallen));
    const skill = this.#random.chance(0.4) ? this.#random.pick(SKILLS) : undefined;
    return this.#strike(this.#random.pick(others), this.#random.pick(this.#living).uid, skill);
  }

  /** The boss's art binds the player for a while. It waits for no quiet moment. */
  #moveOn() {
    const art = this.#boss.hp > 0 && this.#owed.length === 0 ? this.#enemyArts.activate([]) : undefined;
    if (art) {
      this.#penaltyEndsAt = this.#clock.now() + PENALTY_MS;
      this.#tell(this.#boss, art);
    }
    if (this.#clock.now() > this.#lastHitAt + COMBO_MS) this.own.combo = 0;
  }

  #context() {
    const rowChange = this.#rowChange;
    this.#rowChange = '';
    const lhs = sideJson(this.own, this.arts, 'gvc');
    lhs.combo.attack.is_failed = this.own.combo === 0;
    const member = ({ uid, name, model, attribute, hp, hpMax, isAngry }) => [uid, {
      enemy_data: { prefab_name: `${uid === 1 ? 'GvcBoss' : 'GvcPart'}_${model}`, enemy_name: name, attribute },
      gvc_enemy_data: { member_rank: uid, hp, hp_max: hpMax },
      is_angry: isAngry,
    }];
    return {
      general: { revision: this.#revision, time_limit: this.endsAt, chat_message: this.annals.lastMessage },
      gvc_data_id: String(this.id),
      battle_num: '10',
      stage_cnt: String(this.stageIndex + 1),
      is_battle_finished: this.result !== RESULT.running,
      battle_result: this.result,
      act_penalty: {
        is_act_penalty: this.#clock.now() < this.#penaltyEndsAt,
        enable_time: Math.ceil(this.#penaltyEndsAt / 1000),
        message: `${this.#boss.name}の妖気に縛られた！\nしばらく動けない…`,
      },
      status: { ...statusOf(this.me, 'gvc'), art: this.arts.list(), is_art_already_use: false },
      lhs,
      rhs: {
        guild: { member_num: { total: this.#enemies.length }, member: Object.fromEntries(this.#enemies.map(member)) },
        art: this.#enemyArts.toJson(),
      },
      deck: this.hand.toJson(),
      party_sequence_change: { is_change: rowChange !== '', msg: rowChange, use_sp: 0 },
    };
  }
}

module.exports = { RaidBattle };
