'use strict';
// The medal slot: its set-up, each spin's outcome and show, and the page that it leaves for.

const { symbols: SYMBOLS, strips: STRIPS } = require('../../assets/bundles/slot/Slot/reels.json');

const STAKE = 10;
const MAX_RATE = 3;
const PURSE = 500;
const GAUGE_MAX = 100;
const FEVER_SPINS = 4;
const BATTLE_CHANCE_OF_A_LOSS = 0.15;

/** Prizes at rate 1, rarest first. `sound` is a slot sound index; `luck` the circle's last step. */
const WINS = [
  { symbol: 'general', chance: 0.004, medals: 500, items: 3, sound: 4, luck: 3 },
  { symbol: 'oni', chance: 0.012, medals: 150, items: 1, sound: 3, luck: 3 },
  { symbol: 'castle', chance: 0.025, medals: 60, items: 0, sound: 3, luck: 2 },
  { symbol: 'coin', chance: 0.05, medals: 30, items: 0, sound: 2, luck: 1 },
  { symbol: 'fan', chance: 0.08, medals: 15, items: 0, sound: 2, luck: 0 },
  { symbol: 'cherry', chance: 0.12, medals: 10, items: 0, sound: 2, luck: 0 },
];
const FEVER_LUCK = 3;

/** The short game's spins, which show everything in turn: [symbol or none, gauge growth]. */
const TOUR = [['oni', 50], [undefined, 50], ['coin', 0]];

/** Each body line is a whole phrase that fits the help page's 18 characters. */
const HELP = [
  ['line', '遊び方', '「回す」でリールが回ります。\n「止」を好きな順に押して止め、\n中段に同じ絵が三つ並べば当たりです。\n賭け枚数を上げると配当も増えます。'],
  ['fever', 'フィーバー', '回すたびにゲージがたまり、\n満ちるとフィーバー。\nしばらくの間、賭け枚数は最小のまま、\n当たりが三倍出やすくなります。'],
  ['battle', '予告と一騎討ち', '陣が青、赤、金と変わるほど\n大当たりの予感。\n敵が現れたら一騎討ち、\n勝てば当たりです。\n襖に忍びの影が止まったら、\n画面を連打！'],
];

const SCENES = {
  calm: { fusuma_type: 0, miroka: 1, background_image: 'day.png', bgm: 'BGM_FESTIVAL' },
  near: { fusuma_type: 1, miroka: 0, background_image: 'dusk.png', bgm: 'BGM_FESTIVAL' },
  fever: { fusuma_image: 'gold.png', miroka: 2, background_image: 'night.png', bgm: 'bgm_climax' },
};

const picture = (name) => `${name}.png`;
const character = (type, job) => ({ type, exist: true, job_mst_id: job });

function sceneOf(gauge) {
  if (gauge >= GAUGE_MAX) return SCENES.fever;
  return gauge >= GAUGE_MAX / 2 ? SCENES.near : SCENES.calm;
}

function setUp(seat) {
  const scene = sceneOf(seat.gauge);
  return {
    play_per_medal: STAKE,
    max_bet_rate: MAX_RATE,
    logo_image: 'logo.png',
    cabinet_image: 'cabinet.png',
    medal_image: 'medal.png',
    item_icon_image: 'item.png',
    symbols: SYMBOLS.map((symbol) => ({ symbol, image: picture(symbol) })),
    odds: WINS.map(({ symbol, medals, items }) => ({
      symbols: STRIPS.map(() => picture(symbol)),
      prize: { medal_num: medals, item_num: items },
    })),
    help: HELP.map(([name, title, body]) => ({ title, body, image: picture(name) })),
    status: {
      chara: [character('player', 1), character('supporter', 7), { type: 'enemy', exist: false }],
      bgm: scene.bgm,
      background_image: scene.background_image,
      gauge: { now: seat.gauge, max: GAUGE_MAX },
      prize: { medal_num: seat.medals, item_num: seat.items },
    },
  };
}

function drawWin(random, luck) {
  let roll = random.next() / luck;
  return WINS.find(({ chance }) => (roll -= chance) < 0);
}

/** Strip positions that line up the symbol or, without one, anything but three of a kind. */
function drawStops(random, symbol) {
  const place = (strip, fits) => random.pick([...strip.keys()].filter((i) => fits(strip[i])));
  if (symbol) return STRIPS.map((strip) => place(strip, (name) => name === symbol));
  const first = place(STRIPS[0], () => true);
  const differs = (name) => name !== STRIPS[0][first];
  return [first, place(STRIPS[1], () => true), place(STRIPS[2], differs)];
}

function battleScript(random, isWon) {
  const strike = (from, to, motion) => ({
    [from]: { motion: 'attack' },
    [to]: { delay: 0.3, motion },
  });
  return {
    stop0: { enemy: { job_mst_id: String(random.int(9, 16)).padStart(3, '0') } },
    stop1: strike('player', 'enemy', 'damage'),
    stop2: { ...strike('enemy', 'player', 'damage'), supporter: { motion: 'cast' } },
    stop3: isWon
      ? { ...strike('player', 'enemy', 'down'), supporter: { delay: 0.3, motion: 'victory' } }
      : { player: { motion: 'attack' }, enemy: { delay: 0.1, motion: 'job_gvc_nextstage_jump' } },
  };
}

function moveGauge(seat, growth, feverSpins) {
  const before = seat.gauge;
  if (before < GAUGE_MAX) {
    seat.gauge = Math.min(before + growth, GAUGE_MAX);
    seat.feverLeft = feverSpins;
  } else if (--seat.feverLeft === 0) {
    seat.gauge = 0;
  }
  return { add: Math.max(seat.gauge - before, 0), after: seat.gauge };
}

function spin(seat, rate, random, isTour) {
  const scene = sceneOf(seat.gauge);
  const [toured, growth] = isTour ? TOUR[seat.spins % TOUR.length] : [undefined, random.int(5, 14)];
  const win = isTour
    ? WINS.find(({ symbol }) => symbol === toured)
    : drawWin(random, scene === SCENES.fever ? FEVER_LUCK : 1);
  seat.spins += 1;
  seat.medals += ((win?.medals ?? 0) - STAKE) * rate;
  seat.items += (win?.items ?? 0) * rate;

  const answer = {
    slot: drawStops(random, win?.symbol).map((stop, reel) => ({ [`reel${reel + 1}`]: stop })),
    magic_circle: [1, 2, 3]
      .slice(0, win?.luck ?? 0)
      .map((step) => ({ effect_type: step, stop_no: step - 1 })),
    gauge: moveGauge(seat, growth, isTour ? 1 : FEVER_SPINS),
  };
  if (win) {
    answer.result_se_index = win.sound;
    answer.prize = [
      { type: 'medal', num: win.medals * rate },
      { type: 'item', num: win.items * rate },
    ];
  }
  if (win ? win.luck >= 2 : random.chance(BATTLE_CHANCE_OF_A_LOSS)) {
    answer.battle = battleScript(random, Boolean(win));
  }
  if (sceneOf(seat.gauge) !== scene) {
    answer.background_change = sceneOf(seat.gauge);
    answer.chara_change = [character('supporter', seat.gauge >= GAUGE_MAX ? 8 : 7)];
  }
  return answer;
}

const refusal = (title, message) => ({ error: true, error_title: title, error_message: message });

module.exports = ({ random }) => {
  const seats = new Map();
  function seatOf({ uid }) {
    if (!seats.has(uid)) {
      seats.set(uid, { medals: PURSE, items: 0, gauge: 0, feverLeft: 0, spins: 0 });
    }
    return seats.get(uid);
  }

  function play(request) {
    const seat = seatOf(request.player);
    const rate = request.int('bet_rate');
    if (!(rate >= 1 && rate <= MAX_RATE)) return refusal('エラー', '賭け枚数が正しくありません。');
    if (seat.medals < STAKE * rate) {
      return refusal('メダル不足', 'メダルが足りません。\n入り直すと補充されます。');
    }
    return spin(seat, rate, random, Boolean(request.options.short));
  }

  return {
    menu: [{
      id: 'slot', order: 90, title: '遊戯場', english: 'Spin the medal slot',
      mark: '遊', colour: 'gold', scene: 'Slot', params: { slot_mst_id: 1 },
      variants: [{ id: 'slot-short', title: '見どころ', english: 'Highlights', options: { short: '1' } }],
      onOpen({ player }) {
        const seat = seatOf(player);
        if (seat.medals < STAKE * MAX_RATE) seat.medals = PURSE;
      },
    }],
    routes: {
      'slot_api/initialize_fact': ({ player }) => setUp(seatOf(player)),
      'slot_api/play_fact': play,
    },
    results: {
      'campaign/slot_campaign': ({ player }) => {
        const { medals, items, spins } = seatOf(player);
        return {
          title: '遊戯場', english: 'The slot', outcome: 'done', again: 'slot',
          message: ['またのお越しを！', 'Come again!'],
          rows: [['回した数', 'Spins', spins], ['メダル', 'Medals', medals], ['景品', 'Prizes', items]],
        };
      },
    },
  };
};
