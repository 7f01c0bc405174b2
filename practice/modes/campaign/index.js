'use strict';
// The co-op campaign: up to five players, with CPU allies in the free places, share one room.

const { label, page } = require('../../pages/layout');
const { html } = require('../../pages/html');
const { toPage } = require('../../server/reply');
const { Quest } = require('./quest');
const { relayFor, resultPath } = require('./room');
const { PRESETS, SKILLS, STAMPS } = require('./tables');

const NAME = { title: '共闘進撃', english: 'Campaign' };
const SECONDS_BETWEEN_SKILLS = 1;

function userRecord(member) {
  return {
    uuid: member.uuid,
    uid: member.player.uid,
    usolo_battle_user_data_id: member.id,
    action_interval: SECONDS_BETWEEN_SKILLS,
    exp_bonus: 1,
    usolo_config: { usolo_menu_position: 0 },
    preset_messages: PRESETS.map((message) => ({ category: 0, message })),
    skills: SKILLS.map(skillRecord),
  };
}

function skillRecord({ id, name, note, sp, coolDown, icon }) {
  const img = `${icon}.png`;
  return { usolo_battle_skill_data_id: id, name, note, sp, action_interval: coolDown, img };
}

function resultOf(quest, player) {
  const heading = { ...NAME, again: quest?.isShort ? 'campaign-short' : 'campaign' };
  if (!quest) return { ...heading, message: ['まだ進撃していません。', 'No march has been made.'] };
  const isWon = quest.isWon && !quest.memberOf(player).hasResigned;
  const { money, exp, treasures } = quest.spoils;
  return {
    ...heading,
    outcome: isWon ? 'win' : 'lose',
    message: isWon
      ? ['鬼王を討ち取った！', 'The ogre king has fallen!']
      : ['態勢を立て直そう。', 'Regroup, and march again.'],
    rows: [
      ['到達', 'Wave reached', `${quest.waveNumber} / ${quest.waves.length}`],
      ['銭', 'Money', money],
      ['経験', 'Experience', exp],
      ['宝箱', 'Treasures', treasures[1] + treasures[2] + treasures[3]],
    ],
  };
}

module.exports = (services) => {
  const quests = new Map();
  /** By player: the quest that they are on, and the last one whose result they have seen. */
  const marching = new Map();
  const finished = new Map();

  /** A quest of this length that somebody else is fighting now, or else a new one. */
  function findParty(player, isShort) {
    const hasCompany = (quest) =>
      services.relay.room('usolo_api', quest.id)?.players.some(({ uid }) => uid !== player.uid);
    const isOpen = (quest) =>
      quest.isShort === isShort && !quest.isOver && quest.placeFor(player) && hasCompany(quest);
    const id = quests.size + 1;
    return (
      [...quests.values()].find(isOpen) ??
      quests.set(id, new Quest({ id, isShort }, services)).get(id)
    );
  }

  function mainView({ player, options }) {
    if (!marching.has(player.uid)) {
      const party = findParty(player, Boolean(options.short));
      if (!party.memberOf(player)) party.placeFor(player).takeOver(player);
      marching.set(player.uid, party);
    }
    const quest = marching.get(player.uid);
    const member = quest.memberOf(player);
    if (quest.isOver || member.hasResigned) return toPage(`/${resultPath(member)}`);
    return { user: userRecord(member), battle: quest.battleRecord() };
  }

  const onQuest = (handler) => (request) => {
    const quest = marching.get(request.player.uid);
    quest?.settle();
    return quest ? handler(quest, request) : toPage('/usolo/');
  };

  return {
    menu: [
      {
        id: 'campaign',
        order: 20,
        title: NAME.title,
        english: 'March on the ogre king together',
        mark: '進',
        colour: 'pine',
        scene: 'SingleCampaign',
        variants: [{ id: 'campaign-short', title: '短期', english: 'Short', options: { short: '1' } }],
        onOpen: ({ player }) => void marching.delete(player.uid),
      },
    ],
    routes: {
      'usolo_api/main_view': mainView,
      'usolo_api/skill_info': (request) =>
        SKILLS.filter(({ id }) => id === request.int('usolo_battle_skill_data_id'))
          .map(skillRecord)
          .at(0) ?? {},
      'usolo_api/uattack_info': onQuest((quest, request) => {
        const key = 'usolo_battle_uattack_card_data_id';
        const { cards } = quest.memberOf(request.player);
        return { uattack_card: cards.find((card) => card[key] === request.int(key)) };
      }),
      'usolo_api/member_info': onQuest((quest) => ({
        members: quest.members.map((member) => member.details()),
      })),
      'stamp_api/stamp_list': () => STAMPS,
    },
    pages: {
      'usolo/': () =>
        page({
          ...NAME,
          body: html`<p class="message">${label('進撃を中断しました。', 'The march was broken off.')}</p>`,
        }),
    },
    results: {
      'usolo/result': ({ player }) => {
        if (marching.has(player.uid)) finished.set(player.uid, marching.get(player.uid));
        marching.delete(player.uid);
        return resultOf(finished.get(player.uid), player);
      },
    },
    relay: relayFor(quests),
  };
};
