'use strict';
// The synthesizer's voices. Each takes a note ({hz, toHz, seconds}) and gives a function from the
// time since the note began to a sample, which is called once for each sample in order.

const RATE = 32000;
const TAU = 2 * Math.PI;

const decay = (time, seconds) => Math.exp((-5 * time) / seconds);
const rise = (time, seconds) => Math.min(1, time / seconds);
const swell = (time, seconds) => Math.sin((Math.PI * time) / seconds) ** 2;
const glide = ({ hz, toHz = hz, seconds }, time) => hz * (toHz / hz) ** (time / seconds);

/** White noise that is the same in every build. */
function noise() {
  let state = 1;
  return () => {
    state = (state * 48271) % 0x7fffffff;
    return state / 0x40000000 - 1;
  };
}

/** A band-pass filter whose centre may move from sample to sample. */
function resonator(sharpness) {
  let [first, second] = [0, 0];
  return (input, hz) => {
    const gain = Math.tan((Math.PI * hz) / RATE);
    const band = (first + gain * (input - second)) / (1 + gain * (gain + 1 / sharpness));
    second += 2 * gain * band;
    first = 2 * band - first;
    return band / sharpness;
  };
}

/** A wave with the given strengths of harmonics, whose pitch may move from sample to sample. */
function oscillator(harmonics) {
  let phase = 0;
  return (hz) => {
    phase += (TAU * hz) / RATE;
    return harmonics.reduce((sum, level, i) => sum + level * Math.sin(phase * (i + 1)), 0);
  };
}

/** Something struck or plucked: [frequency ratio, level, share of the note that it lasts] each. */
const struck =
  (partials, click = 0) =>
  ({ hz, seconds }) => {
    const hiss = noise();
    const audible = partials.filter(([ratio]) => hz * ratio < RATE / 2);
    return (time) => {
      let sum = click * hiss() * decay(time, 0.012);
      for (const [ratio, level, life] of audible) {
        sum += level * Math.sin(TAU * hz * ratio * time) * decay(time, seconds * life);
      }
      return sum * rise(time, 0.002);
    };
  };

/** Something blown, which scoops up to its pitch and then wavers. */
const blown =
  (harmonics, { breath, scoop, attack }) =>
  (note) => {
    const [wave, hiss, pipe] = [oscillator(harmonics), noise(), resonator(3)];
    return (time) => {
      const waver = 0.007 * rise(time, 0.7) * Math.sin(TAU * 5.2 * time);
      const hz = glide(note, time) * (1 + waver - scoop * decay(time, 0.25));
      const envelope = rise(time, attack) * rise(note.seconds - time, 0.12);
      return envelope * (wave(hz) + breath * pipe(hiss(), 2 * hz));
    };
  };

/** A drum whose skin starts `bend` above its pitch. */
const drum =
  (bend, slap) =>
  ({ hz, seconds }) => {
    const [wave, hiss, shell] = [oscillator([0.8, 0.3, 0.1]), noise(), resonator(1)];
    return (time) =>
      wave(hz * (1 + bend * decay(time, 0.12))) * decay(time, seconds) +
      slap * shell(hiss(), hz * 6) * decay(time, 0.07);
  };

/** Noise about a gliding pitch. */
const rushing = (sharpness, envelope) => (note) => {
  const [hiss, filter] = [noise(), resonator(sharpness)];
  return (time) => {
    const hz = glide(note, time);
    const evenOut = Math.sqrt((2500 * sharpness) / hz);
    return filter(hiss(), hz) * evenOut * envelope(time, note.seconds);
  };
};

/** A throat that moves from one pair of formants to another. */
const vowel = (from, to) => (note) => {
  const hiss = noise();
  const formants = from.map(() => resonator(6));
  let phase = 0;
  return (time) => {
    const progress = time / note.seconds;
    phase = (phase + (glide(note, time) * (1 + 0.02 * Math.sin(TAU * 6 * time))) / RATE) % 1;
    const cords = 2 * phase - 1 + 0.35 * hiss();
    const voiced = formants.reduce(
      (sum, formant, i) => sum + formant(cords, from[i] + (to[i] - from[i]) * progress),
      0,
    );
    return 2.5 * voiced * rise(time, 0.04) * rise(note.seconds - time, note.seconds / 2);
  };
};

const INSTRUMENTS = {
  koto: struck([[1, 0.55, 1], [2, 0.3, 0.6], [3, 0.2, 0.4], [4, 0.08, 0.25], [6, 0.06, 0.1]], 0.1),
  shamisen: struck(
    [[1, 0.35, 1], [2, 0.3, 0.8], [3, 0.25, 0.8], [5, 0.16, 0.6], [7, 0.1, 0.5], [9, 0.05, 0.4]],
    0.3,
  ),
  bass: struck([[1, 0.7, 1.6], [2, 0.35, 1], [3, 0.15, 0.5]]),
  bell: struck([[1, 0.6, 1], [2.76, 0.22, 0.5], [5.4, 0.08, 0.25]]),
  gong: struck(
    [[1, 0.4, 1.2], [1.02, 0.25, 1], [1.51, 0.25, 0.9], [2.37, 0.2, 0.7], [3.9, 0.1, 0.4]],
    0.1,
  ),
  steel: struck([[1, 0.35, 1], [1.48, 0.3, 0.8], [2.13, 0.2, 0.6], [3.3, 0.12, 0.4]], 0.4),
  wood: struck([[1, 0.7, 1], [2.4, 0.3, 0.5]], 0.3),
  flute: blown([0.55, 0.1, 0.06], { breath: 0.35, scoop: 0.03, attack: 0.06 }),
  horn: blown([0.4, 0.3, 0.2, 0.1, 0.05], { breath: 0.15, scoop: 0.12, attack: 0.12 }),
  reeds: blown([0.3, 0.12, 0.1], { breath: 0, scoop: 0, attack: 0.7 }),
  taiko: drum(0.9, 1.4),
  handDrum: drum(0.25, 0.7),
  whoosh: rushing(2.5, swell),
  crash: rushing(0.8, decay),
  tone: (note) => {
    const wave = oscillator([0.6, 0.12]);
    return (time) => wave(glide(note, time)) * swell(time, note.seconds);
  },
  ah: vowel([800, 1250], [720, 1150]),
  ei: vowel([540, 1850], [320, 2300]),
  oh: vowel([520, 880], [380, 720]),
};

module.exports = { RATE, INSTRUMENTS };
