// @vitest-environment node
import { commitMutation, Environment, Network, Observable, RecordSource, Store, type LogEvent } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AuthContextBeginPasswordLoginMutation as BeginPasswordLogin } from '@data/session-hooks/index.ts';
import {
  createRecordCachePersister,
  createRecordCacheStore,
  isValidSnapshot,
  largestRecordGroups,
  preloadSnapshot,
  sanitizeRecords,
  type RecordCacheSnapshot,
  type RecordMap,
  type SnapshotMeta,
} from './record-cache.ts';

const META: SnapshotMeta = { cacheVersion: 2, appVersion: '2.19.0', schemaHash: 'abc', workspace: 'acme', accountId: 'a1', userId: 'u1' };
const NOW = Date.UTC(2025, 0, 10);
const DAY = 86_400_000;
const notify = { name: 'store.notify.complete', updatedRecordIDs: new Set(['u1']), invalidatedRecordIDs: new Set() } as unknown as LogEvent;

function environmentWith(records: RecordMap) {
  return new Environment({
    network: Network.create(() => Observable.from({ data: {} })),
    store: new Store(new RecordSource(records as never)),
  });
}

describe('persister', () => {
  let saved: (RecordCacheSnapshot | null)[];
  let warnings: string[];
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(NOW);
    saved = [];
    warnings = [];
  });
  afterEach(() => vi.useRealTimers());

  function persister(extra: Partial<Parameters<typeof createRecordCachePersister>[0]> = {}) {
    const p = createRecordCachePersister({
      adapter: { load: async () => null, save: async (s) => void saved.push(s) },
      buildMeta: () => META,
      shouldPersist: () => true,
      onWarn: (m) => warnings.push(m),
      gcBeforeWrite: () => {},
      ...extra,
    });
    p.attach(environmentWith({ 'client:root': { __id: 'client:root', __typename: '__Root' } }));
    return p;
  }

  it('writes once, 2.5 s after the first of a burst that comes 20 s after the last write', async () => {
    const p = persister();
    p.log(notify);
    await vi.advanceTimersByTimeAsync(2_500);
    expect(saved).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(20_000);
    for (let i = 0; i < 100; i += 1) {
      p.log(notify);
      await vi.advanceTimersByTimeAsync(24);
    }
    const burstStart = NOW + 22_500;
    await vi.advanceTimersByTimeAsync(2_500 - 2_400 - 1);
    expect(saved).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(saved).toHaveLength(2);
    expect(saved[1]!.meta.savedAt).toBe(burstStart + 2_500);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(saved).toHaveLength(2);
  });

  it('keeps writes 10 s apart', async () => {
    const p = persister();
    p.log(notify);
    await vi.advanceTimersByTimeAsync(2_500);
    p.log(notify);
    await vi.advanceTimersByTimeAsync(9_999);
    expect(saved).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(saved).toHaveLength(2);
  });

  it.each([
    ['a window that does not persist', { shouldPersist: () => false }],
    ['no identity yet', { buildMeta: () => null }],
  ])('never writes for %s', async (_name, extra) => {
    const p = persister(extra);
    for (let i = 0; i < 5; i += 1) {
      p.log(notify);
      await vi.advanceTimersByTimeAsync(30_000);
    }
    await p.flushNow();
    expect(saved).toEqual([]);
  });

  it('ignores notifications that changed nothing, stops when disabled, and writes at once on flush', async () => {
    const p = persister();
    p.log({ ...notify, updatedRecordIDs: new Set() } as unknown as LogEvent);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(saved).toEqual([]);
    p.log(notify);
    p.disable();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(saved).toEqual([]);
    p.enable();
    p.log(notify);
    await p.flushNow();
    expect(saved).toHaveLength(1);
    await p.purge();
    expect(saved).toEqual([saved[0], null]);
  });

  it('writes what changed while disabled once enabled again, after the debounce', async () => {
    const p = persister();
    p.disable();
    p.log(notify);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(saved).toEqual([]);
    p.enable();
    await vi.advanceTimersByTimeAsync(2_499);
    expect(saved).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(saved).toHaveLength(1);
  });

  it('writes nothing over the cap and names the five largest groups', async () => {
    const records: RecordMap = { 'client:root': { __id: 'client:root', __typename: '__Root', 'feed(first:5)': { __refs: ['t1'] } } };
    for (const [type, n] of [['Message', 6], ['Tarvel', 1], ['User', 2], ['Task', 3], ['Note', 4], ['Tag', 1]] as const) {
      for (let i = 0; i < n; i += 1) records[type + i] = { __id: type + i, __typename: type, body: 'x'.repeat(2_000_000) };
    }
    records['client:local:draft'] = { __id: 'client:local:draft', text: 'd' };
    const p = persister();
    p.attach(environmentWith(records));
    p.log(notify);
    await vi.advanceTimersByTimeAsync(2_500);
    expect(saved).toEqual([]);
    expect(warnings).toHaveLength(1);
    expect(warnings[0]).toMatch(/^snapshot of \d+ characters is over the cap of 10485760; not written; largest groups: /);
    const groups = warnings[0].split('largest groups: ')[1].split(', ');
    expect(groups.map((g) => g.replace(/=\d+B/, '=?B'))).toEqual([
      'type.Message=?B/6',
      'type.Note=?B/4',
      'type.Task=?B/3',
      'type.User=?B/2',
      expect.stringMatching(/^type\.(Tarvel|Tag)=\?B\/1$/),
    ]);
    // Tens of megabytes are measured here on purpose; a busy machine needs longer than the default.
  }, 30_000);
});

describe('largest groups', () => {
  it('counts root fields, root children, local records and types', () => {
    const records: RecordMap = {
      'client:root': { __id: 'client:root', __typename: '__Root', 'me': { __ref: 'u1' }, 'tarvels(first:2)': { __refs: [] } },
      'client:root:viewer': { __id: 'client:root:viewer', x: 1 },
      'client:local:1': { __id: 'client:local:1', __typename: 'X', draft: 'a' },
      'client:local:2': { __id: 'client:local:2' },
      u1: { __id: 'u1', __typename: 'User' },
      n1: { __id: 'n1' },
    };
    const names = largestRecordGroups(records, 10).split(', ').map((g) => g.replace(/=\d+B/, ''));
    expect(names.sort()).toEqual(['local.draft/1', 'local.record/1', 'root.me/1', 'root.tarvels/1', 'root.viewer/1', 'type.User/1', 'type.unknown/1']);
    expect(largestRecordGroups({ u1: { __id: 'u1', __typename: 'User' } })).toBe('type.User=' + ('u1'.length + JSON.stringify({ __id: 'u1', __typename: 'User' }).length) + 'B/1');
  });
});

describe('sanitizing', () => {
  it('drops transient records and objects, and every reference to them', () => {
    const records: RecordMap = {
      'client:root': { __id: 'client:root', me: { __ref: 'u1' }, pending: { __ref: 'm2' }, feed: { __refs: ['m1', 'm2', 'm3', 'gone'] } },
      u1: { __id: 'u1', name: 'Ann', meta: { note: 'kept', inner: { transient: true } }, list: [1, { transient: true }, 2] },
      m1: { __id: 'm1', metadata: { transient: false } },
      m2: { __id: 'm2', transient: true },
      m3: { __id: 'm3', metadata: '{"transient":true}' },
      m4: { __id: 'm4', metadata: 'not json' },
      nothing: null,
    };
    expect(sanitizeRecords(records)).toEqual({
      'client:root': { __id: 'client:root', me: { __ref: 'u1' }, feed: { __refs: ['m1'] } },
      u1: { __id: 'u1', name: 'Ann', meta: { note: 'kept' }, list: [1, 2] },
      m1: { __id: 'm1', metadata: { transient: false } },
      m4: { __id: 'm4', metadata: 'not json' },
    });
  });

  it.each([
    ['a mutation field', 'refreshDesktopAuthSession(refreshToken:"drt_1")', false],
    ['an argument named like a secret', 'search(query:"a",accessToken:"t")', false],
    ['a secret in an input object', 'node(input:{"email":"a","Password":"p"})', false],
    ['a one-time code', 'verify(otpCode:"123456")', false],
    ['plain arguments', 'tarvels(first:10,after:"c")', true],
  ])('%s in a storage key: kept %s', (_what, key, kept) => {
    const out = sanitizeRecords({ 'client:root': { __id: 'client:root', [key]: 1 } });
    expect(key in (out['client:root'] ?? {})).toBe(kept);
  });

  it('keeps neither the password nor any token of a mutation that went through the store', async () => {
    const store = new Store(new RecordSource());
    const environment = new Environment({
      network: Network.create(() =>
        Observable.from({
          data: {
            beginPasswordLogin: {
              status: 'authenticated',
              success: true,
              token: 'signin-token-XYZ',
              error: null,
              authenticationAttemptToken: 'attempt-token-XYZ',
              accounts: [{ id: 'a1', kind: 'team', workspace: 'acme', businessName: null, logoUrl: null }],
              profile: { email: 'ann@acme.test', displayName: 'Ann' },
              user: { id: 'u1', account: { id: 'a1', workspace: 'acme' } },
            },
          },
        }),
      ),
      store,
    });
    await new Promise<void>((resolve, reject) =>
      commitMutation(environment, {
        mutation: BeginPasswordLogin,
        variables: { input: { email: 'ann@acme.test', password: 'hunter2-secret' } },
        onCompleted: () => resolve(),
        onError: reject,
      }),
    );
    const raw = JSON.stringify(store.getSource().toJSON());
    expect(raw).toContain('hunter2-secret');
    const written = JSON.stringify(sanitizeRecords(store.getSource().toJSON() as RecordMap));
    for (const secret of ['hunter2-secret', 'signin-token-XYZ', 'attempt-token-XYZ', 'beginPasswordLogin']) expect(written).not.toContain(secret);
    expect(JSON.parse(written).u1).toMatchObject({ id: 'u1' });
  });
});

describe('validation', () => {
  const valid = () => ({ meta: { ...META, savedAt: NOW - DAY }, records: {} });
  const expectation = { appVersion: '2.19.0', schemaHash: 'abc', workspace: 'acme', now: NOW };
  it.each([
    ['a current snapshot', valid(), expectation, true],
    ['one exactly 7 days old', { ...valid(), meta: { ...META, savedAt: NOW - 7 * DAY } }, expectation, true],
    ['one older than 7 days', { ...valid(), meta: { ...META, savedAt: NOW - 7 * DAY - 1 } }, expectation, false],
    ['another application version', { ...valid(), meta: { ...valid().meta, appVersion: '2.18.0' } }, expectation, false],
    ['another schema', { ...valid(), meta: { ...valid().meta, schemaHash: 'def' } }, expectation, false],
    ['another format', { ...valid(), meta: { ...valid().meta, cacheVersion: 1 } }, expectation, false],
    ['another workspace', valid(), { ...expectation, workspace: 'other' }, false],
    ['no stored workspace', valid(), { ...expectation, workspace: null }, false],
    ['a time that is not a number', { ...valid(), meta: { ...valid().meta, savedAt: 'yesterday' } }, expectation, false],
    ['an infinite time', { ...valid(), meta: { ...valid().meta, savedAt: Number.POSITIVE_INFINITY } }, expectation, false],
    ['no records', { meta: valid().meta }, expectation, false],
    ['not an object', 'snapshot', expectation, false],
  ])('%s is accepted: %s', (_name, snapshot, expected, accepted) => {
    expect(isValidSnapshot(snapshot, expected as never)).toBe(accepted);
  });
});

describe('adapter and preload', () => {
  function memoryStore(initial?: unknown, failing = false) {
    const values = new Map<string, unknown>(initial === undefined ? [] : [['snapshot', initial]]);
    const calls: string[] = [];
    return {
      values,
      calls,
      store: {
        get: async (key: string) => {
          if (failing) throw new Error('unreadable');
          return values.get(key);
        },
        set: async (key: string, value: unknown) => void values.set(key, value),
        delete: async (key: string) => void values.delete(key),
        reset: async () => {
          calls.push('reset');
          values.clear();
        },
      },
    };
  }
  const snapshot = (meta: Partial<SnapshotMeta> = {}) => ({
    meta: { ...META, ...meta, savedAt: NOW - 1_000 },
    records: { u1: { __id: 'u1', __typename: 'User', secretish: { __ref: 'gone' } } },
  });
  const preload = (kv: ReturnType<typeof memoryStore>, workspace: string | null = 'acme') =>
    preloadSnapshot({
      adapter: createRecordCacheStore(kv.store),
      getStoredWorkspace: async () => workspace,
      appVersion: async () => '2.19.0',
      schemaHash: 'abc',
      now: () => NOW,
    });

  it('hydrates a valid snapshot with its identity', async () => {
    const kv = memoryStore(snapshot({ userId: 'u9' }));
    expect(await preload(kv)).toEqual({
      records: { u1: { __id: 'u1', __typename: 'User' } },
      identity: { userId: 'u9', accountId: 'a1', workspace: 'acme' },
    });
  });

  it('refuses and deletes a snapshot of another application version', async () => {
    const kv = memoryStore(snapshot({ appVersion: '2.18.0' }));
    expect(await preload(kv)).toBeNull();
    expect(kv.values.has('snapshot')).toBe(false);
  });

  it('starts empty with the snapshot of another workspace', async () => {
    expect(await preload(memoryStore(snapshot()), 'other')).toBeNull();
  });

  it('resets an unreadable store file', async () => {
    const kv = memoryStore(snapshot(), true);
    expect(await preload(kv)).toBeNull();
    expect(kv.calls).toEqual(['reset']);
  });

  it('gives up after 500 ms', async () => {
    vi.useFakeTimers();
    try {
      const answer = preloadSnapshot({
        adapter: { load: () => new Promise(() => {}), save: async () => {} },
        getStoredWorkspace: async () => 'acme',
        appVersion: async () => '2.19.0',
        schemaHash: 'abc',
      });
      let settled: unknown = 'pending';
      void answer.then((value) => (settled = value));
      await vi.advanceTimersByTimeAsync(499);
      expect(settled).toBe('pending');
      await vi.advanceTimersByTimeAsync(1);
      expect(settled).toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });
});
