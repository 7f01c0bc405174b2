'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { startPractice } = require('./support');

async function startHunt(t, entry) {
  const server = await startPractice(t);
  const player = await server.logIn();
  await player.open(entry);
  return { clock: server.clock, player, refresh: () => player.json('solo/refresh_fact?revision=1') };
}

/** Attacks turn by turn until the player is down, and gives the context that says so. */
async function fightUntilFallen({ clock, player, refresh }) {
  let context;
  do {
    clock.advance(20000);
    await player.json('solo/attack_fact');
    context = (await refresh()).afterContext;
  } while (context.status.player.hp > 0);
  return context;
}

test('orders given while a turn plays become one turn, sent once when it has ended', async (t) => {
  const { clock, player, refresh } = await startHunt(t, 'solo');
  await player.json('solo/attack_fact');
  assert.equal((await refresh()).delta.length, 1);

  await player.json('solo/attack_fact');
  await player.json('solo/attack_fact');
  assert.equal((await refresh()).delta, undefined);
  clock.advance(5000);
  assert.deepEqual((await refresh()).delta.map((step) => step.action_type), ['1', '7', '1']);
  clock.advance(20000);
  assert.equal((await refresh()).delta, undefined);
});

test('the win is told once the killing blow has had its time; taps meanwhile pass', async (t) => {
  const { clock, player, refresh } = await startHunt(t, 'solo-short');
  let context;
  do {
    clock.advance(20000);
    assert.equal((await player.json('solo/attack_fact')).error, '');
    context = (await refresh()).afterContext;
  } while (context.rhs.guild.member[1].solo_user_data.hp > 0);
  assert.equal(context.is_win, false);
  const [card] = context.deck.card_list;
  for (const command of ['attack_fact', `skill_fact?id=${card.card_data_id}`, 'charge_fact']) {
    assert.equal((await player.json(`solo/${command}`)).error, '', command);
  }
  clock.advance(15000);
  const won = await refresh();
  assert.equal(won.afterContext.is_win, true);
  assert.equal(won.delta, undefined);
  assert.deepEqual(won.afterContext.deck, context.deck);
});

test('a deadly hunt is lost by falling once more after the one recovery', async (t) => {
  const { clock, player, refresh } = await startHunt(t, 'solo-deadly');
  const me = async () => (await refresh()).afterContext.status.player;
  const fightUntilFallen = async () => {
    for (let turn = 0; turn < 10 && (await me()).hp > 0; turn += 1) {
      assert.equal((await player.json('solo/attack_fact')).error, '');
      await refresh();
      clock.advance(20000);
    }
    assert.equal((await me()).hp, 0);
  };

  await fightUntilFallen();
  assert.equal((await refresh()).afterContext.is_lose, false);
  assert.equal((await player.json('solo/recovery_fact')).error, '');
  await refresh();
  assert.ok((await me()).hp > 0);
  clock.advance(20000);

  await fightUntilFallen();
  assert.equal((await refresh()).afterContext.is_lose, true);
  assert.notEqual((await player.json('solo/recovery_fact')).error, '');
  assert.match(await player.text('solo/?is_battle_retry=1'), /You fell before the demon/);
});

test('a timed hunt is lost when its clock runs out, and says so', async (t) => {
  const { clock, player, refresh } = await startHunt(t, 'solo-timed');
  const { general } = (await refresh()).afterContext;
  assert.equal(general.time_limit - general.time, 45000);
  clock.advance(44000);
  assert.equal((await refresh()).afterContext.is_lose, false);
  clock.advance(1000);
  assert.equal((await refresh()).afterContext.is_lose, true);
  assert.match(await player.text('solo/?is_battle_retry=1'), /Time ran out/);
});

test('the turn counters move on only once the turn has played', async (t) => {
  const { clock, player, refresh } = await startHunt(t, 'solo');
  const countsOf = ({ rhs }) =>
    Object.values(rhs.guild.member).map((member) => member.solo_user_data.remaining_turn);
  const before = countsOf((await refresh()).afterContext);
  await player.json('solo/attack_fact');
  const turn = await refresh();
  assert.ok(turn.delta.length > 0);
  assert.deepEqual(countsOf(turn.afterContext), before);
  await player.json('solo/charge_fact');
  assert.deepEqual(countsOf((await refresh()).afterContext), before);
  clock.advance(20000);
  assert.deepEqual(countsOf((await refresh()).afterContext), before.map((count) => count - 1));
});

test('after a fall, an attack passes until the fall has played; a recovery, until a poll tells the loss', async (t) => {
  const hunt = await startHunt(t, 'solo-deadly');
  const { clock, player, refresh } = hunt;
  const turnsUntilFallen = () => fightUntilFallen(hunt);
  const first = await turnsUntilFallen();
  assert.equal((await player.json('solo/attack_fact')).error, '');
  clock.advance(20000);
  assert.deepEqual((await refresh()).afterContext.status, first.status);
  assert.equal((await player.json('solo/attack_fact')).error, '先にHPを回復してください。');
  await player.json('solo/recovery_fact');
  await refresh();

  const fallen = await turnsUntilFallen();
  assert.equal(fallen.is_lose, false);
  assert.deepEqual(await player.json('solo/recovery_fact'), { error: '' });
  const meanwhile = await refresh();
  assert.equal(meanwhile.delta, undefined);
  assert.deepEqual([meanwhile.afterContext.status, meanwhile.afterContext.is_lose], [fallen.status, false]);
  clock.advance(20000);
  // The fall has played, but the game hears of the loss only from its next poll.
  assert.deepEqual(await player.json('solo/recovery_fact'), { error: '' });
  const afterTap = await player.json('solo/refresh_fact?revision=1&after_action=1');
  assert.equal(afterTap.afterContext.is_lose, true);
  assert.deepEqual(await player.json('solo/recovery_fact'), { error: '' });
  assert.equal((await refresh()).afterContext.is_lose, true);
  assert.equal((await player.json('solo/recovery_fact')).error, '今は回復できません。');
});

test('a recovery tap while the recovery still plays passes and changes nothing', async (t) => {
  const hunt = await startHunt(t, 'solo-deadly');
  const { clock, player, refresh } = hunt;
  await fightUntilFallen(hunt);
  clock.advance(20000);
  await player.json('solo/recovery_fact');
  const recovered = await refresh();
  assert.ok(recovered.afterContext.status.player.hp > 0);

  clock.advance(2000);
  assert.deepEqual(await player.json('solo/recovery_fact'), { error: '' });
  const meanwhile = await refresh();
  assert.equal(meanwhile.delta, undefined);
  assert.deepEqual(meanwhile.afterContext.status, recovered.afterContext.status);
  clock.advance(5000);
  assert.equal((await player.json('solo/recovery_fact')).error, '今は回復できません。');
});

test('after a fallen player retreats, a recovery tap passes and changes nothing until a poll tells the loss', async (t) => {
  const hunt = await startHunt(t, 'solo-deadly');
  const { clock, player } = hunt;
  const afterCommand = () => player.json('solo/refresh_fact?revision=1&after_action=1');
  await fightUntilFallen(hunt);
  clock.advance(20000);
  await player.json('solo/surrender_fact');
  assert.equal((await afterCommand()).afterContext.is_lose, true);

  assert.deepEqual(await player.json('solo/recovery_fact'), { error: '' });
  const meanwhile = await afterCommand();
  assert.equal(meanwhile.delta, undefined);
  assert.equal(meanwhile.afterContext.status.player.hp, 0);
  assert.equal((await player.json('solo/refresh_fact?revision=1')).afterContext.is_lose, true);
  assert.equal((await player.json('solo/recovery_fact')).error, '今は回復できません。');
  assert.match(await player.text('solo/?is_battle_retry=1'), /got away/);
});

test('a retreat once the hunt is decided passes, changes nothing, and the result agrees', async (t) => {
  // Each plays the hunt until its end is decided but not yet told, and gives the context then.
  const untilBossFalls = async ({ clock, player, refresh }) => {
    let context;
    do {
      clock.advance(20000);
      await player.json('solo/attack_fact');
      context = (await refresh()).afterContext;
    } while (context.rhs.guild.member[1].solo_user_data.hp > 0);
    return context;
  };
  const untilLastFall = async (hunt) => {
    await fightUntilFallen(hunt);
    hunt.clock.advance(20000);
    await hunt.player.json('solo/recovery_fact');
    await hunt.refresh();
    return fightUntilFallen(hunt);
  };
  const cases = [
    { entry: 'solo-short', decide: untilBossFalls, isWon: true, page: /The demon is slain!/ },
    { entry: 'solo-deadly', decide: untilLastFall, isWon: false, page: /You fell before the demon/ },
  ];
  for (const { entry, decide, isWon, page } of cases) {
    const hunt = await startHunt(t, entry);
    const { clock, player, refresh } = hunt;
    const decided = await decide(hunt);
    assert.deepEqual([decided.is_win, decided.is_lose], [false, false], entry);
    assert.deepEqual(await player.json('solo/surrender_fact'), { error: '' }, entry);
    const meanwhile = (await refresh()).afterContext;
    assert.deepEqual([meanwhile.is_win, meanwhile.is_lose], [false, false], entry);

    clock.advance(20000);
    const end = (await refresh()).afterContext;
    assert.deepEqual([end.is_win, end.is_lose], [isWon, !isWon], entry);
    assert.match(await player.text('solo/?is_battle_retry=1'), page, entry);
  }
});

test('the hunt sends every parameter that its protocol page lists', async (t) => {
  const page = fs.readFileSync(path.join(__dirname, '../../docs/protocol/solo.md'), 'utf8');
  const row = page.split('\n').find((line) => line.startsWith('| `get_main_view_json_params`'));
  const inResult = row.split('|')[2].replace('`result`:', '');
  const listed = [...inResult.matchAll(/`(\w+)`/g)].map(([, name]) => name);
  assert.ok(listed.length > 10);
  const { player } = await startHunt(t, 'solo');
  const { result } = await player.json('solo/get_main_view_json_params?battle_num=1&solo_data_id=1');
  const sent = [...Object.keys(result), ...Object.keys(result.sound_files)];
  assert.deepEqual(listed.filter((name) => !sent.includes(name)), []);
});
