'use strict';

const path = require('node:path');

const { Child } = require('./child');
const { BUILD } = require('./paths');

const LOG_PREFIX = 'lumbra: ';
const ANSWER_TIMEOUT_MS = 60_000;

/** One running `lumbra-playtest`, with a method for each command. A refused command throws. */
class Client {
  #child;
  #lastAnswer = Promise.resolve();

  constructor({ configFile, dataDir, launchUrl, env }) {
    this.dataDir = dataDir;
    const args = ['--config', configFile, '--data-dir', dataDir, ...(launchUrl ? [launchUrl] : [])];
    this.#child = new Child(path.join(BUILD, 'lumbra-playtest'), args, env);
  }

  get pid() {
    return this.#child.pid;
  }

  get running() {
    return this.#child.running;
  }

  /** Resolves to the exit code, or to the name of the signal that ended the game. */
  get exited() {
    return this.#child.exited;
  }

  /** The lines that the game has logged, without what its libraries print. */
  get loggedErrors() {
    return this.#child.errorLines
      .filter((line) => line.startsWith(LOG_PREFIX))
      .map((line) => line.slice(LOG_PREFIX.length));
  }

  /** All of standard error. */
  get errorLines() {
    return this.#child.errorLines;
  }

  /** Sends one line and returns the answer, also one that is not `ok`. */
  send(line) {
    this.#lastAnswer = this.#lastAnswer.then(async () => {
      const watchdog = setTimeout(() => this.stop(), ANSWER_TIMEOUT_MS);
      try {
        this.#child.writeLine(line);
        return JSON.parse(await this.#child.readLine());
      } finally {
        clearTimeout(watchdog);
      }
    });
    return this.#lastAnswer;
  }

  async #command(...words) {
    const answer = await this.send(words.join(' '));
    if (!answer.ok) {
      throw new Error(`${words.join(' ')}: ${answer.error}`);
    }
    return answer;
  }

  async scene() {
    return (await this.#command('scene')).name;
  }

  /** The active objects: `{ path, text?, tappable?, scale_x? }`. */
  async tree() {
    return (await this.#command('tree')).objects;
  }

  async tap(name) {
    await this.#command('tap', name);
  }

  async hold(name, seconds) {
    await this.#command('hold', name, seconds);
  }

  /** In canvas units; `dy` counts upwards. */
  async drag(name, dx, dy) {
    await this.#command('drag', name, dx, dy);
  }

  async type(text) {
    await this.#command('type', text);
  }

  async back() {
    await this.#command('key', 'back');
  }

  /** The open alerts, oldest first: `{ title, message, buttons }`. */
  async alerts() {
    return (await this.#command('alerts')).alerts;
  }

  async answer(label) {
    await this.#command('answer', label);
  }

  /** The URL of the web view; empty when there is none. */
  async page() {
    return (await this.#command('page')).url;
  }

  async js(code) {
    // A carriage return ends a line of script, but not a command.
    return (await this.#command('js', code.replaceAll('\n', '\r'))).value;
  }

  /** The game alone. `Rig.speed` takes the server along. */
  async speed(speed) {
    await this.#command('speed', speed);
  }

  async shot(file) {
    await this.#command('shot', path.resolve(file));
  }

  /** `{ objects, routines, textures, draw_calls, drawn_frames, frame, errors }` */
  stats() {
    return this.#command('stats');
  }

  /** Resolves like `exited`. */
  async quit() {
    await this.#command('quit');
    return this.exited;
  }

  /** Sends SIGTERM. Resolves like `exited`. */
  stop() {
    return this.#child.stop();
  }
}

module.exports = { Client };
