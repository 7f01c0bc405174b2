'use strict';
// The skill cards, the decks that they come in, and a player's hand.

const HAND_SIZE = 5;

/**
 * `power` is each target's damage, or its healing, in plain attacks. `img` is the icon, and
 * `effect` the hit: 1 slash, 2 blow, 3 arrow, 0 none.
 */
const SKILLS = [
  { name: '一閃', kind: 'strike', targets: 1, power: 2.2, sp: 15, img: 1, effect: 1 },
  { name: '大薙ぎ', kind: 'strike', targets: 3, power: 1.2, sp: 25, img: 2, effect: 2 },
  { name: '矢衾', kind: 'strike', targets: 5, power: 0.9, sp: 35, img: 3, effect: 3 },
  { name: '火計', kind: 'strike', targets: 2, power: 1.6, sp: 20, img: 4, effect: 1 },
  { name: '神楽舞', kind: 'heal', targets: 5, power: 1.1, sp: 20, img: 8, effect: 0 },
  { name: '鬨の声', kind: 'rally', targets: 5, sp: 10, img: 9, effect: 0 },
  { name: '流言', kind: 'daunt', targets: 3, sp: 10, img: 10, effect: 0 },
  { name: '雷鳴斬', kind: 'strike', targets: 4, power: 1.4, sp: 40, img: 7, effect: 1 },
];

const KINDS = {
  strike: { category: 1, side: '敵', note: 'にダメージを与える。' },
  heal: { category: 2, side: '味方', note: 'の兵力を回復する。' },
  rally: { category: 3, side: '味方', note: 'の攻撃力を上げる。' },
  daunt: { category: 4, side: '敵', note: 'の攻撃力を下げる。' },
};

/** Each lists its skills in the order in which they are dealt. */
const DECKS = [
  { id: 1, name: '攻めの陣', skills: [1, 0, 2, 5, 3, 7, 4, 1, 6, 2] },
  { id: 2, name: '守りの陣', skills: [4, 6, 0, 5, 3, 4, 1, 6, 2, 0] },
  { id: 3, name: '火攻めの陣', skills: [3, 7, 3, 2, 5, 7, 3, 1, 4, 0] },
];

function cardJson({ id, index }) {
  const skill = SKILLS[index];
  const { category, side, note } = KINDS[skill.kind];
  const range = `${side}${skill.targets}体`;
  return {
    card_mst_id: 301 + index,
    card_data_id: id,
    attribute: (index % 3) + 1,
    is_final_evol: skill.sp >= 35,
    skill: {
      sp: skill.sp,
      skill_name: skill.name,
      skill_note: range + note,
      skill_img: skill.img,
      skill_category: category,
      skill_type_label: range,
    },
  };
}

class Hand {
  deck = DECKS[0];
  #cards = [];
  #dealt = 0;

  constructor() {
    this.refill();
  }

  refill() {
    while (this.#cards.length < HAND_SIZE) {
      const index = this.deck.skills[this.#dealt % this.deck.skills.length];
      this.#cards.push({ id: ++this.#dealt, index });
    }
  }

  /** False for an unknown deck. */
  changeDeck(id) {
    const deck = DECKS.find((known) => known.id === Number(id));
    if (!deck) return false;
    this.deck = deck;
    this.#cards = [];
    this.refill();
    return true;
  }

  /** Spends a card and its cost. Answers `{skill}`, or `{error}` for the player to read. */
  play(cardId, fighter) {
    const card = this.#cards.find(({ id }) => id === Number(cardId));
    if (!card) return { error: 'その札はもう手元にありません。' };
    const skill = SKILLS[card.index];
    if (fighter.sp < skill.sp) return { error: 'SPが不足しています。' };
    fighter.sp -= skill.sp;
    this.#cards = this.#cards.filter((other) => other !== card);
    return { skill };
  }

  /** The context's "deck". */
  toJson() {
    return { card_list: this.#cards.map(cardJson), can_change: true, change: 0 };
  }

  /** The answer to "deck_list_fact". */
  deckList() {
    return {
      deck_data_list: DECKS.map(({ id, name }) => ({ deck_data_id: String(id), deck_name: name })),
      current_deck_data_id: String(this.deck.id),
      deck_change: 0,
    };
  }
}

module.exports = { Hand, SKILLS };
