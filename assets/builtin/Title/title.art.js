'use strict';

const { svg } = require('../../lib');
const { SCREEN, logoPicture, keyPicture, backdrop } = require('../../lib/title');

module.exports = function* () {
  yield { name: 'title', svg: svg(SCREEN.width, SCREEN.height, keyPicture()), atlas: false };
  yield {
    name: 'backdrop',
    svg: svg(SCREEN.width, SCREEN.height, backdrop('night')),
    atlas: false,
  };
  yield { name: 'logo', svg: logoPicture() };
};
