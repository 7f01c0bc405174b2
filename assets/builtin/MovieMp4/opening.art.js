'use strict';

const { openingMovie } = require('../../lib/movie');

module.exports = (tools) => [openingMovie(tools, 'op.mp4')];
