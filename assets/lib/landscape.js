'use strict';
// Whole backdrops, put together from the scenery.

const { indigo, vermilion, water, mix, tint } = require('./palette');
const { group, place, box } = require('./svg');
const { waves } = require('./patterns');
const scenery = require('./scenery');

const { LIGHTS, lit, pine, cherryTree, castle, warBanner } = scenery;
const DESIGN_WIDTH = 640;

const stand = (x, y, scale, drawing, flip) => place({ x, y, scale, flip }, drawing);

/** What stands along the horizon of each setting, for a picture 640 wide. */
const SETTINGS = {
  plain: (time) => [
    stand(44, 14, 0.62, pine(time)),
    stand(606, 12, 0.52, pine(time), true),
    [128, 160].map((x) => stand(x, 8, 0.4, warBanner(lit(vermilion, time), 'diamonds'))),
    [484, 516].map((x) => stand(x, 8, 0.4, warBanner(lit(indigo, time), 'whirl'), true)),
  ],
  castle: (time) => [
    stand(484, 6, 0.74, castle(time)),
    stand(366, 8, 0.36, cherryTree(time)),
    stand(612, 16, 0.52, cherryTree(time), true),
    stand(40, 16, 0.64, pine(time)),
    [132, 164].map((x) => stand(x, 8, 0.4, warBanner(lit(vermilion, time), 'diamonds'))),
  ],
  shrine: (time) => [
    stand(440, 8, 0.74, scenery.shrineGate(time)),
    stand(56, 16, 0.8, cherryTree(time)),
    stand(606, 18, 0.76, cherryTree(time), true),
  ],
  bamboo: (time) =>
    [14, 56, 104, 150, 500, 540, 586, 626].map((x, i) =>
      place({ x, y: 6 + (i % 3) * 8, rotate: (i % 3) * 2 - 2 }, scenery.bamboo(420, time)),
    ),
  shore: (time) => [
    waves(box(0, -44, DESIGN_WIDTH, 44), lit(water, time), lit(tint(water, 0.7), time), 18),
    stand(520, 0, 0.56, scenery.breaker(lit(indigo, time)), true),
    stand(48, 18, 0.72, pine(time)),
  ],
};

/**
 * A backdrop filling width x height from the origin. `time` is day, dusk, night or storm;
 * `setting` is plain, castle, shrine, bamboo or shore; the ground begins at y = `horizon`.
 */
function landscape({ width, height, horizon = height * 0.3, time = 'day', setting = 'plain' }) {
  const { hills, cloud, sky: [, , haze] } = LIGHTS[time];
  const skyline = [
    stand(420, -206, 1, scenery.orb(42, time)),
    stand(250, -20, 0.9, scenery.mountain(time)),
    stand(70, -176, 1, scenery.cloudBand(250, cloud, 15)),
    stand(560, -236, 1, scenery.cloudBand(230, cloud, 14), true),
    scenery.ridge(DESIGN_WIDTH, 86, mix(hills, haze, 0.2), mix(hills, haze, 0.8), setting),
    stand(300, -52, 1, scenery.cloudBand(280, cloud, 12), true),
    scenery.ridge(DESIGN_WIDTH, 40, hills, mix(hills, haze, 0.45), `near ${setting}`),
  ];
  const onHorizon = { y: horizon, scale: width / DESIGN_WIDTH };
  return group(
    scenery.sky(width, horizon + 1, time),
    place(onHorizon, skyline),
    place({ y: horizon }, scenery.ground(width, height - horizon, time)),
    place(onHorizon, SETTINGS[setting](time)),
  );
}

module.exports = { landscape, settingNames: Object.keys(SETTINGS), timeNames: Object.keys(LIGHTS) };
