'use strict';

const { html } = require('./html');

const OUTCOMES = {
  win: { word: '勝利', english: 'Victory' },
  lose: { word: '敗北', english: 'Defeat' },
  draw: { word: '引分', english: 'A draw' },
  done: { word: '終了', english: 'Finished' },
};

/** A Japanese label with its English line underneath. */
const label = (japanese, english) => html`<b>${japanese}</b><small lang="en">${english}</small>`;

const homeButton = html`<a class="button" id="home" href="/mypage">${label('本陣へ', 'Home')}</a>`;
const backButton = html`<button class="button" id="back" data-send="historyback">
  ${label('戻る', 'Back')}
</button>`;

/** Rows of `[japanese, english, value]`. */
function facts(rows) {
  const text = (value) => (typeof value === 'number' ? value.toLocaleString('en') : value);
  return html`<dl class="facts">
    ${rows.map(
      ([japanese, english, value]) =>
        html`<div><dt>${label(japanese, english)}</dt><dd>${text(value)}</dd></div>`,
    )}
  </dl>`;
}

/** A whole document. `history` is the address that going back returns to, if not its own. */
function shell({ title, style = '', history, body }) {
  return html`<!doctype html>
    <html lang="ja">
      <head>
        <meta charset="utf-8" />
        <meta name="viewport" content="width=device-width, initial-scale=1" />
        <title>${title}</title>
        <link rel="icon" href="/static/crest.svg" />
        <link rel="stylesheet" href="/static/style.css" />
        <script src="/practice/sounds.js"></script>
        <script src="/static/page.js" defer></script>
      </head>
      <body class="${style}" data-history="${history}">${body}</body>
    </html>`;
}

/** An inner page: a heading over the landscape, a sheet of paper, and buttons below it. */
function page({ title, english, style = '', body, buttons = homeButton }) {
  return shell({
    title,
    style: `inner ${style}`,
    body: html`<header><h1>${title}</h1><p lang="en">${english}</p></header>
      <main class="sheet">${body}</main>
      <footer>${buttons}</footer>`,
  });
}

/** The page after a battle. `again` is the id of the menu entry that plays it once more. */
function resultPage({ title, english, outcome = 'done', message, rows = [], again }) {
  const verdict = OUTCOMES[outcome];
  return page({
    title,
    english,
    style: outcome,
    body: html`<div class="verdict" id="outcome" data-outcome="${outcome}">
        ${label(verdict.word, verdict.english)}
      </div>
      ${message && html`<p class="message">${label(...message)}</p>`} ${facts(rows)}`,
    buttons: [
      again &&
        html`<button class="button primary" id="again" data-entry="${again}">
          ${label('もう一度', 'Play again')}
        </button>`,
      homeButton,
    ],
  });
}

const noticePage = (title, english, message, buttons) =>
  page({ title, english, buttons, body: html`<p class="message">${label(...message)}</p>` });

const signedOutPage = () =>
  noticePage(
    '接続切れ',
    'Signed out',
    ['もう一度ログインしてください。', 'Your session has ended. Please log in again.'],
    html`<a class="button primary" id="relogin" href="/login/relogin">
      ${label('ログイン', 'Log in')}
    </a>`,
  );

const notFoundPage = () =>
  noticePage('行き止まり', 'Not found', ['この先に道はありません。', 'There is no such page.']);

module.exports = {
  backButton,
  facts,
  homeButton,
  label,
  notFoundPage,
  page,
  resultPage,
  shell,
  signedOutPage,
};
