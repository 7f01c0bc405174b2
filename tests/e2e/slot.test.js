'use strict';

const test = require('node:test');
const { playtest } = require('./support');

test('a player bets, wins, passes through fever, reads the panels and leaves', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await game.openEntry('slot-short');
    const awaitRest = async () => {
      await game.tapWhenReady('HelpButton');
      await game.tapWhenReady('HelpClose');
    };

    await game.tapWhenReady('BetButton');
    await game.tapWhenReady('PlayButton');
    await game.waitForObject('enemy');
    await game.tapWhenReady('StopRight');
    await game.waitForObject('MagicCircle/Circle');
    await rig.speed(4);
    for (const stop of ['StopLeft', 'StopCenter']) await game.tapWhenReady(stop);
    await awaitRest();
    await game.waitForTextOf('MedalNum', '780');

    await game.tapWhenReady('AutoButton');
    await game.waitForObject('Runner/Hint');
    await game.tapWhenReady('AutoButton');
    await awaitRest();
    await game.waitForTextOf('BetCaption', '賭け固定');

    await game.tapWhenReady('MenuOpener');
    await game.tapWhenReady('MenuOdds');
    await game.waitForTextOf('OddsRow/MedalNum', '500');
    await game.tapWhenReady('OddsClose');
    await game.tapWhenReady('ExitButton');
    await game.tapWhenReady('CheckYes');
    await game.waitForPage('campaign/slot_campaign');
  }));
