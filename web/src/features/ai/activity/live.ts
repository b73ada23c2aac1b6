// Keeping the explorer's list and an open detail live: two subscriptions per
// watched workstream (its feed growing, the workstream changing) in the
// subscription manager's route-revalidation scope, each event asking the
// refetch schedule for a load.
import type { ConcreteRequest } from 'relay-runtime';
import type { ScopeHandle } from '@data/data/index.ts';
import { workstreamIndexFeedItemAppendedSubscription, workstreamIndexWorkstreamUpdatedSubscription } from './workstreamIndex.ts';

export const LIST_WATCH_LIMIT = 24;
export const WATCH_SCOPE = 'route-revalidation';
export const LIST_WATCH_PREFIX = 'desktop-workstreams-index-list';
export const DETAIL_WATCH_PREFIX = 'desktop-workstreams-index-detail';
export const WATCH_LOG = '[workstream-list-watch]';

export type OpenScope = (scopeId: string, options?: { maxOps?: number }) => ScopeHandle;

// The first distinct workstream ids of the list, in its order.
export function watchedIds(ids: readonly string[], limit = LIST_WATCH_LIMIT): string[] {
  const out: string[] = [];
  for (const id of ids) {
    if (out.length >= limit) break;
    if (id.startsWith('ws_') && !out.includes(id)) out.push(id);
  }
  return out;
}

export function listBudget(count: number): number {
  return Math.max(8, 2 * count);
}

const documentOf = (node: unknown) => (node as ConcreteRequest).params;

export function watchKeys(prefix: string, id: string): { feed: string; updated: string } {
  return { feed: `${prefix}:feed:${id}`, updated: `${prefix}:updated:${id}` };
}

// What the scope holds for one watcher: the keys it last asked for.
export interface Watcher {
  set(ids: readonly string[]): void;
  dispose(): void;
}

// The scope's budget covers the list's watches and an open detail's.
const wanted = new Map<object, number>();
function budget(): number {
  let list = 0;
  let extra = 0;
  for (const [holder, count] of wanted) {
    if ((holder as { detail?: boolean }).detail) extra += count;
    else list = Math.max(list, count);
  }
  return listBudget(list / 2) + extra;
}

export function createWatcher(openScope: OpenScope, prefix: string, onEvent: () => void, options: { detail?: boolean } = {}): Watcher {
  const holder = { detail: options.detail === true };
  let keys = new Set<string>();
  const feed = documentOf(workstreamIndexFeedItemAppendedSubscription);
  const updated = documentOf(workstreamIndexWorkstreamUpdatedSubscription);
  const onError = (error: unknown) => console.warn(WATCH_LOG, error);
  return {
    set(ids) {
      wanted.set(holder, 2 * ids.length);
      const scope = openScope(WATCH_SCOPE, { maxOps: budget() });
      const next = new Set<string>();
      for (const id of ids) {
        const k = watchKeys(prefix, id);
        next.add(k.feed).add(k.updated);
        scope.upsert({ key: k.feed, query: feed.text ?? '', operationName: feed.name, variables: { workstreamId: id }, priority: 'normal', onData: onEvent, onError });
        scope.upsert({ key: k.updated, query: updated.text ?? '', operationName: updated.name, variables: { workstreamId: id }, priority: 'normal', onData: onEvent, onError });
      }
      for (const key of keys) if (!next.has(key)) scope.remove(key);
      keys = next;
    },
    dispose() {
      const scope = openScope(WATCH_SCOPE);
      for (const key of keys) scope.remove(key);
      keys = new Set();
      wanted.delete(holder);
    },
  };
}
