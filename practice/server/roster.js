'use strict';

// The guilds and their computer-run members, shared by the battles and the guild pages.

const HOME_GUILD_ID = 1;
const RIVAL_GUILD_ID = 2;
const UIDS_PER_GUILD = 100;
const PLAYER_NAMES = ['若武者', '姫武者', '荒武者', '影武者', '旅武者'];

function guild(id, details, names) {
  const members = names.map((name, index) => ({
    uid: id * UIDS_PER_GUILD + index + 1,
    name,
    guildId: id,
  }));
  return { id, ...details, members };
}

const GUILDS = [
  guild(
    HOME_GUILD_ID,
    { name: '暁月組', english: 'The Dawn Moon company', motto: '夜明けまで、一歩も退かず。' },
    ['桔梗', '疾風の銀次', '鉄斎', '源八', '雪庵', '小太郎', '弥助', '千鳥', '左近'],
  ),
  guild(
    RIVAL_GUILD_ID,
    { name: '黒雲党', english: 'The Black Cloud band', motto: '雲の行くところ、みな我らの地。' },
    ['鬼灯', '紅葉', '時雨', '不知火', '夜叉', '陽炎', '朧', '野分', '烏丸', '霞'],
  ),
];

const guildById = (id) => GUILDS.find((known) => known.id === Number(id));

const memberByUid = (uid) =>
  GUILDS.flatMap((known) => known.members).find((member) => member.uid === Number(uid));

/** The name of the player who was the `index`th to arrive. */
function playerName(index) {
  const round = Math.floor(index / PLAYER_NAMES.length);
  return PLAYER_NAMES[index % PLAYER_NAMES.length] + (round > 0 ? round + 1 : '');
}

module.exports = { HOME_GUILD_ID, RIVAL_GUILD_ID, guildById, memberByUid, playerName };
