'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { rasterize } = require('../content/raster');
const { Reply } = require('./reply');

const DRAWINGS_DIR = path.join(__dirname, '../pictures');
const PLAIN_CREST = path.join(__dirname, '../pages/static/crest.svg');
const MAX_CACHED = 1000;

/** The game retries a missing picture without end, so even an unknown one gets an answer. */
const ANY_PICTURE = {
  path: /^(?:img|client_files)\/.+\.(?:png|jpg)$/,
  draw: () => fs.readFileSync(PLAIN_CREST, 'utf8'),
};

function loadDrawings() {
  const files = fs.existsSync(DRAWINGS_DIR) ? fs.readdirSync(DRAWINGS_DIR).sort() : [];
  return files
    .filter((name) => name.endsWith('.js'))
    .map((name) => require(path.join(DRAWINGS_DIR, name)))
    .filter(Array.isArray)
    .flat();
}

/** Draws pictures on demand from the ids in their paths. The answer is PNG whatever the ending. */
class Pictures {
  #drawings = [...loadDrawings(), ANY_PICTURE];
  #cache = new Map();

  async serve(requested) {
    const drawing = this.#drawings.find((known) => known.path.test(requested));
    if (!drawing) return undefined;
    if (!this.#cache.has(requested)) {
      if (this.#cache.size >= MAX_CACHED) this.#cache.clear();
      const [, ...ids] = drawing.path.exec(requested);
      this.#cache.set(requested, rasterize(drawing.draw(...ids)));
    }
    try {
      return new Reply(200, 'image/png', await this.#cache.get(requested));
    } catch (error) {
      this.#cache.delete(requested);
      throw error;
    }
  }
}

module.exports = { Pictures };
