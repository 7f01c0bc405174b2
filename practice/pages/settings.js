'use strict';

const { html } = require('./html');
const { homeButton, label, page } = require('./layout');

const SOUND_KINDS = [
  ['bgm', '音楽', 'Music'],
  ['se', '効果音', 'Sound effects'],
  ['voice', '音声', 'Voices'],
];

function settingsPage() {
  const switches = SOUND_KINDS.map(
    ([kind, japanese, english]) =>
      html`<label class="row">
        <span>${label(japanese, english)}</span>
        <input type="checkbox" role="switch" id="sound-${kind}" name="${kind}" checked />
      </label>`,
  );
  return page({
    title: '設定',
    english: 'Settings',
    body: html`${switches}
      <div class="row">
        <span>${label('序章の映像', 'Opening movie')}</span>
        <button class="button" id="movie" data-send="playMovie?file=op.mp4">
          ${label('再生', 'Play')}
        </button>
      </div>
      <div class="row">
        <span>${label('キャッシュ', 'Downloaded files')}</span>
        <button class="button" id="clear-cache">${label('削除', 'Clear')}</button>
      </div>
      <dialog class="sheet" id="clear-dialog">
        <p class="message">
          ${label(
            'キャッシュを削除しますか？',
            'The game closes, and downloads its files again at the next start.',
          )}
        </p>
        <form method="dialog">
          <button class="button" id="clear-no" data-send="clearcachecancelled">
            ${label('やめる', 'Cancel')}
          </button>
          <button class="button primary" id="clear-yes" data-send="clearcachedata">
            ${label('削除する', 'Clear')}
          </button>
        </form>
      </dialog>
      <script type="module" src="/static/settings.js"></script>`,
    buttons: homeButton,
  });
}

module.exports = { settingsPage };
