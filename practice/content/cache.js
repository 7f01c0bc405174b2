'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const { writeWhole } = require('./files');

/** Raise this when the same key starts to give different bytes. */
const VERSION = 1;

/** A digest of a list of buffers and JSON values. */
function hash(parts) {
  const digest = crypto.createHash('sha256');
  for (const part of parts) {
    const bytes = Buffer.isBuffer(part) ? part : Buffer.from(JSON.stringify(part));
    digest.update(`${bytes.length}:`).update(bytes);
  }
  return digest.digest('hex');
}

function defaultCacheFolder() {
  const cacheHome = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
  return process.env.LUMBRA_CONTENT_CACHE || path.join(cacheHome, 'lumbra', 'content');
}

/** Keeps the results of slow steps by a digest of their inputs. Builds may share one folder. */
class Cache {
  #folder;
  /** How many results had to be made. */
  misses = 0;

  constructor(folder = defaultCacheFolder()) {
    this.#folder = folder;
  }

  /** The bytes kept for the list `inputs`, made by `make` the first time. */
  async get(inputs, make) {
    const digest = hash([VERSION, ...inputs]);
    const file = path.join(this.#folder, digest.slice(0, 2), digest);
    if (fs.existsSync(file)) return fs.readFileSync(file);
    this.misses++;
    const bytes = await make();
    writeWhole(file, bytes);
    return bytes;
  }
}

module.exports = { Cache, hash };
