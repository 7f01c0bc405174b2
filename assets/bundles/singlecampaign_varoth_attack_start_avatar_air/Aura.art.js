'use strict';

const { palette, effects, svg, place, glow } = require('../../lib');

const blaze = ({ color }) =>
  svg(
    256,
    256,
    glow(128, 140, 116, color, 0.9),
    place({ x: 128, y: 130, opacity: 0.8 }, effects.fire(color, palette.tint(color, 0.8))),
  );

const flicker = ['inOutSine', [0, 1], [0.18, [0.93, 1.12]], [0.36, 1]];

module.exports = function* () {
  for (const [number, attribute] of Object.entries(palette.attributes)) {
    yield { name: `Aura/blaze_${number}`, svg: blaze(attribute) };
  }
  const burning = { loop: true, tracks: { Blaze: { zoom: flicker } } };
  yield { name: 'Aura/Clips.json', json: { states: { burning } } };
};
