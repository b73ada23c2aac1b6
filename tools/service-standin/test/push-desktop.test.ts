// The desktop push and presence paths: answered from the seeded pending
// list, logged for the test, and closed to requests without a bearer token
// that holds.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { url, control } = useStandin();

async function call(method: string, path: string, body?: unknown, bearer: string | null = 'any'): Promise<{ status: number; body: unknown }> {
  const headers: Record<string, string> = { 'Content-Type': 'application/json' };
  if (bearer !== null) headers.Authorization = 'Bearer ' + bearer;
  const response = await fetch(url(path), { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  const text = await response.text();
  return { status: response.status, body: text === '' ? null : JSON.parse(text) };
}

const thread = (id: string) => ({ activityType: 'thread', activitySourceId: id, title: 'Reply ' + id, lastUpdatedAt: '2026-01-01T00:00:00Z' });

test('answers the seeded pending list and reconciles what the desktop still shows', async () => {
  assert.deepEqual(await control('POST', 'push/pending', { notifications: [thread('m1'), thread('m2')] }), { ok: true, value: true });
  assert.deepEqual(await call('GET', '/api/push/desktop/pending'), { status: 200, body: { notifications: [thread('m1'), thread('m2')] } });
  const active = [
    { activityType: 'thread', activitySourceId: 'm1', tarvelId: 't1', sessionId: null },
    { activityType: 'thread', activitySourceId: 'm0', tarvelId: 't1', sessionId: null },
  ];
  assert.deepEqual(await call('POST', '/api/push/desktop/reconcile', { active }), {
    status: 200,
    body: { notifications: [thread('m1'), thread('m2')], dismiss: [{ activityType: 'thread', activitySourceId: 'm0' }] },
  });
});

test('logs registrations, read marks and presence ends; a read mark takes the notification off the list', async () => {
  await control('POST', 'push/pending', { notifications: [thread('m1'), thread('m2')] });
  assert.equal((await call('POST', '/api/push/register', { deviceId: 'd1', platform: 'desktop', token: 'd1' })).status, 200);
  assert.equal((await call('POST', '/api/push/register', { deviceId: 'd1', platform: 'ios', token: 'd1' })).status, 400);
  assert.equal((await call('POST', '/api/push/read', { activityType: 'thread', activitySourceId: 'm1' })).status, 200);
  assert.equal((await call('POST', '/api/presence/end', { sessionId: 'ps_1' })).status, 204);
  assert.deepEqual((await control('GET', 'push')).value, {
    registrations: [{ deviceId: 'd1', platform: 'desktop', token: 'd1' }],
    reconciles: [],
    reads: [{ activityType: 'thread', activitySourceId: 'm1' }],
    presenceEnds: [{ sessionId: 'ps_1' }],
    pending: [thread('m2')],
  });
});

test('refuses a request without a bearer token, and in the sign-in mode one the stand-in did not issue', async () => {
  assert.deepEqual(await call('GET', '/api/push/desktop/pending', undefined, null), { status: 401, body: { error: 'Not authenticated' } });
  assert.equal((await call('GET', '/api/push/desktop/pending', undefined, 'made-up')).status, 200);
  await control('POST', 'accounts', { email: 'a@example.test', password: 'pw', workspace: 'alpha', user: { id: 'u1' }, account: { id: 'acct_1' } });
  assert.equal((await call('GET', '/api/push/desktop/pending', undefined, 'made-up')).status, 401);
  assert.equal((await call('POST', '/api/presence/end', { sessionId: 'ps_1' }, 'made-up')).status, 401);
});

test('a REST answer seeded for the path still wins, and a reset forgets the list', async () => {
  await control('POST', 'push/pending', { notifications: [thread('m1')] });
  await control('POST', 'rest', { method: 'GET', path: '/api/push/desktop/pending', status: 503 });
  assert.equal((await call('GET', '/api/push/desktop/pending')).status, 503);
  await control('POST', 'reset', {});
  assert.deepEqual((await call('GET', '/api/push/desktop/pending')).body, { notifications: [] });
  assert.deepEqual(await control('POST', 'push/pending', { notifications: ['x'] }), { ok: false, error: 'notifications[0] must be an object' });
});
