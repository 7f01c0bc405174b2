'use strict';

const { spawn } = require('node:child_process');
const readline = require('node:readline');

const KILL_AFTER_MS = 10_000;

/** A child process whose output is read line by line and which never outlives this one. */
class Child {
  /** The lines of standard error so far. */
  errorLines = [];
  running = true;

  #process;
  #lines;

  constructor(command, args, env = {}) {
    this.#process = spawn(command, args, { env: { ...process.env, ...env } });
    const kill = () => this.#process.kill('SIGKILL');
    process.on('exit', kill);
    this.#process.on('error', (error) => this.errorLines.push(error.message));
    // A write to a process that has ended shows in the next read, with the reason.
    this.#process.stdin.on('error', () => {});
    this.#lines = readline.createInterface(this.#process.stdout)[Symbol.asyncIterator]();
    readline.createInterface(this.#process.stderr).on('line', (line) => this.errorLines.push(line));

    /** Resolves to the exit code, or to the name of the signal that ended the process. */
    this.exited = new Promise((resolve) => {
      this.#process.on('close', (code, signal) => {
        this.running = false;
        process.off('exit', kill);
        resolve(signal ?? code);
      });
    });
  }

  get pid() {
    return this.#process.pid;
  }

  writeLine(line) {
    this.#process.stdin.write(`${line}\n`);
  }

  /** The next line of standard output; throws if the process ends first. */
  async readLine() {
    const { value, done } = await this.#lines.next();
    if (done) {
      const ending = `${this.#process.spawnargs.join(' ')} ended with ${await this.exited}`;
      throw new Error([ending, ...this.errorLines.slice(-20)].join('\n'));
    }
    return value;
  }

  /** Sends SIGTERM, and SIGKILL if that does not help. Resolves like `exited`. */
  async stop() {
    this.#process.kill('SIGTERM');
    const timer = setTimeout(() => this.#process.kill('SIGKILL'), KILL_AFTER_MS);
    const ending = await this.exited;
    clearTimeout(timer);
    return ending;
  }
}

module.exports = { Child };
