// The session detail's feed: both feed connections merged newest first, runs
// of the same update grouped, the pinned blocks above it and the kind filter.

export const FEED_KINDS = ['CREATION', 'CHECKPOINT', 'QUESTION', 'RESEARCH', 'CREATION_RESEARCH', 'UPDATE', 'LEARNING', 'MERGE_SIGNAL', 'DELEGATION'] as const;
export type FeedKind = (typeof FEED_KINDS)[number];

export const FEED_KIND_LABELS: Readonly<Record<FeedKind, string>> = {
  CREATION: 'Created',
  CHECKPOINT: 'Checkpoint',
  QUESTION: 'Question',
  RESEARCH: 'Research',
  CREATION_RESEARCH: 'Creation research',
  UPDATE: 'Update',
  LEARNING: 'Learning',
  MERGE_SIGNAL: 'Merged',
  DELEGATION: 'Delegation',
};

export type PinnedKind = 'CREATION_RESEARCH' | 'OPEN_QUESTIONS';

export interface FeedPayload {
  __typename?: string;
  operationId?: string | null;
  turnId?: string | null;
  target?: string | null;
  action?: string | null;
  subjectType?: string | null;
  subjectId?: string | null;
  questionId?: string | null;
  [key: string]: unknown;
}

export interface FeedItem {
  __typename?: string;
  id: string;
  kind: string;
  createdAt: string;
  payload?: FeedPayload | null;
  [key: string]: unknown;
}

export interface OpenQuestion {
  id: string;
  question: string;
  suggestedAnswers?: readonly string[] | null;
  answerText?: string | null;
  status: string;
  createdAt: string;
}

const kindRank = (kind: string) => {
  const index = (FEED_KINDS as readonly string[]).indexOf(kind);
  return index < 0 ? FEED_KINDS.length : index;
};

function compareNewestFirst(a: FeedItem, b: FeedItem): number {
  const at = Date.parse(a.createdAt);
  const bt = Date.parse(b.createdAt);
  if (at !== bt) return bt - at;
  return kindRank(a.kind) - kindRank(b.kind) || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}

// One item per id; the later connection's copy wins.
export function mergeFeed(...connections: readonly (readonly FeedItem[] | null | undefined)[]): FeedItem[] {
  const byId = new Map<string, FeedItem>();
  for (const list of connections) for (const item of list ?? []) byId.set(item.id, item);
  return [...byId.values()].sort(compareNewestFirst);
}

export type FeedEntry = { kind: 'item'; item: FeedItem } | { kind: 'updates'; items: FeedItem[] };

function groupKey(item: FeedItem): string | null {
  if (item.kind !== 'UPDATE') return null;
  const p = item.payload ?? {};
  const run = p.operationId ? 'op:' + p.operationId : p.turnId ? 'turn:' + p.turnId : null;
  if (run === null) return null;
  const target = p.target ?? (p.subjectType ?? '') + ':' + (p.subjectId ?? '');
  return run + '|' + target + '|' + (p.action ?? '');
}

// Consecutive updates of one operation (else one turn), on one target, with
// one action, show as one group.
export function groupUpdates(items: readonly FeedItem[]): FeedEntry[] {
  const entries: FeedEntry[] = [];
  let run = null as { key: string; items: FeedItem[] } | null;
  const close = () => {
    if (!run) return;
    entries.push(run.items.length > 1 ? { kind: 'updates', items: run.items } : { kind: 'item', item: run.items[0] });
    run = null;
  };
  for (const item of items) {
    const key = groupKey(item);
    if (key !== null && run?.key === key) {
      run.items.push(item);
      continue;
    }
    close();
    if (key === null) entries.push({ kind: 'item', item });
    else run = { key, items: [item] };
  }
  close();
  return entries;
}

export interface PinnedBlocks {
  creationResearch: FeedItem | { fromWorkstream: unknown } | null;
  openQuestions: OpenQuestion[];
}

const isOpenQuestion = (q: OpenQuestion) => q.status === 'OPEN' || q.status === 'open';

export interface DetailFeedInput {
  items: readonly FeedItem[];
  openQuestions: readonly OpenQuestion[];
  creationResearch: unknown;
  unpinnedPinnedKinds: readonly string[];
  showCheckpoints: boolean;
  // Kinds shown; null: all.
  kinds: ReadonlySet<string> | null;
}

export interface DetailFeed {
  pinned: PinnedBlocks;
  entries: FeedEntry[];
  checkpointCount: number;
  // The kinds the feed holds, for the kind filter.
  availableKinds: string[];
}

// A question not pinned joins the feed as a question item at its own time.
function questionItem(q: OpenQuestion): FeedItem {
  return { __typename: 'WorkstreamOpenQuestion', id: 'question:' + q.id, kind: 'QUESTION', createdAt: q.createdAt, question: q, payload: { questionId: q.id } };
}

export function detailFeed(input: DetailFeedInput): DetailFeed {
  const unpinned = new Set(input.unpinnedPinnedKinds);
  const open = input.openQuestions.filter(isOpenQuestion).sort((a, b) => Date.parse(a.createdAt) - Date.parse(b.createdAt));
  const openIds = new Set(open.map((q) => q.id));
  const questionsPinned = !unpinned.has('OPEN_QUESTIONS');
  const researchPinned = !unpinned.has('CREATION_RESEARCH');
  const newestResearch = input.items.filter((i) => i.kind === 'CREATION_RESEARCH').sort(compareNewestFirst)[0] ?? null;
  // The open questions show once: pinned, or as items of the feed.
  const withoutOpenQuestions = input.items.filter((i) => !(i.kind === 'QUESTION' && openIds.has(i.payload?.questionId ?? '')));
  let items = questionsPinned ? withoutOpenQuestions : mergeFeed(withoutOpenQuestions, open.map(questionItem));
  if (researchPinned && newestResearch) items = items.filter((i) => i.id !== newestResearch.id);
  const checkpointCount = items.filter((i) => i.kind === 'CHECKPOINT').length;
  const availableKinds = FEED_KINDS.filter((kind) => items.some((i) => i.kind === kind));
  const shown = items
    .filter((i) => input.showCheckpoints || i.kind !== 'CHECKPOINT')
    .filter((i) => input.kinds === null || input.kinds.has(i.kind));
  return {
    pinned: {
      creationResearch: researchPinned ? (newestResearch ?? (input.creationResearch ? { fromWorkstream: input.creationResearch } : null)) : null,
      openQuestions: questionsPinned ? open : [],
    },
    entries: groupUpdates(shown),
    checkpointCount,
    availableKinds,
  };
}

// The list "Unpin" or "Restore pinned" writes.
export function togglePinned(current: readonly string[], kind: PinnedKind, pinned: boolean): string[] {
  const rest = current.filter((k) => k !== kind);
  return pinned ? rest : [...rest, kind];
}

// The kind filter keeps what was chosen as kinds come and go: kinds new to
// the feed are shown, vanished ones dropped, and nothing left means all.
export function reconcileKindSelection(selected: ReadonlySet<string> | null, previousKinds: readonly string[], kinds: readonly string[]): Set<string> | null {
  // "No types" stays a choice of its own.
  if (selected === null || selected.size === 0) return selected === null ? null : new Set();
  const known = new Set(previousKinds);
  const next = new Set(kinds.filter((k) => selected.has(k) || !known.has(k)));
  return next.size === 0 ? null : next;
}
