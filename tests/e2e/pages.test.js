'use strict';

const assert = require('node:assert/strict');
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
