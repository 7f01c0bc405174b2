'use strict';

const assert = require('node:assert/strict');
const { once } = require('node:events');
const net = require('node:net');
const test = require('node:test');
const { playtest } = require('./support');

const LONG = { timeout: 150_000 };

async function enter(game, entry) {
  await game.openEntry(entry);
  await game.waitForScene('SingleCampaign');
  await game.waitForGone('LoadingWrapper');
}

async function turnOnAutoMode(game) {
  await game.tapWhenReady('TopMenuBtn');
  await game.tapWhenReady('TopAutoButton');
}

async function say(game, words) {
  await game.tapWhenReady('ChatInput');
  await game.type(words);
  await game.back();
  await game.tapWhenReady('ChatSubmit');
}

/** Plays on to the result page, and answers the outcome. A fall is not the end. */
async function finish(game) {
  const hasLeft = async () => {
    await game.tryTap('ContinueButton');
    return (await game.scene()) === 'Webview';
  };
  await game.waitFor('the end of the quest', hasLeft, LONG);
  await game.waitForPage('usolo/result');
  return game.js("document.querySelector('#outcome').dataset.outcome");
}

/** Leads a client's relay connections through here, so that they can be counted and cut. */
async function tapRelayLine(t, rig) {
  const [host, port] = rig.server.config.reflector_host.split(':');
  const line = { connections: [] };
  const listener = net.createServer((near) => {
    const far = net.connect(port, host);
    near.pipe(far).pipe(near);
    near.on('close', () => far.destroy()).on('error', () => far.destroy());
    far.on('error', () => near.destroy());
    line.connections.push(near);
  });
  await once(listener.listen(0, host), 'listening');
  t.after(() => listener.close());

  const proxy = await rig.proxy();
  proxy.intercept = ({ url, headers }, response) => {
    if (!url.includes('login/get_domain')) return false;
    const relay = `${host}:${listener.address().port}`;
    const hosts = { DOMAIN: headers.host, UUID_DOMAIN: headers.host, USOLO_DOMAIN: relay };
    response.end(JSON.stringify(hosts));
    return true;
  };
  return { ...line, proxy };
}

test('a player leads a joint attack, beats the boss and reaches the result page', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await rig.speed(4);
    await enter(game, 'campaign-short');

    await game.tapWhenReady('SA_btn_bg');
    await game.tapWhenReady('SA_busyou_A_root/Card');
    await game.waitForObject('enemy_20', LONG);
    await game.tapWhenReady('Skill_2/Btn');
    await turnOnAutoMode(game);
    assert.equal(await finish(game), 'win');
  }));

test('two players share a room, and the second finishes when the master is killed', () =>
  playtest(async (rig) => {
    const [master, guest] = [await rig.launchToHome(), await rig.launchToHome()];
    await enter(master, 'campaign-short');
    await enter(guest, 'campaign-short');
    await master.waitForText('姫武者');

    await say(master, 'いくぞ');
    await guest.waitForText('いくぞ');
    await say(guest, 'おう');
    await master.waitForText('おう');

    await rig.speed(4);
    const isBossBar = ({ path }) => /enemy_20.*hpGuage$/.test(path);
    const bossHp = async (game) => (await game.tree()).find(isBossBar)?.scale_x;
    const agree = async () => {
      const [one, other] = await Promise.all([master, guest].map(bossHp));
      return one > 0 && one < 1 && one === other;
    };
    await guest.waitFor('both to show the same wounded boss', agree, LONG);

    await rig.kill(master);
    await turnOnAutoMode(guest);
    assert.equal(await finish(guest), 'win');
  }));

test('a cut connection shows the pop-up, and the battle is rejoined once', (t) =>
  playtest(async (rig) => {
    const { connections, proxy } = await tapRelayLine(t, rig);
    const game = await rig.launchToHome({ configFile: proxy.configFile });
    await rig.speed(4);
    await enter(game, 'campaign-short');

    connections[0].destroy();
    await game.waitForObject('DisconnectPopup');
    await game.waitForGone('DisconnectPopup');
    await turnOnAutoMode(game);
    assert.equal(await finish(game), 'win');
    assert.equal(connections.length, 2);
    assert.equal(proxy.delivered.filter((path) => path.endsWith('main_view')).length, 2);
  }));
