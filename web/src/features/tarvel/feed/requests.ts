// What waits on the viewer in this tarvel, as rows of its feed: open
// decisions and reviews, and problems with their fix. They sit among the
// events by time and never merge with them, so their mark stays.
import { rowText, type NeedsYouRow } from '@features/ai/needs-you/index.ts';
import type { FeedContext, FeedRow, RowActor } from './wording.ts';

const APP_ERRORS = 'app-errors:';

function requestKind(row: NeedsYouRow): 'decision' | 'review' | 'problem' | null {
  if (row.kind === 'problem') return 'problem';
  if (row.kind === 'decision' || row.kind === 'review') return row.kind;
  // Setting a tarvel up is a page of its own, not a request of its feed.
  return null;
}

// The object whose latest activity the row's card loads.
function objectOf(row: NeedsYouRow): { kind: string; id: string | null } {
  if (row.id.startsWith(APP_ERRORS)) return { kind: 'app', id: row.id.slice(APP_ERRORS.length) };
  if (row.kind === 'problem') return { kind: 'problem', id: null };
  if (row.queueDecision) return { kind: 'thread', id: row.queueDecision.rootMessageId };
  return { kind: 'request', id: row.attentionEntityId };
}

export function requestRowOf(row: NeedsYouRow, context: FeedContext): FeedRow | null {
  const kind = requestKind(row);
  if (!kind) return null;
  const text = rowText(row);
  const object = objectOf(row);
  const actor: RowActor = {
    kind: 'tarvel',
    name: context.tarvel.name,
    personName: null,
    userId: null,
    avatarUrl: null,
    workstreamId: null,
    workstreamAvatar: null,
    href: null,
    trigger: false,
    functionId: null,
    triggerRunId: null,
  };
  return {
    key: 'request:' + row.id,
    objectKind: object.kind,
    objectId: object.id,
    glyphType: row.glyphType,
    title: text.title,
    untitled: false,
    verb: '',
    verbKey: kind,
    action: text.detail,
    actionSuffix: null,
    actorHidden: true,
    subject: null,
    summary: null,
    change: null,
    changed: [],
    href: row.href,
    deleted: false,
    admin: false,
    count: 1,
    otherActorCount: 0,
    history: [],
    readState: kind === 'problem' ? null : row.unread ? 'unread' : 'read',
    request: { kind, severity: row.severity },
    occurredAt: row.occurredAt,
    actor,
    needsYou: row,
  };
}

const timeOf = (row: FeedRow) => {
  const t = Date.parse(row.occurredAt);
  return Number.isNaN(t) ? -Infinity : t;
};

// The tarvel's requests among its event rows, newest first; rows of equal
// time keep their order, events before requests.
export function withRequests(rows: readonly FeedRow[], requests: readonly NeedsYouRow[], context: FeedContext): FeedRow[] {
  const own = requests.filter((r) => r.tarvel.id === context.tarvel.id).map((r) => requestRowOf(r, context)).filter((r): r is FeedRow => r !== null);
  if (own.length === 0) return [...rows];
  return [...rows, ...own]
    .map((row, index) => ({ row, index }))
    .sort((a, b) => timeOf(b.row) - timeOf(a.row) || a.index - b.index)
    .map((x) => x.row);
}
