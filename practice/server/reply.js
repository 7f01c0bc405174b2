'use strict';

const HTML = 'text/html; charset=utf-8';

/** An HTTP answer other than plain JSON with status 200. */
class Reply {
  constructor(status, type, body, headers = {}) {
    this.status = status;
    this.headers = { 'Content-Type': type, ...headers };
    this.body = body;
  }
}

/** Thrown to turn a request down: an HTTP error status, or "cause_error" over the relay. */
class Refusal extends Error {
  /** `userMessage` is what the game shows to the player, where it shows anything. */
  constructor(status, message, userMessage = '') {
    super(message);
    this.status = status;
    this.userMessage = userMessage;
  }
}

const json = (value, headers) =>
  new Reply(200, 'application/json; charset=utf-8', JSON.stringify(value), headers);

const htmlPage = (markup, status = 200) => new Reply(status, HTML, String(markup));

/** Makes the game leave its scene and show the page at `path`. */
function toPage(path) {
  // The game appends "&redirected=true" whether or not there is a query.
  const location = path.includes('?') ? path : `${path}?`;
  return new Reply(300, HTML, '', { Location: location });
}

module.exports = { Reply, Refusal, json, htmlPage, toPage };
