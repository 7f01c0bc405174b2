'use strict';

const { monsterPicture } = require('../../lib');

module.exports = () => [{ name: 'BossAnim_200101003', svg: monsterPicture('dragon') }];
