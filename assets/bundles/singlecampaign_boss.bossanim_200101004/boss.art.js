'use strict';

const { monsterPicture } = require('../../lib');

module.exports = () => [{ name: 'BossAnim_200101004', svg: monsterPicture('fox') }];
