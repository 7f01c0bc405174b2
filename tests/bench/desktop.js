'use strict';

// Measures the game's window against the practice server: what the home page costs while nothing
// moves on it, and how much memory a battle takes beyond the home page's. Each figure is printed
// with its target, and the run fails if one is missed. Run it under a display, as ./check --bench
// does: `xvfb-run -a -s '-screen 0 1280x1280x24' node tests/bench/desktop.js`.

const fs = require('node:fs');
const path = require('node:path');
const { setTimeout: sleep } = require('node:timers/promises');

const { playtest, waitUntil } = require('../e2e/support');
const { Child } = require('../e2e/support/child');
const { BUILD } = require('../e2e/support/paths');

const SETTLE_MS = 5_000;
const REST_MS = 10_000;
const BATTLE_MS = 20_000;
const MOST_CORE_SHARE = 0.05;
const MOST_EXTRA_MB = 150;
const CLOCK_TICKS = 100;

/** Each battle of the home menu, and the buttons that keep it busy. */
const BATTLES = [
  { entry: 'guild', taps: ['AutoPlayBtn'] },
  { entry: 'raid', taps: ['Target1', 'FrontAttackBtn'] },
  { entry: 'duel', taps: ['FrontAttackBtn'] },
  { entry: 'solo', taps: ['FrontAttackBtn'] },
  { entry: 'campaign', taps: ['Skill_1/Btn'] },
];

let failures = 0;

function report(what, value, unit, target, isMet) {
  const verdict = isMet ? 'ok' : 'MISSED';
  console.log(`${what}: ${value.toFixed(2)} ${unit} (target ${target}) ${verdict}`);
  failures += isMet ? 0 : 1;
}

/** The fields of /proc/PID/stat that follow the command's name. */
function statFields(pid) {
  const text = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  return text.slice(text.lastIndexOf(')') + 2).split(' ');
}

/** The processor time that a process and its threads have used, in seconds. */
function cpuSeconds(pid) {
  const fields = statFields(pid);
  return (Number(fields[11]) + Number(fields[12])) / CLOCK_TICKS;
}

/** The process and every process that it has started, such as the web view's. */
function family(pid) {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      parents.set(Number(entry), Number(statFields(entry)[1]));
    } catch {
      // It ended while the list was read.
    }
  }
  const members = [pid];
  for (let i = 0; i < members.length; ++i) {
    for (const [child, parent] of parents) if (parent === members[i]) members.push(child);
  }
  return members;
}

function familyCpuSeconds(pids) {
  return pids.reduce((sum, pid) => {
    try {
      return sum + cpuSeconds(pid);
    } catch {
      return sum;
    }
  }, 0);
}

/** A field of /proc/PID/status, such as VmHWM, in megabytes. */
function memoryMb(pid, field) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(new RegExp(`^${field}:\\s+(\\d+) kB`, 'm').exec(status)[1]) / 1024;
}

/** Starts the peak resident memory again from the present. */
function resetPeak(pid) {
  fs.writeFileSync(`/proc/${pid}/clear_refs`, '5');
}

/** The shipped executable at the home page: its share of a core, alone and with its helpers. */
async function measureRest(rig, dataDir) {
  const proxy = await rig.proxy();
  const game = new Child(path.join(BUILD, 'lumbra'), [
    ...['--config', proxy.configFile, '--data-dir', dataDir],
  ]);
  try {
    const isHome = () => proxy.delivered.some((url) => url === '/' || url.endsWith('/mypage'));
    await waitUntil('the home page in the shipped game', isHome, {
      timeout: 60_000,
      explain: () => [...proxy.delivered, ...game.errorLines].join('\n'),
    });
    await sleep(SETTLE_MS);
    const helpers = family(game.pid);
    const [start, helpersStart] = [cpuSeconds(game.pid), familyCpuSeconds(helpers)];
    await sleep(REST_MS);
    const share = (cpuSeconds(game.pid) - start) / (REST_MS / 1000);
    const familyShare = (familyCpuSeconds(helpers) - helpersStart) / (REST_MS / 1000);
    const isMet = share < MOST_CORE_SHARE;
    report('home page at rest, the game process', share * 100, '% of a core', '< 5', isMet);
    const others = `with the ${helpers.length - 1} processes that it started`;
    console.log(`home page at rest, ${others}: ${(familyShare * 100).toFixed(2)} % of a core`);
  } finally {
    await game.stop();
    proxy.stop();
  }
}

/** Frames drawn at the home page while nothing moves. */
async function measureDrawnFrames(game) {
  await sleep(SETTLE_MS);
  const before = await game.stats();
  await sleep(REST_MS);
  const after = await game.stats();
  const drawn = after.drawn_frames - before.drawn_frames;
  report('home page at rest, game frames drawn', drawn, `in ${REST_MS / 1000} s`, '0', drawn === 0);
}

/** The peak resident memory in a battle over that at the home page, for each battle. */
async function measureBattles(rig, dataDir) {
  for (const { entry, taps } of BATTLES) {
    const game = await rig.launchToHome({ dataDir });
    await sleep(SETTLE_MS);
    const home = memoryMb(game.pid, 'VmRSS');
    resetPeak(game.pid);
    await rig.speed(4);
    await game.openEntry(entry);
    const end = Date.now() + BATTLE_MS;
    while (Date.now() < end && (await game.scene()) !== 'Webview') {
      for (const button of taps) await game.tryTap(button);
      await sleep(200);
    }
    const peak = memoryMb(game.pid, 'VmHWM');
    await rig.speed(1);
    report(
      `${entry} battle, peak resident memory over the home page's ${home.toFixed(0)} MB`,
      peak - home,
      'MB',
      `<= ${MOST_EXTRA_MB}`,
      peak - home <= MOST_EXTRA_MB,
    );
    await game.quit();
  }
}

async function main() {
  await playtest(async (rig) => {
    const dataDir = fs.mkdtempSync(path.join(rig.folder, 'player-'));
    const game = await rig.launchToHome({ dataDir });
    await measureDrawnFrames(game);
    await game.quit();
    await measureRest(rig, dataDir);
    await measureBattles(rig, dataDir);
  });
  process.exitCode = failures > 0 ? 1 : 0;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
