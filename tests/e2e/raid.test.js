'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { playtest } = require('./support');

test('a raid is fought through three stages, with rage, a penalty and strikes back on the way', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await game.openEntry('raid');
    await rig.speed(2);
    await game.tapWhenReady('FrontDeckChangeBtn');
    await game.tapWhenReady('DeckCloseBtn');
    await rig.speed(6);
    await game.tapWhenReady('Target2');

    const unseen = new Set(['NextStage', 'bg_geikou', 'PenaltyPopup']);
    // The enemies hit the guild only when they strike back, and each blow shows its figure.
    let strikesBack = 0;
    let wasHit = false;
    const fightUntilOver = async () => {
      await game.assertNoRefusal();
      const paths = (await game.tree()).map(({ path }) => path);
      for (const name of unseen) if (paths.some((path) => path.endsWith(name))) unseen.delete(name);
      const isHit = paths.some((path) => /l_side_damage_\d\/damage_score$/.test(path));
      if (isHit && !wasHit) strikesBack += 1;
      wasHit = isHit;
      for (const button of ['Target1', 'HpRefillBtn', 'FrontAttackBtn']) await game.tryTap(button);
      return (await game.scene()) === 'Webview';
    };
    await game.waitFor('the raid to end', fightUntilOver, { timeout: 150_000 });

    assert.deepEqual([...unseen], []);
    assert.ok(strikesBack >= 5, `the enemies struck back ${strikesBack} times`);
    await game.waitForPage('gvc/ending/');
    assert.match(await game.js('document.body.innerText'), /no more/);
  }));
