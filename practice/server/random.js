'use strict';

const { createHash } = require('node:crypto');

/** Repeatable random numbers: the same seed (a number or a text) gives the same sequence. */
class Random {
  #seed;
  #drawn = 0;

  constructor(seed) {
    this.#seed = seed;
  }

  /** A number from 0 up to, but not including, 1. */
  next() {
    const digest = createHash('sha256').update(`${this.#seed}#${this.#drawn++}`).digest();
    return digest.readUInt32BE() / 2 ** 32;
  }

  /** A whole number from `low` to `high`, both included. */
  int(low, high) {
    return low + Math.floor(this.next() * (high - low + 1));
  }

  chance(probability) {
    return this.next() < probability;
  }

  pick(items) {
    return items[this.int(0, items.length - 1)];
  }

  /** A shuffled copy. */
  shuffle(items) {
    const left = [...items];
    return items.map(() => left.splice(this.int(0, left.length - 1), 1)[0]);
  }

  /** A sequence of its own, for a battle that should not depend on what else is being played. */
  fork() {
    return new Random(`${this.#seed}/${this.#drawn++}`);
  }
}

module.exports = { Random };
