'use strict';

const fs = require('node:fs');
const path = require('node:path');

/** Makes every mode of a folder: each `NAME.js` or `NAME/index.js` exports its factory. */
function loadModes(dir, servicesFor) {
  const names = fs.existsSync(dir) ? fs.readdirSync(dir).sort() : [];
  return names
    .filter((name) => name.endsWith('.js') || fs.existsSync(path.join(dir, name, 'index.js')))
    .map((name) => require(path.resolve(dir, name))(servicesFor(path.basename(name, '.js'))));
}

module.exports = { loadModes };
