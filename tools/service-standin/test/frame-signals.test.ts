// The frame's signals answered and kept in order: presence sessions, their
// heartbeats and ends, page reports and read marks; the seeded summary; a
// reset forgets them all.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: ask } = useStandin();
const graphql = (operationName: string, query: string, variables: Record<string, unknown> = {}) => ask(query, variables, operationName);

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
