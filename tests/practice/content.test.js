'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const zlib = require('node:zlib');

const { layOut } = require('../../practice/content/atlas');
const { build } = require('../../practice/content/build');
const { Cache } = require('../../practice/content/cache');
const { listFiles, writeWhole } = require('../../practice/content/files');
const { decodePng } = require('../../practice/content/png');

function box(width, height, fill, attributes = '') {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ${attributes}>
    <rect width="${width}" height="${height}" fill="${fill}"/></svg>`;
}

const generator = (entries) => `module.exports = () => ${JSON.stringify(entries)};`;

/** A temporary project holding the given sources. */
function project(t, sources) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'lumbra-content-test-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const [assets, out] = [path.join(root, 'assets'), path.join(root, 'out')];
  for (const [name, text] of Object.entries(sources)) writeWhole(path.join(assets, name), text);
  const cache = new Cache(path.join(root, 'cache'));
  const read = (name) => fs.readFileSync(path.join(out, name));
  return { assets, out, cache, read, build: () => build({ assets, out, cache }) };
}

test('small pictures share an atlas in which each keeps its pixels and settings', async (t) => {
  const { build, read } = project(t, {
    'builtin/Kit/red.svg': box(10, 20, '#f00', 'data-border="1 2 3 4" data-pivot="0 1"'),
    'builtin/Kit/more.art.js': generator([
      { name: 'deep/blue', svg: box(4, 3, '#0000ff80'), density: 2, border: 1 },
      { name: 'tile', svg: box(8, 8, '#0f0'), atlas: false },
      { name: 'sky.jpg', svg: box(32, 16, '#fff') },
    ]),
  });
  await build();

  const { sprites, textures } = JSON.parse(read('builtin/manifest.json'));
  const [blue, tile, sky, red] = sprites;
  assert.equal(blue.path, 'Kit/deep/blue');
  assert.equal(blue.texture, red.texture);
  assert.deepEqual([tile.texture, sky.texture], ['Kit/tile.png', 'Kit/sky.jpg']);
  assert.deepEqual(textures.at(-1), { path: 'Kit/sky.jpg', width: 32, height: 16 });
  assert.deepEqual([red.border, red.pivot], [[1, 2, 3, 4], [0, 1]]);
  assert.deepEqual([blue.border, blue.rect.slice(2)], [[1, 1, 1, 1], [8, 6]]);

  const page = decodePng(read(`builtin/${red.texture}`));
  const colorAt = (x, y) => page.pixels.readUInt32BE(((page.height - 1 - y) * page.width + x) * 4);
  for (const [{ rect: [x, y, width, height] }, color] of [[red, 0xff0000ff], [blue, 0x0000ff80]]) {
    assert.equal(colorAt(x - 2, y - 2), color, 'the margin repeats the edge');
    assert.equal(colorAt(x + width + 1, y + height + 1), color);
  }
});

test('pictures that overflow a page go on to the next without overlapping', () => {
  const sizes = Array.from({ length: 90 }, (_, i) => ({ width: 100 + i * 4, height: 500 - i * 5 }));
  const pages = layOut(sizes);
  assert.ok(pages.length > 1);
  assert.equal(pages.flatMap((page) => page.places).length, sizes.length);
  const before = (a, b) => a.left + a.picture.width < b.left || a.top + a.picture.height < b.top;
  for (const { width, height, places } of pages) {
    assert.ok(width <= 2048 && height <= 2048);
    for (const a of places) {
      assert.ok(a.left + a.picture.width < width && a.top + a.picture.height < height);
      assert.ok(places.every((b) => a === b || before(a, b) || before(b, a)));
    }
  }
});

test('a bundle is served as a raw DEFLATE stream of its manifest and files', async (t) => {
  const { build, read } = project(t, {
    'bundles/duel/bundle.json': '{"scenes": ["Duel"]}',
    'bundles/duel/Clips/idle.json': '[1]',
  });
  await build();

  const packed = read('served/client_files/asset_bundle002/Android/duel.assetbundle.zip');
  assert.deepEqual(zlib.inflateRawSync(packed), read('bundles/duel'));
  const [, manifest, contents] = read('bundles/duel').toString().split('\n');
  assert.deepEqual(JSON.parse(manifest).scenes, ['Duel']);
  assert.deepEqual(JSON.parse(manifest).files, [{ path: 'Clips/idle.json', size: 3 }]);
  assert.equal(contents, '[1]');
});

test('a rebuild redoes only what changed and removes what lost its source', async (t) => {
  const { assets, out, cache, build, read } = project(t, {
    'served/old.svg': box(2, 2, '#000'),
    'served/tone.art.js': `module.exports = () => [{ name: 'tone.mp3', key: 440,
      make: (file) => require('node:fs').writeFileSync(file, 'la') }];`,
  });
  await build();
  assert.equal(await build(), 0);

  const tone = path.join(out, 'served/tone.mp3');
  fs.utimesSync(tone, 1000, 1000);
  fs.renameSync(path.join(assets, 'served/old.svg'), path.join(assets, 'served/new.svg'));
  await build();
  assert.deepEqual(listFiles(path.join(out, 'served')), ['new.png', 'tone.mp3']);
  assert.equal(read('served/tone.mp3').toString(), 'la');
  assert.equal(fs.statSync(tone).mtimeMs, 1000 * 1000);
  assert.equal(cache.misses, 2);
});

test('a faulty source fails the build and is named', async (t) => {
  const faults = [
    [{ 'builtin/table.json': '{' }, /table\.json/],
    [{ 'served/a.art.js': generator([{ name: 'torn', svg: '<svg' }]) }, /a\.art\.js: torn: rsvg/],
    [{ 'served/A.json': '1', 'served/a.json': '2' }, /made twice/],
  ];
  for (const [sources, message] of faults) {
    await assert.rejects(project(t, sources).build(), message);
  }
});

test('a folder of other files is never taken over as the output', async (t) => {
  const { out, build, read } = project(t, {});
  writeWhole(path.join(out, 'diary.txt'), 'mine');
  await assert.rejects(build(), /did not make/);
  assert.equal(read('diary.txt').toString(), 'mine');
});
