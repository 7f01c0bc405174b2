'use strict';

const { openingMovie } = require('../../lib/movie');

module.exports = (tools) => [
  openingMovie(tools, 'movie/op.mp4'),
  openingMovie(tools, 'movie/op_nosound.mp4', { isSilent: true }),
];
