// The board as the service answers it, and the client's view of its columns.

export type BoardItemKind = 'THREAD' | 'FILE' | 'ARTIFACT';
export type SectionKey = 'needsYou' | 'due' | 'new' | 'appsCanvases' | 'discussion' | 'references';

export interface RawBoardItem {
  id: string;
  kind: BoardItemKind;
  title: string;
  rootMessageId: string | null;
  workGroupId: string | null;
  contentChangedAt: string | null;
  rankAt: string | null;
  closedAt: string | null;
  replyCount: number;
  pinned: boolean;
  attention: { hasOpenAction: boolean; unread: boolean; unreadCount: number; primaryAction: { kind: string } | null };
  artifact: { type: string; appPresentation: string | null } | null;
  file: { displayName: string; filename: string; contentType: string | null; sizeBytes: number | null } | null;
}

export interface RawTask {
  id: string;
  todoListId: string;
  title: string;
  completed: boolean;
  deferredUntil: string | null;
  tags: readonly string[];
  dueAt: string | null;
  assigneeName: string | null;
  assigneeAvatarUrl: string | null;
}

export interface RawRow {
  id: string;
  sourceId: string;
  typeKey: string;
  item: RawBoardItem | null;
  task: RawTask | null;
}

export interface RawSection {
  key: string;
  totalCount: number;
  completedTaskCount: number;
  types: readonly { typeKey: string; totalCount: number; hasNextPage: boolean; endCursor: string | null }[];
  rows: readonly RawRow[];
  doneRows: readonly RawRow[];
}

export interface WorkGroupRecord {
  id: string;
  name: string;
  todoListId: string | null;
  position: number;
}

export interface RawGroup {
  workGroup: WorkGroupRecord | null;
  todoListId: string | null;
  typeFilter: string | null;
  isEmpty: boolean;
  totalCount: number;
  hasMore: boolean;
  // The selected item's row when the group holds it beyond the rows shown.
  selectedRow?: RawRow | null;
  sections: readonly RawSection[];
}

export interface RawBoard {
  tarvelId: string;
  inboxTodoListId: string | null;
  snapshotToken: string;
  groups: readonly RawGroup[];
}

export interface ItemRow {
  kind: 'item';
  id: string;
  itemKind: BoardItemKind;
  itemType: string;
  presentation: 'canvas' | 'app' | null;
  title: string;
  // The kind whose icon the row shows (a canvas its own).
  icon: string;
  link: string;
  pinned: boolean;
  mark: 'decision' | 'review' | null;
  unread: boolean;
  unreadCount: number;
  replyCount: number;
  closedAt: string | null;
  changedAt: string | null;
}

export interface TaskRow {
  kind: 'task';
  id: string;
  todoListId: string;
  title: string;
  done: boolean;
  deferred: boolean;
  tags: readonly string[];
  dueAt: string | null;
  assigneeName: string | null;
  link: string;
  icon: string;
}

export type Row = ItemRow | TaskRow;

export interface ColumnSection {
  key: string;
  label: string;
  rows: Row[];
  doneRows: Row[];
  types: RawSection['types'];
}

export interface Column {
  key: string;
  workGroupId: string | null;
  name: string;
  todoListId: string | null;
  position: number;
  sections: ColumnSection[];
  itemCount: number;
  totalCount: number;
  unreadCount: number;
  isEmpty: boolean;
  hasMore: boolean;
  typeFilter: string | null;
}
