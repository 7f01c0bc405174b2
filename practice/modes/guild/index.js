'use strict';
// The guild battle ("gvg") and the rule battle ("pvn_api"), which share their requests.

const { FRONT, REAR, listEntry } = require('../../battle/army');
const { ACTION } = require('../../battle/combat');
const { GuildBattle } = require('./battle');

const COMMANDS = {
  attack_fact: (battle) => battle.attack(),
  attack_siege_fact: (battle) => battle.attack(),
  skill_fact: (battle, query) => battle.skill(query.get('id')),
  art_fact: (battle, query) => battle.art(query.get('art_id')),
  recovery_siege_fact: (battle) => battle.recover(ACTION.siegeRecovery),
  cannon_fact: (battle) => battle.cannon(),
  charge_fact: (battle) => battle.refill(),
  change_party_sequence_fact: (battle, query) => battle.changeRows(query.get('target_uid')),
};

const MUSIC = ['gvg_bgm', 'gvg_bgm_2min', 'gvg_siege', 'gvgrevive'];

/** A rule battle's result says which of its rules ended it. */
const RULE_ENDS = {
  castle: ['敵の城を落とした！', 'The enemy castle has fallen!'],
  claim: ['武功で上回り、勝ち名乗りを上げた！', 'Ahead in merit, you claimed the victory!'],
  front: ['味方の前衛が全滅した。', 'Our front row was wiped out.'],
  time: ['勝ち名乗りを上げぬまま、制限時間を過ぎた。', 'Time ran out before victory was claimed.'],
  retreat: ['合戦から退いた。', 'You withdrew from the battle.'],
};

function resultPage(battle, title, english, again) {
  if (!battle?.isOver) return { title, english, again, outcome: 'done', message: ['合戦はまだ終わっていません。', 'No battle has ended yet.'] };
  const cheer = battle.isWon ? ['勝ち鬨を上げよ！', 'Raise the victory cry!'] : ['次こそは勝とうぞ。', 'Next time, then.'];
  return {
    title,
    english,
    again,
    outcome: battle.isWon ? 'win' : 'lose',
    message: battle.isRuleBattle ? RULE_ENDS[battle.endedBy] : cheer,
    rows: [battle.own, battle.rival].map(({ guild, points }) => [guild.name, guild.english, points]),
  };
}

module.exports = ({ clock, random, content }) => {
  /** By player: the battle, and what it still owes the player. */
  const seats = new Map();
  let lastId = 0;

  function seatOf({ player, options }, type) {
    const isRuleBattle = type === 'pvn_api';
    const known = seats.get(player.uid);
    if (known && (!type || known.battle.isRuleBattle === isRuleBattle)) return known;
    const battle = new GuildBattle({ id: ++lastId, player, options, isRuleBattle }, { clock, random });
    return seats.set(player.uid, { battle }).get(player.uid);
  }

  function command(seat, request, run) {
    const { battle } = seat;
    // In the mixed network mode each command comes twice, over the relay and over HTTP.
    const key = `${run.name} ${request.query}`;
    const isEcho = battle.networkMode === 2 && seat.unechoed === key;
    seat.unechoed = isEcho ? undefined : key;
    if (isEcho || battle.isOver) return battle.answer();
    const { done, error } = run(battle, request.query);
    return error ? { result: false, error, request_reflesh: true } : battle.answer(done);
  }

  /** The game applies a recovery's reply only from the relay; over HTTP the next refresh has it. */
  function recover(seat, request) {
    if (request.room) return command(seat, request, (battle) => battle.recover(ACTION.recovery));
    const { done, error = '' } = seat.battle.recover(ACTION.recovery);
    seat.owed = done;
    return { error: seat.battle.networkMode === 2 ? '' : error };
  }

  function refresh(seat) {
    const { battle, owed } = seat;
    seat.owed = undefined;
    return owed ? battle.answer(owed) : battle.refresh();
  }

  function end(battle, isWon, cause) {
    if (!battle.isOver) battle.end(isWon, cause);
    return { result: true };
  }

  const handlers = {
    ...Object.fromEntries(Object.entries(COMMANDS).map(([name, run]) => [name, (seat, request) => command(seat, request, run)])),
    recovery_fact: recover,
    refresh_fact_v2: refresh,
    get_main_view_json_params: ({ battle }) => ({
      result: {
        polling_interval_time: 2,
        update_btn_wait_time: 3,
        skill_popup_wait_time: 4,
        request_wait_time: 4,
        starttime: battle.startsAt,
        deck_change: 0,
        background_file: `client_files/bg/${battle.isRuleBattle ? 'shore_day' : 'plain_day'}.png`,
        adjust_hp_bar_job_mst_id: [],
        is_party_sequence_button: true,
        fortune_num: battle.fortunes.count,
        sound_files: Object.fromEntries(MUSIC.map((cue) => [cue, content.soundPath(cue)])),
      },
    }),
    deck_list_fact: ({ battle }) => battle.hand.deckList(),
    change_deck_fact: ({ battle }, { query }) => ({
      error: battle.hand.changeDeck(query.get('deck_data_id')) ? '' : 'INVALID_DECK',
    }),
    chat_log: ({ battle }) => battle.annals.chatLog(),
    chat_message_post: ({ battle }, { form }) => battle.annals.say(battle.me, form.get('message')),
    battle_history: ({ battle }) => battle.annals.history(),
    gvg_fortune_info: ({ battle }) => battle.fortunes.info(battle.me),
    gvg_fortune_fact: ({ battle }) => battle.fortunes.draw(battle.me),
    collect_gvg_fortune_info: ({ battle }) => battle.fortunes.course(battle.endsAt),
    collect_gvg_fortune_fact: ({ battle }) =>
      battle.isOver ? { err: '合戦は終了しました。', is_gvg: false } : battle.fortunes.reachChest(),
    resign_fact: ({ battle }) => end(battle, false, 'retreat'),
    force_win_fact: ({ battle }) =>
      battle.own.points > battle.rival.points ? end(battle, true, 'claim') : { result: false },
  };

  const listOf = (request, row) => {
    const { own, me } = seatOf(request).battle;
    return own.row(row).map((fighter) => listEntry(fighter, me));
  };
  const routes = {
    'notification/gvg_push_call': () => ({}),
    'gvg/change_party_list_fact': (request) => ({
      party_list: listOf(request, seatOf(request).battle.me.row === FRONT ? REAR : FRONT),
    }),
    'gvg/change_party_list_fact_v2': (request) => ({
      front_member: listOf(request, FRONT),
      back_member: listOf(request, REAR),
      gvg_sp: seatOf(request).battle.me.sp,
    }),
  };
  const publicRoutes = {};
  for (const type of ['gvg', 'pvn_api']) {
    for (const [name, handle] of Object.entries(handlers)) {
      routes[`${type}/${name}`] = (request) => handle(seatOf(request, type), request);
    }
    // The game sends this twice, and first without its session.
    publicRoutes[`${type}/initialize_fact_v2`] = (request) =>
      request.player ? { uuid: request.player.uuid, ...seatOf(request, type).battle.answer() } : {};
  }

  const onOpen = ({ player }) => void seats.delete(player.uid);
  const short = (id) => ({ id, title: '短期', english: 'Short', options: { short: '1' } });
  return {
    menu: [
      {
        id: 'guild', order: 20, title: '合戦', english: 'Guild against guild',
        mark: '戦', colour: 'vermilion', scene: 'GVG', onOpen,
        variants: [short('guild-short'), { id: 'guild-realtime', title: '中継', english: 'Realtime', options: { realtime: '1' } }],
      },
      {
        id: 'rule', order: 25, title: '掟の合戦', english: 'A battle with rules to win by',
        mark: '掟', colour: 'indigo', scene: 'pvn', onOpen, variants: [short('rule-short')],
      },
    ],
    routes,
    publicRoutes,
    relay: {
      name: 'gvg_real_api',
      admits: (player, roomId) => String(seats.get(player.uid)?.battle.id) === roomId,
    },
    results: {
      gvg: ({ player }) => resultPage(seats.get(player.uid)?.battle, '合戦', 'Guild battle', 'guild'),
      'pvn/result': ({ player }) => resultPage(seats.get(player.uid)?.battle, '掟の合戦', 'Rule battle', 'rule'),
    },
  };
};
