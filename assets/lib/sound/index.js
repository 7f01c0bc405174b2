'use strict';
// What a sound recipe is written with; see assets/sounds/README.md.

module.exports = { ...require('./score'), ...require('./phrases') };
