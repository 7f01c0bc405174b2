'use strict';
// The storm dragon, coiled among clouds.

const {
  ink, gold, white, pine, vermilion, paper, flame, spark, water, shade, tint, mix,
} = require('../palette');
const {
  group, place, shape, flat, line, marked, merged, glow, circle, curve, spine, stroke, polar,
} = require('../svg');
const { waves } = require('../patterns');
const { cloudCurl } = require('../scenery');
const { glare, maneLocks, teeth, claws } = require('./parts');

const BODY = [
  [-70, -326, 66], [30, -366, 70], [122, -326, 76], [84, -236, 80], [-30, -190, 82],
  [-84, -112, 78], [0, -56, 70], [120, -76, 54], [192, -140, 34], [204, -220, 6],
];

function coils(hide, fins) {
  const samples = spine(BODY, 5);
  const edge = ({ x, y, width, heading }, turn, part) =>
    polar(width * part, heading + turn, [x, y]);
  const ridge = samples.map((sample) => {
    const [x, y] = edge(sample, -90, 0.44);
    return place(
      { x, y, rotate: sample.heading, scale: 0.5 + sample.width / 130 },
      shape('M-14,4Q-4,-18 18,-26Q10,-10 14,4Z', fins, 2.5),
    );
  });
  const belly = stroke(
    spine(BODY, 2).map((sample) => [...edge(sample, 90, 0.4), sample.width * 0.44]),
  );
  const plates = spine(BODY, 8).map((sample) =>
    line(`M${edge(sample, 90, 0.18)} ${edge(sample, 90, 0.6)}`, shade(gold), 1.8),
  );
  const body = stroke(BODY);
  return group(
    ridge,
    marked(body, hide, [
      waves(body, hide, tint(hide, 0.4), 15),
      shape(belly, mix(paper, gold, 0.4), 2),
      plates,
    ]),
  );
}

function dragonHead(hide, fins, isEnraged) {
  const antler = [
    [[20, -30, 16], [56, -74, 13], [108, -98, 0]],
    [[50, -68, 11], [52, -92, 8], [66, -114, 0]],
  ];
  const whisker = (knots) => line(curve(knots), ink, 6) + line(curve(knots), spark, 3);
  return group(
    place({ x: -26, y: -2, rotate: -14 }, merged(antler.map(stroke), shade(gold, 0.15), 2.5)),
    shape('M20,10L-100,8L-84,52L10,44Z', shade(vermilion, 0.6)),
    shape(stroke([[-10, 30, 14], [-60, 34, 11], [-92, 26, 8], [-118, 38, 0]]), vermilion, 2),
    place({ x: -56, y: 49, rotate: -10 }, teeth(5, 13, -15)),
    shape('M-70,64l-6,30l22,-20l4,24l18,-28l12,16l8,-28Z', fins, 2.5),
    shape('M40,10Q40,54 -10,58L-80,70Q-98,64 -92,54L-10,40Z', hide),
    place({ x: -62, y: 10, rotate: 3 }, teeth(6, 13, 17)),
    shape(
      `M46,0Q44,-46 -6,-48Q-36,-50 -48,-28L-84,-24Q-96,-44 -114,-30Q-126,-10 -108,10L-24,14
      Q-6,18 -8,36Q42,44 46,0Z`,
      hide,
    ),
    line('M-104,-20q8,-6 10,4M-80,-12L-46,-10M6,4q18,2 16,20', shade(hide, 0.6), 3),
    merged(antler.map(stroke), gold, 2.5),
    place({ x: -16, y: -20 }, glare(isEnraged)),
    shape(stroke([[-42, -20, 4], [-18, -38, 13], [14, -42, 9], [34, -56, 0]]), white, 2),
    whisker([[-104, -4], [-134, -20], [-136, -66], [-104, -92], [-116, -120]]),
    whisker([[-96, 2], [-126, 40], [-120, 92], [-146, 118]]),
  );
}

function dragon({ hide = mix(pine, water, 0.35), isEnraged }) {
  const fins = isEnraged ? spark : vermilion;
  const foreleg = (knots, x, y, rotate) =>
    shape(stroke(knots), hide) +
    place({ x, y, rotate }, claws(4, 44), shape(circle(0, 0, 17), hide));
  return group(
    place({ x: 150, y: -44, scale: 0.8 }, cloudCurl()),
    place({ x: 204, y: -216 }, merged(maneLocks(4, 56, -130, -60), fins)),
    foreleg([[100, -260, 40], [160, -262, 30], [176, -306, 22]], 178, -312, 200),
    place({ x: -62, y: -332 }, merged(maneLocks(9, 116, -110, 110), fins)),
    coils(hide, fins),
    glow(-168, -168, 62, isEnraged ? flame : white),
    shape(circle(-168, -168, 25), spark),
    flat(circle(-176, -177, 7), white),
    foreleg([[-70, -128, 42], [-120, -96, 30], [-156, -124, 22]], -158, -126, 166),
    place({ x: -90, y: -30 }, cloudCurl()),
    place({ x: -78, y: -330, rotate: -8 }, dragonHead(hide, fins, isEnraged)),
  );
}

module.exports = { dragon };
