'use strict';
// The game's colours. The first six carry the look; the rest are materials and accents.

const palette = {
  ink: '#1b1a1f',
  indigo: '#223a5e',
  vermilion: '#c8402f',
  gold: '#d4a94e',
  paper: '#f1e6cf',
  pine: '#3f6b4f',
  white: '#fbf6ea',
  skin: '#f3d5b0',
  steel: '#d5dde2',
  iron: '#3b3d49',
  wood: '#7a5035',
  plum: '#6a3d6e',
  water: '#3f7fae',
  leaf: '#74a862',
  flame: '#ee8a35',
  spark: '#ffe08a',
  blossom: '#eeb0b4',
};

const channels = (color) => [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16));

/** The colour `amount` (0 to 1) of the way from one "#rrggbb" to another. */
function mix(from, to, amount) {
  const target = channels(to);
  const mixed = channels(from).map((value, i) => Math.round(value + (target[i] - value) * amount));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

const shade = (color, amount = 0.3) => mix(color, palette.ink, amount);
const tint = (color, amount = 0.3) => mix(color, palette.white, amount);

/** Card and enemy attributes, by the number that the server gives them. */
const attributes = {
  1: { name: 'fire', glyph: '火', color: palette.vermilion },
  2: { name: 'water', glyph: '水', color: palette.water },
  3: { name: 'wind', glyph: '風', color: mix(palette.pine, palette.leaf, 0.4) },
};

module.exports = { ...palette, mix, shade, tint, attributes };
