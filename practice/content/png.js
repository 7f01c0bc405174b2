'use strict';

// Just enough of PNG to read what rsvg-convert writes and to write atlas pages.

const { promisify } = require('node:util');
const zlib = require('node:zlib');

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const COLOR_RGB = 2;
const COLOR_RGBA = 6;

const CRC_TABLE = Int32Array.from({ length: 256 }, (_, value) => {
  for (let bit = 0; bit < 8; bit++) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
  return value;
});

function crc32(bytes) {
  let crc = -1;
  for (let i = 0; i < bytes.length; i++) crc = CRC_TABLE[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return ~crc >>> 0;
}

function chunk(type, data) {
  const bytes = Buffer.alloc(data.length + 12);
  bytes.writeUInt32BE(data.length);
  bytes.write(type, 4);
  data.copy(bytes, 8);
  bytes.writeUInt32BE(crc32(bytes.subarray(4, -4)), data.length + 8);
  return bytes;
}

function paeth(left, up, upLeft) {
  const toLeft = Math.abs(up - upLeft);
  const toUp = Math.abs(left - upLeft);
  const toUpLeft = Math.abs(left + up - 2 * upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

/** What each of the five row filters expects a byte to be, given its neighbours. */
const PREDICTORS = [() => 0, (left) => left, (_, up) => up, (left, up) => (left + up) >> 1, paeth];

function pngSize(png) {
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
}

function inflateRows(png) {
  const parts = [];
  for (let at = SIGNATURE.length; at < png.length; at += png.readUInt32BE(at) + 12) {
    if (png.toString('latin1', at + 4, at + 8) !== 'IDAT') continue;
    parts.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
  }
  return zlib.inflateSync(Buffer.concat(parts));
}

/** Gives `{ width, height, pixels }` with RGBA pixels, the top row first. */
function decodePng(png) {
  const { width, height } = pngSize(png);
  const channels = { [COLOR_RGB]: 3, [COLOR_RGBA]: 4 }[png[25]];
  if (!channels || png[24] !== 8 || png[28] !== 0) throw new Error('not a plain 8-bit RGB(A) PNG');

  const rows = inflateRows(png);
  const pixels = Buffer.alloc(width * height * 4, 0xff);
  const stride = width * 4;
  for (let y = 0, from = 0; y < height; y++) {
    const predict = PREDICTORS[rows[from++]];
    for (let x = 0; x < width; x++) {
      for (let channel = 0, to = y * stride + x * 4; channel < channels; channel++, to++) {
        const left = x > 0 ? pixels[to - 4] : 0;
        const up = y > 0 ? pixels[to - stride] : 0;
        const upLeft = x > 0 && y > 0 ? pixels[to - stride - 4] : 0;
        pixels[to] = rows[from++] + predict(left, up, upLeft);
      }
    }
  }
  return { width, height, pixels };
}

async function encodePng({ width, height, pixels }) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, COLOR_RGBA], 8);

  const stride = width * 4;
  const rows = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) {
    pixels.copy(rows, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
  }
  return Buffer.concat([
    SIGNATURE,
    chunk('IHDR', header),
    chunk('IDAT', await promisify(zlib.deflate)(rows)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

module.exports = { pngSize, decodePng, encodePng };
