'use strict';
// The banners of a quest. The battle goes on when one ends, so their lengths set its pace.

const TICKS = 5;
const TICK = 0.55;
const FIRE = 3;

/** Slams down at `start` and fades just before `end`. */
const stamped = (start, end) => ({
  scale: [[start, 2.4], [start + 0.18, 1, 'outQuad'], [end, 0.94]],
  opacity: [[start, 0], [start + 0.1, 1], [end - 0.2, 1], [end, 0]],
});

/** Shows whole from `start` to `end`, settling into place, so that no frame shows it faint. */
const counted = (start, end) => ({
  scale: [[start, 1.15], [start + 0.08, 1, 'outQuad']],
  opacity: [[start - 0.01, 0], [start, 1], [end - 0.01, 1], [end, 0]],
});

/** Crosses the screen, resting in the middle. */
const swept = (end) => ({
  dx: [[0, 640], [0.3, 0, 'outCubic'], [end - 0.3, -16], [end, -640, 'inCubic']],
});

const tickTimes = Array.from({ length: TICKS }, (_, index) => 0.2 + index * TICK);

const OVERLAYS = {
  QuestStartAnim: {
    length: 4.2,
    events: [...tickTimes.map((time) => [time, 'TickDown']), [FIRE, 'TickFinish_Fire']],
    tracks: {
      ...Object.fromEntries(
        tickTimes.map((time, index) => [`Count${TICKS - index}`, counted(time, time + TICK)]),
      ),
      QuestStartAnim_c: stamped(FIRE, 4.2),
    },
  },
  WaveStartAnim: { tracks: { WaveStartAnim_c: swept(1.8) } },
  WaveClearAnim: { tracks: { WaveClearAnim_c: stamped(0, 2) } },
  QuestClearAnim: { length: 4.5, tracks: { 'QuestClearAnim_c/Banner': stamped(0.2, 4.7) } },
  QuestFailureAnim: {
    length: 2.85,
    tracks: {
      Gloom: { alpha: [[0, 0], [1, 0.7]] },
      QuestFailureAnim_c: { dy: [[0, 160], [0.9, 0, 'outBounce']], opacity: [[0, 0], [0.3, 1]] },
    },
  },
};

module.exports = function* () {
  for (const [name, state] of Object.entries(OVERLAYS)) {
    yield { name: `Overlays/${name}.json`, json: { states: { [name]: state } } };
  }
};
