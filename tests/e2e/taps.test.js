'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { playtest } = require('./support');

const ROUNDS = 80;
const ENTRY = 'MenuOdds';

// The slot's menu slides in from the screen's right edge. Tapped the moment it can be reached, an
// entry shows only a sliver at the edge and is still moving: the tap must wait until it stands
// still, or it may go to a pixel outside the window, or be let go beside the entry.
test('a tap on a menu entry that is still sliding in lands on it', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await game.openEntry('slot');
    await rig.speed(4);
    for (let round = 1; round <= ROUNDS; ++round) {
      await game.tapWhenReady('MenuOpener');
      const deadline = Date.now() + 10_000;
      while (!(await game.tryTap(ENTRY))) {
        assert.ok(Date.now() < deadline, `round ${round}: ${ENTRY} never came within reach`);
      }
      await game.waitForObject('OddsRow/MedalNum', { timeout: 5_000 }).catch(() => {
        assert.fail(`round ${round}: the tap on ${ENTRY} was done, yet the odds did not open`);
      });
      await game.tapWhenReady('OddsClose');
      await game.waitForGone('OddsPanel');
    }
  }));
