'use strict';

const { Refusal } = require('./reply');

/** A path as the route tables spell it: no slash at either end, none doubled. */
const routePath = (path) => path.split('/').filter(Boolean).join('/');

function decodePath(path) {
  try {
    return decodeURIComponent(path);
  } catch {
    throw new Refusal(400, 'malformed path');
  }
}

/** What a handler is told, the same for an HTTP request and for one that came over the relay. */
class Request {
  constructor({ target, method = 'GET', headers = {}, body = '', player, room }) {
    const [, path, search] = /^([^?]*)\??(.*)$/s.exec(target);
    this.method = method;
    this.headers = headers;
    this.path = routePath(decodePath(path));
    /** The query, as URLSearchParams. */
    this.query = new URLSearchParams(search);
    /** The body, or the envelope's payload, as text. */
    this.body = body;
    /** The session's player: `uid`, `uuid`, `name`, `guildId`. */
    this.player = player;
    /** The sender's room, when the request came over the relay. */
    this.room = room;
  }

  /** The body's form fields, as URLSearchParams. */
  get form() {
    return new URLSearchParams(this.body);
  }

  /** The player's choices: those of the menu entry opened last, then the menu page's own query. */
  get options() {
    return { ...this.player?.entryOptions, ...this.player?.menuOptions };
  }

  /** A query value as a whole number, or `fallback` when it is missing or is none. */
  int(name, fallback = 0) {
    const text = this.query.get(name) ?? '';
    return /^-?\d+$/.test(text) ? Number(text) : fallback;
  }
}

module.exports = { Request, routePath };
