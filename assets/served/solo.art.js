'use strict';
// The monsters of the solo battle, each with the red picture of its hit flash.

const { monsterPicture } = require('../lib');

const RED = '<filter id="red"><feColorMatrix values="0.5 0.5 0.5 0 0.45  0 0.3 0 0 0  0 0 0.2 0 0  0 0 0 1 0"/></filter>';

const reddened = (picture) => picture.replace(/(<svg[^>]*>)([^]*)(<\/svg>)/, `$1${RED}<g filter="url(#red)">$2</g>$3`);

module.exports = function* () {
  for (const name of ['oni', 'imp', 'lantern']) {
    yield { name: `client_files/solo/hunt/${name}`, svg: monsterPicture(name) };
    yield { name: `client_files/solo/hunt/${name}_red`, svg: reddened(monsterPicture(name)) };
  }
};
