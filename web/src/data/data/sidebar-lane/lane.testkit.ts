// A scripted service, a storage with the native limits and a manual clock,
// shared by the lane's tests.
import type { SyncLaneChange, SyncLaneContents } from '@data/boot/index.ts';
import type { SidebarLaneStorage } from './persistence.ts';
import type { SidebarLaneClock, SidebarLaneService } from './store.ts';

export const ACCOUNT = 'acct-1';
export const USER = 'user-1';

let clockBase = Date.parse('2026-12-01T10:00:00.000Z');

export function iso(offsetMs = 0): string {
  return new Date(clockBase + offsetMs).toISOString();
}

export function tarvelRow(id: string, extra: Record<string, unknown> = {}): Record<string, unknown> {
  return row('tarvel', id, id, extra);
}

export function threadRow(id: string, tarvelId: string, extra: Record<string, unknown> = {}): Record<string, unknown> {
  return row('thread', id, tarvelId, extra);
}

function row(itemKind: string, targetId: string, tarvelId: string, extra: Record<string, unknown>): Record<string, unknown> {
  return {
    accountId: ACCOUNT,
    itemKind,
    targetId,
    tarvelId,
    viewerCanManage: false,
    viewerIsMember: true,
    viewerCanManageSlack: false,
    title: targetId,
    metadata: {},
    rankAt: iso(),
    sourceFreshnessAt: iso(),
    rowVersion: 1,
    revision: '1',
    updatedAt: iso(),
    deletedAt: null,
    ...extra,
  };
}

export function delta(extra: Record<string, unknown> = {}): Record<string, unknown> {
  return { rows: [], membershipChanges: [], serverTime: iso(), revision: '1', resetRequired: false, hasMore: false, cursor: null, ...extra };
}

export function snapshot(extra: Record<string, unknown> = {}): Record<string, unknown> {
  return { tarvels: [], threadGroups: [], flatRows: [], flatHasMore: false, flatCursor: null, asOf: iso(), serverTime: iso(), revision: '1', ...extra };
}

export interface FakeService extends SidebarLaneService {
  calls: { op: string; variables: unknown }[];
  snapshotAnswer: () => unknown;
  changesAnswer: (variables: { afterRevision: string; cursor: string | null }) => unknown;
  historyAnswer: (variables: Record<string, unknown>) => unknown;
  targetsAnswer: (ids: string[]) => unknown;
  push(data: unknown): void;
  fail(error: unknown): void;
  subscribers: number;
}

export function fakeService(): FakeService {
  const observers = new Set<{ next(d: unknown): void; error(e: unknown): void }>();
  const service: FakeService = {
    calls: [],
    subscribers: 0,
    snapshotAnswer: () => ({ sidebarNavigationSnapshot: snapshot() }),
    changesAnswer: () => ({ sidebarNavigationChangesSince: delta() }),
    historyAnswer: () => ({ sidebarNavigationHistory: { rows: [], hasMore: false, cursor: null, asOf: iso() } }),
    targetsAnswer: () => ({ sidebarNavigationTargets: [] }),
    async initialSnapshot(variables) {
      service.calls.push({ op: 'snapshot', variables });
      return service.snapshotAnswer();
    },
    async changesSince(variables) {
      service.calls.push({ op: 'changes', variables });
      return service.changesAnswer(variables);
    },
    async history(variables) {
      service.calls.push({ op: 'history', variables });
      return service.historyAnswer(variables);
    },
    async targets(variables) {
      service.calls.push({ op: 'targets', variables });
      return service.targetsAnswer(variables.targetIds);
    },
    subscribe(_variables, observer) {
      observers.add(observer);
      service.subscribers = observers.size;
      return () => {
        observers.delete(observer);
        service.subscribers = observers.size;
      };
    },
    push(data) {
      for (const o of [...observers]) o.next(data);
    },
    fail(error) {
      for (const o of [...observers]) o.error(error);
    },
  };
  return service;
}

// A clock that moves only when told; due timers run in time order.
export function manualClock(): SidebarLaneClock & { advance(ms: number): Promise<void> } {
  let now = clockBase;
  let nextId = 1;
  const timers = new Map<number, { at: number; fn: () => void; every?: number }>();
  return {
    now: () => now,
    setTimeout(fn, ms) {
      const id = nextId++;
      timers.set(id, { at: now + Math.max(0, ms), fn });
      return id;
    },
    clearTimeout: (h) => void timers.delete(h as number),
    setInterval(fn, ms) {
      const id = nextId++;
      timers.set(id, { at: now + ms, fn, every: ms });
      return id;
    },
    clearInterval: (h) => void timers.delete(h as number),
    async advance(ms) {
      const end = now + ms;
      for (;;) {
        let dueId: number | undefined;
        for (const [id, t] of timers) if (t.at <= end && (dueId === undefined || t.at < timers.get(dueId)!.at)) dueId = id;
        if (dueId === undefined) break;
        const t = timers.get(dueId)!;
        now = t.at;
        if (t.every) t.at += t.every;
        else timers.delete(dueId);
        t.fn();
        await settle();
      }
      now = end;
      await settle();
    },
  };
}

export async function settle(): Promise<void> {
  for (let i = 0; i < 20; i += 1) await Promise.resolve();
}

export function setClockBase(ms: number): void {
  clockBase = ms;
}

const LIMIT = 4 * 1024 * 1024;

// The native sync storage as far as the lane sees it: scopes of records and
// meta entries, the payload limits with their texts, and a log of applies.
export function fakeStorage(): SidebarLaneStorage & {
  scopes: Map<string, { records: Map<string, string>; meta: Map<string, string> }>;
  applies: SyncLaneChange[];
  clears: number;
} {
  const scopes = new Map<string, { records: Map<string, string>; meta: Map<string, string> }>();
  const bucket = (lane: string, scope: string) => {
    const key = lane + '\u0000' + scope;
    let b = scopes.get(key);
    if (!b) scopes.set(key, (b = { records: new Map(), meta: new Map() }));
    return b;
  };
  const storage = {
    scopes,
    applies: [] as SyncLaneChange[],
    clears: 0,
    async load(lane: string, scope: string): Promise<SyncLaneContents> {
      const b = bucket(lane, scope);
      return {
        records: [...b.records].map(([key, value]) => ({ key, value })),
        meta: [...b.meta].map(([key, value]) => ({ key, value })),
      };
    },
    async apply(lane: string, scope: string, change: SyncLaneChange): Promise<void> {
      for (const p of change.put ?? []) if (Buffer.byteLength(p.value) > LIMIT) throw new Error('Sync storage record exceeds the payload limit.');
      for (const m of change.meta ?? []) if (m.value !== null && Buffer.byteLength(m.value) > LIMIT) throw new Error('Sync storage meta value exceeds the payload limit.');
      storage.applies.push(change);
      const b = bucket(lane, scope);
      if (change.replace) {
        b.records.clear();
        b.meta.clear();
      }
      for (const k of change.delete ?? []) b.records.delete(k);
      for (const p of change.put ?? []) b.records.set(p.key, p.value);
      for (const m of change.meta ?? []) {
        if (m.value === null) b.meta.delete(m.key);
        else b.meta.set(m.key, m.value);
      }
    },
    async clear(lane: string, scope: string): Promise<void> {
      storage.clears += 1;
      scopes.delete(lane + '\u0000' + scope);
    },
  };
  return storage;
}
