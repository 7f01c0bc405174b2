'use strict';

// What every page does: history, music, the back key, and the buttons that talk to the game.

/** Sends a page message. In an ordinary browser there is no game to hear it. */
function send(command, args = {}) {
  const query = Object.entries(args).map((pair) => pair.map(encodeURIComponent).join('='));
  window.lumbraHost?.post(`lumbra:${command}${query.length > 0 ? '?' : ''}${query.join('&')}`);
}

// The game raises its events through this one function; here they become DOM events.
window.jQuery = (target) => ({
  trigger: (name, detail) => target.dispatchEvent(new CustomEvent(name, { detail })),
});

function playMusic() {
  if (window.pageSounds.music) send('playSound', { bgm: window.pageSounds.music });
}

let opening = false;

async function openEntry(id) {
  if (opening) return;
  opening = true;
  try {
    const response = await fetch(`/practice/open?entry=${encodeURIComponent(id)}`, {
      method: 'POST',
    });
    const target = response.ok ? await response.json() : { page: '/mypage' };
    if (target.page) location.assign(target.page);
    else send('trasitionscene', target);
  } finally {
    opening = false;
  }
}

document.addEventListener('click', ({ target }) => {
  const control = target.closest('a, button');
  if (!control) return;
  if (window.pageSounds.tap) send('playSound', { se: window.pageSounds.tap });
  if (control.dataset.send) send(control.dataset.send);
  if (control.dataset.entry) openEntry(control.dataset.entry);
});

document.addEventListener('keydown', ({ key, repeat }) => {
  if (key === 'Escape' && !repeat && !document.querySelector('dialog[open]')) send('historyback');
});

send('addhistory', { url: new URL(document.body.dataset.history, location.href).href });
playMusic();
