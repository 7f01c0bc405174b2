'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { once } = require('node:events');
const { json } = require('node:stream/consumers');
const { test } = require('node:test');
const { Clock } = require('../../practice/server/clock');
const { isSigned } = require('../../practice/server/oauth');
const { sendLogin, startPractice, temporaryFolder } = require('./support');

const modesDir = path.join(__dirname, 'fixtures/modes');

function contentFolder(t, files) {
  const dir = temporaryFolder(t);
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
    fs.writeFileSync(path.join(dir, name), text);
  }
  return dir;
}

/** A GET whose path and headers go out exactly as written. */
async function rawGet(server, target, headers) {
  const [host, port] = server.config.api_host.split(':');
  const [response] = await once(http.get({ host, port, path: target, headers }), 'response');
  return response;
}

test('the lookup names the host through which it was reached', async (t) => {
  const server = await startPractice(t, { modesDir });
  const relayPort = server.config.reflector_host.split(':')[1];
  assert.deepEqual(await json(await rawGet(server, '/login/get_domain', { host: 'localhost:9' })), {
    DOMAIN: 'localhost:9',
    USOLO_DOMAIN: `localhost:${relayPort}`,
    UUID_DOMAIN: 'localhost:9',
  });
});

test('a ticket buys one identity', async (t) => {
  const server = await startPractice(t, { modesDir });
  const post = (target, body) => server.fetch(target, { method: 'POST', body });
  assert.equal((await post('init', 'app_id=7')).status, 400);
  const { ticket } = await (await post('init', 'app_id=18')).json();
  const identity = await (await post('uuid', `app_id=18&ticket=${ticket}`)).json();
  assert.ok(identity.uuid && identity.ttid);
  assert.equal((await post('uuid', `app_id=18&ticket=${ticket}`)).status, 403);
});

test("a signature is checked with the game's own percent-encoding", () => {
  // Signed with openssl, from a base string written out by hand.
  const header =
    'OAuth oauth_consumer_key="ck", ' +
    'oauth_signature="E1cKQWrQKwFf2jCLK%2FVu2R%2Bc2Us%3D", oauth_token="tk"';
  const oauth = { consumer_key: 'ck', consumer_secret: 'cs', token: 'tk', token_secret: 'ts' };
  const check = (query) =>
    isSigned({ header, url: 'http://h:1/login', query: new URLSearchParams(query) }, oauth);
  assert.ok(check('z=a+(b)*%21&id=x%2B%0A'));
  assert.ok(!check('z=a+(c)*%21&id=x%2B%0A'));
});

test('a login with any wrong credential is refused', async (t) => {
  const server = await startPractice(t, { modesDir });
  for (const name of Object.keys(server.config.oauth)) {
    const response = await sendLogin(server.config, 'device', { [name]: 'wrong' });
    assert.deepEqual([response.status, response.headers.get('set-cookie')], [401, null], name);
  }
  assert.equal((await server.fetch('login/register', { method: 'POST' })).status, 401);
});

test('each device is one player, and only its latest session counts', async (t) => {
  const server = await startPractice(t, { modesDir });
  const first = await server.logIn('a');
  const second = await server.logIn('b');
  const again = await server.logIn('a');
  assert.notEqual(second.uuid, first.uuid);
  assert.deepEqual([again.uid, again.uuid], [first.uid, first.uuid]);

  assert.equal((await again.fetch('spar/roll')).status, 200);
  for (const refused of [await first.fetch('spar/roll'), await server.fetch('spar/roll')]) {
    assert.deepEqual([refused.status, refused.headers.get('location')], [300, 'mypage?']);
  }
  assert.match(await (await first.fetch('mypage')).text(), /href="\/login\/relogin"/);
});

test('a restart keeps ports, credentials, sessions, time stamps and the seed', async (t) => {
  const contentDir = contentFolder(t, { 'client_files/a.json': '{}' });
  const options = { modesDir, contentDir, stateDir: temporaryFolder(t) };
  const before = await startPractice(t, options);
  const player = await before.logIn();
  const roll = await player.json('spar/roll');
  await before.close();

  const after = await startPractice(t, options);
  assert.deepEqual(after.config, before.config);
  assert.deepEqual(await json(await rawGet(after, '/spar/roll', { cookie: player.cookie })), roll);
  assert.deepEqual((await after.logIn()).login.resources, player.login.resources);
});

test('listed files are served, dated in the past, and nothing else is', async (t) => {
  const root = contentFolder(t, {
    'served/client_files/json/sol_rect.json': '[1]',
    'served/.stamp': '',
    'secret.txt': 'secret',
  });
  const nextYear = new Date(Date.now() + 365 * 24 * 3600 * 1000);
  fs.utimesSync(path.join(root, 'served/client_files/json/sol_rect.json'), nextYear, nextYear);
  const server = await startPractice(t, { modesDir, contentDir: path.join(root, 'served') });

  const { resources, resource_timestamp: timestamp } = (await server.logIn()).login;
  const source = '/client_files/json/sol_rect.json';
  assert.deepEqual(resources, [{ source, size: 3, timestamp, lazyload: false }]);
  assert.ok(timestamp <= Date.now() / 1000);
  for (const target of [source, `/${source}`, '/js/util/sol_rect.json']) {
    assert.deepEqual(await json(await rawGet(server, target)), [1], target);
  }
  const refused = { '/../secret.txt': 404, '/%2e%2e%2fsecret.txt': 404, '/%00': 404, '/%': 400 };
  for (const [target, status] of Object.entries({ ...refused, '/static/../home.js': 404 })) {
    assert.equal((await rawGet(server, target)).statusCode, status, target);
  }
});

test('any picture gets an answer, without a session', async (t) => {
  const server = await startPractice(t, { modesDir });
  for (const target of ['img/card/m/987654.jpg', 'img/never/heard/of.png']) {
    const bytes = Buffer.from(await (await server.fetch(target)).arrayBuffer());
    assert.equal(bytes.toString('latin1', 1, 4), 'PNG', target);
  }
});

test('the menu lists entries in order and keeps options until the next login', async (t) => {
  const server = await startPractice(t, { modesDir });
  const player = await server.logIn('a');
  const ids = (await player.text('?rtime=-1')).match(/(?<=id="entry-)[\w-]+/g);
  assert.deepEqual(ids, ['rules', 'spar', 'spar-fast']);
  assert.deepEqual(await player.json('spar/options'), {});

  assert.deepEqual(await player.open('rules'), { page: '/spar/rules' });
  const scene = { scene_name: 'PVP', battle_status: 3, user_name: player.name };
  assert.deepEqual(await player.open('spar-fast'), scene);
  await player.text('mypage/?short=1&redirected=true');
  assert.deepEqual(await player.json('spar/options'), { pace: 'fast', short: '1' });
  await player.open('spar');
  assert.deepEqual(await player.json('spar/options'), { pace: 'slow', short: '1' });
  assert.deepEqual(await (await server.logIn('a')).json('spar/options'), {});
});

test('a result page escapes what it shows and stays out of the history', async (t) => {
  const server = await startPractice(t, { modesDir });
  const player = await server.logIn();
  assert.match(await player.text('spar/result?rival=<i>'), /勝利.*<dd>&lt;i&gt;<\/dd>/s);
  assert.deepEqual(player.login.nohistorylist, { '/spar/result': 32, '/spar/result/': 32 });
});

test('the guild page leads to a profile for each member', async (t) => {
  const server = await startPractice(t, { modesDir });
  const player = await server.logIn();
  const links = (await player.text('guild/?guild_data_id=1')).match(/profile\/\?uid=\d+/g);
  assert.equal(links.length, 10);
  assert.ok((await player.text(links[0])).includes(player.name));
  await Promise.all(links.map((link) => player.text(link)));
  assert.equal((await player.fetch('profile/?uid=7')).status, 404);
});

test('a failing handler is logged and the server goes on', async (t) => {
  const server = await startPractice(t, { modesDir });
  const player = await server.logIn();
  assert.equal((await player.fetch('spar/break')).status, 500);
  assert.match(server.errors.pop(), /broken on purpose/);
  assert.equal((await player.fetch('spar/roll')).status, 200);
});

test('timers run in order at their own time, skipped to or sped up', async (t) => {
  const clock = new Clock(assert.fail);
  clock.setSpeed(0);
  const start = clock.now();
  const calls = [];
  const note = (name) => () => calls.push(`${name}@${clock.now() - start}`);
  const cancel = clock.every(400, note('tick'));
  clock.after(500, note('once'));
  clock.advance(1000);
  cancel();
  clock.advance(1000);
  assert.deepEqual(calls, ['tick@400', 'once@500', 'tick@800']);

  const server = await startPractice(t, { modesDir });
  const minuteLater = new Promise((resolve) => server.clock.after(60000, resolve));
  const asked = Date.now();
  await server.fetch('practice/clock', { method: 'POST', body: 'speed=1000' });
  await minuteLater;
  assert.ok(Date.now() - asked < 10000);
});
