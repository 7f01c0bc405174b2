'use strict';
// The guild arts: each takes a while to prepare, and then sways the battle for a while.

const { ACTION, action, named } = require('./combat');

const LEAD_MS = 10000;
const DURATION_MS = 30000;

/** `deals` multiplies the damage that the side does, and `takes` the damage done to it. */
const ARTS = [
  { id: 1, name: '風林火山', effect: '味方の与えるダメージが5割増える。', deals: 1.5 },
  { id: 2, name: '金城鉄壁', effect: '味方の受けるダメージが半分になる。', takes: 0.5 },
  { id: 3, name: '天の恵み', effect: '発動と同時に、立っている味方の兵力が全快する。', heals: true },
  { id: 4, name: '背水の陣', effect: '与えるダメージが倍になるが、受けるダメージも5割増える。', deals: 2, takes: 1.5 },
  { id: 5, name: '疾風迅雷', effect: '与えるダメージが3割増え、受けるダメージが2割減る。', deals: 1.3, takes: 0.8 },
];

const describe = (art) => ({
  art_id: String(art.id),
  art_img: String(art.id),
  art_name: art.name,
  art_effect: art.effect,
  art_range: '味方全体',
});

/** One side's arts: one at a time, and each once. */
class Arts {
  #clock;
  #used = new Set();
  #last = null;

  constructor(clock) {
    this.#clock = clock;
  }

  get #running() {
    return this.#last && this.#clock.now() < this.#last.limitAt ? this.#last : null;
  }

  /** `name` is "deals" or "takes". */
  factor(name) {
    return (this.#running?.isActive && this.#running.art[name]) || 1;
  }

  /** Answers `{done}`, the action of preparing it, or `{error}`. */
  start(id, initiator) {
    const art = ARTS.find((known) => known.id === Number(id));
    if (!art || this.#used.has(art)) return { error: 'その奥義は使えません。' };
    if (this.#running) return { error: '別の奥義が発動中です。' };
    const activateAt = this.#clock.now() + LEAD_MS;
    this.#used.add(art);
    this.#last = { art, initiator, activateAt, limitAt: activateAt + DURATION_MS };
    return { done: action(initiator, ACTION.prepareArt, `${initiator.name}が奥義「${art.name}」の準備を始めた！`) };
  }

  /** Once, when the art's time has come: the action of its taking effect on `friends`. */
  activate(friends) {
    const running = this.#running;
    if (!running || running.isActive || this.#clock.now() < running.activateAt) return undefined;
    running.isActive = true;
    const { art, initiator } = running;
    if (art.heals) for (const friend of friends) friend.hp = friend.hpMax;
    return action(initiator, ACTION.art, `奥義「${art.name}」発動！`, {
      art_name: art.name,
      [art.heals ? 'recovered_user_list' : 'buff_user_list']: named(friends),
    });
  }

  /** The context's "status"."art". */
  list() {
    return ARTS.map((art) => ({
      ...describe(art),
      lead_time: LEAD_MS,
      duration: DURATION_MS,
      is_guild_already_used: this.#used.has(art),
    }));
  }

  /** The side's "art". */
  toJson() {
    if (!this.#running) return {};
    const { art, initiator, activateAt, limitAt } = this.#running;
    return { ...describe(art), initiator_name: initiator.name, activate_time: activateAt, limit_time: limitAt };
  }
}

/** One side of a context. */
const sideJson = (army, arts, type = 'gvg') => ({
  guild: army.toJson(type),
  combo: { attack: { count: String(army.combo), active: army.combo > 0 } },
  art: arts.toJson(),
  eternal_art: { eternal_art: [6] },
  eternal_art_img: { 6: '/img/gvg/gvg_light/art_popup_Popup_image_6.jpg' },
});

module.exports = { Arts, sideJson };
