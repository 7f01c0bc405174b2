'use strict';

const { parseArgs } = require('node:util');
const { startServer } = require('./server');

const USAGE = 'Usage: node practice/main.js --state-dir DIR [--port N] [--seed N] [--content DIR]';

function wholeNumber(values, name) {
  if (values[name] === undefined) return undefined;
  if (!/^\d+$/.test(values[name])) throw new Error(`--${name} needs a whole number`);
  return Number(values[name]);
}

async function main() {
  const { values } = parseArgs({
    options: {
      'state-dir': { type: 'string' },
      port: { type: 'string' },
      seed: { type: 'string' },
      content: { type: 'string' },
      help: { type: 'boolean' },
    },
  });
  if (values.help) {
    console.log(USAGE);
    return;
  }
  if (!values['state-dir']) throw new Error(`--state-dir is missing\n${USAGE}`);

  await startServer({
    stateDir: values['state-dir'],
    port: wholeNumber(values, 'port'),
    seed: wholeNumber(values, 'seed'),
    contentDir: values.content,
  });
  console.log('ready');
}

main().catch((error) => {
  console.error(`practice server: ${error.message}`);
  process.exit(1);
});
