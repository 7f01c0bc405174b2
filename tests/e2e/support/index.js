'use strict';

// Plays the real game against the practice server, in a test or in any script:
//
//   test('the slot pays out', () =>
//     playtest(async (rig) => {
//       const game = await rig.launchToHome();
//       await rig.speed(4);
//       await game.openEntry('slot');
//       await game.tapWhenReady('SpinButton');
//       await game.shot('slot.png');
//     }));
//
// Run it under a display: `xvfb-run -a node --test tests/e2e/boot.test.js`. LUMBRA_BUILD names the
// build folder. client.js has the commands, player.js the waits and longer moves.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const { BUILD } = require('./paths');
const { Player } = require('./player');
const { ServerProxy } = require('./proxy');
const { Server } = require('./server');
const { waitUntil, matches } = require('./wait');

const FAILURE_SHOTS = path.join(BUILD, 'failures');

/** The stored value of each window size. */
const WINDOW_SIZES = { small: 0, middle: 1, large: 2 };

/** One practice server and its clients, in a temporary folder. */
class Rig {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lumbra-'));
  players = [];

  #proxies = [];
  #expectedErrors = [];
  #killed = new Set();
  #speed = 1;

  constructor(seed) {
    this.server = new Server(path.join(this.folder, 'server'), seed);
  }

  /**
   * Starts a client. Options: `dataDir` (a new one unless given), `size` ('small', 'middle' or
   * 'large', for a new data folder), `launchUrl`, `configFile`, `env`.
   */
  async launch({ size, ...options } = {}) {
    const dataDir = options.dataDir ?? this.#newDataDir(size);
    const player = new Player({ configFile: this.server.configFile, dataDir, ...options });
    this.players.push(player);
    await player.speed(this.#speed);
    return player;
  }

  async launchToHome(options) {
    const player = await this.launch(options);
    // The server hurries along while nobody else is playing, or its clock would fall behind.
    const hurried = this.#running().length === 1 ? [player, this.server] : [player];
    await Promise.all(hurried.map((each) => each.speed(Math.max(this.#speed, 4))));
    await player.bootToHome();
    await Promise.all(hurried.map((each) => each.speed(this.#speed)));
    return player;
  }

  /** Starts a proxy to the server; launch a client with its `configFile`. */
  async proxy() {
    const proxy = await ServerProxy.start(this.server, this.folder);
    this.#proxies.push(proxy);
    return proxy;
  }

  /** Ends a client's process as a crash would. */
  async kill(player) {
    process.kill(player.pid, 'SIGKILL');
    await player.exited;
    this.#killed.add(player);
  }

  /** Runs the server's clock and every client `speed` times as fast as real time. */
  async speed(speed) {
    this.#speed = speed;
    await Promise.all([this.server, ...this.#running()].map((each) => each.speed(speed)));
  }

  /** Lets logged errors that hold or match `pattern` pass. */
  allowErrors(pattern) {
    this.#expectedErrors.push(pattern);
  }

  assertNoErrors() {
    const lines = [...this.players.flatMap((each) => each.loggedErrors), ...this.server.errorLines];
    const isExpected = (line) => this.#expectedErrors.some((pattern) => matches(line, pattern));
    const unexpected = lines.filter((line) => !isExpected(line));
    assert.ok(unexpected.length === 0, `Errors were logged:\n${unexpected.join('\n')}`);
  }

  /** Ends every client, and fails if one has crashed or does so now. */
  async assertCleanExits() {
    for (const player of this.players.filter((each) => !this.#killed.has(each))) {
      const ending = await player.stop();
      assert.equal(ending, 0, [`The game ended with ${ending}`, ...player.errorLines].join('\n'));
    }
  }

  /** Saves what each client shows, and returns the evidence as lines of text. */
  async collectEvidence() {
    fs.mkdirSync(FAILURE_SHOTS, { recursive: true });
    const lines = this.server.errorLines.map((line) => `server: ${line}`);
    for (const player of this.#running()) {
      const file = path.join(FAILURE_SHOTS, `${player.pid}.png`);
      lines.push(await player.shot(file).then(() => `screenshot: ${file}`, String));
    }
    return lines;
  }

  async close() {
    await Promise.all([...this.players, ...this.#proxies, this.server].map((each) => each.stop()));
    fs.rmSync(this.folder, { recursive: true, force: true });
  }

  #running() {
    return this.players.filter((player) => player.running);
  }

  #newDataDir(size) {
    const dataDir = fs.mkdtempSync(path.join(this.folder, 'player-'));
    if (size) {
      const settings = { KeyWindowSize: WINDOW_SIZES[size] };
      fs.writeFileSync(path.join(dataDir, 'settings.json'), JSON.stringify(settings));
    }
    return dataDir;
  }
}

/**
 * Runs `play` with a fresh rig whose server is up, and cleans up after it. Fails if a client
 * crashes, or if an error is logged that `rig.allowErrors` did not announce.
 */
async function playtest(play, { seed = 1 } = {}) {
  const rig = new Rig(seed);
  try {
    await rig.server.start();
    await play(rig);
    await rig.assertCleanExits();
    rig.assertNoErrors();
  } catch (error) {
    (await rig.collectEvidence()).forEach((line) => console.error(line));
    throw error;
  } finally {
    await rig.close();
  }
}

module.exports = { playtest, waitUntil };
