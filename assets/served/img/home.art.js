'use strict';

const { logoPicture } = require('../../lib/title');

module.exports = function* () {
  yield { name: 'home/logo', svg: logoPicture() };
};
