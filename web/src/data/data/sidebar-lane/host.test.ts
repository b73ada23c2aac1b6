// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { SyncHostClient, SyncHostHost } from '@data/boot/index.ts';
import { createSidebarSyncHost } from './host.ts';
import type { SidebarCommand, SidebarMessage, SidebarStateMessage } from './protocol.ts';
import { createSidebarLaneProxy } from './proxy.ts';
import { createSidebarLaneStore } from './store.ts';
import { ACCOUNT, delta, fakeService, fakeStorage, manualClock, settle, snapshot, tarvelRow, threadRow, USER } from './lane.testkit.ts';

// Window events between one host and several windows, delivered later as
// the shell does; `drop` loses a window's next state message.
function bus() {
  let commandHandlers: ((c: SidebarCommand) => void)[] = [];
  let closedHandlers: ((label: string) => void)[] = [];
  const clients = new Map<string, Set<(m: SidebarMessage) => void>>();
  const commands: SidebarCommand[] = [];
  const drops = new Set<string>();
  const deliver = (label: string, message: SidebarMessage) => {
    if (message.type === 'state' && !message.full && drops.delete(label)) return;
    for (const h of [...(clients.get(label) ?? [])]) queueMicrotask(() => h(message));
  };
  const host = (): SyncHostHost<SidebarCommand, SidebarMessage> => ({
    onCommand: (h) => {
      commandHandlers.push(h);
      return () => (commandHandlers = commandHandlers.filter((x) => x !== h));
    },
    onWindowClosed: (h) => {
      closedHandlers.push(h);
      return () => (closedHandlers = closedHandlers.filter((x) => x !== h));
    },
    broadcast: async (m) => {
      for (const label of clients.keys()) deliver(label, m);
    },
    sendTo: async (label, m) => deliver(label, m),
  });
  const client = (label: string): SyncHostClient<SidebarCommand, SidebarMessage> => ({
    label,
    send: async (c) => {
      commands.push(c);
      for (const h of [...commandHandlers]) queueMicrotask(() => h(c));
    },
    onMessage: (h) => {
      if (!clients.has(label)) clients.set(label, new Set());
      clients.get(label)!.add(h);
      return () => clients.get(label)!.delete(h);
    },
  });
  return { host, client, commands, drops, close: (label: string) => closedHandlers.forEach((h) => h(label)) };
}

function setup(options: { storage?: ReturnType<typeof fakeStorage> } = {}) {
  const b = bus();
  const service = fakeService();
  service.snapshotAnswer = () => ({
    sidebarNavigationSnapshot: snapshot({
      tarvels: [tarvelRow('t1')],
      threadGroups: [{ tarvelId: 't1', rows: [threadRow('m1', 't1')], hasMore: true, cursor: 'c1' }],
      revision: '2',
    }),
  });
  service.changesAnswer = () => ({ sidebarNavigationChangesSince: delta({ revision: '2' }) });
  const clock = manualClock();
  const stores: ReturnType<typeof createSidebarLaneStore>[] = [];
  const makeHost = () =>
    createSidebarSyncHost({
      channel: b.host(),
      createStore: (accountId, userId) => {
        const store = createSidebarLaneStore({ accountId, userId, service, clock, storage: options.storage, random: () => 0.5, log: { info: () => {}, warn: () => {} } });
        stores.push(store);
        return store;
      },
      clearIdentity: async (accountId, userId) => options.storage?.clear('sidebar', accountId + ':' + userId),
      now: clock.now,
    });
  const proxy = (label: string) => createSidebarLaneProxy({ accountId: ACCOUNT, userId: USER, channel: b.client(label), clock });
  return { b, service, clock, stores, makeHost, proxy };
}

describe('host and proxies', () => {
  it('both proxies get the full state, then pushed deltas', async () => {
    const { service, makeHost, proxy } = setup();
    const host = makeHost();
    await host.start();
    const one = proxy('workspace-1');
    const two = proxy('workspace-2');
    await one.start();
    await settle();
    expect(one.attached && two.attached).toBe(true);
    expect(one.getRows().map((r) => r.key)).toEqual(['tarvel:t1', 'thread:m1']);
    expect(two.getRows().map((r) => r.key)).toEqual(['tarvel:t1', 'thread:m1']);
    expect(two.getHistory({ kind: 'tarvel', tarvelId: 't1' })).toMatchObject({ visibleCount: 1, hasMore: true });
    service.push({ sidebarNavigationChanged: delta({ rows: [threadRow('m2', 't1', { title: 'pushed' })], revision: '3' }) });
    await settle();
    for (const p of [one, two]) {
      expect(p.getRow({ kind: 'thread', targetId: 'm2' })?.title).toBe('pushed');
      expect(p.getStatus().revision).toBe('3');
    }
  });

  it('a closed window releases its watches and retained targets, the other keeps its own', async () => {
    const { b, makeHost, proxy, stores } = setup();
    await makeHost().start();
    const one = proxy('workspace-1');
    const two = proxy('workspace-2');
    await one.start();
    await settle();
    await one.setRetainedTargets([{ kind: 'thread', targetId: 'a' }]);
    await two.setRetainedTargets([{ kind: 'thread', targetId: 'b' }]);
    one.retainTarget({ kind: 'thread', targetId: 'c' });
    two.retainTarget({ kind: 'thread', targetId: 'd' });
    one.getHistory({ kind: 'tarvel', tarvelId: 'x1' });
    two.getHistory({ kind: 'tarvel', tarvelId: 'x2' });
    await settle();
    const store = stores[0];
    const rows = ['a', 'b', 'c', 'd'].map((id) => threadRow(id, 't1'));
    store.applyServerDelta(delta({ rows, revision: '3' }));
    await settle();
    expect(store.getStatus().retainedRowCount).toBe(4);
    b.close('workspace-1');
    await settle();
    expect(store.getStatus().retainedRowCount).toBe(2);
    // The host still publishes the scope the remaining window watches, not the closed one's.
    const state = await fullStateFor(b, 'workspace-2');
    expect(state.histories.map((h) => h.scopeKey).sort()).toEqual(['flat', 'tarvel:t1', 'tarvel:x2', 'threads']);
  });

  it('a new host gives a new epoch and both proxies re-attach with their interests', async () => {
    const { b, makeHost, proxy, clock } = setup();
    const first = makeHost();
    await first.start();
    const one = proxy('workspace-1');
    const two = proxy('workspace-2');
    await one.start();
    two.getHistory({ kind: 'tarvel', tarvelId: 'x2' });
    await settle();
    const oldEpoch = one.epoch;
    await first.dispose();
    await clock.advance(5);
    const second = makeHost();
    await second.start();
    await settle();
    expect(second.epoch).not.toBe(oldEpoch);
    expect(one.epoch).toBe(second.epoch);
    expect(two.epoch).toBe(second.epoch);
    const resent = b.commands.filter((c) => c.requestId && b.commands.indexOf(c) > 0).map((c) => c.from + ' ' + c.op);
    expect(resent).toContain('workspace-1 start');
    expect(resent.filter((c) => c === 'workspace-2 watchHistory')).toHaveLength(2);
    expect(two.getRows().map((r) => r.key)).toEqual(['tarvel:t1', 'thread:m1']);
  });

  it('a skipped sequence asks for one resync and takes the full state', async () => {
    const { b, service, makeHost, proxy } = setup();
    await makeHost().start();
    const one = proxy('workspace-1');
    await one.start();
    await settle();
    b.drops.add('workspace-1');
    service.push({ sidebarNavigationChanged: delta({ rows: [threadRow('m2', 't1')], revision: '3' }) });
    await settle();
    service.push({ sidebarNavigationChanged: delta({ rows: [threadRow('m3', 't1')], revision: '4' }) });
    await settle();
    service.push({ sidebarNavigationChanged: delta({ rows: [threadRow('m4', 't1')], revision: '5' }) });
    await settle();
    expect(b.commands.filter((c) => c.op === 'resync')).toHaveLength(1);
    expect(one.getRows().map((r) => r.key).sort()).toEqual(['tarvel:t1', 'thread:m1', 'thread:m2', 'thread:m3', 'thread:m4']);
  });

  it('a failed command replies with its error text', async () => {
    const { makeHost, proxy } = setup();
    await makeHost().start();
    const one = proxy('workspace-1');
    await settle();
    await expect(one.loadMoreHistory({ kind: 'tarvel', tarvelId: '' })).rejects.toThrow('sidebar history: invalid scope');
  });
});

describe('signing out', () => {
  // A host whose stores keep their rows in a sync cache, with one window's
  // proxy signed in and its rows saved.
  async function signedIn() {
    const storage = fakeStorage();
    const s = setup({ storage });
    const host = s.makeHost();
    await host.start();
    const one = s.proxy('workspace-1');
    await one.start();
    await settle();
    await s.clock.advance(1_000);
    await settle();
    const scope = 'sidebar\u0000' + ACCOUNT + ':' + USER;
    expect([...(storage.scopes.get(scope)?.records.keys() ?? [])].sort()).toEqual(['tarvel:t1', 'thread:m1']);
    // A change not yet written when the sign-out comes.
    s.service.push({ sidebarNavigationChanged: delta({ rows: [threadRow('m2', 't1')], revision: '3' }) });
    await settle();
    return { ...s, storage, host, one, scope };
  }

  it('"signOut" disposes every store, which writes last, then nothing of the identity is left', async () => {
    const { b, storage, stores, host, scope } = await signedIn();
    const before = host.epoch;
    const ready: string[] = [];
    b.client('workspace-1').onMessage((m) => m.type === 'ready' && ready.push(m.epoch));
    await b.client('workspace-1').send({ op: 'signOut', requestId: 'so-1', from: 'workspace-1', accountId: ACCOUNT, userId: USER });
    await settle();
    expect(storage.scopes.has(scope)).toBe(false);
    // The store wrote what it still had before its scope was cleared.
    expect(storage.applies.at(-1)?.put?.map((p) => p.key)).toContain('thread:m2');
    await expect(stores[0].start()).rejects.toThrow('sidebar-sync: store is disposed');
    // No proxy is asked to attach again: nobody is signed in.
    expect(ready).toEqual([]);
    expect(stores).toHaveLength(1);
    expect(host.epoch).not.toBe(before);
  });

  it('a cleared vault seen by the host clears every identity it held, named or not', async () => {
    const { storage, stores, host, scope, clock } = await signedIn();
    await host.signOut();
    await settle();
    await clock.advance(5_000);
    await settle();
    expect(storage.scopes.has(scope)).toBe(false);
    expect(stores).toHaveLength(1);
    await expect(stores[0].start()).rejects.toThrow('sidebar-sync: store is disposed');
  });

  it('a window letting go after the sign-out makes no store again', async () => {
    const { b, stores, host, one, clock } = await signedIn();
    await host.signOut();
    const gone = one.dispose();
    await settle();
    await clock.advance(1_000);
    await gone;
    await settle();
    expect(b.commands.map((c) => c.op)).toContain('detach');
    expect(stores).toHaveLength(1);
  });
});

async function fullStateFor(b: ReturnType<typeof bus>, label: string): Promise<SidebarStateMessage> {
  return new Promise((resolve) => {
    const stop = b.client(label).onMessage((m) => {
      if (m.type === 'state' && m.full) {
        stop();
        resolve(m);
      }
    });
    void b.client(label).send({ op: 'resync', requestId: 'probe', from: label, accountId: ACCOUNT, userId: USER });
  });
}
