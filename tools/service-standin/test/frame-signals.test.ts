// The frame's signals answered and kept in order: presence sessions, their
// heartbeats and ends, page reports and read marks; the seeded summary; a
// reset forgets them all.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, beforeEach, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { Standin } from '../src/service.ts';

const HERE = fileURLToPath(new URL('..', import.meta.url));
const SCHEMA = readFileSync(join(HERE, '../../web/src/graphql/schema.graphql'), 'utf8');

const standin = new Standin({ schemaSdl: SCHEMA });
let base = '';

before(async () => {
  base = 'http://127.0.0.1:' + (await standin.listen(0));
});
after(() => standin.close());
beforeEach(async () => {
  await control('POST', 'reset', {});
});

async function control(method: string, route: string, body?: unknown): Promise<{ ok: boolean; value?: unknown; error?: string }> {
  const response = await fetch(base + '/__standin/' + route, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return (await response.json()) as { ok: boolean; value?: unknown; error?: string };
}

async function graphql(operationName: string, query: string, variables: Record<string, unknown> = {}): Promise<{ data?: Record<string, unknown>; errors?: unknown[] }> {
  const response = await fetch(base + '/graphql', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ operationName, query, variables }) });
  return (await response.json()) as { data?: Record<string, unknown>; errors?: unknown[] };
}

const CREATE = 'mutation layoutCreatePresenceSessionMutation { createPresenceSession { id } }';
const BEAT = 'mutation layoutPresenceHeartbeatMutation($sessionId: ID!, $hasActivity: Boolean!) { presenceHeartbeat(sessionId: $sessionId, hasActivity: $hasActivity) }';
const END = 'mutation layoutEndPresenceSessionMutation($sessionId: ID!) { endPresenceSession(sessionId: $sessionId) }';
const MARK = 'mutation workspaceNavigatorSidebarMarkActivityReadMutation($sourceId: ID!, $activityType: String) { markActivityRead(sourceId: $sourceId, activityType: $activityType) }';
const SUMMARY = 'query layoutSidebarActivitySummaryQuery { sidebarActivitySummary { unreadTotal todayEvents(first: 1) { id title } tomorrowFirstEvent { id } } }';

test('presence calls are answered and kept in order', async () => {
  const created = await graphql('layoutCreatePresenceSessionMutation', CREATE);
  assert.deepEqual(created.data, { createPresenceSession: { id: 'ps_1' } });
  await graphql('layoutPresenceHeartbeatMutation', BEAT, { sessionId: 'ps_1', hasActivity: true });
  await graphql('layoutEndPresenceSessionMutation', END, { sessionId: 'ps_1' });
  await graphql('workspaceNavigatorSidebarMarkActivityReadMutation', MARK, { sourceId: 'th_1', activityType: 'thread' });
  const calls = (await control('GET', 'frame-signals')).value as { operationName: string; args: unknown }[];
  assert.deepEqual(
    calls.map((c) => [c.operationName, c.args]),
    [
      ['layoutCreatePresenceSessionMutation', {}],
      ['layoutPresenceHeartbeatMutation', { sessionId: 'ps_1', hasActivity: true }],
      ['layoutEndPresenceSessionMutation', { sessionId: 'ps_1' }],
      ['workspaceNavigatorSidebarMarkActivityReadMutation', { sourceId: 'th_1', activityType: 'thread' }],
    ],
  );
  await control('POST', 'reset', {});
  assert.deepEqual((await control('GET', 'frame-signals')).value, []);
  assert.deepEqual((await graphql('layoutCreatePresenceSessionMutation', CREATE)).data, { createPresenceSession: { id: 'ps_1' } });
});

test('the summary answers empty until seeded, and cuts today to the first asked', async () => {
  assert.deepEqual((await graphql('layoutSidebarActivitySummaryQuery', SUMMARY)).data, {
    sidebarActivitySummary: { unreadTotal: 0, todayEvents: [], tomorrowFirstEvent: null },
  });
  const seeded = await control('POST', 'frame-signals/summary', {
    unreadTotal: 3,
    todayEvents: [{ id: 'ev_1', title: 'Standup' }, { id: 'ev_2', title: 'Review' }],
    tomorrowFirstEvent: { id: 'ev_3' },
  });
  assert.equal(seeded.ok, true);
  assert.deepEqual((await graphql('layoutSidebarActivitySummaryQuery', SUMMARY)).data, {
    sidebarActivitySummary: { unreadTotal: 3, todayEvents: [{ id: 'ev_1', title: 'Standup' }], tomorrowFirstEvent: { id: 'ev_3' } },
  });
});

test('a bad summary seed is refused', async () => {
  for (const body of [{ unreadTotal: -1 }, { unreadTotal: 1, todayEvents: 'x' }, { unreadTotal: 1, tomorrowFirstEvent: 4 }]) {
    assert.equal((await control('POST', 'frame-signals/summary', body)).ok, false, JSON.stringify(body));
  }
});
