#!/usr/bin/env node
'use strict';

// Builds assets/ into the built-in files, the bundles and the served files: see docs/content.md.

const fs = require('node:fs');
const path = require('node:path');
const { parseArgs, promisify } = require('node:util');
const zlib = require('node:zlib');

const { Cache, hash } = require('./cache');
const { listFiles, syncFolder, writeWhole } = require('./files');
const { archive, makePack } = require('./pack');
const { buildFolder } = require('./sources');

const BUNDLE_FOLDER = 'served/client_files/asset_bundle002/Android';
const BUNDLE_DECLARATION = 'bundle.json';
const STAMP = '.stamp';

function placedIn(folder, items) {
  return items.map(({ name, bytes }) => [`${folder}/${name}`, bytes]);
}

async function buildBuiltIn(assets, cache) {
  const items = await buildFolder(path.join(assets, 'builtin'), cache);
  const topFolder = ({ name }) => (name.includes('/') ? name.split('/')[0].toLowerCase() : 'root');
  const { manifest, files } = await makePack(items, topFolder, cache);
  const index = { name: 'manifest.json', bytes: Buffer.from(JSON.stringify(manifest)) };
  return placedIn('builtin', [...files, index]);
}

async function buildBundle(assets, name, cache) {
  const items = await buildFolder(path.join(assets, 'bundles', name), cache);
  const declaration = items.find((item) => item.name === BUNDLE_DECLARATION);
  const { scenes = [], templates = [] } = declaration ? JSON.parse(declaration.bytes) : {};
  const contents = items.filter((item) => item !== declaration);
  const { manifest, files } = await makePack(contents, () => name, cache);
  const bundle = archive({ manifest: { scenes, templates, ...manifest }, files });
  const packed = await cache.get(['deflate', bundle], () => promisify(zlib.deflateRaw)(bundle));
  return [
    [`bundles/${name}`, bundle],
    [`${BUNDLE_FOLDER}/${name}.assetbundle.zip`, packed],
  ];
}

async function buildServed(assets, cache) {
  return placedIn('served', await buildFolder(path.join(assets, 'served'), cache));
}

/** Changes whenever a source, this build's own code or the set of output files does. */
function fingerprint(assets, out) {
  const contentsOf = (folder) =>
    listFiles(folder).flatMap((file) => [file, fs.readFileSync(path.join(folder, file))]);
  return hash([...contentsOf(assets), ...contentsOf(__dirname), listFiles(out)]);
}

/** Brings `out` up to date with `assets`. Gives the number of files, or 0 if nothing had changed. */
async function build({ assets, out, cache = new Cache() }) {
  const stamp = path.join(out, STAMP);
  const isOurs = fs.existsSync(stamp);
  if (!isOurs && listFiles(out).length > 0) {
    throw new Error(`${out} holds files that the content build did not make`);
  }
  if (isOurs && fs.readFileSync(stamp, 'utf8') === fingerprint(assets, out)) return 0;
  writeWhole(stamp, '');

  const bundles = listFiles(path.join(assets, 'bundles'))
    .filter((file) => file.includes('/'))
    .map((file) => file.split('/')[0]);
  const groups = await Promise.all([
    buildBuiltIn(assets, cache),
    buildServed(assets, cache),
    ...[...new Set(bundles)].map((name) => buildBundle(assets, name, cache)),
  ]);
  const files = new Map(groups.flat());
  syncFolder(out, files);
  writeWhole(stamp, fingerprint(assets, out));
  return files.size;
}

const USAGE = `usage: node practice/content/build.js [--assets FOLDER] [--out FOLDER]

  --assets FOLDER   the sources to build (default: assets)
  --out FOLDER      where the built files go (default: build/content)`;

const OPTIONS = {
  assets: { type: 'string' },
  out: { type: 'string' },
  help: { type: 'boolean', short: 'h' },
};

/** The command line's options; a wrong one ends the build with the usage. */
function readOptions() {
  try {
    return parseArgs({ options: OPTIONS }).values;
  } catch (error) {
    console.error(`content: ${error.message}\n${USAGE}`);
    process.exit(2);
  }
}

async function main() {
  const root = path.join(__dirname, '..', '..');
  const values = readOptions();
  if (values.help) {
    console.log(USAGE);
    return;
  }
  const assets = path.resolve(values.assets ?? path.join(root, 'assets'));
  const out = path.resolve(values.out ?? path.join(root, 'build', 'content'));
  const cache = new Cache();
  const count = await build({ assets, out, cache });
  if (count > 0) console.log(`content: ${count} files, ${cache.misses} steps not in the cache`);
}

if (require.main === module) {
  main().catch((error) => {
    console.error(`content: ${error.message}`);
    if (error.cause) console.error(error.cause.stack);
    process.exit(1);
  });
}

module.exports = { build };
