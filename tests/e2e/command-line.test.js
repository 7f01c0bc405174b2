'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { playtest } = require('./support');
const { BUILD } = require('./support/paths');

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
      [['--colour'], 2, /colour.*--help/],
      [['a:b', 'c:d'], 2, /one launch URL/],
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
