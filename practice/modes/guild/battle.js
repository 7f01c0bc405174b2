'use strict';
// One player's guild battle. Nothing happens on a timer: a refresh that finds the field quiet lets
// one computer-run fighter act, so that the player sees every action.

const { HOME_GUILD_ID, RIVAL_GUILD_ID } = require('../../server/roster');
const { Annals } = require('../../battle/annals');
const { Army, FRONT, REAR, SP_MAX, tradePlaces, statusOf } = require('../../battle/army');
const { Arts, sideJson } = require('../../battle/arts');
const { Hand, SKILLS } = require('../../battle/cards');
const { ACTION, Combat, action, damageIn, comboChain } = require('../../battle/combat');
const { Fortunes } = require('../../battle/fortunes');

const MODE = { normal: 1, siege: 2, dead: 3 };
const LENGTH_MS = { full: 180000, short: 45000 };
const DECK_WINDOW_MS = 30000;
const SIEGE_MS = 25000;
const DEAD_MS = 15000;
const RIVAL_ART_AFTER_MS = 50000;
/** How long the game takes to play each kind of action. */
const PLAYBACK_MS = { [ACTION.skill]: 4500, [ACTION.art]: 5000, [ACTION.cannon]: 6500, other: 3400 };

const POWER = 1000;
const RIVAL_EDGE = 1.35;
const CASTLE_HP = 5000;
const CASTLE_POINTS = 8000;
const SP_PER_ATTACK = 10;
const COMBO_CUTIN_EVERY = 3;
/** The kinds of skill that want a foe to act on. */
const SKILLS_ON_FOES = new Set(['strike', 'daunt']);

class GuildBattle {
  hand = new Hand();
  /** Undefined until the battle is over. */
  isWon;
  /** What ended it: 'time', 'castle', 'front', 'retreat' or 'claim'. */
  endedBy;

  #clock;
  #random;
  #combat;
  #revision = 1;
  #quietAt;
  #turn = 0;
  #comboMakers = [];
  #siege = { mode: MODE.normal, hp: CASTLE_HP, startAt: 0, limitAt: 0 };
  #rowChange = '';

  constructor({ id, player, options, isRuleBattle }, { clock, random }) {
    this.#clock = clock;
    this.#random = random;
    this.#combat = new Combat(random, POWER);
    Object.assign(this, { id, isRuleBattle, networkMode: Number(options.realtime ?? 0) });
    this.own = new Army(HOME_GUILD_ID, { hp: 3600, player });
    this.rival = new Army(RIVAL_GUILD_ID, { hp: options.short ? 1200 : 2600 });
    this.me = this.own.byUid(player.uid);
    this.arts = { lhs: new Arts(clock), rhs: new Arts(clock) };
    this.annals = new Annals(clock);
    this.fortunes = new Fortunes(random);
    this.beganAt = clock.now();
    this.endsAt = this.beganAt + (options.short ? LENGTH_MS.short : LENGTH_MS.full);
    this.startsAt = this.beganAt + DECK_WINDOW_MS;
    this.#quietAt = this.beganAt + PLAYBACK_MS.other;
    this.annals.say(this.own.fighters[1], 'いざ、合戦！ 前衛を倒して城を落とそう。');
  }

  get isOver() {
    if (this.isWon === undefined && this.#clock.now() >= this.endsAt) {
      // The rules of a rule battle make time that runs out a loss, however the points stand.
      this.end(!this.isRuleBattle && this.own.points > this.rival.points, 'time');
    }
    return this.isWon !== undefined;
  }

  /** Ends the battle, unless it is over already. */
  end(isWon, cause) {
    if (this.isWon !== undefined) return;
    this.isWon = isWon;
    this.endedBy = cause;
  }

  /** The answer to a refresh. */
  refresh() {
    if (this.isOver || this.#clock.now() < this.#quietAt) return this.answer();
    return this.answer(this.#moveMode() ?? this.#nextAction());
  }

  // Each command answers `{done}`, the action to play, or `{error}`.

  attack() {
    if (this.#siege.mode === MODE.siege) return { done: this.#strikeCastle(this.me) };
    this.me.sp = Math.min(this.me.sp + SP_PER_ATTACK, SP_MAX);
    return this.#whyNotFight() ?? (this.#hasFoes ? { done: this.#attack(this.me) } : {});
  }

  skill(cardId) {
    const refusal = this.#whyNotFight();
    if (refusal) return refusal;
    const { skill, error } = this.hand.play(cardId, this.me);
    if (error) return { error };
    if (this.#hasFoes || !SKILLS_ON_FOES.has(skill.kind)) return { done: this.#skill(this.me, skill) };
    const message = `${this.me.name}の「${skill.name}」！\n討つべき敵はもういない。`;
    return { done: action(this.me, ACTION.skill, message, { attack_effect: '0', special_charactor_effect: 0 }) };
  }

  art(id) {
    return this.arts.lhs.start(id, this.me);
  }

  recover(type) {
    if (this.me.hp > 0) return { error: '兵力はまだ残っています。' };
    const done = this.#combat.recover(this.me, type);
    if (this.#siege.mode === MODE.dead) this.#endSiege(this.own);
    return { done };
  }

  cannon() {
    if (!this.#canFire) return { error: '大筒はまだ撃てません。' };
    this.#takeCastle();
    return { done: action(this.me, ACTION.cannon, `${this.me.name}が大筒を放った！`) };
  }

  changeRows(uid) {
    const other = this.own.byUid(uid);
    if (!other || other.row === this.me.row) return { error: 'その相手とは交代できません。' };
    tradePlaces(this.me, other);
    this.#rowChange = `${this.me.name}と${other.name}が交代しました。`;
    return {};
  }

  refill() {
    this.hand.refill();
    return {};
  }

  /** The context, with the action that has led to it. */
  answer(done) {
    if (done) {
      const actor = this.own.byUid(done.uid) ?? this.rival.byUid(done.uid);
      actor.isPresent = true;
      this.annals.note(actor, done.message);
      this.#revision += 1;
      this.#quietAt = this.#clock.now() + (PLAYBACK_MS[done.action_type] ?? PLAYBACK_MS.other);
    }
    return { afterContext: this.#context(), delta: done ? [done] : [] };
  }

  get #canFire() {
    return this.#siege.mode === MODE.siege && this.#siege.hp <= CASTLE_HP / 2;
  }

  #whyNotFight() {
    if (this.me.hp === 0) return { error: '兵力が尽きています。\n回復してください。' };
    return undefined;
  }

  /**
   * From the last foe's fall until the game has seen the siege begin, its commands, and auto-play's
   * cards, are still offered: they find nobody to strike, and are not refused. A card is played all
   * the same, so that it leaves the hand.
   */
  get #hasFoes() {
    return this.#siege.mode === MODE.normal && this.rival.standing.length > 0;
  }

  #armiesOf(fighter) {
    return fighter.side === 'lhs' ? [this.own, this.rival] : [this.rival, this.own];
  }

  #strength(actor) {
    const [army, enemy] = this.#armiesOf(actor);
    const edge = army === this.rival ? RIVAL_EDGE : 1;
    return edge * this.arts[army.side].factor('deals') * this.arts[enemy.side].factor('takes');
  }

  #attack(actor) {
    const target = this.#random.pick(this.#armiesOf(actor)[1].standing);
    return this.#score(actor, this.#combat.attack(actor, target, this.#strength(actor)));
  }

  #skill(actor, skill) {
    const [army, enemy] = this.#armiesOf(actor);
    const foes = this.#random.shuffle(enemy.standing);
    return this.#score(actor, this.#combat.skill(actor, skill, army.standing, foes, this.#strength(actor)));
  }

  #score(actor, done) {
    const [army] = this.#armiesOf(actor);
    army.points += damageIn(done);
    army.combo += 1;
    if (army === this.own) {
      this.#comboMakers.push(actor);
      if (army.combo % COMBO_CUTIN_EVERY === 0 && actor !== this.me) {
        done.cutin_chain = comboChain(this.#comboMakers, army.combo);
      }
    }
    return done;
  }

  #strikeCastle(actor) {
    const damage = Math.min(this.#combat.roll(actor, this.#strength(actor)), this.#siege.hp);
    this.#siege.hp -= damage;
    if (this.#siege.hp === 0) this.#takeCastle();
    return this.#score(actor, action(actor, ACTION.siegeAttack, `${actor.name}の城攻め！\n城に${damage}のダメージ！`, {
      attacked_user_list: { 0: { uid: '0', damage } },
    }));
  }

  #takeCastle() {
    this.#siege.hp = 0;
    this.own.points += CASTLE_POINTS;
    this.#endSiege(this.rival);
  }

  #endSiege(besieged) {
    this.#siege.mode = MODE.normal;
    besieged.revive();
  }

  /** Begins or ends a siege when that is due. It takes a refresh of its own, and gives false. */
  #moveMode() {
    const now = this.#clock.now();
    const begin = (mode, length) => (this.#siege = { mode, hp: CASTLE_HP, startAt: now, limitAt: now + length });
    if (this.isRuleBattle && this.#siege.hp === 0) this.end(true, 'castle');
    else if (this.#siege.mode !== MODE.normal) {
      if (now < this.#siege.limitAt) return undefined;
      if (this.#siege.mode === MODE.dead) this.rival.points += CASTLE_POINTS;
      this.#endSiege(this.#siege.mode === MODE.dead ? this.own : this.rival);
    } else if (this.rival.standing.length === 0) begin(MODE.siege, SIEGE_MS);
    else if (this.own.standing.length > 0) return undefined;
    else if (this.isRuleBattle) this.end(false, 'front');
    else begin(MODE.dead, DEAD_MS);
    this.#quietAt = now + PLAYBACK_MS.other;
    return false;
  }

  #nextAction() {
    if (this.#siege.mode === MODE.dead) return undefined;
    // With nobody but the player left on their feet, the own side lets its turn pass.
    const ableOf = (army) => army.fighters.filter((fighter) => fighter.hp > 0 && fighter !== this.me);
    if (this.#siege.mode === MODE.siege) {
      const striker = this.#random.pick(ableOf(this.own));
      return striker && this.#strikeCastle(striker);
    }

    const art = this.arts.lhs.activate(this.own.standing) ?? this.arts.rhs.activate(this.rival.standing);
    if (art) return art;
    const actor = this.#random.pick(ableOf(this.#turn++ % 2 === 0 ? this.rival : this.own));
    if (!actor) return undefined;
    const isRivalsArtDue = actor.side === 'rhs' && this.#clock.now() > this.beganAt + RIVAL_ART_AFTER_MS;
    const rivalArt = isRivalsArtDue ? this.arts.rhs.start(1, actor).done : undefined;
    if (rivalArt) return rivalArt;
    const usesSkill = this.#random.chance(actor.row === REAR ? 0.7 : 0.4);
    return usesSkill ? this.#skill(actor, this.#random.pick(SKILLS)) : this.#attack(actor);
  }

  #context() {
    const everyone = [...this.own.fighters, ...this.rival.fighters];
    const effectsOf = (morale) => (morale === 0 ? [] : [{ id: morale > 0 ? '4' : '6', level: Math.abs(morale), is_buff: Number(morale > 0) }]);
    const { mode, hp, startAt, limitAt } = this.#siege;
    const rowChange = this.#rowChange;
    this.#rowChange = '';
    return {
      general: { revision: this.#revision, time_limit: this.endsAt, chat_message: this.annals.lastMessage },
      gvg_data_id: String(this.id),
      battle_num: '10',
      gvg_realtime_mode: this.networkMode,
      gvg_fortune_num: String(this.fortunes.count),
      is_battle_finished: this.isOver,
      battle_result: this.isWon,
      battle_rule: this.isRuleBattle ? this.#rules() : undefined,
      notification: true,
      status: { ...statusOf(this.me), art: this.arts.lhs.list(), is_art_already_use: false },
      lhs: sideJson(this.own, this.arts.lhs),
      rhs: sideJson(this.rival, this.arts.rhs),
      deck: this.hand.toJson(),
      party_sequence_change: { is_change: rowChange !== '', msg: rowChange, use_sp: 0 },
      siege: {
        siege_mode: mode, hp, max_hp: CASTLE_HP, can_cannon: this.#canFire,
        is_finished: false, start_time: startAt, limit_time: limitAt,
      },
      seal_view_info: everyone.map(({ uid }) => ({
        uid,
        seals: [0, 1, 2].map((place) => `seal_img${10101 + ((uid + place) % 4)}`),
      })),
      abnormal_status_player_view_info: Object.fromEntries(everyone.map(({ uid, morale }) => [
        uid,
        { uid, LEFT: effectsOf(Math.max(morale, 0)), RIGHT: effectsOf(Math.min(morale, 0)) },
      ])),
      abnormal_status_team_view_info: this.own.row(FRONT).flatMap(({ morale }) => effectsOf(morale)),
    };
  }

  #rules() {
    return {
      limit_time: `${(this.endsAt - this.beganAt) / 1000}秒`,
      party_sequence: '前衛5人・後衛5人',
      rule_win_condition: ['敵の城を落とす', '武功で上回り、勝ち名乗りを上げる'],
      rule_lose_condition: ['味方の前衛が全滅する', '制限時間を過ぎる'],
    };
  }
}

module.exports = { GuildBattle };
