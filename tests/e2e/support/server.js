'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { Child } = require('./child');
const { ROOT, BUILD } = require('./paths');

/** The practice server on a free port, which it keeps when it is started again. */
class Server {
  port = 0;

  #stateDir;
  #seed;
  #runs = [];

  constructor(stateDir, seed) {
    this.#stateDir = stateDir;
    this.#seed = seed;
  }

  get configFile() {
    return path.join(this.#stateDir, 'client.json');
  }

  get config() {
    return JSON.parse(fs.readFileSync(this.configFile, 'utf8'));
  }

  get url() {
    return `http://127.0.0.1:${this.port}`;
  }

  get errorLines() {
    return this.#runs.flatMap((run) => run.errorLines);
  }

  async start() {
    const run = new Child(process.execPath, [
      path.join(ROOT, 'practice/main.js'),
      ...['--state-dir', this.#stateDir, '--content', path.join(BUILD, '../content/served')],
      ...['--port', this.port, '--seed', this.#seed],
    ]);
    this.#runs.push(run);
    while ((await run.readLine()) !== 'ready');
    this.port = Number(new URL(`http://${this.config.lookup_host}`).port);
  }

  async stop() {
    await this.#runs.at(-1)?.stop();
  }

  /** Makes the server's clock run `speed` times as fast as the real one. */
  async speed(speed) {
    const body = new URLSearchParams({ speed });
    const answer = await fetch(`${this.url}/practice/clock`, { method: 'POST', body });
    if (!answer.ok) {
      throw new Error(`The server refused the speed ${speed}: ${await answer.text()}`);
    }
  }
}

module.exports = { Server };
