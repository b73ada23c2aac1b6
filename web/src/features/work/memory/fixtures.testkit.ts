// Small boards for the tests: an Inbox and named groups with a few rows.
import type { RawBoard, RawGroup, RawRow } from './types.ts';

export function itemRow(id: string, fields: { kind?: 'THREAD' | 'FILE' | 'ARTIFACT'; type?: string; unreadCount?: number; pinned?: boolean; action?: string | null; workGroupId?: string | null } = {}): RawRow {
  const kind = fields.kind ?? 'THREAD';
  return {
    id: 'row_' + id,
    sourceId: id,
    typeKey: kind === 'THREAD' ? 'thread' : kind === 'FILE' ? 'file' : (fields.type ?? 'document'),
    task: null,
    item: {
      id,
      kind,
      title: 'Title ' + id,
      rootMessageId: kind === 'THREAD' ? 'msg_' + id : null,
      workGroupId: fields.workGroupId ?? null,
      contentChangedAt: null,
      rankAt: '2026-05-01T00:00:00Z',
      closedAt: null,
      replyCount: 0,
      pinned: fields.pinned ?? false,
      attention: { hasOpenAction: fields.action !== undefined, unread: (fields.unreadCount ?? 0) > 0, unreadCount: fields.unreadCount ?? 0, primaryAction: fields.action ? { kind: fields.action } : null },
      artifact: kind === 'ARTIFACT' ? { type: fields.type ?? 'document', appPresentation: null } : null,
      file: null,
    },
  };
}

export function taskRow(id: string, completed = false, deferredUntil: string | null = null): RawRow {
  return { id: 'row_' + id, sourceId: id, typeKey: 'task', item: null, task: { id, todoListId: 'tdl_inbox', title: 'Task ' + id, completed, deferredUntil, tags: [], dueAt: null, assigneeName: null, assigneeAvatarUrl: null } };
}

export function group(id: string | null, rows: RawRow[], position = 0, more = false): RawGroup {
  return {
    workGroup: id ? { id, name: id.replace('wg_', ''), todoListId: null, position } : null,
    todoListId: null,
    typeFilter: null,
    isEmpty: rows.length === 0,
    totalCount: rows.length,
    hasMore: more,
    sections: [
      {
        key: 'new',
        totalCount: rows.length,
        completedTaskCount: 0,
        types: [{ typeKey: 'thread', totalCount: rows.filter((r) => r.typeKey === 'thread').length, hasNextPage: more, endCursor: more ? String(rows.length) : null }],
        rows,
        doneRows: [],
      },
    ],
  };
}

export function board(token: string, groups: RawGroup[]): RawBoard {
  return { tarvelId: 't', inboxTodoListId: 'tdl_inbox', snapshotToken: token, groups };
}
