'use strict';

// Ends the game as a crash would, at seeded random moments of the resource download and of saving
// settings, and checks what the next start finds. LUMBRA_KILLS=50 kills 50 times in each test in
// place of the short form.

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { setTimeout: sleep } = require('node:timers/promises');
const zlib = require('node:zlib');

const { playtest } = require('./support');

const KILLS = Number(process.env.LUMBRA_KILLS ?? 5);
/** The full form tells where each kill fell. */
const report = (...words) => process.env.LUMBRA_KILLS && console.log(...words);
const SEED = 20261228;

/** The files that a data folder may hold beside the downloads. */
const DATA_FILES = ['ORVELL_IDMANAGER.json', 'files', 'settings.json'];
/** A bundle is served packed, and kept unpacked without the ending. */
const BUNDLES = 'client_files/asset_bundle002/';
const PACKED_BUNDLE = '.assetbundle.zip';

/** A small seeded generator of numbers in [0, 1). */
function randomFrom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let mixed = Math.imul(state ^ (state >>> 15), state | 1);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), mixed | 61);
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 2 ** 32;
  };
}

const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
const settingsFile = (dataDir) => path.join(dataDir, 'settings.json');
const readSettings = (dataDir) => JSON.parse(fs.readFileSync(settingsFile(dataDir), 'utf8'));

/** What a write that a kill cut short leaves; the next write of that file replaces it. */
const isUnfinished = (name) => name.endsWith('.saving');

/**
 * Each file under the data folder's `files/`, by its path there, with the digest of its bytes.
 * Unless `all` is set, the unfinished ones are left out.
 */
function storedFiles(dataDir, all = false) {
  const root = path.join(dataDir, 'files');
  const names = fs.existsSync(root) ? fs.readdirSync(root, { recursive: true }) : [];
  const files = names
    .filter((name) => fs.statSync(path.join(root, name)).isFile() && (all || !isUnfinished(name)))
    .sort();
  return new Map(files.map((name) => [name, digest(fs.readFileSync(path.join(root, name)))]));
}

/** The digest of what the server gives for a stored file, unpacked as the game keeps it. */
async function servedDigest(server, name) {
  const packed = name.startsWith(BUNDLES);
  const answer = await fetch(`${server.url}/${name}${packed ? PACKED_BUNDLE : ''}`);
  assert.ok(answer.ok, `the server has no ${name}`);
  const bytes = Buffer.from(await answer.arrayBuffer());
  return digest(packed ? zlib.inflateRawSync(bytes) : bytes);
}

/** Fails unless every file under `files/` is what the server gives for it. */
async function assertFilesRight(server, dataDir, what) {
  for (const [name, stored] of storedFiles(dataDir)) {
    assert.equal(stored, await servedDigest(server, name), `${what}: ${name}`);
  }
}

function assertOnlyDataFiles(dataDir, what) {
  const extra = fs.readdirSync(dataDir).filter((name) => !DATA_FILES.includes(name));
  assert.deepEqual(extra, [], `${what}: files left beside the settings`);
}

const isResource = (url) => url.startsWith('/client_files/');

test(`${KILLS} kills during the download leave only whole files; the next start completes it`, () =>
  playtest(async (rig) => {
    const random = randomFrom(SEED);
    const proxy = await rig.proxy();
    const options = { configFile: proxy.configFile };
    const complete = await rig.launchToHome(options);
    const resources = proxy.delivered.filter(isResource).length;
    const whole = storedFiles(complete.dataDir);
    await assertFilesRight(rig.server, complete.dataDir, 'an undisturbed download');
    await complete.quit();

    for (let kill = 1; kill <= KILLS; kill++) {
      const what = `kill ${kill}`;
      const dataDir = fs.mkdtempSync(path.join(rig.folder, 'killed-'));
      const kept = { KeyWindowSize: 1, 'webview.name': `侍${kill}`, 'sound-config-bgm': 0 };
      fs.writeFileSync(settingsFile(dataDir), JSON.stringify(kept));
      proxy.delivered = [];
      const game = await rig.launch({ ...options, dataDir });
      await game.tapWhenReady('ScreenButton');
      await game.tapWhenReady('YesButton');
      const after = Math.floor(random() * resources);
      await game.waitFor(`file ${after}`, () => proxy.delivered.filter(isResource).length >= after);
      await game.waitFrames(Math.floor(random() * 3));
      await rig.kill(game);
      report(`${what}: after ${after} of ${resources} files, ${storedFiles(dataDir).size} kept`);

      await assertFilesRight(rig.server, dataDir, what);
      const again = await rig.launchToHome({ ...options, dataDir });
      assertOnlyDataFiles(dataDir, what);
      assert.deepEqual(storedFiles(dataDir, true), whole, what);
      const settings = readSettings(dataDir);
      for (const [key, value] of Object.entries(kept)) assert.equal(settings[key], value, what);
      await again.quit();
    }
  }));

test(`${KILLS} kills while pages save settings lose none that was saved`, () =>
  playtest(async (rig) => {
    const random = randomFrom(SEED + 1);
    const [mostAnswered, writes] = [400, 600];
    let game = await rig.launchToHome({ size: 'large' });
    const { dataDir } = game;
    // The player's own; the game may renew its records, such as the time of the resource list.
    const saved = { KeyWindowSize: 2 };
    const name = (index) => `webview.k${index}`;

    for (let kill = 1; kill <= KILLS; kill++) {
      const what = `kill ${kill}`;
      const value = (index) => `値${kill}.${index}`;
      // The page overwrites the last round's values one by one. The game answers a read only once
      // the writes before it are done.
      await game.js(`window.heard = 0;
        document.addEventListener('readprefs', () => heard++);
        let index = 0;
        const writer = setInterval(() => {
          const value = encodeURIComponent('値${kill}.' + index);
          lumbraHost.post('lumbra:writeprefs?k' + index + '=' + value);
          lumbraHost.post('lumbra:readprefs?keys=k' + index);
          if (++index === ${writes}) clearInterval(writer);
        }, 1);`);
      const answered = 1 + Math.floor(random() * mostAnswered);
      const confirmed = await game.waitForJs(`heard >= ${answered} && heard`);
      await sleep(random() * 50);
      await rig.kill(game);

      const settings = readSettings(dataDir);
      assert.equal(settings.KeyWindowSize, saved.KeyWindowSize, what);
      let renewed = 0;
      while (renewed < writes && settings[name(renewed)] === value(renewed)) renewed++;
      report(`${what}: ${confirmed} writes answered, ${renewed} kept`);
      assert.ok(renewed >= confirmed, `${what}: ${renewed} of ${confirmed} kept`);
      for (let index = renewed; index < writes; index++) {
        assert.equal(settings[name(index)], saved[name(index)], `${what}: ${name(index)}`);
      }
      for (let index = 0; index < writes; index++) saved[name(index)] = settings[name(index)];
      game = await rig.launchToHome({ dataDir });
      assertOnlyDataFiles(dataDir, `the start after ${what}`);
    }

    const kept = Object.keys(saved).filter((key) => key.startsWith('webview.') && saved[key]);
    const asked = kept.map((key) => key.slice('webview.'.length));
    await game.js(`window.answer = null;
      document.addEventListener('readprefs', ({ detail }) => { answer = detail; });
      lumbraHost.post('lumbra:readprefs?keys=${asked.join(',')}');`);
    const expected = Object.fromEntries(asked.map((key) => [key, saved[`webview.${key}`]]));
    assert.deepEqual(await game.waitForJs('answer'), expected, 'the game reads them back');
  }));
