'use strict';
// The whole drawing library under one name; see README.md.

module.exports = {
  palette: require('./palette'),
  scenery: require('./scenery'),
  effects: require('./effects'),
  ...require('./svg'),
  ...require('./patterns'),
  ...require('./ornaments'),
  ...require('./soldier'),
  ...require('./portrait'),
  ...require('./landscape'),
  ...require('./monsters'),
  ...require('./treasures'),
};
