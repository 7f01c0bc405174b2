'use strict';
// Things to win.

const { gold, shade, tint } = require('./palette');
const { group, graded, line, text, oval, times } = require('./svg');

/** An oval gold coin, 76 wide and 112 high, about the origin. */
const goldCoin = () =>
  group(
    graded(oval(0, 0, 38, 56), [[0, tint(gold, 0.6)], [1, gold]], 3),
    times(7, (i) => line(`M-22,${i * 12 - 36}h44`, shade(gold, 0.3), 1.5, 0.6)),
    text('両', { size: 44 }),
  );

module.exports = { goldCoin };
