'use strict';
// The solo boss battle, fought in turns. A command gives the player's order; the first refresh
// that finds the field quiet carries it out and sends the whole turn: the player, an assist, and
// each monster whose count has run down.

const { HOME_GUILD_ID } = require('../server/roster');
const { Annals } = require('../battle/annals');
const { Army, FRONT, SP_MAX, statusOf } = require('../battle/army');
const { Hand } = require('../battle/cards');
const { Combat, action, comboChain } = require('../battle/combat');
const { Fortunes } = require('../battle/fortunes');

const LENGTH_MS = 300000;
/** The timed variant's clock runs out long before the boss falls. */
const TIMED_LENGTH_MS = 45000;
const POWER = 1000;
const PLAYER_HP = 5000;
const SP_PER_ATTACK = 5;
const RECOVERIES = 1;
const RAGE_FACTOR = 1.5;
const SHORT_HP_SHARE = 0.06;
/** In the deadly variant the boss strikes every turn, and each blow all but fells the player. */
const DEADLY_FORCE = 4.5;
/** The turns after which an assist arrives. */
const ASSIST_TURNS = [2, 5];
const ARRIVAL = '7';
const PICTURES = 'client_files/solo/hunt';
/** How long the game takes to play a step, the player's cut-in, and a combo's. */
const STEP_MS = 5000;
const CUTIN_MS = 3000;
const CHAIN_MS = 1400;
/** The game drops the first step of a refill's refresh, so none is sent for this long. */
const REFILL_MS = 1000;

/** The boss first. `every` is the turns from one of its blows to the next. */
const MONSTERS = [
  { name: '酒呑童子', picture: 'oni', hp: 22000, every: 3, force: 1.7 },
  { name: '小鬼', picture: 'imp', hp: 2400, every: 2, force: 0.7 },
  { name: '化け提灯', picture: 'lantern', hp: 2400, every: 4, force: 0.9 },
];

/** What the result page says of each way of losing. */
const LOSSES = {
  retreat: ['鬼を取り逃がした。', 'The demon got away.'],
  fall: ['力尽きて倒れた。', 'You fell before the demon.'],
  time: ['時間切れで鬼を取り逃がした。', 'Time ran out, and the demon got away.'],
};

const cutOf = (size) => ({ rect: { x: 0, y: 0 }, pivot: { x: 0.5, y: 0.06 }, width: size, height: size });
const CUTS = [{ boss: cutOf(512), boss_red: cutOf(512), enemy: cutOf(256), enemy_red: cutOf(256) }];

/** `count` is the turn counter that the game is to show. */
const monsterJson = (monster, count) => ({
  user_data: {
    uid: monster.uid,
    name: monster.name,
    client_enemy_img: `${PICTURES}/${monster.picture}.png`,
    client_enemy_red_img: `${PICTURES}/${monster.picture}_red.png`,
  },
  solo_user_data: {
    hp: monster.hp,
    hp_max: monster.hpMax,
    member_rank: monster.uid,
    party_sequence: FRONT,
    remaining_turn: count,
  },
});

class Hunt {
  hand = new Hand();
  turn = 0;
  #clock;
  #combat;
  #random;
  #endsAt;
  #reserves;
  #orders = [];
  #quietAt = 0;
  #revision = 1;
  /** The turn counters move on once a turn has played, so that a blow comes before its reset. */
  #shownCounts = [];
  #recoveries = RECOVERIES;
  /** The game offers its recovery until it has played the one that the player asked for. */
  #recoveryPlaysUntil = 0;
  #hasRetreated = false;
  #hasFallen = false;
  /** The game reads the end from its regular poll, not from the refresh after a command. */
  #isLossRead = false;

  constructor({ player, options }, { clock, random }) {
    this.#clock = clock;
    this.#random = random;
    this.#combat = new Combat(random, POWER);
    this.#endsAt = clock.now() + (options.timed ? TIMED_LENGTH_MS : LENGTH_MS);
    this.party = new Army(HOME_GUILD_ID, { hp: PLAYER_HP, player, size: 1 + ASSIST_TURNS.length });
    this.#reserves = this.party.fighters.splice(1);
    [this.me] = this.party.fighters;
    this.monsters = MONSTERS.map((kind, index) => {
      const hp = Math.round(kind.hp * (options.short ? SHORT_HP_SHARE : 1));
      const uid = index + 1;
      const deadly = options.deadly && index === 0 ? { every: 1, force: DEADLY_FORCE } : {};
      const monster = { ...kind, ...deadly, uid, side: 'rhs', job: 1, img: `/${PICTURES}/${kind.picture}.png`, hp, hpMax: hp, morale: 0 };
      return { ...monster, count: monster.every };
    });
    [this.boss] = this.monsters;
    this.annals = new Annals(clock);
    this.fortunes = new Fortunes(random);
  }

  /** Undefined while the fight goes on. */
  get isWon() {
    if (this.boss.hp === 0) return true;
    return this.lossCause === undefined ? undefined : false;
  }

  /** 'retreat', 'fall' or 'time' once the hunt is lost. */
  get lossCause() {
    if (this.#hasRetreated) return 'retreat';
    if (this.#hasFallen) return 'fall';
    if (this.#clock.now() >= this.#endsAt) return 'time';
    return undefined;
  }

  get #isEnraged() {
    return this.boss.hp > 0 && this.boss.hp < this.boss.hpMax / 2;
  }

  get #isQuiet() {
    return this.#clock.now() >= this.#quietAt;
  }

  /** The small ones shield the boss. */
  get #foes() {
    return this.monsters.filter((monster) => monster.hp > 0).reverse();
  }

  /**
   * `give` may answer an error. The game keeps its commands until the end is told, after the last
   * blow has played, so one that comes later changes nothing and is not refused. A fall, too, takes
   * the commands away only once the blow that fells the player has played.
   */
  command(give) {
    if (this.isWon !== undefined) return { error: '' };
    if (this.me.hp === 0) return { error: this.#isQuiet ? '先にHPを回復してください。' : '' };
    return { error: give() ?? '' };
  }

  /** Taps during a turn give one order, not many. */
  attack() {
    if (this.#orders.length === 0) this.#orders.push({});
  }

  skill(cardId) {
    const { skill, error } = this.hand.play(cardId, this.me);
    if (skill) this.#orders = [...this.#orders.filter((order) => order.skill), { skill }];
    return error;
  }

  refill() {
    this.hand.refill();
    if (this.#isQuiet) this.#holdCounts();
    this.#quietAt = Math.max(this.#quietAt, this.#clock.now() + REFILL_MS);
  }

  /**
   * From the last fall or a fallen player's retreat until the loss is told the game still offers
   * its recovery, which then does nothing; so it does while the recovery plays.
   */
  recover() {
    if (this.isWon !== undefined && !this.#isLossRead) return { error: '' };
    if (this.me.hp > 0 && this.#clock.now() < this.#recoveryPlaysUntil) return { error: '' };
    if (this.me.hp > 0 || this.isWon !== undefined) return { error: '今は回復できません。' };
    this.#orders = [{ isRecovery: true }];
    return { error: '' };
  }

  /** Once the hunt is decided, while its last blow still plays, a retreat passes and changes nothing. */
  surrender() {
    if (this.isWon === undefined) this.#hasRetreated = true;
    return { error: '' };
  }

  /** The game plays no step that comes with its first context. */
  refresh(isFirst, isPoll) {
    const isDue = !isFirst && this.#isQuiet && this.isWon === undefined && this.#orders.length > 0;
    const delta = isDue ? this.#play(this.#orders.shift()) : undefined;
    const afterContext = this.#context();
    if (isPoll && afterContext.is_lose) this.#isLossRead = true;
    return { afterContext, delta };
  }

  #play({ skill, isRecovery }) {
    this.#holdCounts();
    const steps = isRecovery ? [this.#recoverPlayer()] : this.#playTurn(skill);
    const told = steps.filter((step) => step.action_type !== ARRIVAL && !isRecovery);
    const playback = told.reduce((sum, step) => sum + STEP_MS + (step.cutin_chain ? CHAIN_MS : 0), 0);
    this.#quietAt = this.#clock.now() + playback + (skill ? CUTIN_MS : 0);
    this.#revision += 1;
    return steps;
  }

  /** Keeps the turn counters that the game shows until the field is quiet again. */
  #holdCounts() {
    this.#shownCounts = this.monsters.map((monster) => monster.count);
  }

  #recoverPlayer() {
    this.#recoveries -= 1;
    this.#recoveryPlaysUntil = this.#clock.now() + STEP_MS;
    return this.#step(this.me, this.#combat.recover(this.me));
  }

  #playTurn(skill) {
    this.turn += 1;
    if (!skill) this.me.sp = Math.min(this.me.sp + SP_PER_ATTACK, SP_MAX);
    const steps = [this.#strike(this.me, skill)];
    if (this.boss.hp > 0) steps.push(...this.#assistsTurn());
    if (this.boss.hp > 0) return [...steps, ...this.#monstersTurn()];
    for (const monster of this.monsters) monster.hp = 0;
    return steps;
  }

  #strike(actor, skill) {
    this.party.combo += 1;
    const done = skill
      ? this.#combat.skill(actor, skill, this.party.standing, this.#foes)
      : this.#combat.attack(actor, this.#foes[0]);
    return this.#step(actor, done);
  }

  #assistsTurn() {
    if (ASSIST_TURNS.includes(this.turn)) {
      const newcomer = this.#reserves.shift();
      this.party.fighters.push(newcomer);
      return [this.#step(newcomer, action(newcomer, ARRIVAL, `${newcomer.name}が助太刀に来た！`))];
    }
    const assists = this.party.standing.filter((fighter) => fighter !== this.me);
    if (assists.length === 0) return [];
    const actor = this.#random.pick(assists);
    return [{ ...this.#strike(actor), cutin_chain: comboChain([this.me, actor], this.party.combo) }];
  }

  #monstersTurn() {
    const steps = [];
    for (const monster of this.#foes) {
      monster.count -= 1;
      if (monster.count > 0) continue;
      const isRaging = monster === this.boss && this.#isEnraged;
      monster.count = monster.every - Number(isRaging);
      if (this.me.hp === 0) continue;
      const target = monster === this.boss ? this.me : this.#random.pick(this.party.standing);
      steps.push(this.#step(monster, this.#combat.attack(monster, target, monster.force * (isRaging ? RAGE_FACTOR : 1))));
    }
    if (this.me.hp === 0) this.#orders = [];
    this.#hasFallen = this.me.hp === 0 && this.#recoveries === 0;
    return steps;
  }

  /** Logs an action, and gives it in this battle's form. */
  #step(actor, done) {
    this.annals.note(actor, done.message);
    return {
      ...done,
      guild_data_id: actor.side === 'lhs' ? '1' : '2',
      attacked_user_list: Object.values(done.attacked_user_list),
      recovered_user_list: Object.values(done.recovered_user_list),
    };
  }

  #context() {
    const counts = this.#isQuiet ? this.monsters.map((monster) => monster.count) : this.#shownCounts;
    const monsters = this.monsters.map((monster, index) => [monster.uid, monsterJson(monster, counts[index])]);
    return {
      general: {
        revision: this.#revision,
        stage_name: '大江山の鬼',
        time: this.#clock.now(),
        time_limit: this.#endsAt,
        add_exp_rate: 1.5,
      },
      // The end waits until the last blow has been played.
      is_win: this.#isQuiet && this.isWon === true,
      is_lose: this.#hasRetreated || (this.#isQuiet && this.isWon === false),
      is_incensed: this.#isEnraged,
      status: statusOf(this.me, 'solo'),
      lhs: { guild: this.party.toJson('solo'), combo: { attack: { count: this.party.combo, active: this.party.standing.length > 1 } } },
      rhs: { guild: { member: Object.fromEntries(monsters) } },
      deck: this.hand.toJson(),
    };
  }
}

module.exports = ({ clock, random, content }) => {
  const hunts = new Map();

  function huntOf(request) {
    const { uid } = request.player;
    if (!hunts.has(uid)) hunts.set(uid, new Hunt(request, { clock, random }));
    return hunts.get(uid);
  }

  const handlers = {
    get_main_view_json_params: () => ({
      result: {
        solo_data_id: '1',
        battle_num: '1',
        boss_size: '2',
        boss_attribute: '1',
        polling_interval_time: 1,
        update_btn_wait_time: 3,
        skill_popup_wait_time: 8,
        // Long enough for the boss's fall to be seen before 結果へ covers it.
        result_btn_delay_time: 1,
        background_file: 'client_files/bg/shrine_night.png',
        // Every figure's bar stands under its feet, clear of helmets and banners.
        adjust_hp_bar_job_mst_id: [],
        sound_files: Object.fromEntries(['solo_bgm', 'solo_bgm_win', 'solo_bgm_lose'].map((cue) => [cue, content.soundPath(cue)])),
      },
    }),
    refresh_fact: (hunt, { query }) =>
      hunt.refresh(!query.has('revision'), !query.has('after_action')),
    attack_fact: (hunt) => hunt.command(() => hunt.attack()),
    skill_fact: (hunt, { query }) => hunt.command(() => hunt.skill(query.get('id'))),
    charge_fact: (hunt) => hunt.command(() => hunt.refill()),
    recovery_fact: (hunt) => hunt.recover(),
    surrender_fact: (hunt) => hunt.surrender(),
    battle_history: (hunt) => hunt.annals.history(),
    solo_fortune_info: ({ fortunes, me }) => ({ solo_fortune_num: fortunes.count, solo_sp: String(me.sp), solo_sp_max: SP_MAX }),
    solo_fortune_fact: (hunt) => hunt.fortunes.draw(hunt.me),
  };

  function result({ player }) {
    const page = { title: '討伐', english: 'Boss hunt', again: 'solo' };
    const hunt = hunts.get(player.uid);
    if (hunt?.isWon === undefined) return { ...page, outcome: 'done', message: ['鬼はまだ山にいます。', 'The demon is still at large.'] };
    return {
      ...page,
      outcome: hunt.isWon ? 'win' : 'lose',
      message: hunt.isWon ? ['鬼を討ち取った！', 'The demon is slain!'] : LOSSES[hunt.lossCause],
      rows: [['手数', 'Turns', hunt.turn], ['鬼に与えた傷', 'Damage to the boss', hunt.boss.hpMax - hunt.boss.hp]],
    };
  }

  return {
    menu: [{
      id: 'solo', order: 50, title: '討伐', english: 'Hunt a demon, turn by turn',
      mark: '鬼', colour: 'vermilion', scene: 'Solo',
      variants: [
        { id: 'solo-short', title: '短期', english: 'Short', options: { short: '1' } },
        { id: 'solo-deadly', title: '死闘', english: 'Deadly', options: { deadly: '1' } },
        { id: 'solo-timed', title: '時限', english: 'Timed', options: { timed: '1' } },
      ],
      onOpen({ player, options }) {
        hunts.delete(player.uid);
        return { door_status: options.short ? 0 : 1 };
      },
    }],
    routes: Object.fromEntries(
      Object.entries(handlers).map(([name, handle]) => [`solo/${name}`, (request) => handle(huntOf(request), request)]),
    ),
    publicRoutes: { 'js/util/enemy_rect.json': () => CUTS },
    results: { solo: result },
  };
};
