// The settings page. The game keeps the sound switches and reports them after each change.

const switches = document.querySelectorAll('input[role=switch]');
const dialog = document.querySelector('#clear-dialog');

document.addEventListener('soundsettings', ({ detail }) => {
  for (const input of switches) input.checked = detail[input.name] !== 0;
});

for (const input of switches) {
  input.addEventListener('change', () => {
    send('soundsettings', { [input.name]: Number(input.checked) });
    if (input.name !== 'bgm') {
      send('synchronizesoundconfig');
    } else if (input.checked) {
      send('startBGMPlayer');
      playMusic();
    } else {
      send('pauseBGMPlayer');
    }
  });
}

document.querySelector('#clear-cache').addEventListener('click', () => {
  dialog.showModal();
  send('playSound', { event: 'menu_opened' });
});
dialog.addEventListener('close', () => send('playSound', { event: 'menu_closed' }));

send('soundsettings');
