'use strict';
// Bosses and minions by name. All face the viewer, turned a little to the left.

const { vermilion, flame, spark } = require('../palette');
const { svg, group, place, glow } = require('../svg');
const { footShadow } = require('../patterns');
const { fire } = require('../effects');
const { oni } = require('./oni');
const { tengu } = require('./tengu');
const { dragon } = require('./dragon');
const { fox } = require('./fox');
const { skeleton } = require('./skeleton');
const MINIONS = require('./minions');

const BOSSES = { oni, tengu, dragon, fox, skeleton };
const BOSS_SIZE = 512;
const MINION_SIZE = 256;
const FOOT_MARGIN = 0.06;

/** The flames behind an enraged boss. */
const fury = () =>
  group(
    glow(0, -230, 250, vermilion, 0.9),
    [[-140, -150, 1.2], [140, -150, 1.2], [0, -250, 1.9]].map(([x, y, scale]) =>
      place({ x, y, scale, flip: x < 0, opacity: 0.75 }, fire(flame, spark)),
    ),
  );

const sizeOf = (name) => (name in BOSSES ? BOSS_SIZE : MINION_SIZE);

/**
 * A monster standing on the origin: a boss fits 512 square, a minion 256. `hide` replaces its main
 * colour; `isEnraged` sets it ablaze.
 */
function monster(name, { hide, isEnraged = false } = {}) {
  const scale = sizeOf(name) / BOSS_SIZE;
  return group(
    place({ scale }, isEnraged && fury(), footShadow(130)),
    (BOSSES[name] ?? MINIONS[name])({ hide, isEnraged }),
  );
}

/** A whole square picture of a monster, its feet at `MONSTER_PIVOT`. */
function monsterPicture(name, { size = sizeOf(name), ...look } = {}) {
  const feet = { x: size / 2, y: size * (1 - FOOT_MARGIN), scale: (0.97 * size) / sizeOf(name) };
  return svg(size, size, place(feet, monster(name, look)));
}

module.exports = {
  monster,
  monsterPicture,
  MONSTER_PIVOT: [0.5, FOOT_MARGIN],
  bossNames: Object.keys(BOSSES),
  minionNames: Object.keys(MINIONS),
};
