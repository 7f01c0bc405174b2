'use strict';
// A battle's chat and log.

const KEPT = 30;
const LONGEST_MESSAGE = 100;

/** "2019/05/01 09:05:00", in the machine's zone. */
function stamp(milliseconds) {
  const local = milliseconds - new Date(milliseconds).getTimezoneOffset() * 60000;
  return new Date(local).toISOString().slice(0, 19).replace('T', ' ').replaceAll('-', '/');
}

class Annals {
  #clock;
  #chat = [];
  #log = [];

  constructor(clock) {
    this.#clock = clock;
  }

  /** The line that runs across the screen. */
  get lastMessage() {
    return this.#chat.length > 0 ? `${this.#chat[0].name}：${this.#chat[0].message}` : '';
  }

  /** Answers as "chat_message_post" does. */
  say(fighter, text) {
    const message = String(text ?? '').trim().slice(0, LONGEST_MESSAGE);
    if (!message) return { result: false, error: 'メッセージを入力してください。' };
    this.#add(this.#chat, fighter, ['time', 'insert_date'], { message });
    return { result: true, error: '' };
  }

  note(fighter, text, details = {}) {
    this.#add(this.#log, fighter, ['act_time'], { readable_text: text, ...details });
  }

  /** Both lists have their newest entry first. */
  chatLog() {
    return { data: this.#chat };
  }

  history() {
    return { data: this.#log };
  }

  #add(list, { uid, name, side, cardId, img = `/img/card/icon/${cardId}.jpg` }, timeKeys, text) {
    const times = Object.fromEntries(timeKeys.map((key) => [key, stamp(this.#clock.now())]));
    list.unshift({ uid: String(uid), name, side, img, ...times, ...text });
    list.length = Math.min(list.length, KEPT);
  }
}

module.exports = { Annals };
