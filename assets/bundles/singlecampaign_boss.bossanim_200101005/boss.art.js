'use strict';

const { monsterPicture } = require('../../lib');

module.exports = () => [{ name: 'BossAnim_200101005', svg: monsterPicture('skeleton') }];
