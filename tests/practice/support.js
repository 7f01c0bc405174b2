'use strict';

const assert = require('node:assert/strict');
const { createCipheriv, createHmac, randomUUID } = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { io } = require('socket.io-client');
const { startServer } = require('../../practice/server');

const EVENT_TIMEOUT_MS = 10000;
const PLAIN_EVENTS = ['cause_error', 'disconnect_member'];

function temporaryFolder(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lumbra-practice-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  return dir;
}

/** Sends a login as the game does. `changes` replaces credentials, to make a wrong one. */
function sendLogin(config, device, changes = {}) {
  const oauth = { ...config.oauth, ...changes };
  const cipher = createCipheriv('aes-128-ecb', config.cipher_key, null);
  const socialId = Buffer.concat([cipher.update(device), cipher.final()]).toString('base64');
  const query = `social_id=${encodeURIComponent(`${socialId}\n`)}`;
  const url = `http://${config.api_host}/login/register`;
  const fields = [`oauth_consumer_key=${oauth.consumer_key}`, `oauth_token=${oauth.token}`];
  const base = ['POST', url, [...fields, query].join('&')].map(encodeURIComponent).join('&');
  const key = `${oauth.consumer_secret}&${oauth.token_secret}`;
  const signature = createHmac('sha1', key).update(base).digest('base64');
  fields.push(`oauth_signature=${encodeURIComponent(signature)}`);
  const authorization = `OAuth ${fields.map((field) => `${field.replace('=', '="')}"`).join(', ')}`;
  return fetch(`${url}?${query}`, { method: 'POST', body: '\0', headers: { authorization } });
}

/** One connection to the relay, which keeps every event until a test asks for it. */
class Seat {
  #player;
  #events = [];
  #wake = () => {};

  constructor(player, config, roomId) {
    this.#player = player;
    this.socket = io(`https://${config.reflector_host}/march`, {
      path: `/${roomId}/socket.io/`,
      transports: ['websocket'],
      ca: fs.readFileSync(config.extra_ca_file),
      reconnection: false,
      forceNew: true,
    });
    this.socket.onAny((name, text) => {
      this.#events.push({ name, message: JSON.parse(text) });
      this.#wake();
    });
  }

  emit(kind, members) {
    const { uuid, cookie } = this.#player;
    const envelope = { uuid, payload: '', custom_headers: { Cookie: cookie }, ...members };
    this.socket.emit(kind, JSON.stringify(envelope));
  }

  /** Has the relay pass a request on to the game server. */
  request(target, payload = '') {
    this.emit('server', { redirect_url: `http://localhost:80/${target}`, payload });
  }

  /** The oldest unread event of that name: `{ from, payload }`, or the relay's own plain object. */
  async next(name) {
    const deadline = Date.now() + EVENT_TIMEOUT_MS;
    while (!this.unread.includes(name)) {
      assert.ok(Date.now() < deadline, `no "${name}" among ${JSON.stringify(this.#events)}`);
      await new Promise((resolve) => {
        this.#wake = resolve;
        setTimeout(resolve, deadline - Date.now()).unref();
      });
    }
    const [{ message }] = this.#events.splice(this.unread.indexOf(name), 1);
    if (PLAIN_EVENTS.includes(name)) return message;
    return { from: message.from_uuid, payload: JSON.parse(message.payload) };
  }

  get unread() {
    return this.#events.map((event) => event.name);
  }
}

/** A logged-in client. */
class Player {
  #config;

  constructor(config, cookie, login, record) {
    this.#config = config;
    Object.assign(this, { cookie, login, uid: record.uid, uuid: record.uuid, name: record.name });
  }

  /** A GET, or with `form` a POST. */
  fetch(target, form) {
    return fetch(`http://${this.#config.api_host}/${target}`, {
      headers: { cookie: this.cookie },
      ...(form && { method: 'POST', body: new URLSearchParams(form) }),
    });
  }

  async text(target, form) {
    const response = await this.fetch(target, form);
    assert.equal(response.status, 200, target);
    return response.text();
  }

  async json(target, form) {
    return JSON.parse(await this.text(target, form));
  }

  /** Chooses a menu entry, and answers the parameters that its scene would get. */
  open(entry) {
    return this.json(`practice/open?entry=${entry}`, {});
  }

  /** Connects to the relay and asks for a seat, without waiting for the answer. */
  connect(kind, roomId) {
    const seat = new Seat(this, this.#config, roomId);
    const address = `http://${this.#config.api_host}/${kind}/authorize?room_id=${roomId}`;
    seat.emit('room_join', { redirect_url: address });
    return seat;
  }

  /** Takes a seat in a room; `seat.joined` is the relay's answer. */
  async join(kind, roomId) {
    const seat = this.connect(kind, roomId);
    seat.joined = (await seat.next('response:room_join_result')).payload;
    return seat;
  }
}

/** Starts a seeded server with a stopped clock. The test fails if it leaves `errors` behind. */
async function startPractice(t, options = {}) {
  const errors = [];
  const stateDir = options.stateDir ?? temporaryFolder(t);
  const logError = (line) => errors.push(line);
  const server = await startServer({ seed: 1, logError, ...options, stateDir });
  const config = server.clientConfig;
  server.clock.setSpeed(0);

  let closing;
  const close = () => (closing ??= server.close());
  t.after(async () => {
    await close();
    assert.deepEqual(errors, []);
  });

  async function logIn(device = randomUUID()) {
    const response = await sendLogin(config, device);
    assert.equal(response.status, 200);
    const login = await response.json();
    const cookie = response.headers.get('set-cookie').split(';')[0];
    return new Player(config, cookie, login, server.players.byUid(login.uid));
  }

  const anonymous = (target, init) => fetch(`http://${config.api_host}/${target}`, init);
  return { config, clock: server.clock, errors, close, logIn, fetch: anonymous };
}

module.exports = { sendLogin, startPractice, temporaryFolder };
