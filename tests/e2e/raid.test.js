'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { playtest } = require('./support');

test('a raid is fought through three stages, with rage and a penalty on the way', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await game.openEntry('raid');
    await rig.speed(2);
    await game.tapWhenReady('FrontDeckChangeBtn');
    await game.tapWhenReady('DeckCloseBtn');
    await rig.speed(6);
    await game.tapWhenReady('Target2');

    const unseen = new Set(['NextStage', 'bg_geikou', 'PenaltyPopup']);
    const fightUntilOver = async () => {
      await game.assertNoRefusal();
      const paths = (await game.tree()).map(({ path }) => path);
      for (const name of unseen) if (paths.some((path) => path.endsWith(name))) unseen.delete(name);
      for (const button of ['Target1', 'HpRefillBtn', 'FrontAttackBtn']) await game.tryTap(button);
      return (await game.scene()) === 'Webview';
    };
    await game.waitFor('the raid to end', fightUntilOver, { timeout: 150_000 });

    assert.deepEqual([...unseen], []);
    await game.waitForPage('gvc/ending/');
    assert.match(await game.js('document.body.innerText'), /no more/);
  }));
