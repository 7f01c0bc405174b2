'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { strips } = require('../../assets/bundles/slot/Slot/reels.json');
const { startPractice } = require('./support');

test('the slot pays what its reels and its odds show, and keeps the books', async (t) => {
  const player = await (await startPractice(t)).logIn();
  const { odds, status } = await player.json('slot_api/initialize_fact');
  let medals = status.prize.medal_num;
  for (let spin = 0; spin < 300; spin++) {
    const answer = await player.json('slot_api/play_fact?bet_rate=2');
    assert.equal(Boolean(answer.error), medals < 20);
    if (answer.error) break;
    const line = answer.slot.map((stop, reel) => `${strips[reel][stop[`reel${reel + 1}`]]}.png`);
    const due = odds.find(({ symbols }) => symbols.join() === line.join())?.prize.medal_num ?? 0;
    assert.equal(answer.prize?.[0].num ?? 0, due * 2);
    medals += due * 2 - 20;
  }
  assert.equal((await player.json('slot_api/play_fact?bet_rate=-1')).error, true);
  assert.equal((await player.json('slot_api/initialize_fact')).status.prize.medal_num, medals);
});

test('the help breaks its lines between phrases, each short enough for the page', async (t) => {
  const player = await (await startPractice(t)).logIn();
  const { help } = await player.json('slot_api/initialize_fact');
  const pageWidth = 18;
  assert.ok(help.length > 0);
  for (const { title, body } of help) {
    for (const line of body.split('\n')) assert.ok(line.length <= pageWidth, `${title}: ${line}`);
  }
});
