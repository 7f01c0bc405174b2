'use strict';

// Turns the sources below one folder into finished files and pictures.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const { listFiles } = require('./files');
const { rasterize } = require('./raster');
const { run } = require('./run');

const PICTURE_ATTRIBUTES = {
  border: 'data-border',
  pivot: 'data-pivot',
  pixelsPerUnit: 'data-pixels-per-unit',
  density: 'data-density',
};

function svgEntry(name, svg) {
  const entry = { name, svg };
  const root = svg.match(/<svg\b[^>]*>/)?.[0] ?? '';
  for (const [option, attribute] of Object.entries(PICTURE_ATTRIBUTES)) {
    const numbers = root.match(`${attribute}="([^"]+)"`)?.[1].split(/[ ,]+/).map(Number);
    if (numbers) entry[option] = numbers.length === 1 ? numbers[0] : numbers;
  }
  return entry;
}

/** The entries of one source file, named relative to its folder. */
async function entriesOf(file) {
  const name = path.basename(file);
  if (name.endsWith('.art.js')) {
    const entries = [];
    for await (const entry of await require(file)({ run, rasterize })) entries.push(entry);
    return entries;
  }
  if (name.endsWith('.js') || name.endsWith('.md')) return [];
  const data = fs.readFileSync(file);
  if (name.endsWith('.svg')) return [svgEntry(path.basename(name, '.svg'), data.toString())];
  if (name.endsWith('.json')) JSON.parse(data);
  return [{ name, data }];
}

async function makeInTemporaryFolder({ name, make }) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lumbra-content-'));
  try {
    const file = path.join(folder, path.basename(name));
    await make(file);
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function finishPicture({ name, svg, ...options }, cache) {
  const [, stem, format = 'png'] = name.match(/^(.*?)(?:\.(png|jpg))?$/);
  const settings = { format, density: options.density ?? 1 };
  const source = String(svg);
  const bytes = await cache.get(['picture', source, settings], () => rasterize(source, settings));
  return { name: `${stem}.${format}`, bytes, picture: { ...options, stem, format } };
}

async function finish(entry, cache) {
  const { name } = entry;
  if (entry.svg !== undefined) return finishPicture(entry, cache);
  if (entry.json !== undefined) return { name, bytes: Buffer.from(JSON.stringify(entry.json)) };
  if (entry.data !== undefined) return { name, bytes: Buffer.from(entry.data) };
  if (!entry.make || entry.key === undefined) throw new Error('needs svg, json, data or make+key');
  const inputs = ['made', name, entry.key];
  return { name, bytes: await cache.get(inputs, () => makeInTemporaryFolder(entry)) };
}

function blame(culprit) {
  return (error) => {
    throw new Error(`${culprit}: ${error.message}`, { cause: error.cause ?? error });
  };
}

async function buildSource(folder, source, cache) {
  const entries = await entriesOf(path.join(folder, source));
  return Promise.all(
    entries.map((entry) => {
      const name = path.posix.join(path.posix.dirname(source), entry.name);
      return finish({ ...entry, name }, cache).catch(blame(name));
    }),
  );
}

/** Builds everything below a folder, in order: `[{ name, bytes, picture? }]`. */
async function buildFolder(folder, cache) {
  const built = await Promise.all(
    listFiles(folder).map((source) =>
      buildSource(folder, source, cache).catch(blame(path.join(folder, source))),
    ),
  );
  const items = built.flat();
  const taken = new Set();
  for (const { name } of items) {
    if (taken.has(name.toLowerCase())) throw new Error(`${folder}: ${name} is made twice`);
    taken.add(name.toLowerCase());
  }
  return items;
}

module.exports = { buildFolder };
