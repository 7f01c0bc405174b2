'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const { note, melody } = require('../../assets/lib/sound');
const catalog = require('../../assets/lib/sound/catalog');
const { RATE, INSTRUMENTS } = require('../../assets/lib/sound/instruments');
const { writeMp3 } = require('../../assets/lib/sound/encode');
const { render } = require('../../assets/lib/sound/mixer');
const slot = require('../../assets/sounds/slot');
const { listFiles } = require('../../practice/content/files');
const { run } = require('../../practice/content/run');

const SOURCES = path.join(__dirname, '../../src');

test('every cue that the game names has a sound', () => {
  const [{ bgm, se, voice }] = catalog.cueTable(catalog.allRecipes());
  const cues = Object.keys({ ...bgm, ...se, ...voice });
  const named = listFiles(SOURCES).flatMap(
    (file) => fs.readFileSync(path.join(SOURCES, file), 'utf8').match(/(?<=")(SE|BGM)_\w+/g) ?? [],
  );
  // Some names are only the beginning of a cue, which the game completes with a number.
  assert.deepEqual(named.filter((name) => !cues.some((cue) => cue.startsWith(name))), []);
  assert.equal(
    catalog.soundPath('BGM_HOME'),
    `/client_files/sound/Android/bgm/${bgm.BGM_HOME}.mp3`,
  );
});

test('a number or a cue cannot be given twice', () => {
  const first = { se: [{ number: 1, cues: ['A'] }] };
  assert.throws(() => catalog.gather([first, { bgm: [{ number: 1 }] }]), /both 1/);
  assert.throws(() => catalog.gather([first, { se: [{ number: 2, cues: ['A'] }] }]), /both A/);
});

test('a melody holds, rests and crosses octaves', () => {
  const notes = melody('koto', '0 . _ -1 | 8', { step: 0.5 });
  assert.deepEqual(
    notes.map(({ at, seconds, hz }) => [at, seconds, Math.round(hz)]),
    [[0, 1, 294], [1.5, 0.5, 247], [2, 0.5, 880]],
  );
});

test('every instrument sounds, within the level of its kind', () => {
  for (const instrument of Object.keys(INSTRUMENTS)) {
    const samples = render({ kind: 'se', score: note(instrument, 440, 0.2, { toHz: 5000 }) });
    assert.ok(samples.every((sample) => Math.abs(sample) < 0.5), instrument);
    assert.ok(samples.some((sample) => Math.abs(sample) > 0.4), instrument);
  }
});

test('a loop is one whole round, with its last note ringing over into the beginning', () => {
  const recipe = {
    kind: 'bgm',
    number: 1,
    loopSeconds: 1,
    score: note('bell', 440, 1, { at: 0.9 }),
  };
  const samples = render(recipe);
  assert.deepEqual(catalog.attributeTable([recipe])[0].bgm[1], { offset: 0, truncate: 0 });
  assert.equal(samples.length, RATE);
  assert.ok(samples.slice(0, RATE / 4).some((sample) => sample > 0.1));
});

test('an encoded sound that comes out empty or silent stops the build', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lumbra-sound-test-'));
  t.after(() => fs.rmSync(folder, { recursive: true }));
  const encode = (name, score) =>
    writeMp3(run, { kind: 'se', score }, path.join(folder, `${name}.mp3`));
  await encode('bell', note('bell', 440, 0.2));
  await assert.rejects(encode('unsized', note('whoosh')), /comes out empty/);
  await assert.rejects(encode('muted', note('bell', 440, 0.2, { gain: 0 })), /comes out silent/);
});

test('every effect of the slot sounds', () => {
  for (const recipe of slot.se) {
    const samples = render({ kind: 'se', ...recipe });
    assert.ok(samples.length > 0 && samples.some((sample) => Math.abs(sample) > 0.1), recipe.number);
  }
});
