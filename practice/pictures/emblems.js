'use strict';
// The icons of skills, guild arts, status effects, seals and hero types.

const {
  PRINT_FONT, palette, effects, svg, group, place, around, shape, flat, line, graded, text, box,
  circle, crest, rays, waves,
} = require('../../assets/lib');
const { byId, entryFor } = require('./ids');

const { ink, indigo, vermilion, gold, paper, white, pine, plum, water, iron, flame, spark } =
  palette;
const { shade, tint, attributes } = palette;

const SKILLS = [
  ['slash', indigo], ['blow', iron], ['arrow', pine], ['fire', plum], ['splash', indigo],
  ['gust', pine], ['lightning', plum], ['heal', pine], ['buff', vermilion], ['debuff', iron],
];
const ARTS = [['攻', vermilion], ['守', indigo], ['癒', pine], ['封', plum], ['雷', iron], ['陣', water]];
const STATUSES = [
  ['毒', plum], ['痺', flame], ['封', iron], ['炎', vermilion], ['凍', water], ['乱', pine],
];
const SEAL_COLORS = [vermilion, indigo, pine, plum];
const NO_HERO_TYPE = { glyph: '無', color: iron };

/** A square picture drawn about its centre, in a space 100 wide. */
const square = (size, ...drawings) =>
  svg(size, size, place({ x: size / 2, y: size / 2, scale: size / 100 }, drawings));

const TILE = box(-50, -50, 100, 100);
const tile = (color) =>
  graded(TILE, [
    [0, tint(color, 0.12)],
    [1, shade(color, 0.5)],
  ]);
const frame = () => line(TILE, ink, 10) + line(box(-46, -46, 92, 92), gold, 3);
const glyph = (word, size, fill = white) => text(word, { size, fill, font: PRINT_FONT });

function skillIcon(id) {
  const [effect, color] = entryFor(SKILLS, id);
  return square(
    120,
    tile(color),
    rays(12, 80, white, 0.08),
    place({ scale: 0.36 }, effects[effect]()),
    frame(),
  );
}

const emptySlot = () => square(120, tile(ink), line(box(-46, -46, 92, 92), iron, 3));

function artIcon(id) {
  const [word, color] = entryFor(ARTS, id);
  return square(
    130,
    waves(TILE, color, tint(color, 0.25), 12),
    shape(circle(0, 0, 37), paper, 2),
    line(circle(0, 0, 33), gold, 2),
    text(word, { size: 54, fill: shade(color) }),
    frame(),
  );
}

function statusIcon(id) {
  const [word, color] = entryFor(STATUSES, id);
  return square(45, tile(color), glyph(word, 70), frame());
}

const sealIcon = (id) =>
  square(64, tile(entryFor(SEAL_COLORS, id)), place({ scale: 0.68 }, crest(id, spark)), frame());

function heroMark(type) {
  const { glyph: word, color } = type ? entryFor(Object.values(attributes), type) : NO_HERO_TYPE;
  return group(shape(circle(0, 0, 46), gold, 4), flat(circle(0, 0, 39), color), glyph(word, 54));
}

/** The three hero types in a ring, each with an arrow to the one that it beats. */
const heroTypeMap = () =>
  square(
    160,
    flat(circle(0, 0, 49), ink, 0.7),
    line(circle(0, 0, 29), gold, 2.5),
    around(3, flat('M-6,22L6,29L-6,36Z', gold)),
    [
      [0, -29], [25, 14.5], [-25, 14.5],
    ].map(([x, y], i) => place({ x, y, scale: 0.38 }, heroMark(i + 1))),
  );

const plaque = (width, height, color, word) =>
  svg(
    width,
    height,
    flat(box(1, 1, width - 2, height - 2, 6), color, 0.9),
    line(box(1, 1, width - 2, height - 2, 6), gold, 2),
    word && place({ x: width / 2, y: height / 2 }, glyph(word, height * 0.58)),
  );

const FIXED = {
  'gvg_hero/hero_typemap': heroTypeMap,
  'gvg_hero/seal': () => plaque(64, 32, plum, '刻印'),
  'gvg_hero/seal_close': () =>
    square(64, tile(iron), line('M-20,-20L20,20M20,-20L-20,20', ink, 9), frame()),
  'gvg_hero/seal_space': () => plaque(200, 56, ink),
  hero_1: () => plaque(96, 36, indigo, '状態'),
  hero_2: () => plaque(96, 36, plum, '刻印'),
  hero_button: () => plaque(120, 48, vermilion, '切替'),
};

module.exports = [
  byId(/^img\/gvg\/gvg_light\/popup_Popup_image_([^/]*)\.jpg$/, skillIcon),
  byId(/^img\/uskill\/([^/]*)\.png$/, (id) => (id ? skillIcon(id) : emptySlot())),
  byId(/^img\/gvg\/gvg_light\/art_popup_Popup_image_([^/]*)\.jpg$/, artIcon),
  byId(/^img\/gvg\/abnormal_state\/s\/abnormal_img_([^/]*)\.jpg$/, statusIcon),
  byId(/^img\/gvg\/gvg_seal\/([^/]*)\.jpg$/, sealIcon),
  byId(/^img\/icon\/hero\/type([^/]*)\.png$/, (type) => square(64, heroMark(type))),
  ...Object.entries(FIXED).map(([name, draw]) => ({
    path: RegExp(`^img/gvg/${name}\\.png$`),
    draw,
  })),
];
