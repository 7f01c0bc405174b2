'use strict';

const { htmlPage } = require('../server/reply');
const { guildById, memberByUid } = require('../server/roster');
const { html } = require('./html');
const { backButton, facts, homeButton, label, notFoundPage, page } = require('./layout');

// A battle can send the player to these pages; going back returns to it.
const BUTTONS = [backButton, homeButton];

const memberLink = ({ uid, name }) =>
  html`<li>
    <a href="/profile/?uid=${uid}"><img src="/img/card/icon/${uid}.jpg" alt="" />${name}</a>
  </li>`;

function guildPage(id, players) {
  const guild = guildById(id);
  if (!guild) return htmlPage(notFoundPage(), 404);
  const members = [...players.all(), ...guild.members].filter(({ guildId }) => guildId === id);
  return page({
    title: '連合',
    english: 'Guild',
    body: html`<h2>${label(guild.name, guild.english)}</h2>
      <p class="motto">${guild.motto}</p>
      <ul class="members">${members.map(memberLink)}</ul>`,
    buttons: BUTTONS,
  });
}

function profilePage(uid, players) {
  const player = players.byUid(uid);
  const person = player ?? memberByUid(uid);
  if (!person) return htmlPage(notFoundPage(), 404);
  const guild = guildById(person.guildId);
  return page({
    title: '武鑑',
    english: 'Profile',
    body: html`<img class="card" src="/img/card/m/${person.uid}.jpg" alt="" />
      <h2>${label(person.name, player ? 'A player' : 'Played by the server')}</h2>
      ${facts([
        ['連合', 'Guild', html`<a href="/guild/?guild_data_id=${guild.id}">${guild.name}</a>`],
        ['番号', 'Number', String(person.uid)],
      ])}`,
    buttons: BUTTONS,
  });
}

module.exports = { guildPage, profilePage };
