'use strict';

const { once } = require('node:events');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

/** Stands between a client and the practice server, to see and to steer what passes. */
class ServerProxy {
  /** The paths whose answers were passed on whole, in order. */
  delivered = [];
  /** Called with each request and response; true means that it has dealt with the request. */
  intercept = () => false;
  /** A configuration that sends a client through this proxy. */
  configFile;

  #listener = http.createServer((request, response) => this.#forward(request, response));
  #server;

  static async start(server, folder) {
    const proxy = new ServerProxy();
    proxy.#server = server;
    await once(proxy.#listener.listen(0, '127.0.0.1'), 'listening');
    const host = `127.0.0.1:${proxy.#listener.address().port}`;
    const hosts = { lookup_host: host, api_host: host, identity_host: host };
    proxy.configFile = path.join(folder, `proxy-${proxy.#listener.address().port}.json`);
    fs.writeFileSync(proxy.configFile, JSON.stringify({ ...server.config, ...hosts }));
    return proxy;
  }

  dropConnections() {
    this.#listener.closeAllConnections();
  }

  stop() {
    this.#listener.close();
    this.dropConnections();
  }

  #forward(request, response) {
    if (this.intercept(request, response)) {
      return;
    }
    const { method, headers, url } = request;
    const onward = http.request(this.#server.url, { path: url, method, headers });
    onward.on('response', (answer) => {
      response.writeHead(answer.statusCode, answer.rawHeaders);
      answer.on('error', () => response.destroy()).pipe(response);
    });
    onward.on('error', () => response.destroy());
    response.on('finish', () => this.delivered.push(url.split('?')[0]));
    request.pipe(onward);
  }
}

module.exports = { ServerProxy };
