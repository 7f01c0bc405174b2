'use strict';

const asText = (payload) => (typeof payload === 'string' ? payload : JSON.stringify(payload));

/** The players connected to one battle, their master, and the values that they share. */
class Room {
  #seats = new Map();
  #storage = new Map();

  constructor(id) {
    /** The room id, as text. */
    this.id = id;
  }

  /** The connected players, in the order in which they joined. */
  get players() {
    return [...this.#seats.values()].map((seat) => seat.player);
  }

  /** The player who has been here longest; undefined in an empty room. */
  get master() {
    return this.players[0];
  }

  /** Sends an event to one player. A payload that is not text goes as JSON. */
  send(player, event, payload, from = player) {
    const message = { from_uuid: from.uuid, payload: asText(payload) };
    this.#seats.get(player.uuid)?.socket.emit(event, JSON.stringify(message));
  }

  /** Sends an event to everybody, `from` included. */
  broadcast(event, payload, from = this.master) {
    for (const player of this.players) this.send(player, event, payload, from);
  }

  /** Seats a player and tells the room. An older connection of theirs is cut. */
  join(player, socket) {
    const replaced = this.#seats.get(player.uuid)?.socket;
    this.#seats.set(player.uuid, { player, socket });
    if (replaced !== socket) replaced?.disconnect(true);
    const uuids = [...this.#seats.keys()];
    const result = { ...this.#status(), active_member_uuids: uuids };
    this.broadcast('response:room_join_result', result, player);
  }

  /** Frees the seat and tells the room; false when a newer connection holds the seat. */
  leave(player, socket) {
    if (this.#seats.get(player.uuid)?.socket !== socket) return false;
    this.#seats.delete(player.uuid);
    const notice = JSON.stringify({ uuid: player.uuid, ...this.#status() });
    for (const seat of this.#seats.values()) seat.socket.emit('disconnect_member', notice);
    return true;
  }

  /** A shared value as it is sent. One that was never set is version 0 of an empty object. */
  stored(key) {
    return this.#storage.get(key) ?? { key, version: 0, value: '{}' };
  }

  store(key, value) {
    this.#storage.set(key, { key, version: this.stored(key).version + 1, value });
    return this.stored(key);
  }

  #status() {
    return {
      room_id: this.id,
      master_client_uuid: this.master?.uuid ?? '',
      entry_number: this.#seats.size,
    };
  }
}

module.exports = { Room };
