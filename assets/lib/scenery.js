'use strict';
// The pieces of a landscape. Things that stand have the middle of their foot at the origin.

const color = require('./palette');
const {
  group, place, mirrored, times, clip, shape, flat, line, cord, marked, merged, graded, glow,
  circle, oval, box, curve, stroke, spine, seeded,
} = require('./svg');
const { crest } = require('./patterns');

const { ink, indigo, vermilion, gold, paper, white, iron, wood, blossom, spark } = color;
const { mix, shade, tint } = color;

/** The light at each time of day. `cast` is the colour that it lays over things, and how much. */
const LIGHTS = {
  day: {
    sky: ['#2c5a8c', '#8fb8c9', '#f4e7c6'], orb: vermilion, cloud: white, peak: '#4f739c',
    hills: '#6f9a8a', ground: ['#c9c484', '#8c9a5a'], cast: [paper, 0],
  },
  dusk: {
    sky: ['#33284f', '#c9584a', '#f6c878'], orb: '#fff0c0', cloud: '#f7d9a0', peak: '#5b3f66',
    hills: '#8a5a62', ground: ['#d2a468', '#84603f'], cast: ['#8a3a3a', 0.16],
  },
  night: {
    sky: ['#0f1428', '#223a5e', '#5a7896'], orb: '#f7edc4', cloud: '#7f93b3', peak: '#1d2b4a',
    hills: '#2c4560', ground: ['#5f7580', '#2c3a4c'], cast: ['#1a2648', 0.42],
  },
  storm: {
    sky: ['#150c14', '#5e1a22', '#d8542f'], orb: '#ffb648', cloud: '#43222e', peak: '#2c1420',
    hills: '#4d1f26', ground: ['#8e4a38', '#3a1f24'], cast: ['#4a1018', 0.42],
  },
};

const lit = (base, time) => mix(base, ...LIGHTS[time].cast);

/** A graded sky filling width x height from the origin, with stars at night. */
function sky(width, height, time = 'day') {
  const [top, middle, low] = LIGHTS[time].sky;
  const { between } = seeded('stars');
  const twinkle = () =>
    flat(circle(between(0, width), between(0, height * 0.7), between(0.6, 1.7)), white, 0.8);
  return group(
    graded(box(0, 0, width, height), [[0, top], [0.5, middle], [0.92, low]]),
    time === 'night' && times(Math.round((width * height) / 3500), twinkle),
  );
}

/** The sun or the moon, about the origin. */
const orb = (radius, time = 'day') =>
  glow(0, 0, radius * 2.2, tint(LIGHTS[time].orb, 0.8), 0.6) +
  flat(circle(0, 0, radius), LIGHTS[time].orb);

/** A band of mist in rounded steps, about the origin. */
function cloudBand(width, fill = white, thickness = 20) {
  const bar = (from, to, row) =>
    box(width * from, thickness * (row - 0.5), width * (to - from), thickness, thickness / 2);
  const bars = bar(-0.5, 0.28, 0) + bar(-0.2, 0.5, 0.9) + bar(-0.34, 0.02, -0.9);
  return line(bars, mix(fill, gold, 0.7), 2.5) + flat(bars, fill);
}

/** A curling cloud about 200 wide, about the origin. */
function cloudCurl(fill = white) {
  const puffs = [[-52, 4, 26], [-16, -14, 34], [28, -4, 28], [0, 12, 24]];
  const curl = ([x, y, r]) =>
    line(
      `M${x - r * 0.6},${y}a${r * 0.6},${r * 0.6} 0 1 1 ${r * 0.7},${r * 0.55}
      a${r * 0.3},${r * 0.3} 0 1 1 ${r * 0.1},${-r * 0.6}`,
      shade(fill, 0.4),
      2,
    );
  const trail = stroke([[-100, 24, 0], [-50, 20, 22], [40, 16, 30], [84, 18, 12], [112, 4, 0]]);
  return (
    merged([trail, ...puffs.map((puff) => circle(...puff))], fill, 2) +
    group(puffs.slice(0, 3).map(curl))
  );
}

/** A snow-capped peak, 600 wide and 220 high. */
function mountain(time = 'day') {
  const { peak, sky: [, , haze] } = LIGHTS[time];
  const slope = 'M-300,0Q-110,-70 -32,-214L-16,-220L-4,-214L12,-221L30,-214Q110,-70 300,0';
  const snow = `M-120,-230V-120L-84,-128L-58,-160L-56,-122L-30,-158L-20,-112L-2,-156L16,-124L26,-162
    L50,-116L54,-156L84,-126L120,-120V-230Z`;
  return group(
    graded(slope, [
      [0.3, peak],
      [1, mix(peak, haze, 0.6)],
    ]),
    clip(slope, flat(snow, lit(white, time)), flat('M14,-222Q30,-90 130,0H300V-222Z', ink, 0.1)),
    line(slope, ink, 1.6, 0.7),
  );
}

/** Rolling hills from x = 0 to `width`, up to `height` high, fading to `haze` at y = 0. */
function ridge(width, height, fill, haze, seed = 0) {
  const { between } = seeded(`ridge ${seed}`);
  const steps = Math.ceil(width / 75);
  // Both ends are level and equally high, so that a ridge can be tiled.
  const rise = (i) => (i <= 1 || i >= steps + 1 ? 0.5 : between(0.3, 1));
  const crestLine = curve(times(steps + 3, (i) => [((i - 1) * width) / steps, -height * rise(i)]));
  return (
    graded(`${crestLine}V2H${-width / steps}Z`, [
      [0, fill], [1, haze],
    ]) + line(crestLine, ink, 1.2, 0.45)
  );
}

/** A pine about 200 high and 220 wide. */
function pine(time = 'day') {
  const needles = lit(color.pine, time);
  const bough = ([x, y, size]) => {
    const puffs = [
      [-26, 0, 22, 10], [-10, -9, 22, 13], [14, -7, 22, 12], [28, 1, 20, 9], [0, 2, 34, 9],
    ];
    const tuft = (i) =>
      line(`M${i * 15 - 30},${2 - (i % 2) * 9}m-6,-5l6,6l0,-9m0,9l6,-6`, tint(needles, 0.3), 1.2);
    return place(
      { x, y, scale: size },
      merged(puffs.map((puff) => oval(...puff)), needles, 1.5),
      times(5, tuft),
    );
  };
  const limbs = [
    [[-6, 0, 36], [-6, -12, 24], [-10, -48, 19], [14, -96, 15], [-6, -140, 11], [6, -178, 5]],
    [[8, -84, 10], [44, -88, 7], [76, -104, 4]],
    [[2, -122, 9], [-30, -116, 6], [-62, -128, 3]],
  ];
  const boughs = [[74, -108, 0.9], [-62, -132, 0.95], [40, -152, 0.75], [0, -182, 1.05]];
  return merged(limbs.map(stroke), lit(wood, time), 1.8) + group(boughs.map(bough));
}

/** A cherry tree in flower, about 190 high and 220 wide. */
function cherryTree(time = 'day') {
  const petals = lit(blossom, time);
  const { between } = seeded('cherry');
  const crown = [
    [-66, -108, 34], [-36, -144, 38], [14, -154, 40], [58, -130, 36], [78, -102, 26], [0, -120, 40],
  ];
  const limbs = [
    [[2, 0, 32], [2, -12, 21], [6, -44, 16], [-14, -84, 11], [-50, -112, 2]],
    [[5, -46, 13], [28, -84, 9], [60, -108, 2]],
    [[-8, -76, 8], [4, -104, 5], [0, -130, 1]],
  ];
  const flower = () =>
    place(
      { x: between(-78, 78), y: between(-156, -98), scale: between(0.09, 0.16) },
      crest('cherry', tint(petals, 0.7)),
    );
  return group(
    merged(crown.map((puff) => circle(...puff)), petals, 1.5),
    merged(limbs.map(stroke), lit(shade(wood), time), 1.2),
    times(30, flower),
  );
}

/** One stalk of bamboo. */
function bamboo(height, time = 'day') {
  const green = lit(color.leaf, time);
  const leaves = (y, flip) =>
    place(
      { y, flip },
      [-24, 4, 32].map((rotate) =>
        place({ rotate }, shape('M4,0Q28,-9 56,0Q28,6 4,0Z', shade(green, 0.25), 1)),
      ),
    );
  return group(
    shape(box(-7, -height, 14, height), green, 1.5),
    times(Math.floor(height / 56), (i) => [
      line(`M-8,${-56 * (i + 1)}h16`, ink, 2),
      i > 1 && leaves(-56 * (i + 1), i % 2 === 0),
    ]),
  );
}

function storey(halfWidth, time, isTop) {
  const tiles = lit(mix(indigo, color.pine, 0.4), time);
  const wall = lit(white, time);
  const eave = halfWidth + 22;
  const [ridgeX, ridgeY] = isTop ? [halfWidth - 10, -62] : [halfWidth - 16, -50];
  const roof = `M${-eave},-36
    Q${-halfWidth},-34 ${-ridgeX},${ridgeY}H${ridgeX}Q${halfWidth},-34 ${eave},-36
    Q${eave - 6},-26 ${halfWidth},-26H${-halfWidth}Q${6 - eave},-26 ${-eave},-36Z`;
  const panes = time === 'day' ? iron : spark;
  return group(
    marked(
      box(-halfWidth, -30, 2 * halfWidth, 30),
      wall,
      [flat(box(-99, -30, 198, 8), ink, 0.2), flat(box(-99, -6, 198, 6), iron)],
      1.8,
    ),
    mirrored(times(Math.floor(halfWidth / 17), (i) => shape(box(5 + 17 * i, -19, 7, 9), panes, 1))),
    marked(
      roof,
      tiles,
      mirrored(times(16, (i) => line(`M${i * 6},-64l${i},40`, tint(tiles, 0.25), 1))),
      1.8,
    ),
    shape('M-22,-30Q-8,-36 0,-50Q8,-36 22,-30Z', wall, 1.8),
    flat(circle(0, -37, 2.6), gold),
    isTop &&
      mirrored(
        shape(stroke([[ridgeX - 6, -63, 7], [ridgeX, -69, 6], [ridgeX - 4, -79, 0]]), gold, 1.2),
      ),
  );
}

/** A keep on its stone base, 230 wide and 270 high. */
function castle(time = 'day') {
  const stone = lit('#9a9488', time);
  const courses = times(4, (row) => [
    line(`M-120,${-13 * row}h240`, shade(stone, 0.45), 1),
    times(12, (i) =>
      line(`M${i * 21 - 120 + (row % 2) * 10},${-13 * row}l2,-13`, shade(stone, 0.45), 1),
    ),
  ]);
  return group(
    marked('M-114,0Q-92,-20 -86,-52H86Q92,-20 114,0Z', stone, courses, 1.8),
    shape('M-16,0V-22Q0,-36 16,-22V0Z', lit(shade(wood), time), 1.8),
    [80, 64, 48, 33].map((halfWidth, floor) =>
      place({ y: -52 - 46 * floor }, storey(halfWidth, time, floor === 3)),
    ),
  );
}

/** A shrine gate, 220 wide and 180 high. */
function shrineGate(time = 'day') {
  const red = lit(vermilion, time);
  return group(
    mirrored(shape('M56,0L52,-152H66L74,0Z', red, 2), shape('M54,0V-18H76V0Z', iron, 2)),
    shape(box(-88, -126, 176, 13), red, 2),
    shape('M-98,-164Q0,-152 98,-164L94,-150Q0,-140 -94,-150Z', red, 2),
    shape('M-112,-180Q0,-162 112,-180L104,-164Q0,-152 -104,-164Z', iron, 2),
    shape(box(-10, -150, 20, 28), gold, 2),
  );
}

/** A war banner on its pole, 200 high. */
const warBanner = (fill, mark) =>
  group(
    marked(
      'M2,-192H42Q38,-120 46,-56H2Z',
      fill,
      [
        place({ x: 22, y: -162, scale: 0.3 }, crest(mark, white)),
        line('M0,-82h50M0,-70h50', white, 5),
      ],
      1.8,
    ),
    cord('M0,0V-200M-2,-192H44', wood, 2, 1.4),
  );

/** A breaking wave that curls to the right, 340 wide and 220 high. */
function breaker(fill = indigo) {
  const body = `M-190,0C-110,-30 -90,-200 30,-206C90,-208 122,-170 118,-132C96,-164 44,-150 40,-100
    C38,-50 90,-12 160,0Z`;
  const swell = (i) =>
    line(
      `M${-150 + 44 * i},4C${-80 + 26 * i},-30 ${-76 + 22 * i},${-190 + 14 * i} 60,${-188 + 9 * i}`,
      tint(fill, i % 2 ? 0.2 : 0.42),
      7,
    );
  const lip = [[-84, -108, 0], [-42, -172, 20], [26, -202, 32], [88, -186, 30], [118, -136, 8]];
  const claws = spine(lip, 4)
    .slice(3)
    .map(({ x, y, heading }) =>
      place(
        { x, y, rotate: heading },
        shape(
          'M-10,0Q4,-22 24,-8Q12,-10 12,-2Q24,0 22,16Q14,6 6,10Q8,22 -2,26Q0,12 -10,0Z',
          white,
          1.2,
        ),
      ),
    );
  const spray = [[140, -170, 5], [146, -138, 4], [128, -104, 5], [116, -214, 4], [98, -112, 3]];
  return group(
    marked(body, fill, times(5, swell), 2),
    claws,
    flat(stroke(lip), white),
    spray.map((drop) => shape(circle(...drop), white, 1)),
  );
}

/** Open ground filling width x height from the origin, its grass growing larger as it nears. */
function ground(width, height, time = 'day') {
  const [far, near] = LIGHTS[time].ground;
  const { between } = seeded('ground');
  const patch = box(-60, 0, 100, 8, 4) + box(-24, 8, 90, 8, 4) + box(-44, 16, 56, 8, 4);
  const scatter = (area, draw) =>
    times(Math.round((width * height) / area), () => {
      const depth = between(0.02, 1);
      return place({ x: between(30, width - 30), y: depth * height, scale: 0.5 + depth }, draw());
    });
  return group(
    graded(box(0, 0, width, height), [[0, far], [1, near]]),
    scatter(30000, () => flat(patch, near, 0.3)),
    scatter(30000, () => flat(patch, tint(far, 0.3), 0.25)),
    scatter(9000, () =>
      line('M0,0q-2,-7 -8,-11M2,0q0,-9 -1,-15M4,0q2,-7 8,-10', shade(near, 0.3), 1.3, 0.6),
    ),
    line(`M0,0H${width}`, ink, 1.2, 0.4),
  );
}

module.exports = {
  LIGHTS, lit, sky, orb, cloudBand, cloudCurl, mountain, ridge, pine, cherryTree, bamboo, castle,
  shrineGate, warBanner, breaker, ground,
};
