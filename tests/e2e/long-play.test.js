'use strict';

// Goes from the home page through every mode and back, again and again, and watches what the
// client holds at the home page. LUMBRA_LONG_PLAY=50 plays 50 rounds in place of the short form
// and prints the figures of each round.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test } = require('node:test');

const { playtest } = require('./support');

const ROUNDS = Number(process.env.LUMBRA_LONG_PLAY ?? 3);
const LONG = { timeout: 200_000 };
/** The round whose resident memory the last one is held to, once there are enough rounds. */
const SETTLED_ROUND = 10;
const MEMORY_SLACK = 0.05;

const TUTORIAL_FOCUS = ['bt_focus1', 'bt_focus2', 'bt_focus3', 'bt_focus4', 'bt_focus5'];

async function backToHome(game) {
  // A scene ends in a page of its own; the menu is one link away from there.
  await game.waitForPage(/^http/);
  if (await game.isHome()) return;
  await game.js("void setTimeout(() => location.assign('/mypage'))");
  await game.waitFor('the home page', () => game.isHome());
}

/** Plays on, tapping what `taps` names, until the game has left its scene for a page. */
function playUntilPage(game, what, taps) {
  const hasLeft = async () => {
    for (const name of taps) await game.tryTap(name);
    return (await game.scene()) === 'Webview';
  };
  return game.waitFor(what, hasLeft, LONG);
}

/** A battle that is up: its cover gone and its attack answered. The back key leaves it. */
const battle = (entry, scene) => ({
  entry,
  async play(game) {
    await game.waitForScene(scene);
    await game.waitForGone('OverallCover');
    await game.tapWhenReady('FrontAttackBtn');
    await game.waitFrames(30);
    await game.back();
  },
});

const MODES = [
  battle('guild', 'GVG'),
  battle('raid', 'GVC'),
  battle('duel', 'PVP'),
  battle('solo', 'Solo'),
  {
    entry: 'campaign-short',
    async play(game) {
      await game.waitForScene('SingleCampaign');
      await game.waitForGone('LoadingWrapper');
      await game.tapWhenReady('TopMenuBtn');
      await game.tapWhenReady('TopAutoButton');
      await playUntilPage(game, 'the end of the quest', ['ContinueButton']);
    },
  },
  {
    entry: 'tutorial',
    async play(game) {
      await game.waitForText('お待ちしておりました');
      await playUntilPage(game, 'the end of the tutorial', ['bt_screen', ...TUTORIAL_FOCUS]);
    },
  },
  {
    entry: 'slot',
    async play(game) {
      await game.tapWhenReady('HelpButton');
      await game.tapWhenReady('HelpClose');
      // A spin while the medals last; the bet may be fixed.
      const [medals, bet] = await game.waitForTexts(['MedalNum', 'BetNum']);
      if (Number(medals) >= Number(bet)) {
        await game.tapWhenReady('PlayButton');
        for (const stop of ['StopLeft', 'StopCenter', 'StopRight']) await game.tapWhenReady(stop);
      }
      const askToLeave = async () => (await game.tryTap('ExitButton')) && game.find('CheckYes');
      await game.waitFor('the question whether to leave', askToLeave);
      await game.tapWhenReady('CheckYes');
      await game.waitForPage('campaign/slot_campaign');
    },
  },
];

/** Resident memory of a process, in kB. */
function residentKb(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/^VmRSS:\s+(\d+) kB$/m.exec(status)[1]);
}

async function homeFigures(game) {
  // Lets the last scene's destroys and the page's loading settle.
  await game.waitFrames(10);
  const { objects, routines, textures } = await game.stats();
  return { objects, routines, textures, rssKb: residentKb(game.pid) };
}

test(`${ROUNDS} rounds through every mode leave the home page as the second one did`, () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await rig.speed(8);
    const rounds = [];
    for (let round = 1; round <= ROUNDS; round++) {
      for (const mode of MODES) {
        await game.openEntry(mode.entry);
        await mode.play(game);
        await backToHome(game);
      }
      rounds.push(await homeFigures(game));
      if (process.env.LUMBRA_LONG_PLAY) console.log(`round ${round}`, rounds.at(-1));
    }

    // The first round fills what the game keeps on purpose: the bundles that scenes cache, and
    // the soldier sheets and bosses that battles keep for the next one.
    const counts = ({ objects, routines, textures }) => ({ objects, routines, textures });
    rounds.slice(2).forEach((figures, index) =>
      assert.deepEqual(counts(figures), counts(rounds[1]), `round ${index + 3} against round 2`),
    );
    if (ROUNDS >= SETTLED_ROUND) {
      const [settled, last] = [rounds[SETTLED_ROUND - 1].rssKb, rounds.at(-1).rssKb];
      assert.ok(last <= settled * (1 + MEMORY_SLACK), `${last} kB after ${settled} kB`);
    }
  }));
