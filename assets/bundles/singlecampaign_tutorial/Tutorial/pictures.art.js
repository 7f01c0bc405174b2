'use strict';
// The tutorial's pictures. It asks the server for nothing, so its cards and icons travel with it.

const {
  PRINT_FONT, MONSTER_PIVOT, palette, effects, svg, place, clip, shape, flat, line, graded, text,
  box, oval, polygon, rays, landscape, soldier, generalOf, portrait, monsterPicture,
} = require('../../../lib');
const emblems = require('../../../../practice/pictures/emblems');
const generals = require('../../../../practice/pictures/generals');

const { ink, vermilion, gold, paper, white, water, blossom, spark, flame, shade, tint } = palette;

const FIELD = { width: 660, height: 760, horizon: 310 };
const RIVAL_SWORDSMAN = 9;
/** The card ids of the joint attack's generals, in their order. */
const GENERALS = [1, 3, 5, 9, 11];
const SPARE_GENERAL = 4;
const SKILL_IDS = { slash: 1, fire: 4, gust: 6, heal: 8, buff: 9 };
const NAVIGATOR = { ...generalOf(2), armor: vermilion, cloth: white, lacing: gold };
const MOODS = ['worry', 'smile', 'stern', 'cry', 'calm', 'laugh'];

/** The picture that a real battle downloads from this path. */
function served(path) {
  const picture = [...emblems, ...generals].find((entry) => entry.path.test(path));
  return picture.draw(...picture.path.exec(path).slice(1));
}

const sharp = (name, picture) => ({ name, svg: picture, density: 2 });

function face(mood) {
  const edge = oval(82, 98, 76, 92);
  return svg(
    164,
    196,
    graded(edge, [[0, tint(blossom, 0.5)], [1, blossom]]),
    clip(
      edge,
      place({ x: 82, y: 90 }, rays(14, 160, white, 0.3)),
      place({ x: 82, y: 92, scale: 0.8 }, portrait({ ...NAVIGATOR, mood })),
    ),
    line(edge, ink, 8),
    line(edge, gold, 4),
  );
}

// The pictures that illustrate a talk line: a drawing on the left, two words on the right.

const words = (content, x, y, size, fill) => text(content, { x, y, size, fill, font: PRINT_FONT });
const illustration = (drawing, heading, note) =>
  svg(
    320,
    132,
    shape(box(3, 3, 314, 126, 14), paper, 4),
    line(box(9, 9, 302, 114, 9), gold, 2),
    place({ x: 68, y: 66 }, drawing),
    words(heading, 214, 46, 32, shade(vermilion, 0.1)),
    words(note, 214, 92, 22, ink),
  );
const WINDOW = box(-44, -44, 88, 88, 6);

const ILLUSTRATIONS = {
  sp: illustration(
    [shape(WINDOW, ink), flat(box(-40, -14, 80, 54), water), words('SP', 0, 0, 40, white)],
    'SPは左下',
    '時間で回復',
  ),
  wait: illustration(
    [
      shape(WINDOW, palette.indigo),
      place({ scale: 0.32 }, effects.slash()),
      flat(polygon([[0, 0], [0, -43], [-43, -43], [-43, 43], [43, 43]]), ink, 0.75),
    ],
    '待ち時間',
    '影が消えるまで',
  ),
  danger: illustration(
    [shape(polygon([[0, -44], [48, 40], [-48, 40]]), spark, 4), words('！', 0, 8, 54, ink)],
    '大将 出現',
    '強敵に注意！',
  ),
  full: illustration(place({ scale: 0.42 }, effects.fire()), '満タン！', '協撃が使える'),
};

const ARROW = 'M12,4H100Q108,4 108,12V46Q108,54 100,54H84L56,92L28,54H12Q4,54 4,46V12Q4,4 12,4Z';
// The same, tall enough for a word written downwards.
const TALL_ARROW = 'M12,4H44Q52,4 52,12V100Q52,108 44,108H42L28,140L14,108H12Q4,108 4,100V12Q4,4 12,4Z';
const SWEAT = 'M0,-22Q16,2 13,11A14,14 0 0 1 -13,11Q-16,2 0,-22Z';

module.exports = function* () {
  const field = landscape({ ...FIELD, setting: 'castle', time: 'day' });
  yield { name: 'background', svg: svg(FIELD.width, FIELD.height, field) };
  yield { name: 'boss', svg: monsterPicture('oni'), pivot: MONSTER_PIVOT };
  yield {
    name: 'footSoldier',
    svg: svg(256, 256, place({ x: 128, y: 238, scale: 1.25, flip: true }, soldier(RIVAL_SWORDSMAN))),
    pixelsPerUnit: 512,
  };
  yield { name: 'meteor', svg: svg(256, 256, place({ x: 128, y: 128 }, effects.meteor())), density: 2 };

  for (const [slot, id] of GENERALS.entries()) {
    yield { name: `Cards/${slot}`, svg: served(`img/card/xxxl/${id}.jpg`) };
    yield { name: `Banners/${slot}`, svg: served(`img/gvg/cutin/${id}_kakusei.png`) };
  }
  yield { name: 'Cards/spare', svg: served(`img/card/m/${SPARE_GENERAL}.jpg`) };
  for (const [name, id] of Object.entries(SKILL_IDS)) {
    yield { name: `Skills/${name}`, svg: served(`img/uskill/${id}.png`) };
  }

  for (const mood of MOODS) yield sharp(`Faces/${mood}`, face(mood));
  for (const [name, picture] of Object.entries(ILLUSTRATIONS)) yield sharp(`Pictures/${name}`, picture);
  yield sharp('sweat', svg(56, 56, place({ x: 28, y: 28 }, shape(SWEAT, tint(water, 0.5), 2.5))));
  yield sharp('arrow', svg(112, 96, graded(ARROW, [[0, flame], [1, vermilion]], 4)));
  yield sharp('arrowTall', svg(56, 144, graded(TALL_ARROW, [[0, flame], [1, vermilion]], 4)));
  const ring = box(6, 6, 52, 52, 12);
  yield { name: 'highlight', svg: svg(64, 64, line(ring, ink, 10), line(ring, spark, 6)), border: 24 };
};
