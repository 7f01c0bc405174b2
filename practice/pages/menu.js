'use strict';

const { guildById } = require('../server/roster');
const { html } = require('./html');
const { label, shell } = require('./layout');

function entryCard(entry) {
  const variants = (entry.variants ?? []).map(
    ({ id, title, english }) =>
      html`<button class="variant" id="entry-${id}" data-entry="${id}">
        ${label(title, english)}
      </button>`,
  );
  return html`<li class="${entry.colour ?? 'indigo'}">
    <button class="entry" id="entry-${entry.id}" data-entry="${entry.id}">
      <i>${entry.mark ?? entry.title[0]}</i>
      <span>${label(entry.title, entry.english)}</span>
    </button>
    ${variants}
  </li>`;
}

/** The home page: every mode's entries, and the ways to the guild, profile and settings. */
function menuPage(player, entries) {
  const guild = guildById(player.guildId);
  return shell({
    title: 'ルンブラ',
    style: 'home',
    history: '/mypage',
    body: html`<header>
        <h1><img src="/img/home/logo.png" alt="ルンブラ Lumbra" /></h1>
        <div class="player" id="player">${guild.name}<b>${player.name}</b></div>
      </header>
      <main><ul class="menu">${entries.map(entryCard)}</ul></main>
      <nav>
        <a id="guild" href="/guild/?guild_data_id=${guild.id}">${label('連合', 'Guild')}</a>
        <a id="profile" href="/profile/?uid=${player.uid}">${label('武鑑', 'Profile')}</a>
        <a id="settings" href="/settings">${label('設定', 'Settings')}</a>
      </nav>`,
  });
}

module.exports = { menuPage };
