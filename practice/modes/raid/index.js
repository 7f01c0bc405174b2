'use strict';
// The guild raid ("gvc").

const { FRONT, REAR, listEntry } = require('../../battle/army');
const { RaidBattle } = require('./battle');

const COMMANDS = {
  attack_fact: (battle, query) => battle.attack(query.get('enemy_id')),
  skill_fact: (battle, query) => battle.skill(query.get('card_data_id'), query.get('enemy_id')),
  art_fact: (battle, query) => battle.art(query.get('art_id')),
  recovery_fact: (battle) => battle.recover(),
  charge_fact: (battle) => battle.hand.refill(),
  change_deck_fact: (battle, query) => (battle.hand.changeDeck(query.get('deck_data_id')) ? '' : 'INVALID_DECK'),
  change_party_sequence_fact: (battle, query) => battle.changeRows(query.get('target_uid')),
};

function resultPage(battle) {
  const page = { title: '討伐戦', english: 'Guild raid', again: 'raid' };
  if (!battle?.result) return { ...page, outcome: 'done', message: ['討伐はまだ終わっていません。', 'No raid has ended yet.'] };
  return {
    ...page,
    outcome: battle.isWon ? 'win' : 'lose',
    message: battle.isWon ? ['妖は退治された！', 'The monsters are no more!'] : ['時間切れだ。', 'Time is up.'],
    rows: [['到達した層', 'Stage reached', battle.stageIndex + 1], ['与えたダメージ', 'Damage dealt', battle.own.points]],
  };
}

module.exports = ({ clock, random, content }) => {
  const battles = new Map();
  let lastId = 0;

  function battleOf({ player, options }) {
    if (!battles.has(player.uid)) battles.set(player.uid, new RaidBattle({ id: ++lastId, player, options }, { clock, random }));
    return battles.get(player.uid);
  }

  const handlers = {
    initialize_fact: (battle) => battle.initialize((cue) => content.soundPath(cue)),
    refresh_fact: (battle) => battle.refresh(),
    deck_list_fact: (battle) => battle.hand.deckList(),
    change_party_list_fact: ({ own, me }) => ({
      party_list: own.row(me.row === FRONT ? REAR : FRONT).map((fighter) => listEntry(fighter, me)),
    }),
    chat_log: (battle) => battle.annals.chatLog(),
    chat_message_post: (battle, { form }) => battle.annals.say(battle.me, form.get('message')),
    battle_history: (battle) => battle.annals.history(),
  };
  for (const [name, run] of Object.entries(COMMANDS)) {
    handlers[name] = (battle, { query }) => ({ error: run(battle, query) ?? '' });
  }
  const ending = ({ player }) => resultPage(battles.get(player.uid));

  return {
    menu: [{
      id: 'raid', order: 30, title: '討伐戦', english: 'Raid three monsters with your guild',
      mark: '討', colour: 'gold', scene: 'GVC',
      onOpen: ({ player }) => void battles.delete(player.uid),
      variants: [{ id: 'raid-short', title: '短期', english: 'Short', options: { short: '1' } }],
    }],
    routes: Object.fromEntries(Object.entries(handlers).map(([name, handle]) => [
      `gvc/${name}`, (request) => handle(battleOf(request), request),
    ])),
    results: { 'gvc/ending': ending, gvc: ending },
  };
};
