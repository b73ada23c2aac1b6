// @vitest-environment node
// The chat and activity lanes against the stand-in service over loopback:
// queries over HTTP, pushes over a graphql-ws socket that the stand-in can
// drop.
import { createClient, type Client } from 'graphql-ws';
import type { ConcreteRequest } from 'relay-runtime';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import WebSocket from 'ws';
import { activitySyncAdapterChangesSinceQuery, activitySyncAdapterEntryChangedSubscription } from '../activitySyncAdapter.ts';
import { chatSyncAdapterChangesSinceQuery, chatSyncAdapterRecentWindowQuery, chatSyncAdapterRowChangedSubscription } from '../chatSyncAdapter.ts';
import { createActivityLaneStore, type ActivityLaneService } from '../activity-lane/store.ts';
import { startStandin, type RunningStandin } from '@data/transport/standin.testkit.ts';
import { createChatLaneStore, type ChatLaneService, type ChatLaneStore } from './store.ts';

let standin: RunningStandin;
let client: Client;

const quiet = { info: () => {}, warn: () => {}, error: () => {} };

beforeAll(async () => {
  standin = await startStandin();
}, 60_000);

afterAll(async () => {
  await standin?.stop();
});

beforeEach(async () => {
  await standin.control('POST', 'reset');
  client = createClient({ url: standin.streamUrl, webSocketImpl: WebSocket, retryAttempts: 0, lazy: true });
});

afterEach(async () => {
  await client.dispose();
});

async function query(request: ConcreteRequest, variables: Record<string, unknown>, field: string): Promise<unknown> {
  const response = await fetch(standin.graphqlUrl, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ operationName: request.params.name, query: request.params.text, variables }),
  });
  const body = (await response.json()) as { data?: Record<string, unknown>; errors?: { message: string }[] };
  if (body.errors?.length) throw new Error(body.errors.map((e) => e.message).join('; '));
  const value = body.data?.[field];
  if (value === null || value === undefined) throw new Error(field + ' returned no data');
  return value;
}

function subscribe(request: ConcreteRequest, variables: Record<string, unknown>, field: string, handlers: { next(v: unknown): void; error(e: unknown): void }) {
  return client.subscribe(
    { operationName: request.params.name, query: request.params.text!, variables },
    {
      next: (result) => {
        const value = (result.data as Record<string, unknown> | undefined)?.[field];
        if (value) handlers.next(value);
      },
      error: (error) => handlers.error(error instanceof Error ? error : new Error('socket closed')),
      complete: () => handlers.error(new Error('ended')),
    },
  );
}

const chatService: ChatLaneService = {
  recentWindow: (tarvelId, limit, threadRootId) => query(chatSyncAdapterRecentWindowQuery, { tarvelId, limit, threadRootId }, 'tarvelChatRecentWindow'),
  changesSince: (tarvelId, since, cursor, threadRootId) =>
    query(chatSyncAdapterChangesSinceQuery, { tarvelId, since, cursor, threadRootId }, 'tarvelChatChangesSince'),
  subscribe: (tarvelId, threadRootId, handlers) => subscribe(chatSyncAdapterRowChangedSubscription, { tarvelId, threadRootId }, 'tarvelChatRowChanged', handlers),
};

async function until<T>(probe: () => T | Promise<T>, what: string, timeoutMs = 5_000): Promise<T> {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

const subscribed = (operationName: string) => async () =>
  (await standin.control<{ operationName: string }[]>('GET', 'subscriptions')).some((s) => s.operationName === operationName);

describe('chat lane against the stand-in', () => {
  let store: ChatLaneStore;
  afterEach(() => store?.dispose());

  it('follows pushes and, after a dropped socket, asks for changes since the last server time', async () => {
    await standin.control('POST', 'chat-rows', { rows: [{ tarvelId: 'tarvel_a', messageId: 'm1', payload: { text: 'first' } }] });
    store = createChatLaneStore({ service: chatService, log: quiet, settings: { transportRetryBaseMs: 50 } });
    await store.openTopic('tarvel_a');
    expect(store.getMessages('tarvel_a').map((m) => m.messageId)).toEqual(['m1']);
    await until(subscribed('chatSyncAdapterRowChangedSubscription'), 'the push subscription');

    const seeded = await standin.control<{ serverTime: string; delivered: number }>('POST', 'chat-rows', {
      rows: [{ tarvelId: 'tarvel_a', messageId: 'm2', payload: { text: 'pushed', clientMessageId: 'c2' } }, { tarvelId: 'tarvel_b', messageId: 'x', payload: {} }],
    });
    expect(seeded.delivered).toBe(1);
    await until(() => store.getMessages('tarvel_a').length === 2, 'the pushed row');
    expect(store.getMessages('tarvel_a')[1]).toMatchObject({ messageId: 'm2', clientMessageId: 'c2', rowVersion: 1 });
    expect(store.getTopicStatus('tarvel_a').watermark).toBe(seeded.serverTime);

    await standin.control('DELETE', 'requests');
    await standin.control('POST', 'terminate-sockets');
    const changes = await until(async () => {
      const requests = (await standin.control<{ operationName?: string; variables?: { since?: string } }[]>('GET', 'requests')).filter(
        (r) => r.operationName === 'chatSyncAdapterChangesSinceQuery',
      );
      return requests.length > 0 ? requests : null;
    }, 'the reconnect reconcile');
    expect(changes![0].variables?.since).toBe(seeded.serverTime);
    await until(subscribed('chatSyncAdapterRowChangedSubscription'), 'the re-attached subscription');
  });
});

describe('activity lane against the stand-in', () => {
  const activityService: ActivityLaneService = {
    beginReconcile: () => ({
      changesSince: (since, cursor, limit) => query(activitySyncAdapterChangesSinceQuery, { since, cursor, limit }, 'activityFeedChangesSince'),
      dispose: () => {},
    }),
    subscribe: (userId, handlers) => subscribe(activitySyncAdapterEntryChangedSubscription, { userId }, 'activityFeedEntryChanged', handlers),
  };

  it('full-syncs, follows a pushed entry and read state, and rebuilds after a reset', async () => {
    const entry = (sourceId: string, signals: string[]) => ({
      accountId: 'acct_1',
      sourceId,
      activityType: 'thread',
      tarvelId: 'tarvel_a',
      payload: { title: sourceId },
      lastSignalAt: signals[signals.length - 1],
      recentSignals: signals,
    });
    const at = (minutesAgo: number) => new Date(Date.now() - minutesAgo * 60_000).toISOString();
    await standin.control('POST', 'activity', { entries: [entry('s1', [at(3), at(2), at(1)])] });
    const log = { info: () => {}, warn: () => {}, error: (...args: unknown[]) => errors.push(args) };
    const errors: unknown[] = [];
    const store = createActivityLaneStore({ userId: 'user_1', service: activityService, log });
    await store.start();
    await until(() => store.getStatus().coldStartComplete, 'the full sync');
    expect(store.getFeed()[0]).toMatchObject({ key: 'thread:s1', unreadCount: 3 });
    await until(subscribed('activitySyncAdapterEntryChangedSubscription'), 'the push subscription');

    await standin.control('POST', 'activity', { readStates: [{ sourceId: 's1', activityType: 'thread', lastRead: at(0) }], entries: [entry('s2', [at(1)])] });
    await until(() => store.getFeed().length === 2, 'the pushed entry');
    expect(store.getFeed().find((i) => i.key === 'thread:s1')).toMatchObject({ unreadCount: 0, unread: false });

    const watermark = store.getStatus().watermark!;
    await standin.control('POST', 'activity-reset-floor', { floor: new Date(Date.parse(watermark) + 1).toISOString() });
    await store.reconcileNow('manual');
    expect(errors).toEqual([]);
    expect(store.getFeed().map((i) => i.key).sort()).toEqual(['thread:s1', 'thread:s2']);
    const sinces = (await standin.control<{ operationName?: string; variables?: { since?: string | null } }[]>('GET', 'requests'))
      .filter((r) => r.operationName === 'activitySyncAdapterChangesSinceQuery')
      .map((r) => r.variables?.since ?? null);
    expect(sinces.slice(-2)).toEqual([watermark, null]);
    await store.dispose();
  });
});
