'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const art = require('../../assets/lib');
const { rasterize } = require('../../practice/content/raster');
const { run } = require('../../practice/content/run');
const { Pictures } = require('../../practice/server/pictures');

const sizeOf = (png) => [png.readUInt32BE(16), png.readUInt32BE(20)];

/** The picture's opacity, as a function of a pixel counted from the lower left. */
async function opacityOf(svg) {
  const png = await rasterize(svg);
  const [width, height] = sizeOf(png);
  const decode = '-v error -f png_pipe -i - -f rawvideo -pix_fmt rgba -'.split(' ');
  const pixels = await run('ffmpeg', decode, png);
  return (x, y) => pixels[4 * ((height - 1 - y) * width + x) + 3];
}

test('pictures that the game cuts by a fixed rectangle have that size, for any id', async () => {
  const sizes = {
    'img/card/m/ID.jpg': [120, 150],
    'img/gvg/cutin/ID_kakusei.png': [140, 590],
    'img/gvg/cutin/ID_cutin.png': [320, 68],
    'img/gvg/gvg_light/popup_Popup_image_ID.jpg': [120, 120],
    'img/gvg/gvg_light/art_popup_Popup_image_ID.jpg': [130, 130],
  };
  const pictures = new Pictures();
  for (const [path, size] of Object.entries(sizes)) {
    for (const id of ['000000', '<x>', '9'.repeat(400)]) {
      const reply = await pictures.serve(path.replace('ID', id));
      assert.deepEqual(sizeOf(reply.body), size, path);
    }
  }
});

test('no drawing has a hole where a number or a colour should be', () => {
  const drawings = [
    ...art.times(art.JOB_COUNT, (i) => art.soldierSheet(i + 1)),
    ...art.times(100, art.portrait),
    ...art.moodNames.map((mood) => art.portrait({ ...art.generalOf(2), mood })),
    ...[...art.bossNames, ...art.minionNames].flatMap((name) =>
      [false, true].map((isEnraged) => art.monster(name, { isEnraged })),
    ),
    ...art.settingNames.flatMap((setting) =>
      art.timeNames.map((time) => art.landscape({ width: 640, height: 400, setting, time })),
    ),
    ...Object.values(art.effects).map((effect) => effect()),
  ];
  for (const drawing of drawings) {
    assert.equal(drawing.match(/.{0,60}(NaN|undefined|Infinity|false)/)?.[0], undefined);
  }
});

test('the frame table finds each pose whole, standing on its pivot', async () => {
  const rects = art.soldierRects();
  await Promise.all(
    Object.entries(art.JOBS).map(async ([id, { name }]) => {
      const opacity = await opacityOf(art.soldierSheet(Number(id)));
      const isDrawnAt = (frame, x, y) =>
        opacity(rects[frame].rect.x + x, rects[frame].rect.y + y) > 0;
      rects.forEach(({ pivot, width, height }, frame) => {
        const [footX, footY] = [pivot.x * width, pivot.y * height];
        assert.ok(isDrawnAt(frame, footX, footY), `${name} ${frame} is off its pivot`);
        assert.equal(
          isDrawnAt(frame, footX, footY + 75),
          frame !== art.FRAMES.down,
          `${name} ${frame}`,
        );
        const rim = art
          .times(width, (i) => [[i, 1], [i, height - 2], [1, i], [width - 2, i]])
          .flat();
        assert.ok(!rim.some(([x, y]) => isDrawnAt(frame, x, y)), `${name} ${frame} is cut off`);
      });
    }),
  );
});

test('the slot help pictures are drawn whole, clear of their edges', async () => {
  const slotArt = require('../../assets/served/client_files/slot/texture/Slot.art.js');
  const help = [...slotArt()].filter(({ name }) => name.startsWith('help/'));
  assert.ok(help.length > 0);
  for (const { name, svg } of help) {
    const opacity = await opacityOf(svg);
    const [width, height] = sizeOf(await rasterize(svg));
    const rim = [
      ...art.times(width, (x) => [[x, 1], [x, height - 2]]).flat(),
      ...art.times(height, (y) => [[1, y], [width - 2, y]]).flat(),
    ];
    assert.deepEqual(rim.filter(([x, y]) => opacity(x, y) > 0).slice(0, 3), [], name);
  }
});

test('the stamps write every cry at one size, and none runs off its picture', async () => {
  const stamps = require('../../assets/served/img/usolo/stamps.art.js')();
  const sizes = stamps.map(({ svg }) => svg.match(/font-size="([\d.]+)"/)[1]);
  assert.deepEqual(new Set(sizes).size, 1, sizes.join(' '));
  for (const { name, svg } of stamps) {
    const opacity = await opacityOf(svg);
    const [width, height] = sizeOf(await rasterize(svg));
    const rim = [
      ...art.times(width, (x) => [x, 1]),
      ...art.times(height, (y) => [[1, y], [width - 2, y]]).flat(),
    ];
    assert.deepEqual(rim.filter(([x, y]) => opacity(x, y) > 0).slice(0, 3), [], name);
  }
});
