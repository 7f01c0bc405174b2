'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { playtest } = require('./support');

test('a short duel is won with a card and attacks', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await rig.speed(4);
    await game.openEntry('duel-short');

    await game.tapWhenReady('LogBtn');
    await game.tapWhenReady('LogCloseBtn');
    await game.tapWhenReady('FrontSkillBtn');
    await game.tapWhenReady('Card2/CardListener');
    await game.tapWhenReady('SkillStart');
    await game.tapWhenReady('SkillListCloseBtn');
    const isOver = async () => (await game.scene()) === 'Webview';
    await game.attackUntil('the duel to end', isOver, { timeout: 90_000 });

    await game.waitForPage(/\/pvp\/$/);
    assert.match(await game.js('document.body.innerText'), /Well fought/);
  }));
