// A tarvel's activity feed: the history answered newest first per tarvel,
// live events sent only to the subscriptions of their tarvel (and kept for
// the next history, unless they are signals), malformed seeds refused, and
// a seeded fixture winning so a test can script a failure.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { useStandin } from './standin.testkit.ts';

const HISTORY = 'query useTarvelFeedQuery($tarvelId: ID!, $first: Int!) { tarvelFeed(tarvelId: $tarvelId, first: $first) { id verb object { kind id title } } }';
const LIVE = 'subscription useTarvelFeedEventSubscription($tarvelId: ID!) { tarvelFeedEvent(tarvelId: $tarvelId) { id tarvelId signal } }';

const { url, control, graphql } = useStandin();

async function history(tarvelId: string, first: number) {
  return graphql<{ tarvelFeed: { id: string }[] }>(HISTORY, { tarvelId, first }, 'useTarvelFeedQuery');
}

const event = (id: string, tarvelId: string, occurredAt: string, extra: Record<string, unknown> = {}) => ({
  id,
  tarvelId,
  occurredAt,
  verb: 'edited',
  object: { kind: 'document', id: 'doc_1', title: 'Plan' },
  ...extra,
});

async function until(test: () => boolean | Promise<boolean>): Promise<void> {
  for (let i = 0; i < 100 && !(await test()); i += 1) await new Promise((r) => setTimeout(r, 20));
  assert.ok(await test(), 'gave up waiting');
}

test('answers each tarvel its own events, newest first (ties by id, descending), up to first', async () => {
  const seeded = await control('POST', 'tarvel-feed', {
    events: [
      event('tfe_1', 'tarvel_a', '2026-07-14T10:00:00Z'),
      event('tfe_2', 'tarvel_a', '2026-07-14T12:00:00Z'),
      event('tfe_3', 'tarvel_a', '2026-07-14T12:00:00Z'),
      event('tfe_4', 'tarvel_b', '2026-07-14T13:00:00Z'),
    ],
  });
  assert.ok(seeded.ok, seeded.error);
  assert.deepEqual((await history('tarvel_a', 2)).data?.tarvelFeed.map((e) => e.id), ['tfe_3', 'tfe_2']);
  assert.deepEqual((await history('tarvel_a', 50)).data?.tarvelFeed.map((e) => e.id), ['tfe_3', 'tfe_2', 'tfe_1']);
  assert.deepEqual((await history('tarvel_c', 50)).data?.tarvelFeed, []);
});

test('sends a pushed event only to its tarvel and keeps it for the history; signals are sent, not kept', async () => {
  const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
  const received: Record<string, unknown[]> = { tarvel_a: [], tarvel_b: [] };
  const stops = Object.keys(received).map((tarvelId) =>
    client.subscribe(
      { operationName: 'useTarvelFeedEventSubscription', query: LIVE, variables: { tarvelId } },
      { next: (r) => received[tarvelId].push((r.data as { tarvelFeedEvent: unknown }).tarvelFeedEvent), error: () => {}, complete: () => {} },
    ),
  );
  try {
    await until(async () => (await control<unknown[]>('GET', 'subscriptions')).value?.length === 2);
    const pushed = await control<{ delivered: number }>('POST', 'tarvel-feed/push', { event: event('tfe_9', 'tarvel_a', '2026-07-14T14:00:00Z') });
    assert.deepEqual(pushed.value, { delivered: 1 });
    await control('POST', 'tarvel-feed/push', { event: event('sig_1', 'tarvel_a', '2026-07-14T14:01:00Z', { signal: 'pins_changed' }) });
    await until(() => received.tarvel_a.length === 2);
    assert.deepEqual(received.tarvel_a, [
      { id: 'tfe_9', tarvelId: 'tarvel_a', signal: null },
      { id: 'sig_1', tarvelId: 'tarvel_a', signal: 'pins_changed' },
    ]);
    assert.deepEqual(received.tarvel_b, []);
    assert.deepEqual((await history('tarvel_a', 50)).data?.tarvelFeed.map((e) => e.id), ['tfe_9']);
  } finally {
    stops.forEach((stop) => stop());
    await client.dispose();
  }
});

test('refuses malformed events and lets a seeded fixture answer instead', async () => {
  assert.deepEqual(await control('POST', 'tarvel-feed', { events: [{ id: 'tfe_1', tarvelId: 'tarvel_a', verb: 'edited' }] }), {
    ok: false,
    error: 'events[0].occurredAt: expected a text',
  });
  assert.deepEqual(await control('POST', 'tarvel-feed/push', { event: event('tfe_1', 'tarvel_a', 'yesterday') }), { ok: false, error: 'event.occurredAt: not a time' });
  await control('POST', 'tarvel-feed', { events: [event('tfe_1', 'tarvel_a', '2026-07-14T10:00:00Z')] });
  await control('POST', 'fixtures', { operationName: 'useTarvelFeedQuery', data: null, errors: [{ message: 'forbidden' }] });
  assert.deepEqual(await history('tarvel_a', 50), { data: null, errors: [{ message: 'forbidden' }] });
});
