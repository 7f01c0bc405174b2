'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { startPractice } = require('./support');

async function enter(t) {
  const server = await startPractice(t);
  const player = await server.logIn();
  await player.open('duel');
  await player.json('pvp/refresh_fact');
  return { server, player };
}

/** Plays to the end, taking `turn` every eight seconds; answers the last context and the time. */
async function fight(t, turn) {
  const { server, player } = await enter(t);
  for (let seconds = 1; ; seconds++) {
    server.clock.advance(1000);
    const { afterContext } = await player.json('pvp/refresh_fact?revision=1');
    if (afterContext.is_battle_finished) return { context: afterContext, seconds };
    if (seconds % 8 === 0) await turn(player, afterContext);
  }
}

const hpOf = ({ guild }) =>
  Object.values(guild.member).reduce((sum, member) => sum + member.gvg_user_data.hp, 0);

test('a player who uses the cards wins in a fight of some length', async (t) => {
  const { context, seconds } = await fight(t, async (player, { status, deck }) => {
    if (deck.card_list.length === 0) await player.json('pvp/charge_fact');
    if (status.player.gvg_sp < 40) await player.json('pvp/gvg_fortune_fact');
    const card = deck.card_list.find(({ skill }) => skill.sp <= status.player.gvg_sp);
    await player.json(card ? `pvp/skill_fact?id=${card.card_data_id}` : 'pvp/attack_fact');
  });
  assert.equal(hpOf(context.rhs), 0);
  assert.ok(seconds > 90, `${seconds} s`);
});

test('a player who stands by loses', async (t) => {
  assert.equal(hpOf((await fight(t, () => {})).context.lhs), 0);
});

test('the action of a command is told once, to whichever refresh comes first', async (t) => {
  const { player } = await enter(t);
  assert.deepEqual(await player.json('pvp/attack_fact'), { error: '' });
  const poll = await player.json('pvp/refresh_fact?revision=1');
  const refresh = await player.json('pvp/refresh_fact?revision=1&after_action=1');
  assert.deepEqual([poll.delta.length, refresh.delta.length], [1, 0]);
});

test('an attack between the last blow and the told end passes, and changes nothing', async (t) => {
  const server = await startPractice(t);
  const player = await server.logIn();
  await player.open('duel-short');
  let context = (await player.json('pvp/refresh_fact')).afterContext;
  while (hpOf(context.rhs) > 0) {
    server.clock.advance(8000);
    assert.deepEqual(await player.json('pvp/attack_fact'), { error: '' });
    context = (await player.json('pvp/refresh_fact?revision=1&after_action=1')).afterContext;
  }
  assert.equal(context.is_battle_finished, false);
  assert.deepEqual(await player.json('pvp/attack_fact'), { error: '' });
  assert.deepEqual((await player.json('pvp/refresh_fact?revision=1&after_action=1')).delta, []);
  server.clock.advance(8000);
  const { afterContext } = await player.json('pvp/refresh_fact?revision=1');
  assert.equal(afterContext.is_battle_finished, true);
});
