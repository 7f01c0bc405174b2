'use strict';

// Takes the README's strip of screenshots from the real game against the practice server:
//
//   xvfb-run -a -s '-screen 0 1280x1280x24' node tests/e2e/support/screenshots.js [FILE] [SIZE]
//
// FILE defaults to docs/screenshots.jpg and SIZE, the window size, to 'middle'. It needs the
// build's lumbra-playtest and content, and ffmpeg to join the pictures.

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const { ROOT } = require('./paths');
const { playtest } = require('.');

const WIDTH = 308;
const settle = (ms = 1500) => new Promise((resolve) => setTimeout(resolve, ms));

/** Each picture of the strip: a name and the moves that lead to it from the home page. */
const PICTURES = [
  ['home', async () => settle()],
  [
    'guild',
    async (game) => {
      await game.openEntry('guild');
      await game.waitForGone('OverallCover');
      const hasMessage = async () => {
        await game.tryTap('FrontAttackBtn');
        return game.find('MessagePopup/MessageText');
      };
      await game.waitFor('a message about the battle', hasMessage, { timeout: 60_000 });
      await settle(300);
    },
  ],
  [
    'cutin',
    async (game) => {
      await game.openEntry('guild');
      await game.waitForGone('OverallCover');
      await game.tapWhenReady('FrontSkillBtn');
      await game.tapWhenReady('Card1/CardListener');
      await game.tapWhenReady('SkillStart');
      await game.waitForObject('cutin_name/Sweep', { timeout: 30_000 });
      await settle(400);
    },
  ],
  [
    'hunt',
    async (game) => {
      await game.openEntry('solo');
      await game.tapWhenReady('FrontAttackBtn');
      await settle(1800);
    },
  ],
  [
    'campaign',
    async (game) => {
      await game.openEntry('campaign');
      await game.waitForScene('SingleCampaign');
      await game.waitForGone('LoadingWrapper');
      await settle(6000);
    },
  ],
  ['slot', async (game) => game.openEntry('slot').then(() => settle(3000))],
];

async function takeStrip(file, size) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lumbra-strip-'));
  const shots = [];
  for (const [name, lead] of PICTURES) {
    await playtest(async (rig) => {
      const game = await rig.launchToHome({ size });
      await lead(game);
      const shot = path.join(folder, `${name}.png`);
      await game.shot(shot);
      shots.push(shot);
      await game.quit();
    });
  }
  const inputs = shots.flatMap((shot) => ['-i', shot]);
  const scaled = shots.map((_, index) => `[${index}]scale=${WIDTH}:-2[s${index}]`).join(';');
  const joined = `${shots.map((_, index) => `[s${index}]`).join('')}hstack=${shots.length}`;
  execFileSync('ffmpeg', [
    ...['-v', 'error', '-y', ...inputs],
    ...['-filter_complex', `${scaled};${joined}`, '-q:v', '4', file],
  ]);
  fs.rmSync(folder, { recursive: true, force: true });
}

const [file = path.join(ROOT, 'docs/screenshots.jpg'), size = 'middle'] = process.argv.slice(2);
takeStrip(path.resolve(file), size).catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
