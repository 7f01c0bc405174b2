'use strict';
// The raid's three stages. `exit` is how the boss leaves: 1 flees, 2 falls.

module.exports = [
  {
    name: '竹林の闇', background: 'bamboo_night', exit: 1, line: '我が山に踏み入るとは、命知らずめ！',
    boss: { name: '大天狗', model: 'tengu', attribute: 3, hp: 8000 },
    minions: [{ name: '唐傘', model: 'umbrella', attribute: 3 }, { name: '鬼火', model: 'wisp', attribute: 1 }],
  },
  {
    name: '荒れる浜', background: 'shore_day', exit: 1, line: '波の底へ沈めてくれよう。',
    boss: { name: '蛟竜', model: 'dragon', attribute: 2, hp: 11000 },
    minions: [{ name: '河童', model: 'kappa', attribute: 2 }],
  },
  {
    name: '鬼の城', background: 'castle_storm', exit: 2, line: 'よくぞ来た。宴の肴にしてやる！',
    boss: { name: '赤鬼大将', model: 'oni', attribute: 1, hp: 15000 },
    minions: [{ name: '小鬼', model: 'imp', attribute: 1 }, { name: '化け提灯', model: 'lantern', attribute: 1 }],
  },
];
