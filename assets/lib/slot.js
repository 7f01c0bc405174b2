'use strict';
// The slot's sliding doors, of which some are built in and some come from the server.

const { indigo, gold, paper, wood, ink, tint, shade } = require('./palette');
const { svg, place, flat, line, shape, box, circle } = require('./svg');
const { pine, cherryTree, breaker, cloudBand } = require('./scenery');

const PAINTINGS = {
  pine: [paper, place({ x: 150, y: 300, scale: 1.1 }, pine())],
  wave: [paper, place({ x: 150, y: 330, scale: 0.9 }, breaker(indigo))],
  gold: [tint(gold, 0.35), place({ x: 150, y: 304, scale: 1.15 }, cherryTree())],
};

/** A left-hand door, 320 by 340. */
function door(painting) {
  const [ground, subject] = PAINTINGS[painting];
  return svg(320, 340,
    flat(box(0, 0, 320, 340), ground),
    place({ x: 110, y: 64 }, cloudBand(190, gold, 14)),
    subject,
    line(box(5, 5, 310, 330), shade(wood, 0.5), 10),
    shape(circle(286, 180, 13), gold),
    flat(circle(286, 180, 7), ink));
}

module.exports = { door };
