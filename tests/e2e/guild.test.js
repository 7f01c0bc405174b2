'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { playtest } = require('./support');

const LONG = { timeout: 120000 };

/**
 * Taps through the victory banner, if there is one, and answers the result page's text. Meanwhile
 * the battle may show no refusal of the server.
 */
async function awaitResult(game, page) {
  const hasLeft = async () => {
    await game.assertNoRefusal();
    await game.tryTap('QuestWin');
    return (await game.scene()) === 'Webview';
  };
  await game.waitFor('the end of the battle', hasLeft, LONG);
  await game.waitForPage(page);
  return game.waitForJs('document.body.innerText');
}

async function enter(rig, entry, query = '') {
  const game = await rig.launchToHome();
  if (query) {
    await game.js(`location.href = '/mypage?${query}'`);
    await game.waitForPage(query);
  }
  await game.openEntry(entry);
  await game.waitForGone('OverallCover');
  return game;
}

test('auto-play wins a whole guild battle unaided', () =>
  playtest(async (rig) => {
    const game = await enter(rig, 'guild');
    await game.tapWhenReady('AutoPlayBtn');
    await rig.speed(6);
    assert.match(await awaitResult(game, 'gvg/'), /勝利/);
  }));

for (const mode of [1, 2]) {
  test(`commands reach the server through the relay in network mode ${mode}`, () =>
    playtest(async (rig) => {
      const game = await enter(rig, 'guild', `realtime=${mode}`);
      await rig.speed(2);
      const hasGainedPoints = async () => {
        await game.tryTap('FrontAttackBtn');
        return Number(await game.text('SpNumerator')) > 120;
      };
      await game.waitFor('an attack to earn skill points', hasGainedPoints);
    }));
}

test('the fortune run leads back into the battle, where a chat in Japanese arrives', () =>
  playtest(async (rig) => {
    const game = await enter(rig, 'guild');
    await game.tapWhenReady('OmikujiBtn');
    await game.tapWhenReady('ToSoloBtn');
    await game.waitForScene('Omikuji');
    await rig.speed(2);
    const isBack = async () => {
      await game.tryTap('btGo');
      return (await game.scene()) === 'GVG';
    };
    await game.waitFor('the last chest', isBack, LONG);

    await game.tapWhenReady('LogAndChatBtn');
    await game.tapWhenReady('ChatInput');
    await game.type('いざ参る');
    await game.tapWhenReady('ChatSendBtn');
    await game.waitForText('若武者：いざ参る');
  }));

test('a rule battle can be given up from its board', () =>
  playtest(async (rig) => {
    const game = await enter(rig, 'rule-short');
    await rig.speed(3);
    await game.tapWhenReady('AutoPlayBtn');
    await game.tapWhenReady('RetireBtn');
    await game.tapWhenReady('RetireYesBtn');
    assert.match(await awaitResult(game, 'pvn/result/'), /敗北/);
  }));
