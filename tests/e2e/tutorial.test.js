'use strict';

const test = require('node:test');
const { playtest } = require('./support');

const FOCUS_BUTTONS = ['bt_focus1', 'bt_focus2', 'bt_focus3', 'bt_focus4', 'bt_focus5'];

test('a newcomer follows the navigator through the first battle to its closing page', () =>
  playtest(async (rig) => {
    const game = await rig.launchToHome();
    await game.openEntry('tutorial');
    await rig.speed(8);
    const tapOnUntil = (what, isThere) =>
      game.waitFor(what, async () => {
        if (await isThere()) return true;
        await game.tryTap('bt_screen');
        return false;
      });

    await game.waitForText('お待ちしておりました');
    await game.waitForTextOf('Lhs_1/TutorialUnit/UI/Name', '若武者');
    for (const button of FOCUS_BUTTONS) {
      await tapOnUntil(button, () => game.find(button));
      await game.waitFor(`${button} to be taken`, async () => !(await game.tryTap(button)));
    }
    await tapOnUntil('the end', async () => (await game.scene()) === 'Webview');
    await game.waitForPage('tutorial/index');
  }));
