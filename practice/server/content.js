'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { Reply } = require('./reply');

const PAGE_FILES_DIR = path.join(__dirname, '../pages/static');
const SOUND_MAP = 'client_files/json/sound_mapper.json';
const TYPES = {
  '.css': 'text/css; charset=utf-8',
  '.jpg': 'image/jpeg',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.mp3': 'audio/mpeg',
  '.mp4': 'video/mp4',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

/** Paths of the files below `dir`, each with a leading slash, in a fixed order. */
function listFiles(dir, prefix = '') {
  if (!fs.existsSync(dir)) return [];
  return fs
    .readdirSync(dir, { withFileTypes: true })
    .filter((entry) => !entry.name.startsWith('.'))
    .flatMap((entry) => {
      const source = `${prefix}/${entry.name}`;
      return entry.isDirectory() ? listFiles(path.join(dir, entry.name), source) : [source];
    })
    .sort();
}

async function serveFile(root, relative) {
  if (relative.split('/').some((part) => part.startsWith('.'))) return undefined;
  const body = await fs.promises.readFile(path.join(root, relative)).catch(() => undefined);
  return body && new Reply(200, TYPES[path.extname(relative)] ?? 'application/octet-stream', body);
}

/** The built files that the game downloads, and the pages' own style sheet and scripts. */
class Content {
  #dir;

  constructor(dir) {
    this.#dir = dir;
  }

  /** The login's resource list. A time stamp in the future would be downloaded at every login. */
  resources() {
    return listFiles(this.#dir).map((source) => {
      const { size, mtimeMs } = fs.statSync(path.join(this.#dir, source));
      const timestamp = Math.floor(Math.min(mtimeMs, Date.now()) / 1000);
      return { source, size, timestamp, lazyload: false };
    });
  }

  /** A served JSON file, parsed; undefined when it has not been built. */
  json(relative) {
    const file = path.join(this.#dir, relative);
    return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : undefined;
  }

  /** The number of the sound that a cue names, or undefined. */
  soundNumber(cue) {
    const [map = {}] = this.json(SOUND_MAP) ?? [];
    return { ...map.bgm, ...map.se, ...map.voice }[cue];
  }

  /** The listed path of the sound that a cue names, or empty text. */
  soundPath(cue) {
    const ending = `/${this.soundNumber(cue)}.mp3`;
    return listFiles(this.#dir).find((source) => source.endsWith(ending)) ?? '';
  }

  async serve(requested) {
    if (requested.startsWith('static/')) {
      return serveFile(PAGE_FILES_DIR, requested.slice('static/'.length));
    }
    // Some scenes ask for the downloadable tables under the address that web pages would use.
    const table = requested.replace(/^js\/util\//, 'client_files/json/');
    return (await serveFile(this.#dir, requested)) ?? serveFile(this.#dir, table);
  }
}

module.exports = { Content };
