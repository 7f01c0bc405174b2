'use strict';

const { spawn } = require('node:child_process');
const os = require('node:os');

let freeSlots = Math.max(os.cpus().length, 1);
const waiting = [];

function takeSlot() {
  if (freeSlots === 0) return new Promise((resolve) => waiting.push(resolve));
  freeSlots--;
  return Promise.resolve();
}

function releaseSlot() {
  if (waiting.length > 0) waiting.shift()();
  else freeSlots++;
}

function runNow(command, args, input) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args);
    const output = [];
    const errors = [];
    child.stdout.on('data', (chunk) => output.push(chunk));
    child.stderr.on('data', (chunk) => errors.push(chunk));
    child.on('error', (error) => reject(new Error(`cannot run ${command}: ${error.message}`)));
    child.on('close', (status) => {
      if (status === 0) resolve(Buffer.concat(output));
      else reject(new Error(`${command} failed: ${Buffer.concat(errors).toString().trim()}`));
    });
    // A program that gives up early closes its input; its exit status tells the story.
    child.stdin.on('error', () => {});
    child.stdin.end(input);
  });
}

/** Runs a program on `input` and gives its standard output. One program a core runs at a time. */
async function run(command, args, input) {
  await takeSlot();
  try {
    return await runNow(command, args, input);
  } finally {
    releaseSlot();
  }
}

module.exports = { run };
