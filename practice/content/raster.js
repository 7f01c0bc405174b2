'use strict';

const { run } = require('./run');

const PNG_TO_JPEG =
  '-v error -f png_pipe -i - -q:v 3 -pix_fmt yuvj444p -bitexact -f mjpeg -'.split(' ');

/** Draws an SVG text as a 'png' or 'jpg' file's bytes, with `density` pixels to the SVG's one. */
async function rasterize(svg, { format = 'png', density = 1 } = {}) {
  const png = await run('rsvg-convert', ['--zoom', String(density)], svg);
  return format === 'jpg' ? run('ffmpeg', PNG_TO_JPEG, png) : png;
}

module.exports = { rasterize };
