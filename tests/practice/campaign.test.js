'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { startPractice } = require('./support');

const ids = (key, values) => values.map((value) => `&${key}[]=${value}`).join('');
const enemiesOf = ({ enemies }) =>
  ids(
    'usolo_battle_enemy_data_id',
    enemies.map((enemy) => enemy.usolo_battle_enemy_data_id),
  );
const ALLIES = ids('usolo_battle_user_data_id', [2, 3, 4, 5]);

/** A new player in a room, with the main `view` and the initialize fact, `start`. */
async function enter(server, entry = 'campaign') {
  const player = await server.logIn();
  await player.open(entry);
  const view = await player.json('usolo_api/main_view');
  const seat = await player.join('usolo_api', String(view.battle.usolo_battle_data_id));
  const send = (name, query = '') => seat.request(`usolo_api/${name}?${query}`);
  const hear = async (name) => (await seat.next(`response:${name}`)).payload;
  function ask(name, query, answer = name) {
    send(name, query);
    return hear(answer);
  }
  return { player, view, seat, send, hear, ask, start: await ask('initialize_fact') };
}

async function clearWave({ ask }) {
  for (;;) {
    const { attack } = await ask('friends_cpu_attack_fact', ALLIES, 'skill_attack_fact');
    if (attack.at(-1)?.is_finish_wave) return attack.at(-1);
  }
}

test('a party clears every wave, and is paid once for each enemy', async (t) => {
  const game = await enter(await startPractice(t));
  let { enemies } = game.start;
  let money = 0;
  for (let wave = 1; wave <= 4; wave++) {
    money += enemies.reduce((sum, enemy) => sum + enemy.drop_virtual_money, 0);
    const last = await clearWave(game);
    assert.equal(last.is_finish_stage, wave === 4);
    const waveId = `usolo_battle_wave_data_id=${last.wave.usolo_battle_wave_data_id}`;
    assert.equal((await game.ask('finalize_wave', waveId)).battle.virtual_money, money);
    game.send('finalize_wave', waveId);
    assert.equal((await game.seat.next('cause_error')).http_status_code, '422');
    if (wave < 4) ({ enemies } = await game.ask('initialize_wave_fact'));
  }
  assert.match(await game.player.text('usolo/result'), /data-outcome="win"/);
});

test('facts that are asked for together are broadcast in the order of their ids', async (t) => {
  const { send, hear, seat, start } = await enter(await startPractice(t));
  const order = [];
  seat.socket.onAny((name, text) => order.push(JSON.parse(JSON.parse(text).payload).attack));
  for (let round = 0; round < 2; round++) {
    send('enemy_attack_fact', enemiesOf(start));
    send('friends_cpu_attack_fact', ALLIES);
  }
  await hear('skill_attack_fact');
  await hear('skill_attack_fact');
  const factIds = order.flat().map(({ id }) => id);
  assert.deepEqual(
    factIds,
    [...factIds].sort((one, other) => one - other),
  );
});

test('a fallen player may continue once, and loses by giving up', async (t) => {
  const { ask, start, player } = await enter(await startPractice(t));
  const isFatal = ({ members }) => members.some(({ uuid, hp }) => uuid === player.uuid && !hp);
  async function fall() {
    while (!(await ask('enemy_attack_fact', enemiesOf(start))).attack.some(isFatal));
    return ask('continue_info');
  }
  assert.equal((await fall()).can_continue, true);
  assert.equal((await ask('continue_fact', '', 'respawn_user')).respawn_user[0].hp, 1000);
  assert.equal((await fall()).can_continue, false);
  assert.equal((await ask('resign_fact', '', 'resign_user'))[0].uuid, player.uuid);
  assert.match(await player.text('usolo/result'), /data-outcome="lose"/);
});

test('a second player takes a place, and goes on when the master leaves between waves', async (t) => {
  const server = await startPractice(t);
  const master = await enter(server);
  const guest = await enter(server);
  assert.equal(guest.view.battle.usolo_battle_data_id, master.view.battle.usolo_battle_data_id);
  assert.equal(guest.start.members.filter(({ uuid }) => uuid.includes('cpu')).length, 3);

  await clearWave(master);
  master.seat.socket.close();
  await guest.hear('finalize_wave');
  assert.equal((await guest.hear('initialize_wave_fact')).battle.current_wave_num, 2);
});

test('an ally with a full gauge begins a joint attack, and keeps its card', async (t) => {
  const { send, hear, ask } = await enter(await startPractice(t), 'campaign-short');
  send('friends_cpu_attack_fact', ALLIES);
  const [leader] = (await hear('varoth_attack_join')).members;
  const { attack } = await hear('skill_attack_fact');
  assert.ok(!attack.some(({ use_skill }) => use_skill.uuid === leader.uuid), 'it leads instead');

  const { members } = await ask('varoth_attack_cpu_join', ALLIES, 'varoth_attack_join');
  assert.equal(members.length, 4);
  assert.equal(members.find(({ uuid }) => uuid === leader.uuid).attack_card, leader.attack_card);
  assert.equal((await ask('varoth_attack_fire')).card_attacks.length, 4);
});

test('no ally begins a joint attack that a standing player could not join', async (t) => {
  const server = await startPractice(t);
  const { ask, seat, start, player } = await enter(server, 'campaign-short');
  const { uattack_cards: cards } = start.members.find(({ uuid }) => uuid === player.uuid);
  const card = `usolo_battle_uattack_card_data_id=${cards[0].usolo_battle_uattack_card_data_id}`;
  await ask('varoth_attack_join', card);
  await ask('varoth_attack_fire');
  // Once the player's attack has been shown, only the allies have full gauges.
  server.clock.advance(60_000);
  await ask('friends_cpu_attack_fact', ALLIES, 'skill_attack_fact');
  assert.ok(!seat.unread.includes('response:varoth_attack_join'));
});

test('no ally begins a joint attack while a new wave opens, when no player could join', async (t) => {
  const server = await startPractice(t);
  const game = await enter(server, 'campaign-short');
  const { wave } = await clearWave(game);
  await game.hear('varoth_attack_join');
  await game.ask('finalize_wave', `usolo_battle_wave_data_id=${wave.usolo_battle_wave_data_id}`);
  await game.ask('initialize_wave_fact');

  await game.ask('friends_cpu_attack_fact', ALLIES, 'skill_attack_fact');
  assert.ok(!game.seat.unread.includes('response:varoth_attack_join'), 'the banner still shows');
  server.clock.advance(8_000);
  await game.ask('friends_cpu_attack_fact', ALLIES, 'varoth_attack_join');
});
