'use strict';

const { setTimeout: sleep } = require('node:timers/promises');

const POLL_MS = 40;
const DEFAULT_TIMEOUT_MS = 60_000;

/**
 * Polls `probe` until it gives something truthy, and returns that.
 * `explain` adds to the message of the time-out.
 */
async function waitUntil(what, probe, { timeout = DEFAULT_TIMEOUT_MS, explain = () => '' } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const result = await probe();
    if (result) {
      return result;
    }
    if (Date.now() > deadline) {
      throw new Error(`Waited ${timeout / 1000} s in vain for ${what}\n${await explain()}`);
    }
    await sleep(POLL_MS);
  }
}

/** Whether `text` holds the given text, or matches the given pattern. */
function matches(text, pattern) {
  return pattern instanceof RegExp ? pattern.test(text) : text.includes(pattern);
}

module.exports = { waitUntil, matches };
