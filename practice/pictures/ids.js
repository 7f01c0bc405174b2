'use strict';

const MAX_DIGITS = 9;

/** The number in a picture's name; 0 if it has none. */
const numberIn = (name) => Number(name.replace(/\D/g, '').slice(-MAX_DIGITS));

/** The entry of a table that an id stands for: 1 is the first, and later ids go round again. */
const entryFor = (table, id) => table[(id + table.length - 1) % table.length];

/** A drawing for the paths that match, given the number in the pattern's one group. */
const byId = (path, draw) => ({ path, draw: (name) => draw(numberIn(name)) });

module.exports = { byId, entryFor };
