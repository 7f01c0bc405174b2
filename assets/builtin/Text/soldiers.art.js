'use strict';

const { soldierRects } = require('../../lib');

module.exports = () => [{ name: 'sol_rect.json', json: soldierRects() }];
