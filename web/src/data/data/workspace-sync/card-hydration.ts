// Thread card hydration: per tarvel, one chain of requests that fetches the
// cards of threads whose signature moved, 50 at a time, with a second try
// after a pause and a per-thread backoff after a failed batch.
import { mapServiceCard } from './cards.ts';
import type { FetchThreadCards, WorkspaceSyncClock } from './inputs.ts';
import type { RebuildFacts } from './rebuild.ts';
import type { ThreadCard, WorkspaceSyncSnapshot } from './types.ts';
import { compareText, timeOf } from './values.ts';

export const THREAD_CARD_BATCH = 50;
const MEMORY_LIMIT = 1_000;

export interface CardRequest {
  rootIds?: readonly string[];
  allowUnloaded?: boolean;
  refresh?: boolean;
}

interface PendingRequest {
  all: boolean;
  rootIds: Set<string>;
  allowUnloaded: Set<string>;
}

interface TarvelWork {
  epoch: number;
  priority: string | null;
  pending: PendingRequest | null;
  running: Promise<void> | null;
  retryTimer: unknown;
  retryAt: number;
}

interface Memory {
  tarvelId: string;
  signature: string;
}

interface Failure extends Memory {
  attempts: number;
  retryAt: number;
}

export interface CardHydratorDeps {
  fetchThreadCards: FetchThreadCards;
  clock: WorkspaceSyncClock;
  retryDelayMs: number;
  current(): { snapshot: WorkspaceSyncSnapshot; facts: RebuildFacts; openTopics: ReadonlySet<string> };
  storeCards(tarvelId: string, cards: ThreadCard[]): void;
  onError(error: unknown, tarvelId: string): void;
}

function remember<T>(map: Map<string, T>, key: string, value: T): void {
  map.delete(key);
  map.set(key, value);
}

function trim<T>(map: Map<string, T>, exists: (key: string) => boolean): void {
  for (const key of [...map.keys()]) if (!exists(key)) map.delete(key);
  const excess = map.size - MEMORY_LIMIT;
  if (excess <= 0) return;
  let dropped = 0;
  for (const key of map.keys()) {
    if (dropped >= excess) break;
    map.delete(key);
    dropped += 1;
  }
}

export function createCardHydrator(deps: CardHydratorDeps) {
  const work = new Map<string, TarvelWork>();
  const hydrated = new Map<string, Memory>();
  const failures = new Map<string, Failure>();
  const refreshCounters = new Map<string, { tarvelId: string; count: number }>();
  const waits = new Set<() => void>();
  let stopped = false;

  const workOf = (tarvelId: string): TarvelWork => {
    let w = work.get(tarvelId);
    if (!w) {
      w = { epoch: 0, priority: null, pending: null, running: null, retryTimer: undefined, retryAt: Number.POSITIVE_INFINITY };
      work.set(tarvelId, w);
    }
    return w;
  };

  const pause = (ms: number) =>
    new Promise<void>((resolve) => {
      const done = () => {
        waits.delete(done);
        resolve();
      };
      waits.add(done);
      deps.clock.setTimeout(done, ms);
    });

  const candidateSignature = (rootId: string, facts: RebuildFacts): string | undefined => {
    const source = facts.signatures.get(rootId);
    return source === undefined ? undefined : String(refreshCounters.get(rootId)?.count ?? 0) + ':' + source;
  };

  function request(tarvelId: string, options: CardRequest = {}): void {
    if (stopped) return;
    const w = workOf(tarvelId);
    if (options.refresh) {
      const { snapshot } = deps.current();
      const roots = options.rootIds ?? [...snapshot.threadsById.values()].filter((t) => t.tarvelId === tarvelId).map((t) => t.id);
      for (const root of roots) remember(refreshCounters, root, { tarvelId, count: (refreshCounters.get(root)?.count ?? 0) + 1 });
    }
    const pending = w.pending ?? { all: false, rootIds: new Set<string>(), allowUnloaded: new Set<string>() };
    if (options.rootIds === undefined) pending.all = true;
    else
      for (const root of options.rootIds) {
        pending.rootIds.add(root);
        if (options.allowUnloaded) pending.allowUnloaded.add(root);
      }
    w.pending = pending;
    if (!w.running) {
      w.running = run(tarvelId, w).finally(() => {
        w.running = null;
      });
    }
  }

  async function run(tarvelId: string, w: TarvelWork): Promise<void> {
    while (w.pending && !stopped) {
      const next = w.pending;
      w.pending = null;
      await hydrate(tarvelId, w, next);
    }
  }

  function candidates(tarvelId: string, w: TarvelWork, req: PendingRequest): { rootId: string; signature: string; source: string }[] {
    const { snapshot, facts, openTopics } = deps.current();
    if (!openTopics.has(tarvelId) || facts.revoked.has(tarvelId)) return [];
    const now = deps.clock.now();
    const out: { rootId: string; signature: string; source: string; rank: number }[] = [];
    for (const thread of snapshot.threadsById.values()) {
      if (thread.tarvelId !== tarvelId) continue;
      if (!req.all && !req.rootIds.has(thread.id)) continue;
      if (!facts.rootLoaded.has(thread.id) && !req.allowUnloaded.has(thread.id)) continue;
      const signature = candidateSignature(thread.id, facts);
      if (signature === undefined) continue;
      if (hydrated.get(thread.id)?.signature === signature) continue;
      const failure = failures.get(thread.id);
      if (failure && failure.signature === signature && failure.retryAt > now) continue;
      out.push({ rootId: thread.id, signature, source: facts.signatures.get(thread.id)!, rank: timeOf(thread.meaningfulActivityAt) });
    }
    out.sort(
      (a, b) =>
        Number(b.rootId === w.priority) - Number(a.rootId === w.priority) ||
        (b.rank === a.rank ? 0 : b.rank > a.rank ? 1 : -1) ||
        compareText(a.rootId, b.rootId),
    );
    return out;
  }

  function stillCurrent(tarvelId: string, epoch: number, w: TarvelWork, rootId: string, signature: string): boolean {
    if (stopped || w.epoch !== epoch) return false;
    const { snapshot, facts } = deps.current();
    return snapshot.threadsById.get(rootId)?.tarvelId === tarvelId && candidateSignature(rootId, facts) === signature;
  }

  function scheduleRetry(tarvelId: string, w: TarvelWork): void {
    let earliest = Number.POSITIVE_INFINITY;
    for (const f of failures.values()) if (f.tarvelId === tarvelId) earliest = Math.min(earliest, f.retryAt);
    if (!Number.isFinite(earliest) || earliest >= w.retryAt) return;
    if (w.retryTimer !== undefined) deps.clock.clearTimeout(w.retryTimer);
    w.retryAt = earliest;
    w.retryTimer = deps.clock.setTimeout(() => {
      w.retryTimer = undefined;
      w.retryAt = Number.POSITIVE_INFINITY;
      request(tarvelId);
    }, Math.max(0, earliest - deps.clock.now()));
  }

  async function hydrate(tarvelId: string, w: TarvelWork, req: PendingRequest): Promise<void> {
    const { snapshot } = deps.current();
    const exists = (root: string) => snapshot.threadsById.has(root);
    trim(hydrated, exists);
    trim(failures, exists);
    trim(refreshCounters, exists);
    const epoch = w.epoch;
    const list = candidates(tarvelId, w, req);
    for (let i = 0; i < list.length && !stopped && w.epoch === epoch; i += THREAD_CARD_BATCH) {
      const batch = list.slice(i, i + THREAD_CARD_BATCH);
      const rootMessageIds = batch.map((c) => c.rootId);
      let answer: Awaited<ReturnType<FetchThreadCards>> | undefined;
      let error: unknown;
      for (let attempt = 0; attempt < 2 && answer === undefined; attempt += 1) {
        if (attempt > 0) {
          await pause(deps.retryDelayMs);
          if (stopped || w.epoch !== epoch) return;
        }
        try {
          answer = await deps.fetchThreadCards({ tarvelId, rootMessageIds });
        } catch (e) {
          error = e;
        }
      }
      if (stopped || w.epoch !== epoch) return;
      const now = deps.clock.now();
      if (answer === undefined) {
        for (const c of batch) {
          if (!stillCurrent(tarvelId, epoch, w, c.rootId, c.signature)) continue;
          const previous = failures.get(c.rootId);
          const attempts = previous && previous.signature === c.signature ? previous.attempts + 1 : 1;
          const delay = Math.min(deps.retryDelayMs * 2 ** Math.min(attempts - 1, 8), 60_000);
          remember(failures, c.rootId, { tarvelId, signature: c.signature, attempts, retryAt: now + delay });
        }
        scheduleRetry(tarvelId, w);
        deps.onError(error, tarvelId);
        continue;
      }
      const hydratedAt = new Date(now).toISOString();
      const returned = new Map(answer.map((card) => [card.rootMessageId, card]));
      const stored: ThreadCard[] = [];
      for (const c of batch) {
        if (!stillCurrent(tarvelId, epoch, w, c.rootId, c.signature)) continue;
        remember(hydrated, c.rootId, { tarvelId, signature: c.signature });
        failures.delete(c.rootId);
        const card = returned.get(c.rootId);
        if (card) stored.push(mapServiceCard(card, tarvelId, c.source, hydratedAt));
      }
      if (stored.length > 0) deps.storeCards(tarvelId, stored);
    }
  }

  function forget(tarvelId: string): void {
    for (const map of [hydrated, failures, refreshCounters] as Map<string, { tarvelId: string }>[]) {
      for (const [key, value] of [...map]) if (value.tarvelId === tarvelId) map.delete(key);
    }
  }

  return {
    request,
    // A card kept from an earlier run stands for a fetch at that signature.
    remember(card: ThreadCard): void {
      if (!hydrated.has(card.rootMessageId)) remember(hydrated, card.rootMessageId, { tarvelId: card.tarvelId, signature: '0:' + card.sourceSignature });
    },
    prioritize(tarvelId: string, rootId: string | null): void {
      const w = workOf(tarvelId);
      w.priority = rootId;
      if (rootId === null) return;
      failures.delete(rootId);
      request(tarvelId, { rootIds: [rootId], allowUnloaded: true });
    },
    // Late answers for a purged tarvel fall on a newer epoch and are dropped.
    purge(tarvelId: string): void {
      const w = workOf(tarvelId);
      w.epoch += 1;
      w.pending = null;
      w.priority = null;
      if (w.retryTimer !== undefined) deps.clock.clearTimeout(w.retryTimer);
      w.retryTimer = undefined;
      w.retryAt = Number.POSITIVE_INFINITY;
      forget(tarvelId);
    },
    stop(): Promise<void> {
      stopped = true;
      for (const w of work.values()) {
        if (w.retryTimer !== undefined) deps.clock.clearTimeout(w.retryTimer);
        w.retryTimer = undefined;
        w.pending = null;
      }
      for (const done of [...waits]) done();
      return Promise.allSettled([...work.values()].map((w) => w.running)).then(() => undefined);
    },
    // For tests and diagnostics: what the hydrator remembers of one thread.
    memoryOf(rootId: string) {
      return { hydrated: hydrated.get(rootId), failure: failures.get(rootId), refresh: refreshCounters.get(rootId)?.count ?? 0 };
    },
  };
}

export type CardHydrator = ReturnType<typeof createCardHydrator>;
