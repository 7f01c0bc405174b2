'use strict';

const { randomUUID } = require('node:crypto');
const { HOME_GUILD_ID, playerName } = require('./roster');
const { randomHex } = require('./state');

const FIRST_UID = 1001;

/** Everybody who has logged in, one player to a device, each with their latest session. */
class Players {
  #state;
  #players;

  constructor(state) {
    this.#state = state;
    this.#players = state.read('players.json') ?? [];
  }

  /** Gives the device's player a new session, which ends their last one and its options. */
  logIn(device, host) {
    const player = this.#players.find((known) => known.device === device) ?? this.#add(device);
    Object.assign(player, { session: randomHex(32), host, menuOptions: {}, entryOptions: {} });
    this.#state.write('players.json', this.#players);
    return player;
  }

  /** The player whose session a "Cookie" header names, or undefined. */
  byCookie(header) {
    const session = /(?:^|;\s*)PHPSESSID=(\w+)/.exec(header)?.[1];
    return this.#players.find((player) => player.session === session);
  }

  byUid(uid) {
    return this.#players.find((player) => player.uid === Number(uid));
  }

  all() {
    return [...this.#players];
  }

  #add(device) {
    const index = this.#players.length;
    const player = {
      uid: FIRST_UID + index,
      uuid: randomUUID(),
      name: playerName(index),
      guildId: HOME_GUILD_ID,
      device,
    };
    this.#players.push(player);
    return player;
  }
}

module.exports = { Players };
