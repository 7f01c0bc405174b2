'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { playtest } = require('./support');

const NETWORK_ALERT = 'ネットワークに接続できませんでした';
const RETRY = 'リトライ';

const isResource = (path) => path.includes('client_files/');
const downloads = (proxy) => proxy.delivered.filter(isResource);

test('a first start leads from title to home page; a second skips download and movie', () =>
  playtest(async (rig) => {
    const proxy = await rig.proxy();
    const first = await rig.launch({ configFile: proxy.configFile });
    await first.waitForScene('Title');
    await first.tapWhenReady('ScreenButton');
    await first.waitForText(/\d+\.\d\d MB/);
    assert.deepEqual(downloads(proxy), [], 'nothing is downloaded before the player agrees');
    await first.tapWhenReady('YesButton');
    await first.waitForObject('OpeningMoviePlayer');
    await first.waitFor('the movie to end in the home page', () => first.isHome());
    assert.match(await first.page(), /\/\?rtime=\d+$/);
    assert.notDeepEqual(downloads(proxy), []);
    assert.equal(await first.quit(), 0);

    proxy.delivered = [];
    const second = await rig.launch({ configFile: proxy.configFile, dataDir: first.dataDir });
    await second.tapWhenReady('ScreenButton');
    await second.waitFor('the home page', () => second.isHome());
    assert.deepEqual(downloads(proxy), []);
    assert.equal(await second.find('OpeningMoviePlayer'), undefined);
  }));

test('with the server down at the start, the game asks to retry until it is up', () =>
  playtest(async (rig) => {
    rig.allowErrors(/refused/i);
    await rig.server.stop();
    const game = await rig.launch();
    await game.tapWhenReady('ScreenButton');
    await game.waitForAlert(NETWORK_ALERT);
    await game.answer(RETRY);
    await game.waitForAlert(NETWORK_ALERT);
    await game.waitFrames(3);

    await rig.server.start();
    await game.answer(RETRY);
    await game.bootToHome();
  }));

test('a download that the server breaks off goes on with the files that are missing', () =>
  playtest(async (rig) => {
    rig.allowErrors(/closed|refused/i);
    const filesBeforeOutage = 8;
    const proxy = await rig.proxy();
    let asked = 0;
    proxy.intercept = ({ url }) => isResource(url) && ++asked > filesBeforeOutage;

    const game = await rig.launch({ configFile: proxy.configFile });
    await game.tapWhenReady('ScreenButton');
    await game.tapWhenReady('YesButton');
    await game.waitFor('the first files', () => downloads(proxy).length === filesBeforeOutage);
    await game.waitFrames(10);
    await rig.server.stop();
    proxy.intercept = () => false;
    proxy.dropConnections();
    await game.waitForAlert(NETWORK_ALERT);
    assert.equal((await game.alerts()).length, 1);

    await rig.server.start();
    await game.answer(RETRY);
    await game.bootToHome();
    assert.ok(downloads(proxy).length > filesBeforeOutage);
    assert.deepEqual(downloads(proxy), [...new Set(downloads(proxy))], 'no file is fetched twice');
  }));
