'use strict';

const { Reply, Refusal, htmlPage } = require('../server/reply');
const { signedOutPage } = require('./layout');
const { menuPage } = require('./menu');
const { guildPage, profilePage } = require('./people');
const { settingsPage } = require('./settings');

/** What the game itself adds to a page's query. */
const NOT_OPTIONS = ['rtime', 'redirected'];
const PAGE_CUES = { music: 'BGM_HOME', tap: 'SE_TAP_04' };
const MAX_CLOCK_SPEED = 1000;

/** The menu and the pages that belong to no mode, with the requests that their scripts make. */
function createHome({ modes, content, players, clock }) {
  const entries = modes.flatMap((mode) => mode.menu ?? []).sort((a, b) => a.order - b.order);
  const choices = entries.flatMap((entry) => [
    entry,
    ...(entry.variants ?? []).map((variant) => ({ ...entry, ...variant })),
  ]);

  function menu({ player, query }) {
    for (const [name, value] of query) {
      if (!NOT_OPTIONS.includes(name)) player.menuOptions[name] = value;
    }
    return menuPage(player, entries);
  }

  /** Notes the choice of a menu entry, and tells the page where it leads. */
  function open(request) {
    const entry = choices.find(({ id }) => id === request.query.get('entry'));
    if (!entry) throw new Refusal(404, 'no such menu entry');
    request.player.entryOptions = { ...entry.options };
    const params = { ...entry.params, ...entry.onOpen?.(request) };
    return entry.page ? { page: `/${entry.page}` } : { scene_name: entry.scene, ...params };
  }

  function sounds() {
    const numbers = Object.entries(PAGE_CUES).map(([use, cue]) => [use, content.soundNumber(cue)]);
    const script = `window.pageSounds = ${JSON.stringify(Object.fromEntries(numbers))};`;
    return new Reply(200, 'text/javascript', script);
  }

  function setClock({ form }) {
    const speed = Number(form.get('speed') ?? NaN);
    if (!(speed >= 0 && speed <= MAX_CLOCK_SPEED)) throw new Refusal(400, 'speed is out of range');
    clock.setSpeed(speed);
    return { now: clock.now() };
  }

  return {
    pages: {
      '': menu,
      mypage: menu,
      settings: settingsPage,
      guild: (request) => guildPage(request.int('guild_data_id', request.player.guildId), players),
      profile: (request) => profilePage(request.int('uid', request.player.uid), players),
    },
    routes: { 'practice/open': open },
    publicRoutes: {
      // The game logs in again as soon as this page begins to load.
      'login/relogin': () => htmlPage(signedOutPage()),
      'practice/sounds.js': sounds,
      'practice/clock': setClock,
    },
  };
}

module.exports = { createHome };
