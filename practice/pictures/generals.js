'use strict';
// Cards, icons and cut-ins. One id shows the same general on all of them.

const {
  palette, scenery, svg, group, place, times, clip, flat, line, marked, graded, text, box, circle,
  polygon, stroke, crest, rays, waves, generalOf, portrait,
} = require('../../assets/lib');
const { byId, entryFor } = require('./ids');

const { ink, indigo, vermilion, gold, paper, white, water, blossom, leaf, spark, shade, tint } =
  palette;

const GROUNDS = [gold, tint(water, 0.35), blossom, tint(leaf, 0.3), tint(vermilion, 0.3)];

/** A sunburst that spreads from behind the face at (x, y). */
function burst(id, width, height, x, y) {
  const ground = entryFor(GROUNDS, id);
  return group(
    graded(box(0, 0, width, height), [
      [0, shade(ground, 0.3)],
      [0.6, ground],
      [1, tint(ground, 0.5)],
    ]),
    place({ x, y }, rays(16, width + height, white, 0.22)),
  );
}

const card = (id) =>
  svg(
    120,
    150,
    burst(id, 120, 150, 60, 66),
    flat(circle(60, 60, 48), paper, 0.7),
    place({ x: 60, y: 72, scale: 0.53 }, portrait(id)),
  );

/** The same card, large enough to fill a cut-in. */
const largeCard = (id) => svg(480, 600, place({ scale: 4 }, card(id)));

const icon = (id) =>
  svg(96, 96, burst(id, 96, 96, 48, 50), place({ x: 48, y: 54, scale: 0.52 }, portrait(id)));

/** A hanging banner: the general above a battle cry. */
function skillCutin(id) {
  const general = generalOf(id);
  const cloth = shade(general.armor, 0.35);
  return svg(
    140,
    590,
    burst(id, 140, 590, 70, 180),
    place({ x: 70, y: 42, scale: 0.5 }, crest(general.crest, white)),
    place(
      { x: 70, y: 190, scale: 0.86 },
      portrait({ ...general, mood: general.isLady ? 'calm' : 'fierce' }),
    ),
    waves(box(0, 360, 140, 230), cloth, tint(cloth, 0.2), 20),
    place({ x: 70, y: 362, scale: 0.86 }, scenery.cloudCurl()),
    text('覚醒', { x: 70, y: 444, size: 84, fill: spark, edge: ink, vertical: true }),
    line('M2,0V590M138,0V590', ink, 8),
    line('M3,0V590M137,0V590', gold, 4),
  );
}

/** A slanted strip across the general's eyes, with room for a name on its right. */
function comboCutin(id) {
  const strip = polygon([[16, 2], [318, 2], [304, 66], [2, 66]]);
  const cloth = shade(generalOf(id).armor, 0.4);
  const streak = (i) =>
    flat(
      stroke([
        [150 + 20 * (i % 3), 8 + 13 * i, 0],
        [330, 8 + 13 * i, 5],
      ]),
      white,
      0.2,
    );
  return svg(
    320,
    68,
    marked(strip, cloth, [times(5, streak), place({ x: 84, y: 30, scale: 0.95 }, portrait(id))], 4),
    line(strip, gold, 2),
  );
}

/** A general who joins the battle, over a band that is left clear for the name. */
function heroCutin(id) {
  const band = polygon([[0, 130], [640, 70], [640, 300], [0, 300]]);
  return svg(
    640,
    300,
    clip(
      band,
      waves(band, indigo, tint(indigo, 0.15), 30),
      place({ x: 170, y: 170 }, rays(18, 600, gold, 0.2)),
    ),
    line('M0,130L640,70', gold, 6),
    place({ x: 170, y: 136 }, portrait(id)),
    text('参戦', { x: 460, y: 166, size: 112, fill: spark, edge: ink }),
    line('M0,297H640', gold, 6),
  );
}

module.exports = [
  byId(/^img\/card\/m\/([^/]*)\.jpg$/, card),
  byId(/^img\/card\/xxxl\/([^/]*)\.jpg$/, largeCard),
  byId(/^img\/card\/icon\/([^/]*)\.jpg$/, icon),
  byId(/^img\/gvg\/cutin\/([^/]*)_kakusei\.png$/, skillCutin),
  byId(/^img\/gvg\/cutin\/([^/]*)_cutin\.png$/, comboCutin),
  byId(/^img\/gvg\/cutin\/([^/]*)_hero\.png$/, heroCutin),
];
