'use strict';

const { decodePng, encodePng } = require('./png');

const PAGE_SIDE = 2048;
const MAX_PICTURE_SIDE = 1400;
const MAX_PICTURE_AREA = 512 * 512;
/** Edge pixels are repeated this far outward, so that filtering never reads a neighbour. */
const MARGIN = 2;

function fitsAtlas({ width, height }) {
  return Math.max(width, height) <= MAX_PICTURE_SIDE && width * height <= MAX_PICTURE_AREA;
}

/** Finds room on one of the page's shelves, or on a new one; undefined when the page is full. */
function reserve(page, width, height) {
  let shelf = page.shelves.find((candidate) => candidate.used + width <= PAGE_SIDE);
  if (!shelf) {
    if (page.height + height > PAGE_SIDE) return undefined;
    shelf = { top: page.height, used: 0 };
    page.shelves.push(shelf);
    page.height += height;
  }
  const spot = { left: shelf.used + MARGIN, top: shelf.top + MARGIN };
  shelf.used += width;
  page.width = Math.max(page.width, shelf.used);
  return spot;
}

/**
 * Arranges pictures on pages: `[{ width, height, places: [{ picture, left, top }] }]`.
 * The tallest go first, so every picture is low enough for any shelf that is already there.
 */
function layOut(pictures) {
  const pages = [];
  const placeOn = (page, picture) => {
    const spot = reserve(page, picture.width + 2 * MARGIN, picture.height + 2 * MARGIN);
    if (spot) page.places.push({ picture, ...spot });
    return Boolean(spot);
  };
  for (const picture of [...pictures].sort((a, b) => b.height - a.height)) {
    if (pages.some((page) => placeOn(page, picture))) continue;
    pages.push({ width: 0, height: 0, shelves: [], places: [] });
    placeOn(pages.at(-1), picture);
  }
  return pages;
}

function paste(page, { width, height, pixels }, left, top) {
  for (let y = -MARGIN; y < height + MARGIN; y++) {
    const from = Math.min(Math.max(y, 0), height - 1) * width * 4;
    const row = pixels.subarray(from, from + width * 4);
    const to = ((top + y) * page.width + left) * 4;
    row.copy(page.pixels, to);
    page.pixels.fill(row.subarray(0, 4), to - MARGIN * 4, to);
    page.pixels.fill(row.subarray(-4), to + row.length, to + row.length + MARGIN * 4);
  }
}

/** Draws a laid-out page as a PNG. */
function drawPage({ width, height, places }) {
  const page = { width, height, pixels: Buffer.alloc(width * height * 4) };
  for (const { picture, left, top } of places) paste(page, decodePng(picture.bytes), left, top);
  return encodePng(page);
}

module.exports = { fitsAtlas, layOut, drawPage };
