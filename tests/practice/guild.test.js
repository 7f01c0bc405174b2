'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { GuildBattle } = require('../../practice/modes/guild/battle');
const { Random } = require('../../practice/server/random');
const { startPractice } = require('./support');

/** Plays a whole battle, taking `turn` every five seconds; answers the contexts seen. */
async function fight(t, turn) {
  const server = await startPractice(t);
  const player = await server.logIn();
  await player.open('guild');
  const seen = [(await player.json('gvg/initialize_fact_v2')).afterContext];
  for (let tick = 0; !seen.at(-1).is_battle_finished; tick++) {
    server.clock.advance(1000);
    if (tick % 2 === 0) seen.push((await player.json('gvg/refresh_fact_v2')).afterContext);
    if (tick % 5 === 0) await turn(player, seen.at(-1));
  }
  return seen;
}

const modesOf = (contexts) => new Set(contexts.map(({ siege }) => siege.siege_mode));

test('a player who fights takes the castle and wins', async (t) => {
  const seen = await fight(t, (player, { status, siege, deck }) => {
    const card = deck.card_list.find(({ skill }) => skill.sp <= status.player.gvg_sp);
    if (status.player.hp === 0) return player.json('gvg/recovery_fact');
    if (siege.can_cannon) return player.json('gvg/cannon_fact');
    if (deck.card_list.length === 0) return player.json('gvg/charge_fact');
    return player.json(card && siege.siege_mode === 1 ? `gvg/skill_fact?id=${card.card_data_id}` : 'gvg/attack_fact');
  });
  assert.ok(modesOf(seen).has(2));
  assert.equal(seen.at(-1).battle_result, true);
});

test('a battle left alone still comes to its end, with rows of a constant size', async (t) => {
  const seen = await fight(t, () => {});
  const frontSize = ({ lhs }) =>
    Object.values(lhs.guild.member).filter(({ gvg_user_data: state }) => state.party_sequence === 1).length;
  assert.deepEqual([...new Set(seen.map(frontSize))], [5]);
  assert.equal(typeof seen.at(-1).battle_result, 'boolean');
});

test('a runner at full speed meets the gold coin of every stretch of the fortune run', async (t) => {
  const server = await startPractice(t);
  const player = await server.logIn();
  await player.open('guild');
  await player.json('gvg/initialize_fact_v2');
  const course = await player.json('gvg/collect_gvg_fortune_info');
  // The game sends a stretch's coin 1 to 4 seconds after the runner sets off, and a tapping
  // player wants a second or two to catch it before the chest, which removes it.
  const [latestCoin, toCatch] = [4, 1.5];
  const fullSpeed = 100 * (course.speed_adjust ?? 1);
  assert.equal(course.is_appear_gold_coin, true);
  for (const distance of course.distance) {
    assert.ok(distance / fullSpeed >= latestCoin + toCatch, `a stretch of ${distance}`);
  }
});

test('between the rivals\' fall and the siege a card is played, hitting nobody, and an attack passes', async (t) => {
  const server = await startPractice(t);
  const player = await server.logIn();
  await player.open('guild-short');
  const rivals = ({ rhs }) => Object.values(rhs.guild.member).map((member) => member.gvg_user_data);
  const isStanding = (state) => state.party_sequence === 1 && state.hp > 0;
  let context = (await player.json('gvg/initialize_fact_v2')).afterContext;
  for (let blow = 0; blow < 50 && rivals(context).some(isStanding); blow++) {
    context = (await player.json('gvg/attack_fact')).afterContext;
  }
  assert.equal(context.siege.siege_mode, 1);

  const untouched = (answer) => {
    assert.equal(answer.error, undefined);
    assert.deepEqual(answer.delta, []);
    assert.deepEqual(answer.afterContext.deck, context.deck);
  };
  // Each card is spent, and the hand and the revision move on, whether its skill strikes or not.
  const play = async (card) => {
    const before = context;
    const answer = await player.json(`gvg/skill_fact?id=${card.card_data_id}`);
    assert.equal(answer.error, undefined);
    assert.deepEqual(answer.delta.map((done) => done.action_type), ['5']);
    assert.deepEqual(Object.values(answer.delta[0].attacked_user_list), []);
    context = answer.afterContext;
    assert.ok(!context.deck.card_list.some(({ card_data_id: id }) => id === card.card_data_id));
    assert.equal(context.general.revision, before.general.revision + 1);
    assert.equal(context.status.player.gvg_sp, before.status.player.gvg_sp - card.skill.sp);
  };
  const byKind = (note) => context.deck.card_list.find(({ skill }) => skill.skill_note.endsWith(note));
  await play(byKind('にダメージを与える。'));
  await play(byKind('の攻撃力を上げる。'));
  untouched(await player.json('gvg/attack_fact'));
  server.clock.advance(5000);
  context = (await player.json('gvg/refresh_fact_v2')).afterContext;
  assert.equal(context.siege.siege_mode, 2);
  await play(context.deck.card_list[0]);
});

test('a siege in which only the player stands answers each refresh until it has run out', () => {
  let now = 0;
  const battle = new GuildBattle(
    { id: 1, player: { uid: 101, name: '若武者' }, options: {}, isRuleBattle: false },
    { clock: { now: () => now }, random: new Random(1) },
  );
  const fallen = [...battle.own.fighters, ...battle.rival.fighters].filter((one) => one !== battle.me);
  for (const fighter of fallen) fighter.hp = 0;
  const modes = [];
  for (let tick = 0; tick < 8; tick++) {
    now += 5000;
    modes.push(battle.refresh().afterContext.siege.siege_mode);
  }
  assert.deepEqual(modes, [2, 2, 2, 2, 2, 1, 1, 1]);
});

test('a rule battle ends by its rules, and its result page says which one ended it', async (t) => {
  const attackUntilAhead = async (player) => {
    for (let context; !(context?.lhs.guild.data.point > context?.rhs.guild.data.point); ) {
      context = (await player.json('pvn_api/attack_fact')).afterContext;
    }
  };
  const cases = [
    ['time ran out while ahead', attackUntilAhead, 'lose', 'Time ran out before victory was claimed'],
    ['a retreat', (player) => player.json('pvn_api/resign_fact'), 'lose', 'You withdrew'],
    ['a claim while ahead', async (player) => {
      assert.deepEqual(await player.json('pvn_api/force_win_fact'), { result: false }, 'not yet ahead');
      await attackUntilAhead(player);
      assert.deepEqual(await player.json('pvn_api/force_win_fact'), { result: true });
    }, 'win', 'you claimed the victory'],
  ];
  for (const [what, play, outcome, reason] of cases) {
    const server = await startPractice(t);
    const player = await server.logIn();
    await player.open('rule-short');
    await player.json('pvn_api/initialize_fact_v2');
    await play(player);
    server.clock.advance(60000);
    assert.equal((await player.json('pvn_api/refresh_fact_v2')).afterContext.is_battle_finished, true, what);
    const page = await player.text('pvn/result');
    assert.match(page, new RegExp(`data-outcome="${outcome}"`), what);
    assert.match(page, new RegExp(reason), what);
  }
});
