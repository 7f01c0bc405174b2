'use strict';

const { svg } = require('../../lib');
const { SCREEN, logoPicture, backdrop } = require('../../lib/title');

module.exports = function* () {
  yield { name: 'home/backdrop.jpg', svg: svg(SCREEN.width, SCREEN.height, backdrop('dusk')) };
  yield { name: 'home/logo', svg: logoPicture() };
};
