'use strict';
// The opening movie: two armies charge, meet in a flash, and the title appears.

const fs = require('node:fs');
const path = require('node:path');
const { svg, place, times } = require('./svg');
const { ground } = require('./scenery');
const { FRAMES, soldier } = require('./soldier');
const { SCREEN, vista, keyPicture } = require('./title');
const { after, melody, rhythm, taiko, gong, boom, conch, cut, strum } = require('./sound');
const { PCM_INPUT, pcm, soundKey } = require('./sound/encode');

const SECONDS = 5;
const CLASH_AT = 2.4;
const HORIZON = 700;
const STRIDES = 4;
const ARMY = { width: 560, height: 560, top: 560 };

/** Where each soldier of an army runs, from the rear rank to the front: [job, x, y]. */
const RANKS = [
  [3, 290, 200], [4, 400, 230], [7, 200, 330], [2, 410, 370], [8, 270, 450], [1, 420, 540],
];
const RIVAL_JOBS = 8;

const SOUND = {
  kind: 'bgm',
  score: [
    conch(1.4),
    rhythm(taiko(0.8), 'X..xX..x X.xxXxXX', CLASH_AT / 16),
    after(CLASH_AT - 0.1, cut()),
    after(
      CLASH_AT,
      boom(1),
      gong(),
      strum('0 2 3 5 7 8 10'),
      melody('flute', '_ _ 3 4 5 . . . . .', { step: 0.2, octave: 1, gain: 0.7 }),
    ),
  ],
};

/** The still pictures that the movie is cut from, by file name. */
function stills() {
  const screen = (...drawings) => svg(SCREEN.width, SCREEN.height, drawings);
  const field = place({ y: HORIZON }, ground(SCREEN.width, SCREEN.height - HORIZON, 'dusk'));
  const army = (name, jobShift) =>
    times(STRIDES, (stride) => {
      const runners = RANKS.map(([job, x, y], i) =>
        place(
          { x, y, scale: 0.7 + y / 900 },
          soldier(job + jobShift, FRAMES.run1 + ((stride + i) % STRIDES)),
        ),
      );
      return [`${name}${stride}.png`, svg(ARMY.width, ARMY.height, runners)];
    });
  return [
    ['field.png', screen(vista('dusk', HORIZON), field)],
    ['title.png', screen(keyPicture())],
    ...army('own', 0),
    ...army('rival', RIVAL_JOBS),
  ];
}

/** How far an army's picture has slid onto the screen at the time t. */
const ADVANCE = `(190+t*${230 / CLASH_AT})`;
const EDIT = `
  [0]fps=30[field]; [2]hflip[rival];
  [field][1]overlay=x=${ADVANCE}-w:y=${ARMY.top}[half];
  [half][rival]overlay=x=W-${ADVANCE}:y=${ARMY.top},trim=end=${CLASH_AT},
    fade=in:d=0.5,fade=out:st=${CLASH_AT - 0.2}:d=0.2:c=white[charge];
  [3]fps=30,fade=in:d=0.7:c=white[title];
  [charge][title]concat,fade=out:st=${SECONDS - 0.4}:d=0.4,
    scale=out_color_matrix=bt709:out_range=tv,format=yuv420p`;

// A player guesses the colours of an untagged tall movie as BT.709, so it is made and marked so.
const COLOURS = '-colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv';

/** The content build's entry for the movie under the given name. */
function openingMovie({ run, rasterize }, name, { isSilent = false } = {}) {
  const pictures = stills();
  async function make(file) {
    const beside = (still) => path.join(path.dirname(file), still);
    await Promise.all(
      pictures.map(async ([still, picture]) =>
        fs.writeFileSync(beside(still), await rasterize(picture)),
      ),
    );
    const inputs = ['field.png', 'own%d.png', 'rival%d.png', 'title.png'].flatMap((still) => [
      '-loop',
      '1',
      '-framerate',
      '10',
      '-t',
      String(SECONDS),
      '-i',
      beside(still),
    ]);
    const output =
      `-t ${SECONDS} -c:v libx264 -preset veryfast -crf 25 ${COLOURS} -movflags faststart`.split(
        ' ',
      );
    const sound = isSilent ? [] : PCM_INPUT;
    await run(
      'ffmpeg',
      ['-v', 'error', ...inputs, ...sound, '-filter_complex', EDIT, ...output, file],
      isSilent ? undefined : pcm(SOUND),
    );
  }
  return { name, key: [pictures, soundKey(SOUND), fs.readFileSync(__filename, 'utf8')], make };
}

module.exports = { openingMovie };
