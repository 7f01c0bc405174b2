'use strict';

const { Server } = require('socket.io');
const { Reply, Refusal } = require('./reply');
const { Request } = require('./request');
const { Room } = require('./room');

const NAMESPACE = '/march';
/** The game server's name as seen from a relay that stands beside it. */
const NEIGHBOUR_HOST = 'localhost';

function parseEnvelope(text) {
  try {
    const envelope = JSON.parse(text);
    if (typeof envelope.uuid === 'string') return envelope;
  } catch {
    // Refused below, like an envelope without a sender.
  }
  throw new Refusal(400, 'malformed envelope');
}

/** Each room has an address of its own, "/ROOM/socket.io/"; one Socket.IO server takes them all. */
function dropRoomFromPath(incoming) {
  incoming.url = incoming.url.replace(/^\/[^/]+(?=\/socket\.io\/)/, '');
}

/**
 * The realtime relay: rooms, their shared storage, and requests passed on to the game server. It
 * calls the handlers directly and opens no connection, so it cannot be made to reach anywhere else.
 */
class Relay {
  #io;
  #players;
  #router;
  #logError;
  #kinds = new Map();
  #rooms = new Map();

  constructor({ players, router, logError }) {
    this.#players = players;
    this.#router = router;
    this.#logError = logError;
  }

  /** Takes the `relay` member of a mode. */
  add(kind) {
    this.#kinds.set(kind.name, kind);
  }

  /** The room of that kind and id, or undefined while nobody is in it. */
  room(kindName, id) {
    return this.#rooms.get(`${kindName}/${id}`);
  }

  attach(listener) {
    this.#io = new Server(listener, { serveClient: false });
    listener.prependListener('request', dropRoomFromPath);
    listener.prependListener('upgrade', dropRoomFromPath);
    this.#io.of(NAMESPACE).on('connection', (socket) => this.#listenTo(socket));
  }

  close() {
    return this.#io.close();
  }

  #listenTo(socket) {
    const seated = (action) => (envelope) => {
      if (!socket.data.seat) throw new Refusal(403, 'not in a room');
      return action(socket.data.seat, envelope);
    };
    const actions = {
      room_join: (envelope) => this.#join(socket, envelope),
      server: seated((seat, envelope) => this.#forward(seat, envelope)),
      broadcast: seated(({ room, player }, envelope) =>
        room.broadcast(envelope.cast_event_name, envelope.payload, player),
      ),
      unicast: seated(({ room, player }, envelope) => {
        const uuids = String(envelope.target_uuid).split(',');
        for (const target of room.players.filter(({ uuid }) => uuids.includes(uuid))) {
          room.send(target, envelope.cast_event_name, envelope.payload, player);
        }
      }),
      set_shared_storage_in_room: seated(({ room, player }, envelope) => {
        const stored = room.store(envelope.key, envelope.payload);
        room.broadcast(envelope.on_change_event_name, stored, player);
        room.send(player, envelope.cast_event_name, stored);
      }),
      get_shared_storage_in_room: seated(({ room, player }, envelope) =>
        room.send(player, envelope.cast_event_name, room.stored(envelope.key)),
      ),
    };
    for (const [event, action] of Object.entries(actions)) {
      socket.on(event, (text) => this.#guarded(socket, () => action(parseEnvelope(text))));
    }
    socket.on('disconnect', () => this.#guarded(socket, () => this.#leave(socket)));
  }

  async #guarded(socket, action) {
    try {
      await action();
    } catch (error) {
      const refused = error instanceof Refusal;
      if (!refused) this.#logError(`a relayed request failed: ${error.stack}`);
      const cause = {
        http_status_code: String(refused ? error.status : 500),
        error_message: refused ? error.message : 'internal error',
        user_message: error.userMessage ?? '',
        from_uuid: socket.data.seat?.player.uuid ?? '',
      };
      socket.emit('cause_error', JSON.stringify(cause));
    }
  }

  /** The request that an envelope stands for, once its sender and its address are checked. */
  #requestOf(envelope, room) {
    const player = this.#players.byCookie(envelope.custom_headers?.Cookie);
    if (!player) throw new Refusal(401, 'no session');
    if (player.uuid !== envelope.uuid) throw new Refusal(403, "not the session's uuid");
    const [, host, target] = /^http:\/\/([^/]+)(\/.*)$/s.exec(envelope.redirect_url) ?? [];
    if (![player.host, NEIGHBOUR_HOST, `${NEIGHBOUR_HOST}:80`].includes(host)) {
      throw new Refusal(403, 'only the game server can be reached');
    }
    const body = String(envelope.payload ?? '');
    return new Request({ target, method: body ? 'POST' : 'GET', body, player, room });
  }

  #join(socket, envelope) {
    const request = this.#requestOf(envelope);
    const kind = this.#kinds.get(/^(.+)\/authorize$/.exec(request.path)?.[1]);
    const id = request.query.get('room_id');
    if (!kind || !id || !kind.admits(request.player, id)) throw new Refusal(403, 'no such room');

    const key = `${kind.name}/${id}`;
    if (socket.data.seat?.key !== key) this.#leave(socket);
    const room = this.#rooms.get(key) ?? new Room(id);
    this.#rooms.set(key, room);
    socket.data.seat = { key, kind, room, player: request.player };
    room.join(request.player, socket);
    kind.onJoin?.(room, request.player);
  }

  #leave(socket) {
    const { key, kind, room, player } = socket.data.seat ?? {};
    socket.data.seat = undefined;
    if (!room?.leave(player, socket)) return;
    if (!room.master) this.#rooms.delete(key);
    kind.onLeave?.(room, player);
  }

  async #forward({ kind, room }, envelope) {
    const request = this.#requestOf(envelope, room);
    const routes = kind.routes ?? {};
    const handler = Object.hasOwn(routes, request.path)
      ? routes[request.path]
      : this.#router.handlerFor(request.path);
    if (!handler) throw new Refusal(404, 'no such request');

    // An answer that is ready goes out at once, or a later request's broadcast could overtake it.
    const result = handler(request);
    const answer = result instanceof Promise ? await result : result;
    if (answer instanceof Reply) throw new Refusal(answer.status, 'E_HTTP_REDIRECT');
    if (answer === undefined) return;
    room.broadcast(`response:${request.path.split('/').pop()}`, answer, request.player);
  }
}

module.exports = { Relay };
