'use strict';

const { svg, landscape } = require('../../lib');

const SIZE = { width: 643, height: 1100 };
const TIMES_BY_SETTING = {
  plain: ['day', 'storm'], castle: ['day', 'dusk', 'storm'], shore: ['day'],
  shrine: ['dusk', 'night'], bamboo: ['night'],
};

module.exports = function* () {
  for (const [setting, times] of Object.entries(TIMES_BY_SETTING)) {
    for (const time of times) {
      const picture = svg(SIZE.width, SIZE.height, landscape({ ...SIZE, setting, time }));
      yield { name: `bg/${setting}_${time}`, svg: picture };
    }
  }
};
