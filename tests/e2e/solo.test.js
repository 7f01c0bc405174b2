'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { playtest } = require('./support');

async function resultText(game) {
  await game.waitForPage(/\/solo\/\?is_battle_retry=1$/);
  return game.js('document.body.innerText');
}

test('a short hunt is won with a card and attacks', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await rig.speed(4);
    await game.openEntry('solo-short');

    await game.tapWhenReady('FrontSkillBtn');
    await game.tapWhenReady('Card1/CardListener');
    await game.tapWhenReady('SkillStart');
    await game.tapWhenReady('SkillListCloseBtn');
    const isOver = async () => (await game.scene()) === 'Webview';
    await game.attackUntil('the hunt to end', isOver, { timeout: 90_000 });
    assert.match(await resultText(game), /slain/);
  }));

test('a hunt is lost by retreating, after a fortune and a look at the log', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await rig.speed(4);
    await game.openEntry('solo');

    const taps = ['SpRecoverOpenBtn', 'SpRecoverBtn', 'BattleLogBtn', 'LogCloseBtn', 'RetreatBtn', 'RetreatConfirmBtn'];
    for (const button of taps) await game.tapWhenReady(button);
    assert.match(await resultText(game), /got away/);
  }));

test('a deadly hunt is lost by falling again after the recovery', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await rig.speed(4);
    await game.openEntry('solo-deadly');

    const shows = (name) => () => game.find(name);
    await game.attackUntil('the player to fall', shows('HpRefillBtn'), { timeout: 90_000 });
    await game.tapWhenReady('HpRefillBtn');
    await game.waitForObject('FrontAttackBtn');

    await game.attackUntil('the hunt to be lost', shows('solo_lose_anim'), { timeout: 90_000 });
    assert.match(await resultText(game), /You fell before the demon/);
  }));

test('a timed hunt is lost when its clock runs out', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await rig.speed(4);
    await game.openEntry('solo-timed');

    await game.waitForText(/^0:[0-3]\d$/);
    await game.waitForObject('solo_lose_anim', { timeout: 60_000 });
    await game.waitForTextOf('BattleTimer', '0:00');
    assert.match(await resultText(game), /Time ran out/);
  }));
