'use strict';
// The joint attack: members with a full gauge lay down a card each, and then strike as one.

const { damageOf } = require('./combat');
const { EFFECT, ELEMENT } = require('./tables');

/** `ofOpening`: a new wave's banner, in which no player can join, plays into its first seconds. */
const SECONDS = { toJoin: 7, untilForgotten: 15, toShow: 14, toShowCard: 2, ofOpening: 8 };
const POWER = { card: 110, unisonPerCard: 130 };
/** By the number of cards. */
const UNISON_LEVELS = [undefined, 's', 'm', 'l', 'xl', 'xxl'];
/** By the elements of the cards; all three together strike with the commonest. */
const UNISONS = {
  [ELEMENT.fire]: [1, '烈火繚乱'],
  [ELEMENT.water]: [2, '怒涛千尋'],
  [ELEMENT.wind]: [3, '疾風迅雷'],
  [[ELEMENT.fire, ELEMENT.water]]: [4, '炎水双龍'],
  [[ELEMENT.water, ELEMENT.wind]]: [5, '風雨大嵐'],
  [[ELEMENT.fire, ELEMENT.wind]]: [6, '炎風天翔'],
};

/** Whether a gathering is under way, or the last attack is still being shown. */
function isUnderWay({ gathering, lockedUntil, now }) {
  return (gathering && now < gathering.deadline + SECONDS.untilForgotten) || now < lockedUntil;
}

/** Begins a gathering, unless one is under way. One that was never fired is forgotten. */
function open(quest) {
  const { gathering, now } = quest;
  if (gathering && now < gathering.deadline + SECONDS.untilForgotten) return;
  const deadline = now + SECONDS.toJoin;
  quest.gathering = { id: deadline, deadline, cards: new Map() };
}

/**
 * An ally among `allies` whose gauge is full, who begins a gathering on its turn once every
 * player who stands could join in, so that a party without a player to begin one still strikes
 * as one. Not while a new wave opens, so that the players have the whole time to join. Answers
 * the join broadcast, and the ally; or nothing.
 */
function lead(quest, allies) {
  const players = quest.livingMembers.filter((member) => member.player);
  const leader = allies.find(({ isReady }) => isReady);
  const isOpening = quest.now < quest.waveOpenedAt + SECONDS.ofOpening;
  if (!leader || isUnderWay(quest) || isOpening || !players.every(({ isReady }) => isReady)) {
    return {};
  }
  open(quest);
  return { leader, broadcast: join(quest, [[leader, quest.random.pick(leader.cards)]]) };
}

/** Adds `[member, card]` pairs, and answers the broadcast with all who have joined. */
function join(quest, entries) {
  const { cards, ...gathering } = quest.gathering;
  for (const [member, card] of entries) cards.set(member, card);
  const members = [...cards].map(([member, card]) => ({
    ...member.record(),
    attack_card: String(card.card_mst_id),
  }));
  return { ...gathering, members };
}

function cardAttack(quest, member, card, targets) {
  const { attribute, usolo_battle_uattack_card_data_id } = card;
  member.gauge = 0;
  quest.combo += 1;
  // The last blow is kept for the unison attack.
  const enemies = targets.map((target) => {
    const damage = damageOf(quest, member, target, { power: POWER.card, element: attribute });
    return { ...quest.wound(target, Math.min(damage, target.hp - 1)), damage };
  });
  return {
    ...quest.factHeader(),
    attribute,
    use_skill: { ...member.asActor(), usolo_battle_uattack_card_data_id },
    effects: [{ category: EFFECT.damage, level: 3, attribute, members: [], enemies }],
    members: [member.record()],
    enemies,
  };
}

function unisonAttack(quest, cards, targets) {
  const [leader] = cards.keys();
  const elements = [...cards.values()].map((card) => card.attribute);
  const count = (element) => elements.filter((each) => each === element).length;
  const commonest = elements.reduce((best, each) => (count(each) > count(best) ? each : best));
  const [attribute, name] = UNISONS[[...new Set(elements)].sort()] ?? UNISONS[commonest];
  const power = POWER.unisonPerCard * cards.size;
  return {
    attribute,
    name,
    effect_level: UNISON_LEVELS[cards.size],
    enemies: targets.map((target) => quest.wound(target, damageOf(quest, leader, target, { power }))),
  };
}

function fire(quest) {
  const { cards } = quest.gathering;
  const targets = quest.livingEnemies;
  quest.gathering = undefined;
  quest.lockedUntil = quest.now + SECONDS.toShow + SECONDS.toShowCard * cards.size;
  const cardAttacks = [...cards].map(([member, card]) => cardAttack(quest, member, card, targets));
  const unison = unisonAttack(quest, cards, targets);
  return {
    ...quest.factHeader(),
    card_attacks: cardAttacks,
    varoth_attack: [unison],
    members: quest.members.map((member) => member.record()),
    enemies: unison.enemies,
  };
}

module.exports = { fire, join, lead, open };
