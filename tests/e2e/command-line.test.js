'use strict';

const assert = require('node:assert/strict');
const { execFile, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { playtest } = require('./support');
const { BUILD, ROOT } = require('./support/paths');

test('the game answers its command line, or says what is wrong, without a display', () =>
  playtest((rig) => {
    const configWith = (name, changes) => {
      const file = path.join(rig.folder, name);
      fs.writeFileSync(file, JSON.stringify({ ...rig.server.config, ...changes }));
      return ['--config', file];
    };
    const cases = [
      [['--version'], 0, /^Lumbra \d+\.\d+\.\d+\n$/],
      [['--help'], 0, /default: .*\/\.local\/share\/lumbra\)/],
      [['--colour'], 2, /: Unknown option: --colour\. See --help\.$/m],
      [['-x=1'], 2, /: Unknown option: -x\. See --help\.$/m],
      [['a:b', 'c:d'], 2, /one launch URL/],
      [[''], 2, /: The launch URL is empty\. See --help\.$/m],
      [['--config='], 2, /: The configuration's name is empty\. See --help\.$/m],
      [[], 1, /\.config\/lumbra\/client\.json.*--config/],
      [configWith('no-host.json', { api_host: undefined }), 1, /"api_host" is missing/],
      [configWith('no-ca.json', { extra_ca_file: 'gone.pem' }), 1, /"extra_ca_file".*gone\.pem/],
      [[...configWith('good.json'), '--data-dir', '/dev/null/data'], 1, /Cannot make the folder/],
      [configWith('good.json'), 1, /no display/],
    ];
    for (const [args, status, message] of cases) {
      const run = spawnSync(path.join(BUILD, 'lumbra'), args, { env: { HOME: rig.folder } });
      assert.match(`${status === 0 ? run.stdout : run.stderr}`, message);
      assert.equal(run.status, status, args.join(' '));
    }
  }));

test('./play asks for the values that its options need, and for a running practice server', () => {
  const home = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'lumbra-play-'));
  try {
    const play = (...args) =>
      spawnSync(path.join(ROOT, 'play'), args, {
        env: { ...process.env, XDG_DATA_HOME: home, DISPLAY: process.env.DISPLAY ?? ':99' },
        encoding: 'utf8',
        timeout: 60_000,
      });
    const help = play('--help');
    assert.equal(help.status, 0);
    for (const option of ['--player', '--config']) {
      const run = play(option);
      assert.equal(run.status, 2, option);
      assert.ok(run.stderr.includes(help.stdout), `${option} prints the whole usage`);
    }

    // A client.json that an earlier run left behind, naming a port that nothing listens on now.
    const server = path.join(home, 'lumbra-practice', 'server');
    fs.mkdirSync(server, { recursive: true });
    fs.writeFileSync(path.join(server, 'client.json'), JSON.stringify({ api_host: '127.0.0.1:1' }));
    const second = play('--player', 'kenji');
    assert.equal(second.status, 1);
    assert.match(second.stderr, /Start \.\/play first/);

    // Each is told before anything is installed or built.
    const notJson = path.join(home, 'not-json.txt');
    fs.writeFileSync(notJson, 'api_host = 127.0.0.1\n');
    const good = path.join(home, 'good.json');
    fs.writeFileSync(good, '{}');
    const cases = [
      [['--player=kenji'], 1, /Start \.\/play first/],
      [['--player='], 2, /--player needs a value/],
      [['--player', '--help'], 2, /--player needs a value/],
      [['--player', 'ken ji'], 2, /letters, digits/],
      [['--bogus'], 2, /Unknown option: --bogus/],
      [[''], 2, /An option cannot be empty/],
      [['--build-only=yes'], 2, /--build-only takes no value/],
      [['--build-only', '--player', 'kenji'], 2, /--build-only and --player do not go together/],
      // The later one would win without a word.
      [['--player', 'kenji', '--player', 'aoi'], 2, /--player is given twice; give it once/],
      [['--config', good, '--config', good], 2, /--config is given twice/],
      [['--build-only', '--build-only'], 2, /--build-only is given twice/],
      [['--config', 'missing.json'], 1, /Cannot read the configuration missing\.json\. Give --config a/],
      [['--config', notJson], 1, /The configuration .*not-json\.txt is not a JSON object\. Give --config/],
    ];
    for (const [args, status, message] of cases) {
      const run = play(...args);
      assert.match(run.stderr, message, args.join(' '));
      assert.equal(run.status, status, args.join(' '));
      assert.equal(run.stdout, '', `${args.join(' ')} went on to install or build`);
    }

    // A configuration that an editor saved with a byte order mark is one that the game reads.
    const marked = path.join(home, 'marked.json');
    fs.writeFileSync(marked, `\uFEFF${JSON.stringify({ api_host: '127.0.0.1:1' })}\n`);
    const { DISPLAY, WAYLAND_DISPLAY, ...headless } = process.env;
    const run = spawnSync(path.join(ROOT, 'play'), ['--config', marked], {
      env: { ...headless, XDG_DATA_HOME: home },
      encoding: 'utf8',
    });
    assert.match(run.stderr, /There is no display/);
    assert.equal(run.status, 1);
  } finally {
    fs.rmSync(home, { recursive: true, force: true });
  }
});

test('./check and the content build name a wrong option, and the content build has a usage', () => {
  const run = (command, ...args) => spawnSync(command, args, { cwd: ROOT, encoding: 'utf8' });
  const check = run(path.join(ROOT, 'check'), '--bogus');
  assert.equal(check.status, 2);
  assert.match(check.stderr, /Unknown option: --bogus\nusage: \.\/check/);
  const empty = run(path.join(ROOT, 'check'), '');
  assert.equal(empty.status, 2);
  assert.match(empty.stderr, /An option cannot be empty\.\nusage: \.\/check/);

  const build = path.join(ROOT, 'practice', 'content', 'build.js');
  const help = run(process.execPath, build, '--help');
  assert.equal(help.status, 0);
  assert.match(help.stdout, /^usage: .*--assets FOLDER.*--out FOLDER/);
  const wrong = run(process.execPath, build, '--bogus');
  assert.equal(wrong.status, 2);
  assert.match(wrong.stderr, /'--bogus'/);
  assert.ok(wrong.stderr.includes(help.stdout.trim()), 'a wrong option shows the usage');
});

test('a second ./play says that one is running, and points to --player', async () => {
  const home = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'lumbra-play-'));
  const server = require('node:http').createServer((request, response) => {
    response.end(request.url === '/login/get_domain' ? '{"DOMAIN":"x"}' : 'home');
  });
  try {
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const folder = path.join(home, 'lumbra-practice', 'server');
    fs.mkdirSync(folder, { recursive: true });
    const host = `127.0.0.1:${server.address().port}`;
    fs.writeFileSync(path.join(folder, 'client.json'), JSON.stringify({ api_host: host }));
    const run = await new Promise((resolve) => {
      execFile(
        path.join(ROOT, 'play'),
        { env: { ...process.env, XDG_DATA_HOME: home, DISPLAY: process.env.DISPLAY ?? ':99' } },
        (error, stdout, stderr) => resolve({ status: error?.code ?? 0, stdout, stderr }),
      );
    });
    assert.match(run.stderr, /A \.\/play is running already.*\n?.*\.\/play --player NAME/);
    assert.equal(run.status, 1);
    assert.equal(run.stdout, '', 'it went on to install or build');
  } finally {
    server.close();
    fs.rmSync(home, { recursive: true, force: true });
  }
});
