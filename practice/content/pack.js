'use strict';

// A pack is what the client finds resources in: files, and a manifest that describes them.

const { drawPage, fitsAtlas, layOut } = require('./atlas');
const { pngSize } = require('./png');

const BUNDLE_MAGIC = 'LUMBRA-BUNDLE-1\n';
const JPEG_FRAME_MARKER = 0xc0;

function jpegSize(jpeg) {
  let at = 2;
  while (jpeg[at + 1] !== JPEG_FRAME_MARKER) at += jpeg.readUInt16BE(at + 2) + 2;
  return { width: jpeg.readUInt16BE(at + 7), height: jpeg.readUInt16BE(at + 5) };
}

function toPicture({ name, bytes, picture }) {
  return { ...picture, name, bytes, ...(picture.format === 'png' ? pngSize : jpegSize)(bytes) };
}

function sharesTexture(picture) {
  return picture.format === 'png' && picture.atlas !== false && fitsAtlas(picture);
}

/** Gives `[{ name, bytes, width, height, places }]`: atlas pages, and the pictures left alone. */
function makeTextures(pictures, atlasOf, cache) {
  const shared = pictures.filter(sharesTexture);
  const atlases = [...new Set(shared.map(atlasOf))];
  const pages = atlases.flatMap((atlas) =>
    layOut(shared.filter((picture) => atlasOf(picture) === atlas)).map(async (page, index) => {
      const inputs = page.places.flatMap(({ picture, left, top }) => [picture.bytes, left, top]);
      const bytes = await cache.get(['atlas', ...inputs], () => drawPage(page));
      return { ...page, name: `atlases/${atlas}-${index}.png`, bytes };
    }),
  );
  const alone = pictures
    .filter((picture) => !sharesTexture(picture))
    .map((picture) => ({ ...picture, places: [{ picture, left: 0, top: 0 }] }));
  return Promise.all([...pages, ...alone]);
}

function describeSprite(texture, { picture, left, top }) {
  const { stem, width, height, border = 0, pivot = [0.5, 0.5] } = picture;
  return {
    path: stem,
    texture: texture.name,
    rect: [left, texture.height - top - height, width, height],
    pivot,
    border: Array.isArray(border) ? border : Array(4).fill(border),
    pixelsPerUnit: picture.pixelsPerUnit ?? 100,
    density: picture.density ?? 1,
  };
}

/** Gives `{ manifest, files }`. Small pictures with the same `atlasOf(picture)` share a texture. */
async function makePack(items, atlasOf, cache) {
  const pictures = items.filter((item) => item.picture).map(toPicture);
  const textures = await makeTextures(pictures, atlasOf, cache);
  const sprites = new Map(
    textures.flatMap((texture) =>
      texture.places.map((place) => [place.picture, describeSprite(texture, place)]),
    ),
  );
  const files = [...items.filter((item) => !item.picture), ...textures];
  const manifest = {
    files: files.map(({ name, bytes }) => ({ path: name, size: bytes.length })),
    textures: textures.map(({ name, width, height }) => ({ path: name, width, height })),
    sprites: pictures.map((picture) => sprites.get(picture)),
  };
  return { manifest, files };
}

/** A bundle file: a magic line, the manifest on one line, then the files in the manifest's order. */
function archive({ manifest, files }) {
  const head = Buffer.from(`${BUNDLE_MAGIC}${JSON.stringify(manifest)}\n`);
  return Buffer.concat([head, ...files.map((file) => file.bytes)]);
}

module.exports = { makePack, archive };
