'use strict';

const { monsterPicture } = require('../../lib');

module.exports = () => [{ name: 'BossAnim_200101002', svg: monsterPicture('tengu') }];
