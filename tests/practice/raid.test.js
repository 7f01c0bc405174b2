'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { RaidBattle } = require('../../practice/modes/raid/battle');
const { Random } = require('../../practice/server/random');
const { startPractice } = require('./support');

const bossOf = ({ rhs }) => rhs.guild.member[1].gvc_enemy_data;

test('taps from a boss\'s fall to the next stage pass and hit nobody; then they count', async (t) => {
  const server = await startPractice(t);
  const player = await server.logIn();
  await player.open('raid-short');
  const refresh = () => player.json('gvc/refresh_fact?revision=1');
  let { afterContext: context } = await player.json('gvc/initialize_fact');
  while (bossOf(context).hp > 0) {
    server.clock.advance(8000);
    await player.json('gvc/attack_fact?enemy_id=1');
    context = (await refresh()).afterContext;
  }
  assert.equal(context.stage_cnt, '1');
  const [card] = context.deck.card_list;
  const skill = `skill_fact?card_data_id=${card.card_data_id}&enemy_id=1`;
  for (const command of ['attack_fact?enemy_id=1', skill]) {
    assert.deepEqual(await player.json(`gvc/${command}`), { error: '' }, command);
  }
  const after = await refresh();
  assert.deepEqual(after.delta, []);
  assert.deepEqual(after.afterContext.deck, context.deck);

  const next = (await player.json('gvc/initialize_fact')).afterContext;
  assert.equal(next.stage_cnt, '2');
  server.clock.advance(8000);
  assert.deepEqual(await player.json('gvc/attack_fact?enemy_id=1'), { error: '' });
  assert.ok(bossOf((await refresh()).afterContext).hp < bossOf(next).hp);
});

test('taps in the gathering, before the enemies appear, pass and change nothing', async (t) => {
  const server = await startPractice(t);
  const player = await server.logIn();
  await player.open('raid');
  const { commonData, afterContext: context } = await player.json('gvc/initialize_fact');
  const [card] = context.deck.card_list;
  const skill = `skill_fact?card_data_id=${card.card_data_id}&enemy_id=1`;
  for (const command of ['attack_fact?enemy_id=1', skill]) {
    assert.deepEqual(await player.json(`gvc/${command}`), { error: '' }, command);
  }
  const { delta, afterContext: after } = await player.json('gvc/refresh_fact?revision=1');
  assert.deepEqual(delta, []);
  assert.deepEqual([after.status, after.deck, bossOf(after)], [context.status, context.deck, bossOf(context)]);

  server.clock.advance(commonData.starttime - server.clock.now());
  assert.deepEqual(await player.json('gvc/attack_fact?enemy_id=1'), { error: '' });
  assert.ok(bossOf((await player.json('gvc/refresh_fact?revision=1')).afterContext).hp < bossOf(context).hp);
});

test('taps in a penalty that began in a card refill\'s refresh pass and strike nobody', async (t) => {
  const server = await startPractice(t);
  const player = await server.logIn();
  await player.open('raid-short');
  const refresh = (action = 'attack') => player.json(`gvc/refresh_fact?revision=1&after_action=${action}`);
  let { afterContext: context } = await player.json('gvc/initialize_fact');
  while (context.stage_cnt === '1' || !context.rhs.art.activate_time) {
    server.clock.advance(8000);
    if (bossOf(context).hp === 0) await player.json('gvc/initialize_fact');
    if (context.status.player.hp === 0) await player.json('gvc/recovery_fact');
    await player.json('gvc/attack_fact?enemy_id=1');
    context = (await refresh()).afterContext;
  }
  server.clock.advance(context.rhs.art.activate_time - server.clock.now());
  assert.equal(context.act_penalty.is_act_penalty, false);
  await player.json('gvc/charge_fact');
  context = (await refresh('card_refill')).afterContext;
  assert.equal(context.act_penalty.is_act_penalty, true);
  const [card] = context.deck.card_list;
  const skill = `skill_fact?card_data_id=${card.card_data_id}&enemy_id=1`;
  for (const command of ['attack_fact?enemy_id=1', skill]) {
    assert.deepEqual(await player.json(`gvc/${command}`), { error: '' }, command);
  }
  const { delta, afterContext: after } = await refresh();
  assert.deepEqual(delta, []);
  assert.deepEqual([after.status, after.deck, bossOf(after)], [context.status, context.deck, bossOf(context)]);
});

test('a recovery tap while the recovery still plays passes and changes nothing', () => {
  let now = 0;
  const battle = new RaidBattle(
    { id: 1, player: { uid: 101, name: '若武者' }, options: { short: '1' } },
    { clock: { now: () => now }, random: new Random(1) },
  );
  battle.me.hp = 0;
  assert.equal(battle.recover(), undefined);
  const told = battle.refresh();
  assert.equal(told.delta.length, 1);
  assert.ok(told.afterContext.status.player.hp > 0);
  now += 1000;
  assert.equal(battle.recover(), undefined);
  assert.deepEqual(battle.refresh().delta, []);
  now += 4000;
  assert.equal(battle.recover(), '兵力はまだ残っています。');
});
