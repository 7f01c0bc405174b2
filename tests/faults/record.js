'use strict';
// Records what the practice server answers in a short play-through of each mode, for the hostile
// answers test to replay:  node tests/faults/record.js [MODE...]

const fs = require('node:fs');
const path = require('node:path');
const { randomUUID } = require('node:crypto');
const { sendLogin, startPractice } = require('../practice/support');

const FIXTURES = path.join(__dirname, 'fixtures');
/** Later answers to one path add little once a handful are kept. */
const KEPT_PER_PATH = 4;

/** Each tick moves the server's clock by a second. */
const modes = {
  async home({ server, note }) {
    const form = (fields) => ({ method: 'POST', body: new URLSearchParams(fields) });
    await note('login/get_domain', server.fetch('login/get_domain'));
    const { ticket } = await note('init', server.fetch('init', form({ app_id: '18' })));
    await note('uuid', server.fetch('uuid', form({ app_id: '18', ticket })));
    await note('login/register', sendLogin(server.config, randomUUID()));
  },

  async guild({ tick, ask }) {
    await ask('js/util/sol_rect.json');
    let context = (await ask('gvg/initialize_fact_v2')).afterContext;
    await ask('gvg/get_main_view_json_params');
    await ask('gvg/deck_list_fact');
    await ask('gvg/gvg_fortune_info');
    for (let second = 0; second < 24; second++) {
      await tick();
      if (second % 2 === 0) context = (await ask('gvg/refresh_fact_v2')).afterContext ?? context;
      if (second % 4 === 1) await ask('gvg/attack_fact');
      if (second === 3) await ask(`gvg/skill_fact?id=${firstCard(context)}`);
      if (second === 7) await ask('gvg/gvg_fortune_fact');
    }
    await ask('gvg/chat_log');
    await ask(`gvg/${HISTORY}`);
  },

  // The guild battle whose commands and their answers go through the relay.
  realtime: {
    entry: 'guild-realtime',
    async play({ player, tick, ask, relay }) {
      await ask('js/util/sol_rect.json');
      let context = (await ask('gvg/initialize_fact_v2')).afterContext;
      await ask('gvg/get_main_view_json_params');
      const seat = player.connect('gvg_real_api', String(context.gvg_data_id));
      await relay('room_join', seat, 'room_join_result');
      for (let second = 0; second < 24; second++) {
        await tick();
        if (second % 2 === 0) context = (await ask('gvg/refresh_fact_v2')).afterContext ?? context;
        if (second % 4 === 1) await relay('gvg/attack_fact', seat, 'attack_fact');
        if (second === 3) await relay(`gvg/skill_fact?id=${firstCard(context)}`, seat, 'skill_fact');
      }
      await ask(`gvg/${HISTORY}`);
      seat.socket.close();
    },
  },

  async raid({ tick, ask }) {
    await ask('js/util/sol_rect.json');
    let context = (await ask('gvc/initialize_fact')).afterContext;
    for (let second = 0; second < 24; second++) {
      await tick();
      if (second % 2 === 0) context = (await ask('gvc/refresh_fact')).afterContext ?? context;
      if (second % 4 === 1) await ask('gvc/attack_fact?enemy_id=1');
      if (second === 3) await ask(`gvc/skill_fact?card_data_id=${firstCard(context)}&enemy_id=1`);
    }
    await ask('gvc/chat_log');
    await ask(`gvc/${HISTORY}`);
  },

  async duel({ tick, ask }) {
    await ask('js/util/sol_rect.json');
    await ask('pvp/get_main_view_json_params');
    let context = (await ask('pvp/refresh_fact')).afterContext;
    for (let second = 0; second < 30; second++) {
      await tick();
      context = (await ask('pvp/refresh_fact?revision=1')).afterContext ?? context;
      if (second % 5 === 1) await ask('pvp/attack_fact');
      if (second === 8) await ask(`pvp/skill_fact?id=${firstCard(context)}`);
      if (second === 14) await ask('pvp/charge_fact');
    }
    await ask(`pvp/${HISTORY}`);
  },

  async solo({ tick, ask }) {
    await ask('js/util/sol_rect.json');
    const { result: view } = await ask('solo/get_main_view_json_params');
    await ask('js/util/enemy_rect.json');
    let context = (await ask('solo/refresh_fact')).afterContext;
    await ask('solo/solo_fortune_info');
    for (let second = 0; second < 24; second++) {
      await tick();
      context = (await ask('solo/refresh_fact?revision=1')).afterContext ?? context;
      if (second % 4 === 1) await ask('solo/attack_fact');
      if (second === 6) await ask(`solo/skill_fact?id=${firstCard(context)}`);
      if (second === 10) await ask('solo/solo_fortune_fact');
    }
    const battle = new URLSearchParams({ battle_num: view.battle_num, solo_data_id: view.solo_data_id });
    await ask(`solo/battle_history/?${battle}&is_newline_chg=1`);
  },

  async slot({ ask }) {
    await ask('slot_api/initialize_fact?slot_mst_id=1');
    for (let spin = 0; spin < 6; spin++) await ask(`slot_api/play_fact?bet_rate=${1 + (spin % 3)}`);
  },

  async campaign({ player, ask, tick, relay }) {
    const view = await ask('usolo_api/main_view');
    await ask('stamp_api/stamp_list');
    const roomId = String(view.battle.usolo_battle_data_id);
    const seat = player.connect('usolo_api', roomId);
    await relay('room_join', seat, 'room_join_result');
    const start = await relay('usolo_api/initialize_fact', seat, 'initialize_fact');
    await ask('usolo_api/member_info');
    const skills = view.user.skills.map((skill) => skill.usolo_battle_skill_data_id);
    const enemy = `target_usolo_battle_enemy_data_id=${start.enemies[0].usolo_battle_enemy_data_id}`;
    const enemies = start.enemies.map((one) => `usolo_battle_enemy_data_id[]=${one.usolo_battle_enemy_data_id}`);
    for (let round = 0; round < 3; round++) {
      await tick();
      const skill = `usolo_battle_skill_data_id=${skills[round % skills.length]}&${enemy}`;
      await relay(`usolo_api/skill_attack_fact?${skill}`, seat, 'skill_attack_fact');
      await relay('usolo_api/friends_cpu_attack_fact?usolo_battle_user_data_id[]=2', seat, 'skill_attack_fact');
      await relay(`usolo_api/enemy_attack_fact?${enemies.join('&')}`, seat, 'enemy_attack_fact');
    }
    seat.socket.close();
  },

  // Plays without the server; only the page's arguments come from it.
  async tutorial() {},

  fortune: {
    entry: 'guild',
    async play({ tick, ask }) {
      await ask('gvg/initialize_fact_v2');
      await ask('gvg/collect_gvg_fortune_info');
      for (let chest = 0; chest < 6; chest++) {
        await tick();
        await ask('gvg/collect_gvg_fortune_fact?coin_type=0');
      }
    },
  },
};

/** The battle's log, asked as the battle asks it: with the closing slash, in lines. */
const HISTORY = 'battle_history/?is_newline_chg=1';

const firstCard = (context) => context?.deck?.card_list?.[0]?.card_data_id ?? 1;

async function record(name) {
  const mode = typeof modes[name] === 'function' ? { play: modes[name] } : modes[name];
  const cleanups = [];
  const server = await startPractice({ after: (cleanup) => cleanups.push(cleanup) });
  const answers = {};
  const keep = (target, body) => {
    const key = `/${target.split('?')[0]}`;
    const kept = (answers[key] ??= []);
    if (kept.length < KEPT_PER_PATH) kept.push(body);
    return body;
  };
  /** Keeps the body of an answer, as JSON where it is JSON. */
  const note = async (target, answer) => {
    const response = await answer;
    const text = await response.text();
    if (response.status !== 200) throw new Error(`${target}: ${response.status} ${text}`);
    try {
      return keep(target, JSON.parse(text));
    } catch {
      return keep(target, text);
    }
  };
  /** Keeps what the relay says to one request, up to and with the awaited event. */
  const relayed = {};
  const relay = async (target, seat, awaited) => {
    const heard = [];
    const listen = (event, text) => heard.push({ event, message: JSON.parse(text) });
    seat.socket.onAny(listen);
    if (target !== 'room_join') seat.request(target);
    const { payload } = await seat.next(`response:${awaited}`);
    seat.socket.offAny(listen);
    for (const each of heard) {
      if (typeof each.message.payload === 'string') each.message.payload = JSON.parse(each.message.payload);
    }
    const key = target.split('?')[0];
    const kept = (relayed[key] ??= []);
    if (kept.length < KEPT_PER_PATH) kept.push(heard);
    return payload;
  };
  const context = { server, note, relay, params: {} };
  if (name !== 'home') {
    const player = await server.logIn();
    context.player = player;
    context.params = await player.open(mode.entry ?? name);
    context.ask = (target, form) => note(target, player.fetch(target, form));
    context.tick = () => server.clock.advance(1000);
  }
  await mode.play(context);
  for (const cleanup of cleanups.reverse()) await cleanup();
  const { scene_name: scene, ...params } = context.params;
  // The fixture names the test's own hosts, and keeps one answer a line.
  const hosts = [[server.config.api_host, 'game.test'], [server.config.reflector_host, 'relay.test']];
  const local = (value) => hosts.reduce((text, [from, to]) => text.replaceAll(from, to), JSON.stringify(value));
  const listOf = (entries) => Object.entries(entries).map(
    ([key, bodies]) => `  ${JSON.stringify(key)}: [\n${bodies.map((body) => `   ${local(body)}`).join(',\n')}\n  ]`,
  );
  const text = `{\n "scene": ${JSON.stringify(scene ?? null)},\n "params": ${local(params)},\n "answers": {\n${listOf(answers).join(',\n')}\n },\n "relay": {\n${listOf(relayed).join(',\n')}\n }\n}\n`;
  JSON.parse(text);
  fs.writeFileSync(path.join(FIXTURES, `${name}.json`), text);
  console.log(`${name}: ${Object.keys(answers).length} paths`);
}

(async () => {
  for (const name of process.argv.length > 2 ? process.argv.slice(2) : Object.keys(modes)) {
    await record(name);
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
