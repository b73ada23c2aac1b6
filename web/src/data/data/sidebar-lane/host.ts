// The sync host: one lane store per identity, driven by the windows'
// commands, publishing what changed to every window. The host is the only
// writer; windows hold mirrors.
import type { SyncHostHost } from '@data/boot/index.ts';
import {
  identityKey,
  newEpoch,
  type PublishedHistory,
  type SidebarCommand,
  type SidebarMessage,
  type SidebarReplyMessage,
  type SidebarStateMessage,
} from './protocol.ts';
import { historyScopeKey, rowKey, type SidebarHistoryScope, type SidebarRow, type SidebarTarget } from './rows.ts';
import { errorText, type SidebarHistoryView, type SidebarLaneStore } from './store.ts';

export interface SidebarSyncHostOptions {
  channel: SyncHostHost<SidebarCommand, SidebarMessage>;
  createStore(accountId: string, userId: string): SidebarLaneStore;
  clearOtherIdentities?(accountId: string, userId: string): Promise<void>;
  // Removes what the sync cache holds of one identity (sign-out).
  clearIdentity?(accountId: string, userId: string): Promise<void>;
  onError?(context: string, error: unknown): void;
  onNote?(note: string): void;
  now?: () => number;
  random?: () => number;
}

export interface SidebarSyncHost {
  readonly epoch: string;
  // Broadcasts "ready"; commands are taken from creation on.
  start(): Promise<void>;
  // Nobody is signed in any more (the vault was cleared): in turn with the
  // commands, as a "signOut" naming no identity.
  signOut(): Promise<void>;
  dispose(): Promise<void>;
}

interface Identity {
  key: string;
  accountId: string;
  userId: string;
  store: SidebarLaneStore;
  started: boolean;
  seq: number;
  asked: Map<string, { scope: SidebarHistoryScope; by: Set<string> }>;
  retainedBy: Map<string, SidebarTarget[]>;
  retains: Map<string, Map<string, () => void>>;
  historyStops: Map<string, () => void>;
  stopRows: () => void;
  queued: boolean;
  sent: {
    rows: Map<string, SidebarRow>;
    order: string[];
    histories: Map<string, string>;
    status: string;
    memberships: string;
  };
}

function published(scopeKey: string, view: SidebarHistoryView): PublishedHistory {
  return {
    scopeKey,
    scope: view.scope,
    asOf: view.asOf,
    rowKeys: view.rows.map((r) => r.key),
    loadedCount: view.loadedCount,
    visibleCount: view.visibleCount,
    visibleLimit: view.visibleLimit,
    canShowMore: view.canShowMore,
    canShowLess: view.canShowLess,
    hasMore: view.hasMore,
    loading: view.loading,
  };
}

function sameList(a: string[], b: string[]): boolean {
  return a.length === b.length && a.every((x, i) => x === b[i]);
}

export function createSidebarSyncHost(options: SidebarSyncHostOptions): SidebarSyncHost {
  const { channel } = options;
  const now = options.now ?? Date.now;
  const random = options.random ?? Math.random;
  const identities = new Map<string, Identity>();
  // Every identity this host made a store for whose rows the sync cache may
  // still hold; a sign-out removes them all.
  const held = new Map<string, { accountId: string; userId: string }>();
  let epoch = newEpoch(now(), random);
  let disposed = false;
  let chain: Promise<void> = Promise.resolve();

  const fail = (context: string, error: unknown) => options.onError?.(context, error);

  function watchedScopes(id: Identity): Map<string, SidebarHistoryScope> {
    const scopes = new Map<string, SidebarHistoryScope>([
      ['flat', { kind: 'flat' }],
      ['threads', { kind: 'threads' }],
    ]);
    for (const { row } of id.store.getRows()) if (row.kind === 'tarvel') scopes.set('tarvel:' + row.targetId, { kind: 'tarvel', tarvelId: row.targetId });
    for (const [key, entry] of id.asked) scopes.set(key, entry.scope);
    return scopes;
  }

  function followHistories(id: Identity, scopes: Map<string, SidebarHistoryScope>): void {
    for (const [key, scope] of scopes) if (!id.historyStops.has(key)) id.historyStops.set(key, id.store.subscribeHistory(scope, () => queuePublish(id)));
    for (const [key, stop] of [...id.historyStops]) {
      if (scopes.has(key)) continue;
      stop();
      id.historyStops.delete(key);
    }
  }

  function queuePublish(id: Identity): void {
    if (id.queued) return;
    id.queued = true;
    queueMicrotask(() => {
      if (id.queued) publish(id);
    });
  }

  function historyViews(id: Identity, scopes: Map<string, SidebarHistoryScope>): Map<string, PublishedHistory> {
    const out = new Map<string, PublishedHistory>();
    for (const [key, scope] of scopes) out.set(key, published(key, id.store.getHistory(scope)));
    return out;
  }

  function publish(id: Identity): void {
    id.queued = false;
    if (identities.get(id.key) !== id) return;
    const scopes = watchedScopes(id);
    followHistories(id, scopes);
    const items = id.store.getRows();
    const order = items.map((i) => i.key);
    const upserts = items.filter((i) => id.sent.rows.get(i.key) !== i.row);
    const present = new Set(order);
    const removed = [...id.sent.rows.keys()].filter((k) => !present.has(k));
    const orderChanged = !sameList(order, id.sent.order);
    const views = historyViews(id, scopes);
    const histories: PublishedHistory[] = [];
    const texts = new Map<string, string>();
    for (const [key, view] of views) {
      const text = JSON.stringify(view);
      texts.set(key, text);
      if (id.sent.histories.get(key) !== text) histories.push(view);
    }
    const removedHistories = [...id.sent.histories.keys()].filter((k) => !views.has(k));
    const status = id.store.getStatus();
    const statusText = JSON.stringify(status);
    const memberships = id.store.getMemberships();
    const membershipText = JSON.stringify(memberships);
    if (
      upserts.length === 0 &&
      removed.length === 0 &&
      !orderChanged &&
      histories.length === 0 &&
      removedHistories.length === 0 &&
      statusText === id.sent.status &&
      membershipText === id.sent.memberships
    )
      return;
    id.seq += 1;
    id.sent = { rows: new Map(items.map((i) => [i.key, i.row])), order, histories: texts, status: statusText, memberships: membershipText };
    const message: SidebarStateMessage = {
      type: 'state',
      identity: id.key,
      epoch,
      seq: id.seq,
      full: false,
      upserts,
      removed,
      order: orderChanged ? order : null,
      memberships,
      status,
      histories,
      removedHistories,
    };
    void channel.broadcast(message).catch((error) => fail('broadcast', error));
  }

  function flushPending(id: Identity | undefined): void {
    if (id && id.queued) publish(id);
  }

  function sendFull(id: Identity, to: string): Promise<void> {
    flushPending(id);
    const scopes = watchedScopes(id);
    followHistories(id, scopes);
    const items = id.store.getRows();
    const message: SidebarStateMessage = {
      type: 'state',
      identity: id.key,
      epoch,
      seq: id.seq,
      full: true,
      upserts: items,
      removed: [],
      order: items.map((i) => i.key),
      memberships: id.store.getMemberships(),
      status: id.store.getStatus(),
      histories: [...historyViews(id, scopes).values()],
      removedHistories: [],
      to,
    };
    return channel.sendTo(to, message);
  }

  function identityFor(command: SidebarCommand): Identity {
    const key = identityKey(command.accountId, command.userId);
    const existing = identities.get(key);
    if (existing) return existing;
    const store = options.createStore(command.accountId, command.userId);
    const id: Identity = {
      key,
      accountId: command.accountId,
      userId: command.userId,
      store,
      started: false,
      seq: 0,
      asked: new Map(),
      retainedBy: new Map(),
      retains: new Map(),
      historyStops: new Map(),
      stopRows: () => {},
      queued: false,
      sent: { rows: new Map(), order: [], histories: new Map(), status: '', memberships: '' },
    };
    id.stopRows = store.subscribe(() => queuePublish(id));
    identities.set(key, id);
    held.set(key, { accountId: command.accountId, userId: command.userId });
    return id;
  }

  function applyRetained(id: Identity): void {
    const union = new Map<string, SidebarTarget>();
    for (const targets of id.retainedBy.values()) for (const t of targets) union.set(rowKey(t), t);
    void Promise.resolve(id.store.setRetainedTargets([...union.values()])).catch((error) => fail('setRetainedTargets', error));
  }

  function detach(id: Identity, label: string): void {
    for (const [key, entry] of [...id.asked]) {
      entry.by.delete(label);
      if (entry.by.size === 0) id.asked.delete(key);
    }
    if (id.retainedBy.delete(label)) applyRetained(id);
    const retains = id.retains.get(label);
    if (retains) for (const release of retains.values()) release();
    id.retains.delete(label);
    queuePublish(id);
  }

  async function disposeIdentity(id: Identity): Promise<void> {
    identities.delete(id.key);
    id.stopRows();
    for (const stop of id.historyStops.values()) stop();
    await id.store.dispose();
  }

  async function disposeWhere(drop: (id: Identity) => boolean): Promise<boolean> {
    const dropped = [...identities.values()].filter(drop);
    await Promise.all(dropped.map((id) => disposeIdentity(id).catch((error) => fail('dispose', error))));
    return dropped.length > 0;
  }

  async function announceReady(): Promise<void> {
    await channel.broadcast({ type: 'ready', epoch });
  }

  // Every store goes (each writes what it still had), then the sync cache
  // loses the named identity and every identity this host held: after a
  // sign-out nothing of them stays on disk. No "ready" is broadcast, so no
  // proxy still open re-attaches and starts a store for nobody; a sign-in
  // makes new ones.
  async function signOutNow(accountId: string, userId: string): Promise<void> {
    const any = await disposeWhere(() => true);
    if (any) epoch = newEpoch(now(), random);
    const forget = new Map(held);
    held.clear();
    if (accountId !== '' && userId !== '') forget.set(identityKey(accountId, userId), { accountId, userId });
    for (const who of forget.values()) {
      try {
        await options.clearIdentity?.(who.accountId, who.userId);
      } catch (error) {
        // Kept to be tried again at the next sign-out.
        held.set(identityKey(who.accountId, who.userId), who);
        fail('signOut', error);
      }
    }
  }

  async function run(command: SidebarCommand): Promise<unknown> {
    const scopeOf = () => {
      historyScopeKey(command.scope as SidebarHistoryScope);
      return command.scope as SidebarHistoryScope;
    };
    switch (command.op) {
      case 'disposeAll':
        if (await disposeWhere(() => true)) {
          epoch = newEpoch(now(), random);
          await announceReady();
        }
        return undefined;
      case 'disposeExcept': {
        const keep = identityKey(command.accountId, command.userId);
        const any = await disposeWhere((id) => id.key !== keep);
        await options.clearOtherIdentities?.(command.accountId, command.userId);
        for (const key of [...held.keys()]) if (key !== keep) held.delete(key);
        if (any) {
          epoch = newEpoch(now(), random);
          await announceReady();
        }
        return undefined;
      }
      case 'signOut':
        await signOutNow(command.accountId, command.userId);
        return undefined;
      // A window letting go of an identity the host no longer holds (after
      // a sign-out) makes no store for it.
      case 'detach':
        if (!identities.has(identityKey(command.accountId, command.userId))) return undefined;
        break;
      default:
        break;
    }
    const id = identityFor(command);
    const from = command.from;
    switch (command.op) {
      case 'attach':
        options.onNote?.('window ' + from + ' attached to ' + id.key);
        await sendFull(id, from);
        return { epoch };
      case 'resync':
        await sendFull(id, from);
        return { epoch };
      case 'detach':
        detach(id, from);
        return undefined;
      case 'start': {
        const first = !id.started;
        await id.store.start();
        if (first) {
          id.started = true;
          options.onNote?.('store ' + id.key + ' started with ' + id.store.getRows().length + ' rows');
        }
        return undefined;
      }
      case 'focus':
        id.store.trigger('focus');
        return undefined;
      case 'watchHistory': {
        const scope = scopeOf();
        const key = historyScopeKey(scope);
        const entry = id.asked.get(key) ?? { scope, by: new Set<string>() };
        entry.by.add(from);
        id.asked.set(key, entry);
        queuePublish(id);
        return undefined;
      }
      case 'loadMoreHistory':
        await id.store.loadMoreHistory(scopeOf());
        return undefined;
      case 'showLessHistory':
        await id.store.showLessHistory(scopeOf());
        return undefined;
      case 'clearHistory':
        await id.store.clearHistory(command.scope === undefined ? undefined : scopeOf());
        return undefined;
      case 'setRetainedTargets':
        id.retainedBy.set(from, Array.isArray(command.targets) ? command.targets : []);
        applyRetained(id);
        return undefined;
      case 'retainTarget': {
        const retainId = String(command.retainId);
        let mine = id.retains.get(from);
        if (!mine) id.retains.set(from, (mine = new Map()));
        if (!mine.has(retainId) && command.target) mine.set(retainId, id.store.retainTarget(command.target));
        return undefined;
      }
      case 'releaseTarget': {
        const mine = id.retains.get(from);
        const retainId = String(command.retainId);
        mine?.get(retainId)?.();
        mine?.delete(retainId);
        return undefined;
      }
      case 'hydrateTargets':
        return id.store.hydrateTargets(Array.isArray(command.targets) ? command.targets : [], { force: command.force === true });
      case 'applyServerDelta':
        await id.store.applyServerDelta(command.delta);
        return undefined;
      case 'reconcileNow':
        await id.store.reconcileNow((command.reason ?? 'manual') as Parameters<SidebarLaneStore['reconcileNow']>[0]);
        return undefined;
      default:
        throw new Error('unknown sidebar command ' + String(command.op));
    }
  }

  async function handle(command: SidebarCommand): Promise<void> {
    if (disposed || typeof command !== 'object' || command === null || typeof command.from !== 'string') return;
    let reply: SidebarReplyMessage;
    try {
      const result = await run(command);
      reply = { type: 'reply', to: command.from, requestId: command.requestId, epoch, seq: 0, ok: true, result };
    } catch (error) {
      fail('command ' + command.op, error);
      reply = { type: 'reply', to: command.from, requestId: command.requestId, epoch, seq: 0, ok: false, error: errorText(error) };
    }
    const id = identities.get(identityKey(command.accountId, command.userId));
    flushPending(id);
    reply.seq = id?.seq ?? 0;
    await channel.sendTo(command.from, reply).catch((error) => fail('reply', error));
  }

  const stopCommands = channel.onCommand((command) => {
    chain = chain.then(() => handle(command));
  });
  const stopClosed = channel.onWindowClosed((label) => {
    chain = chain.then(() => {
      for (const id of identities.values()) detach(id, label);
    });
  });

  return {
    get epoch() {
      return epoch;
    },
    start: () => announceReady(),
    signOut() {
      const run = chain.then(() => (disposed ? undefined : signOutNow('', '')));
      chain = run.catch((error) => fail('signOut', error));
      return run;
    },
    async dispose() {
      disposed = true;
      stopCommands();
      stopClosed();
      await chain;
      await disposeWhere(() => true);
    },
  };
}
