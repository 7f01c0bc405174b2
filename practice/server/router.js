'use strict';

const { resultPage, signedOutPage, notFoundPage } = require('../pages/layout');
const { Reply, Refusal, json, htmlPage, toPage } = require('./reply');
const { Request, routePath } = require('./request');

const MAX_BODY_BYTES = 64 * 1024;

async function readBody(stream) {
  const chunks = [];
  let size = 0;
  for await (const chunk of stream) {
    size += chunk.length;
    if (size <= MAX_BODY_BYTES) chunks.push(chunk);
  }
  if (size > MAX_BODY_BYTES) throw new Refusal(413, 'the body is too large');
  return Buffer.concat(chunks).toString();
}

const orPage = (answer, render) => (answer instanceof Reply ? answer : htmlPage(render(answer)));

/** How each of a mode's tables turns a handler into one that checks the session and answers. */
const TABLES = {
  publicRoutes: (handler) => handler,
  routes: (handler) => (request) => (request.player ? handler(request) : toPage('mypage')),
  pages: (handler) => async (request) =>
    request.player ? orPage(await handler(request), String) : htmlPage(signedOutPage(), 401),
  results: (handler) =>
    TABLES.pages(async (request) => orPage(await handler(request), resultPage)),
};

/** Answers HTTP requests from the route tables, then from the sources of files and pictures. */
class Router {
  #handlers = new Map();
  #players;
  #sources;
  #logError;

  constructor({ players, sources, logError }) {
    this.#players = players;
    this.#sources = sources;
    this.#logError = logError;
  }

  /** Takes the route tables of a mode. Two handlers for one path are a mistake. */
  add(mode) {
    for (const [table, wrap] of Object.entries(TABLES)) {
      for (const [name, handler] of Object.entries(mode[table] ?? {})) {
        const path = routePath(name);
        if (this.#handlers.has(path)) throw new Error(`two handlers for "${path}"`);
        this.#handlers.set(path, wrap(handler));
      }
    }
  }

  handlerFor(path) {
    return this.#handlers.get(path);
  }

  async serve(incoming, response) {
    const reply = await this.#answer(incoming).catch((error) => this.#failure(incoming, error));
    response.writeHead(reply.status, {
      'Cache-Control': 'no-store',
      'Content-Length': Buffer.byteLength(reply.body),
      ...reply.headers,
    });
    response.end(reply.body);
  }

  async #answer(incoming) {
    const request = new Request({
      target: incoming.url,
      method: incoming.method,
      headers: incoming.headers,
      body: await readBody(incoming),
      player: this.#players.byCookie(incoming.headers.cookie),
    });
    const handler = this.handlerFor(request.path);
    if (handler) {
      const answer = await handler(request);
      return answer instanceof Reply ? answer : json(answer ?? {});
    }
    for (const source of this.#sources) {
      const reply = await source.serve(request.path);
      if (reply) return reply;
    }
    return htmlPage(notFoundPage(), 404);
  }

  #failure(incoming, error) {
    if (error instanceof Refusal) return new Reply(error.status, 'text/plain', error.message);
    // The query is left out: a login's holds the device's identity.
    this.#logError(`${incoming.url.split('?')[0]} failed: ${error.stack}`);
    return new Reply(500, 'text/plain', 'internal error');
  }
}

module.exports = { Router };
