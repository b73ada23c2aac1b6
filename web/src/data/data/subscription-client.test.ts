// @vitest-environment node
import type { Client, ClientOptions, Sink } from 'graphql-ws';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createBackoff, DESKTOP_BACKOFF } from './backoff.ts';
import {
  CLIENT_REGISTRY,
  createSubscriptionClientManager,
  isFatalCloseCode,
  protocolRetryDelayMs,
  SubscriptionTransportError,
  toTransportError,
} from './subscription-client.ts';

describe('backoff', () => {
  it.each([
    [0, 0, 2_000],
    [0, 0.999, 2_799],
    [1, 0, 4_000],
    [4, 0, 32_000],
    [5, 0, 60_000],
    [9, 0.5, 72_000],
  ])('desktop delay after %i failures with random %f is %i', (failures, random, delay) => {
    const backoff = createBackoff(DESKTOP_BACKOFF, () => random);
    for (let i = 0; i < failures; i += 1) backoff.recordFailure();
    expect(backoff.nextDelay()).toBe(delay);
    expect(backoff.shouldRetry()).toBe(true);
    backoff.reset();
    expect(backoff.attempts).toBe(0);
  });

  it('stops retrying at its attempt limit', () => {
    const backoff = createBackoff({ maxAttempts: 2 });
    backoff.recordFailure();
    expect(backoff.shouldRetry()).toBe(true);
    backoff.recordFailure();
    expect(backoff.shouldRetry()).toBe(false);
  });
});

describe('protocol client settings', () => {
  it.each([
    [0, 0, 1_000],
    [1, 0, 2_000],
    [2, 0, 4_000],
    [3, 0, 4_000],
    [0, 0.9999, 3_999],
    [4, 0.9999, 6_999],
  ])('retry %i waits %i ms with random %f', (retries, random, wait) => {
    expect(protocolRetryDelayMs(retries, 4_000, () => random)).toBe(wait);
  });

  it.each([
    [1000, false], [1001, false], [1005, false], [1006, false], [1012, false], [1013, false], [1014, false],
    [1002, true], [1003, true], [1011, true], [1999, true],
    [4500, true], [4005, true], [4400, true], [4004, true], [4401, true], [4406, true], [4409, true], [4429, true],
    [4403, false], [4408, false], [3000, false],
  ])('close %i ends the protocol client: %s', (code, fatal) => {
    expect(isFatalCloseCode(code)).toBe(fatal);
  });

  it.each([
    [{ code: 4401, reason: 'Unauthorized' }, 'network', 'Subscription network error'],
    [{ code: 1006, reason: '' }, 'network', 'Subscription network error'],
    [new Error('HTTP 409 Conflict'), 'stale', 'Subscription connection is stale (409 Conflict)'],
    [new Error('The user aborted a request'), 'client_abort', 'Subscription request was aborted'],
    [new Error('boom'), 'unknown', 'Subscription transport error'],
  ])('%o leaves the manager as a %s error', (error, category, message) => {
    const transport = toTransportError(error);
    expect(transport).toBeInstanceOf(SubscriptionTransportError);
    expect([transport.category, transport.message]).toEqual([category, message]);
  });
});

interface FakeClient extends Client {
  options: ClientOptions;
  sinks: Sink[];
  disposed: boolean;
}

function fakeProtocol() {
  const made: FakeClient[] = [];
  const create = (options: ClientOptions): Client => {
    const client: FakeClient = {
      options,
      sinks: [],
      disposed: false,
      subscribe(_payload, sink) {
        client.sinks.push(sink);
        return () => {};
      },
      iterate: () => {
        throw new Error('not used');
      },
      on: () => () => {},
      dispose() {
        client.disposed = true;
      },
      terminate() {},
    } as FakeClient;
    made.push(client);
    return client;
  };
  return { made, create };
}

describe('client manager', () => {
  let token: string | null;
  let log: ReturnType<typeof vi.fn<(level: 'error' | 'warn', message: string, detail?: unknown) => void>>;
  beforeEach(() => {
    vi.useFakeTimers();
    token = 'tok-1';
    log = vi.fn();
    delete (globalThis as Record<string, unknown>)[CLIENT_REGISTRY];
  });
  afterEach(() => vi.useRealTimers());

  function manager(extra: Partial<Parameters<typeof createSubscriptionClientManager>[0]> = {}) {
    const protocol = fakeProtocol();
    const events: string[] = [];
    const m = createSubscriptionClientManager({
      globalStateKey: 'test',
      getStreamUrl: () => 'ws://localhost/graphql/ws',
      getAuthHeaders: () => (token ? { Authorization: 'Bearer ' + token } : undefined),
      backoffConfig: DESKTOP_BACKOFF,
      random: () => 0,
      getConnectionId: () => 'conn-1',
      createProtocolClient: protocol.create,
      onReconnected: () => events.push('reconnected'),
      onReset: (reason) => events.push('reset:' + reason),
      onError: (error) => events.push('error:' + error.category),
      log,
      ...extra,
    });
    return { m, protocol, events };
  }

  it('makes a lazy client whose parameters carry the current token on every attempt', async () => {
    const { m, protocol } = manager();
    expect(m.getClient()).toBeNull();
    await m.getClientAsync();
    const options = protocol.made[0].options;
    expect([options.lazy, options.lazyCloseTimeout, options.retryAttempts]).toEqual([true, 10_000, 5]);
    const params = options.connectionParams as () => Promise<unknown>;
    expect(await params()).toEqual({
      Authorization: 'Bearer tok-1',
      'X-Tarvels-Platform': 'desktop',
      'X-Tarvels-Connection-Id': 'conn-1',
      platform: 'desktop',
      connectionId: 'conn-1',
    });
    token = 'tok-2';
    expect(await params()).toMatchObject({ Authorization: 'Bearer tok-2' });
    expect(options.shouldRetry?.({ code: 4401, reason: '' })).toBe(false);
    expect(options.shouldRetry?.({ code: 1006, reason: '' })).toBe(true);
  });

  it('makes no client without credentials, and waits for a sign-in instead of asking again', async () => {
    token = null;
    const { m, protocol, events } = manager();
    expect(await m.getClientAsync()).toBeNull();
    expect(protocol.made).toHaveLength(0);
    expect(log.mock.calls).toEqual([['warn', '[subscription] No auth headers available, skipping client creation']]);
    expect(m.isClosed()).toBe(true);
    expect(await m.getClientAsync()).toBeNull();
    m.reset('orchestrator_restart');
    expect(events).toEqual([]);
    expect(log).toHaveBeenCalledTimes(1);
    token = 'tok-2';
    expect(m.open()).toBe(true);
    expect(await m.getClientAsync()).not.toBeNull();
    expect(protocol.made).toHaveLength(1);
  });

  it('once closed at sign-out, drops its socket and neither reconnects nor raises the reset event', async () => {
    const { m, protocol, events } = manager();
    await m.getClientAsync();
    const on = protocol.made[0].options.on!;
    on.connected!({} as never, undefined, false);
    m.close();
    token = null;
    expect(protocol.made[0].disposed).toBe(true);
    // The old socket's close after the sign-out, the network coming back,
    // and every other reason to reconnect find nothing to do.
    on.closed!({ code: 4401, reason: 'Unauthorized' });
    m.reset('credentials_changed');
    globalThis.dispatchEvent?.(new Event('online'));
    await vi.advanceTimersByTimeAsync(10 * 60_000);
    expect(protocol.made).toHaveLength(1);
    expect(events).toEqual([]);
    expect(log.mock.calls.filter(([, message]) => message.includes('Reconnection failed'))).toEqual([]);
    expect(m.getClient()).toBeNull();
    expect(await m.getClientAsync()).toBeNull();
  });

  it('a reconnect due when the sign-out came ends quietly', async () => {
    const { m, protocol } = manager();
    await m.getClientAsync();
    protocol.made[0].options.on!.closed!({ code: 4401, reason: 'Unauthorized' });
    const waiting = m.getClientAsync();
    token = null;
    m.close();
    expect(await waiting).toBeNull();
    await vi.advanceTimersByTimeAsync(10 * 60_000);
    expect(protocol.made).toHaveLength(1);
    expect(log.mock.calls).toEqual([]);
  });

  it('joins one creation in flight', async () => {
    const { m, protocol } = manager();
    const [a, b] = await Promise.all([m.getClientAsync(), m.getClientAsync()]);
    expect(a).toBe(b);
    expect(protocol.made).toHaveLength(1);
  });

  it('reconnects once after a 4401 close, after the backoff (one failure: 4 s), and hands that client to callers meanwhile', async () => {
    const { m, protocol, events } = manager();
    await m.getClientAsync();
    protocol.made[0].options.on!.connected!({} as never, undefined, false);
    expect(m.getConnectionState().getState()).toBe('connected');
    token = 'tok-fresh';
    protocol.made[0].options.on!.closed!({ code: 4401, reason: 'Unauthorized' });
    expect(m.getConnectionState().getState()).toBe('disconnected');
    const waiting = m.getClientAsync();
    await vi.advanceTimersByTimeAsync(3_999);
    expect(protocol.made).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    const next = await waiting;
    expect(protocol.made).toHaveLength(2);
    expect(protocol.made[0].disposed).toBe(true);
    expect(next).toBe(m.getClient());
    expect(await (protocol.made[1].options.connectionParams as () => Promise<unknown>)()).toMatchObject({
      Authorization: 'Bearer tok-fresh',
    });
    expect(events).toEqual(['reset:socket_closed']);
  });

  it('calls onReconnected once when a connected client reconnects by itself after 1006', async () => {
    const { m, protocol, events } = manager();
    await m.getClientAsync();
    const on = protocol.made[0].options.on!;
    on.connected!({} as never, undefined, false);
    on.closed!({ code: 1006, reason: '' });
    on.connected!({} as never, undefined, true);
    on.connected!({} as never, undefined, false);
    expect(events).toEqual(['reconnected']);
  });

  it('ignores the events of a client it replaced', async () => {
    const { m, protocol, events } = manager();
    await m.getClientAsync();
    const old = protocol.made[0].options.on!;
    m.reset('credentials');
    old.connected!({} as never, undefined, false);
    old.closed!({ code: 4401, reason: '' });
    expect(m.getConnectionState().getState()).toBe('disconnected');
    await vi.advanceTimersByTimeAsync(120_000);
    expect(protocol.made).toHaveLength(1);
    expect(events).toEqual(['reset:credentials']);
  });

  it('reports errors as transport errors and reconnects after recoverable ones', async () => {
    const { m, protocol, events } = manager();
    const client = (await m.getClientAsync())!;
    const errors: unknown[] = [];
    client.subscribe({ query: 'subscription S { s }' }, { next() {}, error: (e) => errors.push(e), complete() {} });
    protocol.made[0].sinks[0].error({ code: 4400, reason: 'bad' });
    expect(errors[0]).toBeInstanceOf(SubscriptionTransportError);
    protocol.made[0].options.on!.error!(new Error('network error'));
    expect(events).toEqual(['error:network']);
    await vi.advanceTimersByTimeAsync(4_000);
    expect(protocol.made).toHaveLength(2);
  });

  it('calls heartbeat listeners on connect, ping and pong until unsubscribed', async () => {
    const { m, protocol } = manager();
    await m.getClientAsync();
    const beat = vi.fn();
    const off = m.subscribeToHeartbeat(beat);
    const on = protocol.made[0].options.on!;
    on.connected!({} as never, undefined, false);
    on.ping!(true, undefined);
    on.pong!(false, undefined);
    off();
    on.ping!(true, undefined);
    expect(beat).toHaveBeenCalledTimes(3);
  });
});
