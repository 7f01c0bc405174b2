'use strict';

const { monsterPicture } = require('../../lib');

module.exports = () => [{ name: 'BossAnim_200101001', svg: monsterPicture('oni') }];
