'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { playtest } = require('./support');

/** Makes the page keep the events of one name that the game raises, in `window.heard`. */
function listenFor(game, event) {
  return game.js(`window.heard = [];
    document.addEventListener('${event}', ({ detail }) => heard.push(detail));`);
}

const storedSettings = (game) =>
  JSON.parse(fs.readFileSync(path.join(game.dataDir, 'settings.json')));

/** The pixels of a picture, as bytes of red, green and blue. */
const pixelsOf = (file) =>
  execFileSync('ffmpeg', ['-v', 'error', '-i', file, '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-'], {
    maxBuffer: 64 * 1024 * 1024,
  });

/** How far apart two pictures of one size are, from 0 for the same to 1. */
function difference(one, other) {
  let sum = 0;
  for (let index = 0; index < one.length; index++) sum += Math.abs(one[index] - other[index]);
  return sum / one.length / 255;
}

/** Plays until the slot asks whether to leave it; `shot(name)` gives the window's pixels. */
async function untilTheSlotAsksToLeave(rig, options) {
  const game = await rig.launchToHome({ size: 'small', ...options });
  await game.openEntry('slot');
  await game.tapWhenReady('HelpButton');
  await game.tapWhenReady('HelpClose');
  const askToLeave = async () => (await game.tryTap('ExitButton')) && game.find('CheckYes');
  await game.waitFor('the question whether to leave', askToLeave);
  const shot = async (name) => {
    const file = path.join(rig.folder, `${name}.png`);
    await game.shot(file);
    return pixelsOf(file);
  };
  return { game, shot };
}

test('page messages keep their case, their text and their order, also in a burst', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    const count = 100;
    const text = (index) => `侍 "&=+%#${index}`;
    const senders = {
      bridge: '(url) => lumbraHost.post(url)',
      navigation: '(url) => { location.href = url; }',
    };
    await listenFor(game, 'readprefs');
    for (const [name, sender] of Object.entries(senders)) {
      await game.js(`for (let index = 0; index < ${count}; index++) {
        (${sender})('lumbra:writeprefs?MixedCase=' + encodeURIComponent((${text})(index)));
        (${sender})('lumbra:readprefs?keys=MixedCase');
      }`);
      await game.waitForJs(`heard.length === ${count}`);
      const expected = Array.from({ length: count }, (_, index) => ({ MixedCase: text(index) }));
      assert.deepEqual(await game.js('heard.splice(0)'), expected, name);
    }
    assert.equal(storedSettings(game)['webview.MixedCase'], text(count - 1));
  }));

test('the back key walks the history, and a movie gives way to the page it names', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await game.click('a[href="/settings"]');
    await game.waitForPage('/settings');
    await game.js('window.stale = true');
    await game.post('reload');
    await game.waitForJs("!window.stale && document.readyState === 'complete'");
    await game.back();
    await game.waitFor('the home page', () => game.isHome());

    await game.post('playMovie?file=op.mp4&redirect_path=/guild/');
    await game.waitForObject('MoviePlayer - op.mp4');
    await game.waitForPage('/guild/');
  }));

test('a redirect to the relogin page logs in again', () =>
  playtest(async (rig) => {
    const proxy = await rig.proxy();
    proxy.intercept = ({ url }, response) =>
      url === '/expired' && response.writeHead(302, { Location: '/login/relogin' }).end();
    const game = await rig.launchToHome({ configFile: proxy.configFile });
    proxy.delivered = [];
    await game.js("void setTimeout(() => location.assign('/expired'))");
    await game.waitFor('a new login', () => proxy.delivered.includes('/login/register'));
    await game.waitFor('the home page', () => game.isHome());
  }));

test('a page that cannot be reached can be tried again', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await rig.server.stop();
    await game.click('a[href="/settings"]');
    await game.waitForAlert('ページを読み込めませんでした');
    await rig.server.start();
    await game.answer('リトライ');
    await game.waitForPage('/settings');
  }));

test('clearing the cache empties the files, keeps the settings and ends the game', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    const files = path.join(game.dataDir, 'files');
    await game.post('writeprefs?kept=yes');
    await game.post('clearcachecancelled');
    await game.waitForAlert('キャンセルしました');
    await game.answer('OK');
    assert.notDeepEqual(fs.readdirSync(files), []);

    await game.post('clearcachedata');
    await game.waitForAlert('キャッシュ削除完了');
    await game.answer('アプリ終了');
    assert.equal(await game.exited, 0);
    assert.deepEqual(fs.readdirSync(files), []);
    assert.equal(storedSettings(game)['webview.kept'], 'yes');
  }));

test('a scene stays in view until the page that follows it has drawn itself', () =>
  playtest(async (rig) => {
    const { game, shot } = await untilTheSlotAsksToLeave(rig);
    const scene = await shot('scene');

    await game.tapWhenReady('CheckYes');
    // Until some pictures after the page has loaded.
    const between = [];
    let afterLoad = 5;
    const hasShownThePage = async () => {
      between.push(await shot(`between-${between.length}`));
      const loaded = await game.send("js document.readyState === 'complete' && location.href");
      if (String(loaded.value).includes('slot_campaign')) afterLoad--;
      return afterLoad === 0;
    };
    await game.waitFor('the page after the slot', hasShownThePage);
    await game.waitFrames(30);
    const page = await shot('page');
    assert.ok(difference(page, scene) > 0.08, 'the page is in view at last, not the scene');
    between.forEach((picture, index) => {
      const nearest = Math.min(difference(picture, scene), difference(picture, page));
      assert.ok(nearest < 0.08, `picture ${index} is ${nearest} away from both the scene and the page`);
    });
  }));

test('a page whose picture never comes is shown as soon as it can take taps', () =>
  playtest(async (rig) => {
    const proxy = await rig.proxy();
    proxy.intercept = (request, response) => {
      if (request.url.startsWith('/campaign/slot_campaign')) {
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        response.end(`<!doctype html><body style="margin:0;height:100vh;background:#c8402f">
          <img src="/never-comes.png" alt=""><button>戻る</button>`);
        return true;
      }
      // Left unanswered, so that the page never finishes loading.
      return request.url.startsWith('/never-comes.png');
    };
    const { game, shot } = await untilTheSlotAsksToLeave(rig, { configFile: proxy.configFile });
    const scene = await shot('scene');

    await game.tapWhenReady('CheckYes');
    await game.waitForJs("document.readyState === 'interactive' && !!document.querySelector('button')");
    const started = Date.now();
    await game.waitFrames(10);
    const page = await shot('page');
    const red = Buffer.from(Array.from({ length: page.length }, (_, index) => [0xc8, 0x40, 0x2f][index % 3]));
    assert.ok(Date.now() - started < 1000, 'the pictures were taken too late to tell');
    assert.ok(difference(page, red) < difference(page, scene), 'the scene still stands over the page');
    assert.equal(await game.js('document.readyState'), 'interactive');
  }));
