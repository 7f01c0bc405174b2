'use strict';

const http = require('node:http');
const https = require('node:https');
const path = require('node:path');
const { once } = require('node:events');
const { createHome } = require('../pages/home');
const { Clock } = require('./clock');
const { Content } = require('./content');
const { createLogin } = require('./login');
const { loadModes } = require('./modes');
const { Pictures } = require('./pictures');
const { Players } = require('./players');
const { Random } = require('./random');
const { Relay } = require('./relay');
const { Router } = require('./router');
const { StateFolder } = require('./state');

const LOOPBACK = '127.0.0.1';
const DEFAULT_CONTENT_DIR = path.join(__dirname, '../../build/content/served');
const DEFAULT_MODES_DIR = path.join(__dirname, '../modes');

/** Listens on the first of `ports` that is free, and answers which one that was. */
async function listen(listener, ports) {
  try {
    await once(listener.listen(ports[0], LOOPBACK), 'listening');
    return listener.address().port;
  } catch (error) {
    if (error.code !== 'EADDRINUSE' || ports.length === 1) throw error;
    return listen(listener, ports.slice(1));
  }
}

/**
 * Starts the game server and its relay. Without a `port` it takes the ports of its last run where
 * they are free, so that a running client finds it again.
 */
async function startServer({
  stateDir,
  port = 0,
  seed = Date.now(),
  contentDir = DEFAULT_CONTENT_DIR,
  modesDir = DEFAULT_MODES_DIR,
  logError = (line) => console.error(`practice server: ${line}`),
}) {
  const state = new StateFolder(stateDir);
  const credentials = state.credentials();
  const clock = new Clock(logError);
  const content = new Content(contentDir);
  const players = new Players(state);
  const router = new Router({ players, sources: [content, new Pictures()], logError });
  const relay = new Relay({ players, router, logError });
  const web = http.createServer((request, response) => router.serve(request, response));
  // The game sends each command at most once, so a command that meets a kept-alive connection as
  // the server closes it fails as a lost network does. Connections stay open well past the longest
  // pause between a battle's polls, as a game server's front keeps them, so that only a real fault
  // fails a command.
  web.keepAliveTimeout = 65_000;
  web.headersTimeout = 66_000;
  const secure = https.createServer(state.certificate());
  const ports = {};

  const modes = loadModes(modesDir, (name) => ({
    clock,
    content,
    players,
    relay,
    random: new Random(`${seed}/${name}`),
  }));
  const login = createLogin({ credentials, players, content, modes, ports });
  const home = createHome({ modes, content, players, clock });
  for (const part of [login, home, ...modes]) {
    router.add(part);
    if (part.relay) relay.add(part.relay);
  }
  relay.attach(secure);

  const last = state.read('ports.json') ?? { web: 0, relay: 0 };
  ports.web = await listen(web, port ? [port] : [last.web, 0]);
  ports.relay = await listen(secure, [last.relay, 0]);
  state.write('ports.json', ports);

  const host = `${LOOPBACK}:${ports.web}`;
  const relayHost = `${LOOPBACK}:${ports.relay}`;
  const clientConfig = {
    lookup_host: host,
    api_host: host,
    identity_host: host,
    reflector_host: relayHost,
    guild_reflector_host: relayHost,
    outside_url_scheme: 'lumbra-outside',
    cipher_key: credentials.cipher_key,
    oauth: credentials.oauth,
    extra_ca_file: state.certificateFile,
  };
  state.write('client.json', clientConfig);

  async function close() {
    clock.stop();
    web.close();
    web.closeAllConnections();
    await Promise.all([once(web, 'close'), relay.close()]);
  }
  return { clientConfig, clock, players, close };
}

module.exports = { startServer };
