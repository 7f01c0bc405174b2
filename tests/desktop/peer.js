'use strict';

// The far end for NetworkTest.cpp: a web server, and a real Socket.IO server behind TLS.
// Usage: node peer.js FOLDER. Writes FOLDER/cert.pem, prints both ports, and ends with its input.

const { execFileSync } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const http = require('node:http');
const https = require('node:https');
const path = require('node:path');
const { text } = require('node:stream/consumers');
const { Server } = require('socket.io');

// A large answer trickles out its first half, in pieces, as Qt tells progress at most ten times a
// second, and sends the rest when /release is asked for.
const PIECE = 8192;
let release = () => {};
// A stalled request is never answered; the client has to let go of it.
const stalls = { open: 0, closed: 0, bodies: [] };
// How often each request to /hangs-up came, which closes its connection without an answer.
const hangUps = {};

async function trickle(response, pieces) {
  for (let piece = 0; piece < pieces; ++piece) {
    response.write('a'.repeat(PIECE));
    await new Promise((resolve) => setTimeout(resolve, 30));
  }
}

const PAGES = {
  '/echo': async (request, response) => {
    const { method, url, headers } = request;
    response.setHeader('Set-Cookie', ['a=1', 'PHPSESSID=abc; path=/']);
    response.end(JSON.stringify({ method, url, headers, body: await text(request) }));
  },
  '/choice': (_, response) => response.writeHead(300, { Location: '/echo' }).end(),
  '/moved': (request, response) =>
    response.writeHead(302, { Location: request.url.split('?')[1] }).end(),
  '/cut': (_, response) => {
    response.writeHead(200, { 'Content-Length': 100 }).write('half', () => response.destroy());
  },
  '/missing': (_, response) => response.writeHead(404).end('gone'),
  // "?status=N" answers with that status; "?chunked" leaves the length unsaid.
  '/large': (request, response) => {
    const query = new URLSearchParams(request.url.split('?')[1]);
    const length = query.has('chunked') ? {} : { 'Content-Length': 16 * PIECE };
    const firstHalf = trickle(response.writeHead(Number(query.get('status') ?? 200), length), 8);
    release = () => firstHalf.then(() => trickle(response, 8)).then(() => response.end());
  },
  '/release': (_, response) => {
    release();
    response.end();
  },
  '/stall': (request) => {
    stalls.open++;
    request.socket.on('close', () => stalls.closed++);
    text(request).then((body) => stalls.bodies.push(body));
  },
  '/stalls': (_, response) => response.end(JSON.stringify(stalls)),
  '/hangs-up': async (request) => {
    const key = `${request.method} ${request.url.split('?')[1]}`;
    hangUps[key] = (hangUps[key] ?? 0) + 1;
    await text(request);
    request.socket.destroy();
  },
  '/hang-ups': (_, response) => response.end(JSON.stringify(hangUps)),
};

function makeCredentials(folder) {
  const [key, cert] = ['key.pem', 'cert.pem'].map((name) => path.join(folder, name));
  const options = 'req -x509 -nodes -newkey ed25519 -subj /CN=peer';
  const address = ['-addext', 'subjectAltName=IP:127.0.0.1'];
  execFileSync('openssl', [...options.split(' '), ...address, '-keyout', key, '-out', cert], {
    stdio: 'pipe',
  });
  return { key: fs.readFileSync(key), cert: fs.readFileSync(cert) };
}

function serveRoom(socket) {
  const cast = (event, from, payload) =>
    socket.emit(event, JSON.stringify({ from_uuid: from, payload: JSON.stringify(payload) }));
  let pongs = 0;
  socket.conn.on('packet', ({ type }) => {
    if (type === 'pong' && ++pongs === 3) socket.emit('three_pongs');
  });
  socket.on('room_join', (envelope) => {
    const { uuid, payload } = JSON.parse(envelope);
    cast('response:room_join_result', uuid, { ...JSON.parse(payload), master_client_uuid: uuid });
  });
  socket.on('broadcast', (envelope) => {
    const { uuid, payload, cast_event_name: event } = JSON.parse(envelope);
    if (event === 'freeze') process.kill(process.pid, 'SIGSTOP');
    else cast(event, uuid, JSON.parse(payload));
  });
}

async function main(folder) {
  const web = http.createServer((request, response) =>
    PAGES[request.url.split('?')[0]](request, response),
  );
  const relay = https.createServer(makeCredentials(folder));
  const io = new Server(relay, { path: '/7/socket.io/', pingInterval: 50, pingTimeout: 3000 });
  io.of('/march').on('connection', serveRoom);

  const servers = [web, relay];
  await Promise.all(servers.map((server) => once(server.listen(0, '127.0.0.1'), 'listening')));
  console.log(servers.map((server) => server.address().port).join(' '));
  process.stdin.on('end', () => process.exit()).resume();
}

main(process.argv[2]);
