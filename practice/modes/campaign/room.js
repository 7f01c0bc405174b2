'use strict';
// The requests that come through the relay.

const { Refusal } = require('../../server/reply');
const { alliesAct, enemiesAct, useSkill } = require('./combat');
const joint = require('./joint');
const { SKILLS } = require('./tables');

const SECONDS_TO_CONTINUE = 15;

/** Turns down a request that the battle has overtaken. The game shows nothing for it. */
function ensure(condition) {
  if (!condition) throw new Refusal(422, 'too late');
}

const resultPath = (member) => `usolo/result?usolo_battle_user_data_id=${member.id}`;

function named(fighters, query, key) {
  const ids = query.getAll(`${key}[]`).map(Number);
  return fighters.filter(({ id }) => ids.includes(id));
}

/** Ends a finished wave unasked, since the master who would have asked may be gone. */
function catchUp(quest, room) {
  if (!quest.isWaveOver || quest.isWon) return;
  if (!quest.isFinalized) room.broadcast('response:finalize_wave', quest.finalizeWave());
  room.broadcast('response:initialize_wave_fact', quest.beginWave());
}

const inWave = (handler) => (turn) => {
  ensure(!turn.quest.isWaveOver);
  return handler(turn);
};

/** Broadcasts the handler's answer under another name than the request's. */
const answeredAs = (name, handler) => (turn) =>
  turn.room.broadcast(`response:${name}`, handler(turn), turn.player);

/** Each takes the request's members, the `quest` and the sender's `member`. */
const HANDLERS = {
  initialize_fact({ quest, member, room }) {
    if (quest.isWon) throw new Refusal(300, 'E_HTTP_REDIRECT', resultPath(member));
    catchUp(quest, room);
    return quest.initializeFact(member);
  },

  skill_attack_fact: inWave(({ quest, member, int }) => {
    const skill = SKILLS.find(({ id }) => id === int('usolo_battle_skill_data_id'));
    ensure(skill && member.isAlive);
    if (!member.spend(skill.sp)) throw new Refusal(400, 'low SP', 'SPが足りません。');
    return useSkill(quest, member, skill, {
      enemyId: int('target_usolo_battle_enemy_data_id'),
      memberId: int('target_usolo_battle_user_data_id'),
    });
  }),

  friends_cpu_attack_fact: answeredAs(
    'skill_attack_fact',
    inWave(({ quest, query, room, player }) => {
      const allies = named(quest.members, query, 'usolo_battle_user_data_id');
      const { leader, broadcast } = joint.lead(quest, allies);
      if (leader) room.broadcast('response:varoth_attack_join', broadcast, player);
      return alliesAct(quest, allies.filter((ally) => ally !== leader));
    }),
  ),

  enemy_attack_fact: inWave(({ quest, query }) =>
    enemiesAct(quest, named(quest.enemies, query, 'usolo_battle_enemy_data_id')),
  ),

  finalize_wave({ quest, int }) {
    const { usolo_battle_wave_data_id: waveId } = quest.waveRecord();
    ensure(quest.isWaveOver && !quest.isFinalized && int('usolo_battle_wave_data_id') === waveId);
    return quest.finalizeWave();
  },

  initialize_wave_fact({ quest }) {
    ensure(quest.isFinalized && !quest.isWon);
    return quest.beginWave();
  },

  varoth_attack_join: inWave(({ quest, member, int }) => {
    const key = 'usolo_battle_uattack_card_data_id';
    const card = member.cards.find((held) => held[key] === int(key));
    ensure(card && member.isReady);
    joint.open(quest);
    return joint.join(quest, [[member, card]]);
  }),

  varoth_attack_cpu_join: answeredAs(
    'varoth_attack_join',
    inWave(({ quest, query }) => {
      ensure(quest.gathering);
      const allies = named(quest.members, query, 'usolo_battle_user_data_id');
      // An ally who has laid down a card keeps it.
      const ready = allies.filter((ally) => ally.isReady && !quest.gathering.cards.has(ally));
      const entries = ready.map((ally) => [ally, quest.random.pick(ally.cards)]);
      return joint.join(quest, entries);
    }),
  ),

  varoth_attack_fire: inWave(({ quest }) => {
    ensure(quest.gathering);
    return joint.fire(quest);
  }),

  continue_info({ member, room, player }) {
    ensure(!member.isAlive);
    const canContinue = member.continues > 0;
    room.send(player, 'response:continue_info', {
      text: canContinue
        ? `力尽きてしまった…\\n再起しますか？（残り${member.continues}回）`
        : '力尽きてしまった…\\nもう再起はできません。',
      can_continue: canContinue,
      deadline: SECONDS_TO_CONTINUE,
    });
  },

  continue_fact: answeredAs('respawn_user', ({ member }) => {
    ensure(!member.isAlive && !member.hasResigned && member.continues > 0);
    member.continues -= 1;
    member.changeHp(member.maxHp);
    return { respawn_user: [member.record()] };
  }),

  resign_fact: answeredAs('resign_user', ({ quest, member }) => {
    ensure(!quest.isWon);
    Object.assign(member, { hp: 0, hasResigned: true });
    return [member.record()];
  }),

  chat_fact({ body, member, room, player }) {
    // The master also speaks for the others, but never into the log.
    const mayPost = ([id, entry]) =>
      Number(id) === member.id || (player === room.master && !entry.is_record_log);
    return Object.fromEntries(Object.entries(JSON.parse(body)).filter(mayPost));
  },
};

/** The relay's part of the mode. `quests` holds them by their ids. */
function relayFor(quests) {
  const route = (handler) => (request) => {
    const { room, player, query, body } = request;
    const quest = quests.get(Number(room.id));
    quest.settle();
    const int = (name) => request.int(name);
    return handler({ quest, member: quest.memberOf(player), room, player, query, body, int });
  };
  return {
    name: 'usolo_api',
    admits: (player, roomId) => Boolean(quests.get(Number(roomId))?.memberOf(player)),
    onLeave: (room) => catchUp(quests.get(Number(room.id)), room),
    routes: Object.fromEntries(
      Object.entries(HANDLERS).map(([name, handler]) => [`usolo_api/${name}`, route(handler)]),
    ),
  };
}

module.exports = { relayFor, resultPath };
