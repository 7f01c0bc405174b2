'use strict';
// The icons of the common status effects, for a server that asks the client to use its own copies.

const emblems = require('../../../practice/pictures/emblems');

const COMMON_EFFECTS = 6;

module.exports = function* () {
  const { draw } = emblems.find(({ path }) =>
    path.test('img/gvg/abnormal_state/s/abnormal_img_1.jpg'),
  );
  for (let id = 1; id <= COMMON_EFFECTS; id++) {
    yield { name: `abnormal_img_${id}`, svg: draw(String(id)) };
  }
};
