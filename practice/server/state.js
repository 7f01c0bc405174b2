'use strict';

const { execFileSync } = require('node:child_process');
const { randomBytes } = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const OWNER_ONLY = 0o600;
const CERTIFICATE_DAYS = 3650;

const randomHex = (digits) => randomBytes(digits / 2).toString('hex');

/** The folder of what outlasts a restart: credentials, certificate, ports and players. */
class StateFolder {
  #dir;

  constructor(dir) {
    this.#dir = path.resolve(dir);
    fs.mkdirSync(this.#dir, { recursive: true });
    this.certificateFile = path.join(this.#dir, 'relay-certificate.pem');
  }

  /** The JSON value of a file, or undefined when there is no such file. */
  read(name) {
    const file = path.join(this.#dir, name);
    if (!fs.existsSync(file)) return undefined;
    try {
      return JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch {
      throw new Error(`${file} is unreadable; delete it to start afresh`);
    }
  }

  write(name, value) {
    const file = path.join(this.#dir, name);
    fs.writeFileSync(`${file}.tmp`, `${JSON.stringify(value, null, 2)}\n`, { mode: OWNER_ONLY });
    fs.renameSync(`${file}.tmp`, file);
  }

  /** The secrets that the server shares with its clients, made on first use. */
  credentials() {
    const kept = this.read('credentials.json');
    if (kept) return kept;
    const made = {
      cipher_key: randomHex(16),
      oauth: {
        consumer_key: randomHex(40),
        consumer_secret: randomHex(40),
        token: randomHex(40),
        token_secret: randomHex(40),
      },
    };
    this.write('credentials.json', made);
    return made;
  }

  /** The relay's self-signed certificate and its key, made on first use. */
  certificate() {
    const keyFile = path.join(this.#dir, 'relay-key.pem');
    if (!fs.existsSync(keyFile) || !fs.existsSync(this.certificateFile)) {
      const args = [
        ['req', '-x509', '-nodes', '-days', `${CERTIFICATE_DAYS}`],
        ['-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1'],
        ['-subj', '/CN=Lumbra practice relay'],
        ['-addext', 'subjectAltName=IP:127.0.0.1,DNS:localhost'],
        ['-keyout', keyFile, '-out', this.certificateFile],
      ];
      execFileSync('openssl', args.flat(), { stdio: 'pipe' });
    }
    return { key: fs.readFileSync(keyFile), cert: fs.readFileSync(this.certificateFile) };
  }
}

module.exports = { StateFolder, randomHex };
