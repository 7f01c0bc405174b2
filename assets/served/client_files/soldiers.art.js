'use strict';

const { JOB_COUNT, soldierSheet, soldierRects } = require('../../lib');

module.exports = function* () {
  yield { name: 'json/sol_rect.json', json: soldierRects() };
  for (let job = 1; job <= JOB_COUNT; job++) {
    yield { name: `job/job${String(job).padStart(3, '0')}`, svg: soldierSheet(job) };
  }
};
