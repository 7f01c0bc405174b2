'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { once } = require('node:events');
const { test } = require('node:test');
const { startPractice } = require('./support');

const modesDir = path.join(__dirname, 'fixtures/modes');

async function roomOfTwo(t) {
  const server = await startPractice(t, { modesDir });
  const [ann, ben] = [await server.logIn(), await server.logIn()];
  const first = await ann.join('spar', '7');
  const second = await ben.join('spar', '7');
  return { server, ann, ben, first, second };
}

test('the first to join is master, and the next takes over', async (t) => {
  const { ann, ben, first, second } = await roomOfTwo(t);
  const payload = {
    room_id: '7',
    master_client_uuid: ann.uuid,
    entry_number: 2,
    active_member_uuids: [ann.uuid, ben.uuid],
  };
  assert.deepEqual(second.joined, payload);
  assert.deepEqual(await first.next('response:room_join_result'), { from: ben.uuid, payload });

  first.socket.close();
  assert.deepEqual(await second.next('disconnect_member'), {
    uuid: ann.uuid,
    room_id: '7',
    master_client_uuid: ben.uuid,
    entry_number: 1,
  });
  assert.deepEqual((await second.next('response:left')).payload, { uid: ann.uid });
});

test('joining again replaces the old connection without a departure', async (t) => {
  const { ann, first, second } = await roomOfTwo(t);
  const cut = once(first.socket, 'disconnect');
  const again = await ann.join('spar', '7');
  await cut;
  assert.deepEqual([again.joined.master_client_uuid, again.joined.entry_number], [ann.uuid, 2]);
  again.request('spar/roll');
  await second.next('response:roll');
  assert.deepEqual(second.unread, ['response:room_join_result']);
});

test('answers reach the whole room and no other; a unicast only its target', async (t) => {
  const { server, ann, ben, first, second } = await roomOfTwo(t);
  const outsider = await (await server.logIn()).join('spar', '8');
  const payload = { message: 'いざ "勝負" \\' };
  second.emit('unicast', { cast_event_name: 'whisper', target_uuid: ann.uuid, payload: '[1]' });
  second.emit('broadcast', { cast_event_name: 'shout', payload: '[2]' });
  second.request('spar/chat', JSON.stringify(payload));
  for (const seat of [first, second]) {
    assert.deepEqual(await seat.next('response:chat'), { from: ben.uuid, payload });
    assert.deepEqual((await seat.next('shout')).payload, [2]);
  }
  assert.deepEqual((await first.next('whisper')).payload, [1]);
  outsider.request('spar/roll');
  await outsider.next('response:roll');
  assert.deepEqual([second.unread, outsider.unread], [[], []]);
});

test('shared storage answers an unset key and echoes each change to all', async (t) => {
  const { first, second } = await roomOfTwo(t);
  const change = 'reflector_response:on_change_target';
  first.emit('get_shared_storage_in_room', { key: 'target', cast_event_name: change });
  assert.deepEqual((await first.next(change)).payload, { key: 'target', version: 0, value: '{}' });

  first.emit('set_shared_storage_in_room', {
    key: 'target',
    payload: '{"1":2}',
    on_change_event_name: change,
    cast_event_name: 'reflector_response:set_shared_storage_in_room',
  });
  const stored = { key: 'target', version: 1, value: '{"1":2}' };
  for (const seat of [first, second]) assert.deepEqual((await seat.next(change)).payload, stored);
});

test('what cannot be passed on comes back as an error', async (t) => {
  const { server, ann, ben, first } = await roomOfTwo(t);
  const to = (target) => ({ redirect_url: `http://localhost:80/${target}` });
  const cases = [
    [{ redirect_url: 'http://example.com/spar/roll' }, '403'],
    [{ redirect_url: 'http://localhost:80@example.com/spar/roll' }, '403'],
    [{ redirect_url: 'http://127.0.0.1:22/spar/roll' }, '403'],
    [{ ...to('spar/roll'), custom_headers: {} }, '401'],
    [{ ...to('spar/roll'), uuid: ben.uuid }, '403'],
    [{ uuid: 5 }, '400'],
    [to('constructor'), '404'],
    [to('spar/late'), '422'],
    [to('spar/leave'), '300'],
  ];
  for (const [envelope, status] of cases) {
    first.emit('server', envelope);
    const { http_status_code: answered } = await first.next('cause_error');
    assert.equal(answered, status, JSON.stringify(envelope));
  }

  const refused = ann.connect('spar', 'closed');
  assert.equal((await refused.next('cause_error')).error_message, 'no such room');
  refused.emit('server', { redirect_url: `http://${server.config.api_host}/spar/roll` });
  assert.equal((await refused.next('cause_error')).error_message, 'not in a room');
});
