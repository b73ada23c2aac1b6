// @vitest-environment node
import type { Client, Sink } from 'graphql-ws';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { catalogueKindOf, cataloguedNames } from '@data/graphql/index.ts';
import {
  createSubscriptionOrchestrator,
  normalizeBudget,
  operationSignature,
  ORCHESTRATOR_REGISTRY,
  resolveSubscriptionScope,
} from './subscription-orchestrator.ts';

// Catalogued subscriptions that leave the default scope ("tarvels-feed", normal).
const NOT_DEFAULT: Record<string, [string, string]> = {
  activitySyncAdapterEntryChangedSubscription: ['activity-sync', 'critical'],
  artifactGraphqlArtifactUpdatedSubscription: ['route-revalidation', 'normal'],
  calendarEventDetailMeetingTranscriptUpdatedSubscription: ['tarvel-chat', 'normal'],
  chatSyncAdapterRowChangedSubscription: ['chat-sync', 'critical'],
  meetingPageMeetingTopicUpdatedSubscription: ['route-revalidation', 'normal'],
  meetingTranscriptUpdatedMeetingSubscription: ['tarvel-chat', 'normal'],
  sidebarSyncAdapterNavigationChangedSubscription: ['sidebar-sync', 'critical'],
  subscriptionHooksPresenceSubscription: ['global-notifications', 'background'],
  tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription: ['route-revalidation', 'normal'],
  tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription: ['route-revalidation', 'normal'],
  tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription: ['tarvel-chat', 'normal'],
  tarvelSlugMutationOperationsTarvelOverlayChangedSubscription: ['route-revalidation', 'normal'],
  useTarvelFeedEventSubscription: ['tarvel-feed', 'critical'],
  useTarvelTypingTarvelTypingChangedSubscription: ['tarvel-chat', 'normal'],
  workstreamIndexFeedItemAppendedSubscription: ['route-revalidation', 'normal'],
  workstreamIndexWorkstreamUpdatedSubscription: ['route-revalidation', 'normal'],
};

describe('scope of a store subscription', () => {
  const subscriptions = [...cataloguedNames()].filter((name) => catalogueKindOf(name) === 'subscription');

  it('names only catalogued subscriptions in its table', () => {
    for (const name of Object.keys(NOT_DEFAULT)) expect(subscriptions).toContain(name);
  });

  it.each(subscriptions)('%s', (name) => {
    const [scopeId, priority] = NOT_DEFAULT[name] ?? ['tarvels-feed', 'normal'];
    expect(resolveSubscriptionScope(name)).toMatchObject({ scopeId, priority });
  });

  it.each([
    ['TarvelAiSessionsChanged', 'tarvel-ai-sessions', 'critical', 1],
    ['GuestMeetingFeeds', 'guest-meeting', 'critical', 6],
    ['MemberTarvelChatEvent', 'member-tarvel-chat-cache', 'critical', 1],
    ['TarvelMessageAddedSubscription', 'tarvel-chat', 'critical', 5],
    ['TarvelMessageUpdatedSubscription', 'tarvel-chat', 'critical', 5],
    ['TarvelAutoResearchSubscription', 'route-revalidation', 'normal', 8],
    ['MeetingJoinRequestedSubscription', 'meeting-waiting-room', 'critical', 2],
    ['WorkspaceNotificationAddedSubscription', 'global-notifications', 'critical', 1],
    // First match wins: a presence notification is a notification.
    ['PresenceNotificationSubscription', 'global-notifications', 'critical', 1],
    ['WorkstreamCreatedSubscription', 'tarvels-feed', 'normal', 3],
  ])('%s goes to %s (%s) with budget %i', (name, scopeId, priority, maxOps) => {
    expect(resolveSubscriptionScope(name)).toEqual({ scopeId, priority, maxOps });
  });
});

describe('budgets and signatures', () => {
  it.each([
    [Number.POSITIVE_INFINITY, Number.POSITIVE_INFINITY],
    [Number.NaN, Number.POSITIVE_INFINITY],
    [-3, 0],
    [2.9, 2],
    [0, 0],
  ])('a budget of %f allows %f', (given, allowed) => {
    expect(normalizeBudget(given)).toBe(allowed);
  });

  it('is equal for variables in another key order, at every level', () => {
    const a = operationSignature('subscription S { s }', { b: 1, a: { y: [2, { d: 1, c: 0 }], x: null } });
    const b = operationSignature('subscription S { s }', { a: { x: null, y: [2, { c: 0, d: 1 }] }, b: 1 });
    expect(a).toBe(b);
    expect(a).toBe('subscription S { s }::{"a":{"x":null,"y":[2,{"c":0,"d":1}]},"b":1}');
    expect(operationSignature('q', { list: [1, 2] })).not.toBe(operationSignature('q', { list: [2, 1] }));
  });
});

function fakeClient() {
  const live = new Map<number, Sink>();
  let next = 0;
  const client = {
    subscribed: 0,
    subscribe(_payload: unknown, sink: Sink) {
      const id = next++;
      client.subscribed += 1;
      live.set(id, sink);
      return () => live.delete(id);
    },
    on: () => () => {},
    live,
  };
  return client;
}

describe('orchestrator', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    delete (globalThis as Record<string, unknown>)[ORCHESTRATOR_REGISTRY];
  });
  afterEach(() => vi.useRealTimers());

  function orchestrator(client: ReturnType<typeof fakeClient> | null, extra = {}) {
    const resets: number[] = [];
    const o = createSubscriptionOrchestrator({
      globalStateKey: 'test',
      getClient: () => null,
      getClientAsync: async () => client as unknown as Client | null,
      resetClient: () => resets.push(Date.now()),
      random: () => 0,
      log: () => {},
      ...extra,
    });
    return { o, resets };
  }

  it('runs eight of ten chat operations and starts a suppressed one as soon as one is removed', async () => {
    const client = fakeClient();
    const { o } = orchestrator(client);
    const scope = o.openScope('chat-sync');
    for (let i = 0; i < 10; i += 1) scope.upsert({ key: 'op' + i, query: 'subscription C { c }', variables: { i } });
    await vi.advanceTimersByTimeAsync(0);
    let stats = o.getStats().scopes[0];
    expect([stats.maxOps, stats.activeOperations, stats.suppressedOperations]).toEqual([8, 8, 2]);
    // The newest win a full budget.
    expect(stats.operations.filter((op) => op.status === 'suppressed').map((op) => op.key)).toEqual(['op0', 'op1']);
    scope.remove('op5');
    await vi.advanceTimersByTimeAsync(0);
    stats = o.getStats().scopes[0];
    expect([stats.operationCount, stats.activeOperations, stats.suppressedOperations]).toEqual([9, 8, 1]);
    expect(client.live.size).toBe(8);
  });

  it('lets critical operations take a full budget from background ones', async () => {
    const client = fakeClient();
    const { o } = orchestrator(client);
    const scope = o.openScope('global-notifications');
    scope.upsert({ key: 'presence', query: 'subscription P { p }', priority: 'background' });
    scope.upsert({ key: 'old', query: 'subscription N { n }', priority: 'critical' });
    await vi.advanceTimersByTimeAsync(0);
    scope.upsert({ key: 'presence', query: 'subscription P { p }', priority: 'background' });
    await vi.advanceTimersByTimeAsync(0);
    expect(o.getStats().scopes[0].operations.map((op) => [op.key, op.status])).toEqual([
      ['old', 'running'],
      ['presence', 'suppressed'],
    ]);
  });

  it('keeps a running stream when the same operation is upserted with variables in another order', async () => {
    const client = fakeClient();
    const { o } = orchestrator(client);
    const scope = o.openScope('tarvel-chat');
    scope.upsert({ key: 'k', query: 'subscription T { t }', variables: { a: 1, b: 2 } });
    await vi.advanceTimersByTimeAsync(0);
    scope.upsert({ key: 'k', query: 'subscription T { t }', variables: { b: 2, a: 1 } });
    await vi.advanceTimersByTimeAsync(0);
    expect(client.subscribed).toBe(1);
    scope.upsert({ key: 'k', query: 'subscription T { t }', variables: { a: 2, b: 2 } });
    await vi.advanceTimersByTimeAsync(0);
    expect([client.subscribed, client.live.size]).toEqual([2, 1]);
  });

  it('delivers data, retries a recoverable failure after 1 s, and gives a fatal one to the operation alone', async () => {
    const client = fakeClient();
    const { o } = orchestrator(client);
    const scope = o.openScope('tarvels-feed');
    const data: unknown[] = [];
    const errors: unknown[] = [];
    scope.upsert({ key: 'a', query: 'subscription A { a }', onData: (d) => data.push(d), onError: (e) => errors.push(e) });
    await vi.advanceTimersByTimeAsync(0);
    [...client.live.values()][0].next({ data: { a: 1 } });
    expect(data).toEqual([{ data: { a: 1 } }]);
    [...client.live.values()][0].error(new Error('Subscription network error'));
    await vi.advanceTimersByTimeAsync(999);
    expect(client.subscribed).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(client.subscribed).toBe(2);
    [...client.live.values()].at(-1)!.error(new Error('Subscription transport error'));
    await vi.advanceTimersByTimeAsync(60_000);
    expect(client.subscribed).toBe(2);
    expect(errors).toHaveLength(1);
    expect(o.getStats().metrics).toMatchObject({ recoverableFailures: 1, fatalFailures: 1, operationRetries: 1 });
  });

  it('waits at least 5 s before the restart that follows three recoverable failures in a row', async () => {
    const { o, resets } = orchestrator(null, { backoffConfig: { initialDelayMs: 10, maxDelayMs: 10, jitterFactor: 0 } });
    const started = Date.now();
    o.openScope('chat-sync').upsert({ key: 'a', query: 'subscription A { a }' });
    await vi.advanceTimersByTimeAsync(100);
    expect(resets.map((at) => at - started)).toEqual([10, 20]);
    expect(o.getStats().recoverableFailureStreak).toBe(3);
    await vi.advanceTimersByTimeAsync(4_900);
    expect(resets).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(100);
    expect(resets).toHaveLength(3);
    expect(resets[2] - resets[1]).toBeGreaterThanOrEqual(5_000);
    expect(o.getStats().metrics.restartCycles).toBe(3);
  });

  it('while the client is closed (signed out) restarts nothing, and starts what waited once it opens', async () => {
    let closed = true;
    let client: ReturnType<typeof fakeClient> | null = null;
    const resets: number[] = [];
    const o = createSubscriptionOrchestrator({
      globalStateKey: 'test',
      getClientAsync: async () => client as unknown as Client | null,
      resetClient: () => resets.push(Date.now()),
      isClientClosed: () => closed,
      random: () => 0,
      log: () => {},
    });
    o.openScope('sidebar-sync').upsert({ key: 'push', query: 'subscription S { s }' });
    await vi.advanceTimersByTimeAsync(10 * 60_000);
    expect(resets).toEqual([]);
    expect(o.getStats().metrics.restartCycles).toBe(0);
    expect(o.getStats().scopes[0].operations[0]).toMatchObject({ status: 'idle', lastErrorCategory: 'client_closed' });
    closed = false;
    client = fakeClient();
    o.reconcile();
    await vi.advanceTimersByTimeAsync(0);
    expect(client.subscribed).toBe(1);
  });

  it('a restart that falls due after the sign-out resets nothing', async () => {
    let closed = false;
    const { o, resets } = orchestrator(null, { isClientClosed: () => closed, backoffConfig: { initialDelayMs: 10, maxDelayMs: 10, jitterFactor: 0 } });
    o.openScope('chat-sync').upsert({ key: 'a', query: 'subscription A { a }' });
    await vi.advanceTimersByTimeAsync(5);
    closed = true;
    await vi.advanceTimersByTimeAsync(10 * 60_000);
    expect(resets).toEqual([]);
  });

  it('answers nothing from executeOnce without a ready client, and rejects an unconfirmed one after 8 s', async () => {
    expect(await orchestrator(fakeClient()).o.executeOnce({ query: 'mutation M { m }' })).toBeNull();
    delete (globalThis as Record<string, unknown>)[ORCHESTRATOR_REGISTRY];
    const client = fakeClient();
    const { o } = orchestrator(client, { getClient: () => client as unknown as Client });
    const pending = o.executeOnce({ query: 'mutation M { m }' });
    const outcome = expect(pending).rejects.toThrow('The realtime request could not be confirmed.');
    await vi.advanceTimersByTimeAsync(8_000);
    await outcome;
    const answered = o.executeOnce({ query: 'mutation M { m }' });
    [...client.live.values()].at(-1)!.next({ data: { m: true } });
    expect(await answered).toEqual({ data: { m: true } });
  });

  it('refuses new scopes once disposed and ends every stream', async () => {
    const client = fakeClient();
    const { o } = orchestrator(client);
    o.openScope('chat-sync').upsert({ key: 'a', query: 'subscription A { a }' });
    await vi.advanceTimersByTimeAsync(0);
    o.dispose();
    expect(client.live.size).toBe(0);
    expect(() => o.openScope('chat-sync')).toThrow('Subscription orchestrator is disposed');
  });

  it('pauses a scope and resumes it; a reopened scope takes a new budget', async () => {
    const client = fakeClient();
    const { o } = orchestrator(client);
    const scope = o.openScope('thread-panel');
    for (const key of ['a', 'b', 'c']) scope.upsert({ key, query: 'subscription ' + key.toUpperCase() + ' { x }' });
    await vi.advanceTimersByTimeAsync(0);
    scope.pause();
    expect(client.live.size).toBe(0);
    expect(o.getStats().scopes[0].operations.every((op) => op.status === 'paused')).toBe(true);
    scope.resume();
    await vi.advanceTimersByTimeAsync(0);
    expect(client.live.size).toBe(3);
    o.openScope('thread-panel', { maxOps: 1.7 });
    await vi.advanceTimersByTimeAsync(0);
    expect([client.live.size, o.getStats().scopes[0].maxOps]).toEqual([1, 1]);
  });
});
