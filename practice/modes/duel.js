'use strict';
// The duel ("pvp"): three against three, until one side has nobody standing. A command only
// changes the state, and the next refresh tells of it. A poll that finds the field quiet lets one
// computer-run fighter act.

const { HOME_GUILD_ID, RIVAL_GUILD_ID } = require('../server/roster');
const { Annals } = require('../battle/annals');
const { Army, SP_MAX, statusOf } = require('../battle/army');
const { Arts, sideJson } = require('../battle/arts');
const { Hand, SKILLS } = require('../battle/cards');
const { ACTION, Combat, damageIn, comboChain } = require('../battle/combat');
const { Fortunes } = require('../battle/fortunes');

const SIDE_SIZE = 3;
const LENGTH_MS = 240000;
const HP = { own: 7000, rival: 11000, shortRival: 1200 };
const POWER = 1000;
const RIVAL_EDGE = 1.25;
const RIVAL_ART_AFTER_MS = 45000;
const SP_PER_ATTACK = 5;
/** In a duel without fortunes, each action of anybody gives the player this much. */
const SP_PER_TURN = 5;
const COMBO_CUTIN_EVERY = 3;
/** How long the game takes to play an action. */
const PLAYBACK_MS = { [ACTION.skill]: 5000, [ACTION.art]: 5000, other: 4000 };

class Duel {
  hand = new Hand();

  #clock;
  #random;
  #combat;
  #hasFortunes;
  #revision = 1;
  #turn = 0;
  #quietAt;
  #comboMakers = [];
  /** The player's actions that no refresh has told of yet. */
  #untold = [];

  constructor({ player, options }, { clock, random }) {
    this.#clock = clock;
    this.#random = random;
    this.#combat = new Combat(random, POWER);
    this.#hasFortunes = !options.recovery;
    this.own = new Army(HOME_GUILD_ID, { hp: HP.own, player, size: SIDE_SIZE });
    this.rival = new Army(RIVAL_GUILD_ID, { hp: options.short ? HP.shortRival : HP.rival, size: SIDE_SIZE });
    this.me = this.own.byUid(player.uid);
    this.arts = { lhs: new Arts(clock), rhs: new Arts(clock) };
    this.annals = new Annals(clock);
    this.fortunes = new Fortunes(random);
    this.beganAt = clock.now();
    this.#quietAt = this.beganAt + PLAYBACK_MS.other;
    this.annals.say(this.rival.fighters[0], '三対三、いざ尋常に勝負！');
  }

  /** Undefined while both sides can fight on. */
  get isWon() {
    if (this.rival.standing.length === 0) return true;
    if (this.own.standing.length === 0) return false;
    return this.#clock.now() < this.beganAt + LENGTH_MS ? undefined : this.own.points > this.rival.points;
  }

  /** The end waits until the last blow has been played. */
  get isOver() {
    return this.isWon !== undefined && this.#untold.length === 0 && this.#clock.now() >= this.#quietAt;
  }

  /**
   * `play` answers `{done}`, the action, or `{error}`. The game keeps its commands until the end
   * is told, after the last blow has played: one that comes later changes nothing, unrefused.
   */
  command(play) {
    if (this.isWon !== undefined) return { error: '' };
    if (this.me.hp === 0) return { error: '兵力が尽きています。\n仲間に託しましょう。' };
    const { done, error = '' } = play();
    if (done) this.#untold.push(done);
    return { error };
  }

  attack() {
    this.#giveSp(SP_PER_ATTACK);
    return { done: this.#attack(this.me) };
  }

  skill(cardId) {
    const { skill, error } = this.hand.play(cardId, this.me);
    return error ? { error } : { done: this.#skill(this.me, skill) };
  }

  /** Only a poll moves the others: the game plays no action that comes with its first context. */
  refresh(isPoll) {
    const isTheirTurn = isPoll && this.isWon === undefined && this.#clock.now() >= this.#quietAt;
    const done = this.#untold.shift() ?? (isTheirTurn ? this.#nextAction() : undefined);
    if (done) {
      this.annals.note(this.own.byUid(done.uid) ?? this.rival.byUid(done.uid), done.message);
      this.#revision += 1;
      this.#quietAt = this.#clock.now() + (PLAYBACK_MS[done.action_type] ?? PLAYBACK_MS.other);
      if (!this.#hasFortunes) this.#giveSp(SP_PER_TURN);
    }
    return { afterContext: this.#context(), delta: done ? [done] : [] };
  }

  #giveSp(points) {
    this.me.sp = Math.min(this.me.sp + points, SP_MAX);
  }

  /** The actor's army, the enemy's, and what the actor's damage is multiplied by. */
  #odds(actor) {
    const [army, enemy] = actor.side === 'lhs' ? [this.own, this.rival] : [this.rival, this.own];
    const arts = this.arts[army.side].factor('deals') * this.arts[enemy.side].factor('takes');
    return [army, enemy, arts * (army === this.rival ? RIVAL_EDGE : 1)];
  }

  /** The player is struck last, and so stays in the fight for as long as it lasts. */
  #targetsIn(army) {
    return this.#random.shuffle(army.standing).sort((a, b) => (a === this.me) - (b === this.me));
  }

  #attack(actor) {
    const [army, enemy, factor] = this.#odds(actor);
    return this.#score(army, actor, this.#combat.attack(actor, this.#targetsIn(enemy)[0], factor));
  }

  #skill(actor, skill) {
    const [army, enemy, factor] = this.#odds(actor);
    return this.#score(army, actor, this.#combat.skill(actor, skill, army.standing, this.#targetsIn(enemy), factor));
  }

  #score(army, actor, done) {
    army.points += damageIn(done);
    army.combo += 1;
    if (army === this.own) this.#comboMakers.push(actor);
    const isCutinDue = army === this.own && actor !== this.me && army.combo % COMBO_CUTIN_EVERY === 0;
    return isCutinDue ? { ...done, cutin_chain: comboChain(this.#comboMakers, army.combo) } : done;
  }

  #nextAction() {
    const art = this.arts.lhs.activate(this.own.standing) ?? this.arts.rhs.activate(this.rival.standing);
    if (art) return art;
    const allies = this.own.standing.filter((fighter) => fighter !== this.me);
    const isAllysTurn = this.#turn++ % 3 === 2 && allies.length > 0;
    const actor = this.#random.pick(isAllysTurn ? allies : this.rival.standing);
    const isArtDue = !isAllysTurn && this.#clock.now() > this.beganAt + RIVAL_ART_AFTER_MS;
    const rivalArt = isArtDue ? this.arts.rhs.start(1, actor).done : undefined;
    if (rivalArt) return rivalArt;
    return this.#random.chance(0.4) ? this.#skill(actor, this.#random.pick(SKILLS)) : this.#attack(actor);
  }

  #context() {
    return {
      general: { revision: this.#revision, time_limit: this.beganAt + LENGTH_MS, chat_message: this.annals.lastMessage },
      is_battle_finished: this.isOver,
      siege: { siege_mode: 1 },
      status: { ...statusOf(this.me), art: this.arts.lhs.list(), is_art_already_use: false },
      lhs: sideJson(this.own, this.arts.lhs),
      rhs: sideJson(this.rival, this.arts.rhs),
      deck: this.hand.toJson(),
    };
  }
}

module.exports = ({ clock, random, content }) => {
  const duels = new Map();

  function duelOf(request) {
    const { uid } = request.player;
    if (!duels.has(uid)) duels.set(uid, new Duel(request, { clock, random }));
    return duels.get(uid);
  }

  const handlers = {
    refresh_fact: (duel, { query }) => duel.refresh(query.has('revision') && !query.has('after_action')),
    get_main_view_json_params: () => ({
      result: {
        polling_interval_time: 1,
        update_btn_wait_time: 3,
        skill_popup_wait_time: 7,
        request_wait_time: 7,
        background_file: 'client_files/bg/shrine_dusk.png',
        sound_files: { gvg_bgm: content.soundPath('gvg_bgm_2min') },
      },
    }),
    attack_fact: (duel) => duel.command(() => duel.attack()),
    skill_fact: (duel, { query }) => duel.command(() => duel.skill(query.get('id'))),
    art_fact: (duel, { query }) => duel.command(() => duel.arts.lhs.start(query.get('art_id'), duel.me)),
    charge_fact: (duel) => duel.command(() => duel.hand.refill() ?? {}),
    chat_log: (duel) => duel.annals.chatLog(),
    chat_message_post: (duel, { form }) => duel.annals.say(duel.me, form.get('message')),
    battle_history: (duel) => duel.annals.history(),
    gvg_fortune_info: (duel) => duel.fortunes.info(duel.me),
    gvg_fortune_fact: (duel) => duel.fortunes.draw(duel.me),
  };

  function result({ player }) {
    const page = { title: '対戦', english: 'Duel', again: 'duel' };
    const duel = duels.get(player.uid);
    if (!duel?.isOver) return { ...page, outcome: 'done', message: ['勝負はまだついていません。', 'No duel has ended yet.'] };
    return {
      ...page,
      outcome: duel.isWon ? 'win' : 'lose',
      message: duel.isWon ? ['見事、一本！', 'Well fought!'] : ['腕を磨いて出直そう。', 'Sharpen your blade and return.'],
      rows: [duel.own, duel.rival].map(({ guild, points }) => [guild.name, guild.english, points]),
    };
  }

  return {
    menu: [{
      id: 'duel', order: 40, title: '対戦', english: 'A duel, three against three',
      mark: '対', colour: 'pine', scene: 'PVP',
      variants: [
        { id: 'duel-short', title: '短期', english: 'Short', options: { short: '1' } },
        { id: 'duel-recovery', title: '自動回復', english: 'SP recovers', options: { recovery: '1' } },
      ],
      onOpen({ player, options }) {
        duels.delete(player.uid);
        return { battle_status: options.recovery ? 6 : 3 };
      },
    }],
    routes: Object.fromEntries(
      Object.entries(handlers).map(([name, handle]) => [`pvp/${name}`, (request) => handle(duelOf(request), request)]),
    ),
    results: { pvp: result },
  };
};
