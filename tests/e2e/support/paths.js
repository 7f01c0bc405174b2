'use strict';

const path = require('node:path');

const ROOT = path.resolve(__dirname, '../../..');
const BUILD = path.resolve(ROOT, process.env.LUMBRA_BUILD ?? 'build/release');

module.exports = { ROOT, BUILD };
