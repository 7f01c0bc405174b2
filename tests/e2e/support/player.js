'use strict';

const assert = require('node:assert/strict');

const { Client } = require('./client');
const { waitUntil, matches } = require('./wait');

const HOME_PAGE = 'body.home';
const DOWNLOAD_YES = 'YesButton';

const PAGE_IS_LOADED = "document.readyState === 'complete'";
const element = (selector) => `document.querySelector(${JSON.stringify(selector)})`;
const hasElement = (selector) => `${PAGE_IS_LOADED} && ${element(selector)} !== null`;

/** Whether an object's path ends in `name`, which may itself be a path. */
const isNamed = (object, name) => `/${object.path}`.endsWith(`/${name}`);

function describeObject({ path, text, tappable }) {
  return `  ${path}${text ? ` ${JSON.stringify(text)}` : ''}${tappable ? ' (tappable)' : ''}`;
}

/**
 * A client with the moves of a player. Every wait takes `{ timeout }` in milliseconds last, and
 * says what was on the screen when it gives up.
 */
class Player extends Client {
  /** The active object of this name or path, if there is one. */
  async find(name) {
    return (await this.tree()).find((object) => isNamed(object, name));
  }

  async text(name) {
    return (await this.find(name))?.text;
  }

  /** Fails while a battle's error pop-up shows what the server refused. */
  async assertNoRefusal() {
    const refusal = await this.text('ErrorPopup/ErrorText');
    assert.ok(!refusal, `A command was refused: ${refusal}`);
  }

  /** Taps if the object is there and not covered, once it stands still, and says whether it did. */
  async tryTap(name) {
    return (await this.send(`tap ${name}`)).ok;
  }

  /** Attacks until `isOver()` holds, and fails if the server refuses a command on the way. */
  attackUntil(what, isOver, options) {
    const probe = async () => {
      await this.assertNoRefusal();
      if (await isOver()) return true;
      await this.tryTap('FrontAttackBtn');
      return false;
    };
    return this.waitFor(what, probe, options);
  }

  /** The scene, page, alerts, texts, buttons and errors, as lines of text. */
  async describe() {
    const objects = (await this.tree()).filter((object) => object.text || object.tappable);
    return [
      `scene: ${await this.scene()}`,
      `page: ${await this.page()}`,
      ...(await this.alerts()).map((alert) => `alert: ${JSON.stringify(alert)}`),
      ...objects.map(describeObject),
      ...this.loggedErrors.map((line) => `logged: ${line}`),
    ].join('\n');
  }

  waitFor(what, probe, options) {
    return waitUntil(what, probe, { explain: () => this.describe(), ...options });
  }

  waitForScene(name, options) {
    return this.waitFor(`the scene ${name}`, async () => (await this.scene()) === name, options);
  }

  waitForObject(name, options) {
    return this.waitFor(`the object ${name}`, () => this.find(name), options);
  }

  waitForGone(name, options) {
    return this.waitFor(`${name} to go`, async () => !(await this.find(name)), options);
  }

  /** Waits until the object of this name or path reads exactly `text`. */
  waitForTextOf(name, text, options) {
    const reads = async () => (await this.text(name)) === text;
    return this.waitFor(`${name} to read ${JSON.stringify(text)}`, reads, options);
  }

  /** Waits until each object of these names or paths shows a text, and returns the texts. */
  waitForTexts(names, options) {
    const probe = async () => {
      const texts = [];
      for (const name of names) texts.push(await this.text(name));
      return texts.every(Boolean) && texts;
    };
    return this.waitFor(`texts in ${names.join(', ')}`, probe, options);
  }

  /** Waits for any object whose text holds or matches `pattern`, and returns it. */
  waitForText(pattern, options) {
    const fits = ({ text }) => text && matches(text, pattern);
    return this.waitFor(`the text ${pattern}`, async () => (await this.tree()).find(fits), options);
  }

  /** Waits for an alert whose title or message holds or matches `pattern`, and returns it. */
  waitForAlert(pattern = '', options = {}) {
    const fits = ({ title, message }) => matches(`${title}\n${message}`, pattern);
    const probe = async () => (await this.alerts()).find(fits);
    return this.waitFor(`an alert ${pattern}`, probe, options);
  }

  /** Waits until a page whose URL holds or matches `pattern` has loaded, and returns the URL. */
  waitForPage(pattern, options) {
    const probe = async () => {
      const url = await this.#poll(`${PAGE_IS_LOADED} && location.href`);
      return url && matches(url, pattern) && url;
    };
    return this.waitFor(`the page ${pattern}`, probe, options);
  }

  /** Waits until a script gives something truthy in the page, and returns that. */
  waitForJs(code, options) {
    return this.waitFor(`the page to say ${code}`, () => this.#poll(code), options);
  }

  /** Waits for `count` game frames. */
  async waitFrames(count, options) {
    const last = (await this.stats()).frame + count;
    await this.waitFor(`frame ${last}`, async () => (await this.stats()).frame >= last, options);
  }

  /** Taps as soon as the object is there, uncovered and, if it is a button, ready for it. */
  tapWhenReady(name, options) {
    const isReady = (object) => isNamed(object, name) && object.tappable !== false;
    const probe = async () => (await this.tree()).some(isReady) && this.tryTap(name);
    return this.waitFor(`a chance to tap ${name}`, probe, options);
  }

  /** Clicks an element of the page as soon as it is there. */
  async click(selector, options) {
    await this.waitForJs(hasElement(selector), options);
    // The click comes after the answer, because it may end the page.
    await this.js(`void setTimeout(() => ${element(selector)}.click())`);
  }

  /** Sends a page message, such as 'playSound?se=4', from the page. */
  async post(message) {
    await this.js(`void setTimeout(() => lumbraHost.post(${JSON.stringify(`lumbra:${message}`)}))`);
  }

  /** From the title to the home page: accepts the download and skips the movie. */
  async bootToHome(options) {
    const step = async () => {
      const scene = await this.scene();
      if (scene === 'Title') {
        await this.tryTap('ScreenButton');
      } else if (scene === 'Login' && !(await this.tryTap(DOWNLOAD_YES))) {
        await this.#skipMovie();
      }
      return this.isHome();
    };
    await this.waitFor('the home page', step, options);
  }

  isHome() {
    return this.#poll(hasElement(HOME_PAGE));
  }

  /** Opens an entry of the home menu and waits for its scene. */
  async openEntry(id, options) {
    await this.click(`#entry-${id}`, options);
    await this.#waitForGameScene(options);
  }

  /** Opens a scene as a page does, with the given parameters, and waits for it. */
  async openScene(name, parameters = {}, options = {}) {
    await this.post(`trasitionscene?${new URLSearchParams({ scene_name: name, ...parameters })}`);
    await this.#waitForGameScene(options);
  }

  #waitForGameScene(options) {
    return this.waitFor('a game scene', async () => (await this.scene()) !== 'Webview', options);
  }

  async #skipMovie() {
    if (await this.find('OpeningMoviePlayer')) {
      await this.back();
    }
  }

  /** Like `js`, but a missing or changing page gives nothing. */
  async #poll(code) {
    return (await this.send(`js ${code}`)).value;
  }
}

module.exports = { Player };
