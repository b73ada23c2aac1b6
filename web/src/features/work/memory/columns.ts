// The client's view of a board: columns with their rows, counts and texts.
import { itemTypeLabel } from './item-types.ts';
import type { Column, ColumnSection, RawBoard, RawGroup, RawRow, Row } from './types.ts';

export const INBOX_NAME = 'Inbox';
export const PER_GROUP_FIRST = 20;

export const SECTION_LABELS: Record<string, string> = {
  needsYou: 'Needs you',
  due: 'Due',
  new: 'New',
  appsCanvases: 'Apps & Canvases',
  discussion: 'Discussion',
  references: 'References',
};

// The type filter's choices, in the order offered.
export const TYPE_FILTERS: readonly { key: string; label: string }[] = [
  { key: 'task', label: 'Tasks' },
  { key: 'thread', label: 'Threads' },
  { key: 'app', label: 'Apps' },
  { key: 'canvas', label: 'Canvases' },
  { key: 'document', label: 'Documents' },
  { key: 'plan', label: 'Plans' },
  { key: 'datatable', label: 'Tables' },
  { key: 'file', label: 'Files' },
  { key: 'web_search', label: 'Web searches' },
  { key: 'theme', label: 'Themes' },
];

export const EMPTY_TEXTS = {
  inbox: 'Nothing waiting. Work no group holds lands here.',
  group: 'Empty. Drag work here from another group, or ask your AI to file it here.',
  filtered: 'Empty.',
};

export function emptyText(column: Pick<Column, 'workGroupId' | 'typeFilter'>): string {
  if (column.typeFilter) return EMPTY_TEXTS.filtered;
  return column.workGroupId === null ? EMPTY_TEXTS.inbox : EMPTY_TEXTS.group;
}

const isFuture = (at: string | null, now: number) => at !== null && Date.parse(at) > now;

export function rowOf(raw: RawRow, tarvelPath: string, now: number): Row | null {
  if (raw.task) {
    const t = raw.task;
    return {
      kind: 'task',
      id: t.id,
      todoListId: t.todoListId,
      title: t.title,
      done: t.completed,
      deferred: !t.completed && isFuture(t.deferredUntil, now),
      tags: t.tags,
      dueAt: t.dueAt,
      assigneeName: t.assigneeName,
      link: `${tarvelPath}/tasks/${t.id}`,
      icon: 'todolist',
    };
  }
  const item = raw.item;
  if (!item) return null;
  const itemType = item.kind === 'THREAD' ? 'thread' : item.kind === 'FILE' ? 'file' : (item.artifact?.type ?? 'artifact');
  const presentation = itemType === 'app' ? (item.artifact?.appPresentation === 'canvas' ? 'canvas' : 'app') : null;
  const link =
    item.kind === 'THREAD' ? `${tarvelPath}/threads/${item.rootMessageId ?? item.id}` : item.kind === 'FILE' ? `${tarvelPath}/files/${item.id}` : `${tarvelPath}/artifacts/${item.id}`;
  const open = item.attention.hasOpenAction;
  const decisionLike = item.attention.primaryAction?.kind === 'decision' || item.attention.primaryAction?.kind === 'question';
  return {
    kind: 'item',
    id: item.id,
    itemKind: item.kind,
    itemType,
    presentation,
    title: item.title.trim() === '' ? itemTypeLabel(presentation ?? itemType) : item.title,
    icon: presentation ?? itemType,
    link,
    pinned: item.pinned,
    mark: open ? (decisionLike ? 'decision' : 'review') : null,
    unread: item.attention.unread,
    unreadCount: item.attention.unreadCount,
    replyCount: item.replyCount,
    closedAt: item.closedAt,
    changedAt: item.contentChangedAt ?? item.rankAt,
  };
}

export function columnOf(group: RawGroup, inboxTodoListId: string | null, tarvelPath: string, now: number): Column {
  const sections: ColumnSection[] = withSelectedRow(
    group.sections.map((s) => ({
      key: s.key,
      label: SECTION_LABELS[s.key] ?? s.key,
      rows: s.rows.map((r) => rowOf(r, tarvelPath, now)).filter((r): r is Row => r !== null),
      doneRows: s.doneRows.map((r) => rowOf(r, tarvelPath, now)).filter((r): r is Row => r !== null),
      types: s.types,
    })),
    group.selectedRow ? rowOf(group.selectedRow, tarvelPath, now) : null,
  );
  const items = sections.flatMap((s) => [...s.rows, ...s.doneRows]).filter((r) => r.kind === 'item');
  const countOf = (s: (typeof group.sections)[number]) => s.types.filter((t) => t.typeKey !== 'task').reduce((n, t) => n + t.totalCount, 0);
  return {
    key: group.workGroup?.id ?? 'inbox',
    workGroupId: group.workGroup?.id ?? null,
    name: group.workGroup?.name ?? INBOX_NAME,
    todoListId: group.workGroup?.todoListId ?? group.todoListId ?? inboxTodoListId,
    position: group.workGroup?.position ?? -1,
    sections,
    itemCount: group.sections.reduce((n, s) => n + countOf(s), 0),
    totalCount: group.totalCount,
    unreadCount: items.reduce((n, r) => n + (r.kind === 'item' ? r.unreadCount : 0), 0),
    isEmpty: group.isEmpty,
    hasMore: group.hasMore,
    typeFilter: group.typeFilter,
  };
}

// The selected item shows in its group even when it lies beyond the rows
// the group's first page holds: after the rows of the first section.
function withSelectedRow(sections: ColumnSection[], selected: Row | null): ColumnSection[] {
  if (!selected) return sections;
  const held = sections.some((s) => [...s.rows, ...s.doneRows].some((r) => r.kind === selected.kind && r.id === selected.id));
  if (held) return sections;
  if (sections.length === 0) return [{ key: 'new', label: SECTION_LABELS.new!, rows: [selected], doneRows: [], types: [] }];
  return sections.map((s, i) => (i === 0 ? { ...s, rows: [...s.rows, selected] } : s));
}

// The column a page address asks for: the one holding the task list `list`
// names, else the group `group` names, else the first (the Inbox).
export function shownColumnKey(columns: readonly Column[], query: { group: string | null; list: string | null }): string | null {
  const byList = query.list ? columns.find((c) => c.todoListId === query.list) : undefined;
  if (byList) return byList.key;
  if (query.group && columns.some((c) => c.key === query.group)) return query.group;
  return columns[0]?.key ?? null;
}

// The Inbox first, then the named groups in their stored order.
export function columnsOf(board: RawBoard, tarvelPath: string, now: number): Column[] {
  const columns = board.groups.map((g) => columnOf(g, board.inboxTodoListId, tarvelPath, now));
  const inbox = columns.filter((c) => c.workGroupId === null);
  const named = columns.filter((c) => c.workGroupId !== null).sort((a, b) => a.position - b.position);
  return [...inbox.slice(0, 1), ...named];
}

export function withoutDone(column: Column): Column {
  return { ...column, sections: column.sections.map((s) => ({ ...s, doneRows: [], rows: s.rows.filter((r) => r.kind !== 'task' || !r.done) })) };
}

// The neighbouring column of the one-at-a-time view, wrapping at both ends.
export function neighbourKey(columns: readonly Column[], key: string | null, step: 1 | -1): string | null {
  if (columns.length === 0) return null;
  const at = Math.max(0, columns.findIndex((c) => c.key === key));
  return columns[(at + step + columns.length) % columns.length]!.key;
}

export const GROUP_NAME_TEXTS = {
  required: 'Every group needs a name.',
  reserved: 'Inbox is already there; pick another name.',
  duplicate: (name: string) => `Two groups are named “${name}”.`,
};

// The problem with a set of group names (trimmed; compared without case),
// one per name that has one.
export function groupNameProblems(names: readonly string[]): (string | null)[] {
  const seen = new Map<string, number>();
  for (const name of names) {
    const key = name.trim().toLocaleLowerCase();
    seen.set(key, (seen.get(key) ?? 0) + 1);
  }
  return names.map((name) => {
    const trimmed = name.trim();
    if (trimmed === '') return GROUP_NAME_TEXTS.required;
    if (trimmed.toLocaleLowerCase() === INBOX_NAME.toLocaleLowerCase()) return GROUP_NAME_TEXTS.reserved;
    if ((seen.get(trimmed.toLocaleLowerCase()) ?? 0) > 1) return GROUP_NAME_TEXTS.duplicate(trimmed);
    return null;
  });
}

// The problem with naming one group `name` beside the others of the board.
export function groupNameProblem(name: string, columns: readonly Column[], renaming: string | null = null): string | null {
  const others = columns.filter((c) => c.workGroupId !== null && c.workGroupId !== renaming).map((c) => c.name);
  return groupNameProblems([name, ...others])[0] ?? null;
}

export const MAX_PINS = 5;
export const PIN_LIMIT_TEXT = 'Unpin one first';

export function pinnedIds(columns: readonly Column[]): Set<string> {
  const ids = new Set<string>();
  for (const c of columns) for (const s of c.sections) for (const r of [...s.rows, ...s.doneRows]) if (r.kind === 'item' && r.pinned) ids.add(r.id);
  return ids;
}

export const canPin = (pinned: ReadonlySet<string>, id: string): boolean => pinned.has(id) || pinned.size < MAX_PINS;

// The order of the named groups after moving one by `step` places (the
// group menu's "Move left"/"Move right"), or null at an end.
export function movedOrder(ids: readonly string[], id: string, step: number): string[] | null {
  const at = ids.indexOf(id);
  const to = at + step;
  if (at < 0 || to < 0 || to >= ids.length) return null;
  const next = [...ids];
  next.splice(at, 1);
  next.splice(to, 0, id);
  return next;
}

const counted = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

// What a group holds, for the delete dialog: "3 items and 1 task".
export function holdingsText(preview: { itemCount: number; taskCount: number }): string {
  const parts = [preview.itemCount > 0 ? counted(preview.itemCount, 'item', 'items') : null, preview.taskCount > 0 ? counted(preview.taskCount, 'task', 'tasks') : null].filter(Boolean);
  return parts.length > 0 ? parts.join(' and ') : 'nothing';
}

// The toast after deleting a group that held work.
export function deletedText(name: string, answer: { movedCount: number; deletedCount: number; keptInInboxCount: number }, movedTo: string | null): string {
  const parts = [`Deleted ${name}.`];
  if (answer.movedCount > 0) parts.push(`Moved ${counted(answer.movedCount, 'item', 'items')} to ${movedTo ?? INBOX_NAME}.`);
  if (answer.deletedCount > 0) parts.push(`Deleted ${counted(answer.deletedCount, 'item', 'items')}.`);
  if (answer.keptInInboxCount > 0) parts.push(`${counted(answer.keptInInboxCount, 'item', 'items')} you can’t delete moved to Inbox.`);
  if (answer.deletedCount > 0) parts.push('Restore them from Settings → Recovery.');
  return parts.join(' ');
}
