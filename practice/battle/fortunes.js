'use strict';
// The fortunes that a player draws for skill points, and the run that collects more.

const { SP_MAX } = require('./army');

const MOST = 6;
const GRADES = [['末吉', 50], ['小吉', 70], ['中吉', 90], ['吉', 120], ['大吉', SP_MAX]];

class Fortunes {
  count = 3;
  #random;

  constructor(random) {
    this.#random = random;
  }

  info(fighter) {
    return {
      gvg_fortune_num: String(this.count),
      gvg_fortune_num_max: MOST,
      gvg_sp: String(fighter.sp),
      gvg_sp_max: SP_MAX,
    };
  }

  draw(fighter) {
    if (this.count === 0) return { error: 'おみくじがありません。' };
    const [grade, points] = this.#random.pick(GRADES);
    this.count -= 1;
    fighter.sp = Math.min(fighter.sp + points, SP_MAX);
    return { message: grade, gvg_sp: String(fighter.sp), fortune_num: this.count };
  }

  course(endsAt) {
    return {
      gvg_fortune_num: this.count,
      time_limit: endsAt,
      // Long enough at full speed for the gold coin, which comes 1 to 4 seconds in, to be caught.
      distance: Array(MOST).fill(600),
      tap_interval: 0.05,
      tap_add_speed_rate: 16,
      decrease_speed_by_second: 1,
      decrease_speed_by_get_fortune: 50,
      gold_coin_speed: 0.6,
      ...this.#coin(),
    };
  }

  reachChest() {
    this.count = Math.min(this.count + 1, MOST);
    return this.#coin();
  }

  #coin() {
    const isBig = this.#random.chance(0.3);
    return {
      is_appear_gold_coin: true,
      appear_gold_coin_type: isBig ? 2 : 1,
      appear_gold_coin_value: isBig ? 10000 : 1000,
    };
  }
}

module.exports = { Fortunes };
