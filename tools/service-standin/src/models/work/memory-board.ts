// A tarvel's Memory board: its Inbox and work groups, the items and tasks in
// them, board reads under a snapshot token, moves, organising the Inbox,
// marking read and pins. `POST memory-board/expire` ends every snapshot so
// that the next read under one is refused as expired; `POST
// memory-board/sort-answers` makes the next sort answers fail ("fail"),
// name one group fewer than were sent ("fewer-groups") or leave one item
// unanswered ("drop-one"), in turn. Tasks added to a board's task lists
// (where the todo lists are kept) show in the group that holds the list; the
// Inbox gets its list on its first task.
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

const OPERATIONS = new Set([
  'tarvelWorkOpenViewMutation',
  'tarvelWorkBoardQuery',
  'tarvelWorkFilteredGroupQuery',
  'tarvelWorkSectionPageQuery',
  'tarvelWorkCreateGroupMutation',
  'tarvelWorkRenameGroupMutation',
  'tarvelWorkReorderGroupsMutation',
  'tarvelWorkDeleteEmptyGroupMutation',
  'tarvelWorkGroupDeletePreviewQuery',
  'tarvelWorkDeleteGroupMutation',
  'tarvelWorkMoveItemsFromMutation',
  'tarvelWorkSetItemsGroupMutation',
  'tarvelWorkEnsureInboxListMutation',
  'tarvelWorkMoveGroupContentsMutation',
  'workOrganizeProposeMutation',
  'workOrganizeSortMutation',
  'activityBulkReadMarkTarvelItemsReadMutation',
  'useTarvelPaneDataPinMutation',
  'useTarvelPaneDataUnpinMutation',
]);

const SECTION_ORDER = ['needsYou', 'due', 'new', 'appsCanvases', 'discussion', 'references'];
const MAX_PINS = 5;
const refusal = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });

interface TaskRecord {
  workGroupId: string | null;
  task: Json;
}

interface TarvelBoard {
  inboxTodoListId: string | null;
  groups: Json[];
  items: Json[];
  tasks: TaskRecord[];
  pins: string[];
  proposal: Json[] | null;
}

export interface MemoryBoardSeed {
  tarvels?: { tarvelId: string; inboxTodoListId?: string; groups?: Json[]; items?: Json[]; tasks?: TaskRecord[]; pinnedArtifactIds?: string[]; proposal?: Json[] }[];
}

const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const text = (v: unknown): string => (typeof v === 'string' ? v : '');
const copy = <T>(v: T): T => structuredClone(v);

export function memoryBoardSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'memoryBoard', expected: 'an object', message: 'memoryBoard: expected {tarvels}' }];
  const problems: FixtureProblem[] = [];
  list(section.tarvels).forEach((t, i) => {
    if (!isRecord(t)) return;
    const at = `memoryBoard.tarvels[${i}]`;
    list(t.groups).forEach((g, j) => problems.push(...checker.checkRecord('TarvelWorkGroup', g, `${at}.groups[${j}]`)));
    list(t.items).forEach((item, j) => problems.push(...checker.checkRecord('TarvelBoardItem', item, `${at}.items[${j}]`)));
    list(t.tasks).forEach((task, j) => problems.push(...checker.checkRecord('TarvelWorkTask', isRecord(task) ? task.task : task, `${at}.tasks[${j}].task`)));
    list(t.proposal).forEach((g, j) => problems.push(...checker.checkRecord('TarvelOrganizeGroup', g, `${at}.proposal[${j}]`)));
  });
  return problems;
}

function itemDefaults(item: Json): Json {
  return {
    rootMessageId: null,
    workGroupId: null,
    contentChangedAt: null,
    rankAt: null,
    closedAt: null,
    replyCount: 0,
    artifact: null,
    file: null,
    ...item,
    attention: { hasOpenAction: false, unread: false, unreadCount: 0, primaryAction: null, ...(isRecord(item.attention) ? item.attention : {}) },
  };
}

function typeKeyOf(item: Json): string {
  if (item.kind === 'THREAD') return 'thread';
  if (item.kind === 'FILE') return 'file';
  const artifact = isRecord(item.artifact) ? item.artifact : {};
  if (artifact.type === 'app' && artifact.appPresentation === 'canvas') return 'canvas';
  return text(artifact.type) || 'artifact';
}

function sectionOfItem(item: Json): string {
  if (isRecord(item.attention) && item.attention.hasOpenAction) return 'needsYou';
  const key = typeKeyOf(item);
  if (key === 'app' || key === 'canvas') return 'appsCanvases';
  if (key === 'thread') return 'discussion';
  return 'references';
}

// Where the todo lists are kept: a list's tasks, and a new list.
export interface TodoListsDoor {
  list(id: string): { items: Json[] } | null;
  createList(tarvelId: string, title: string): { id: string } | null;
}

const TASK_FIELDS = ['id', 'todoListId', 'title', 'completed', 'deferredUntil', 'tags', 'dueAt'] as const;

function boardTask(item: Json): Json {
  const task: Json = Object.fromEntries(TASK_FIELDS.map((k) => [k, item[k] ?? null]));
  const assignee = isRecord(item.assigneeActor) ? item.assigneeActor : null;
  return { ...task, tags: list(item.tags), completed: item.completed === true, assigneeName: assignee?.displayName ?? null, assigneeAvatarUrl: null };
}

interface Row {
  section: string;
  typeKey: string;
  done: boolean;
  row: Json;
}

export class MemoryBoardModel implements StandinModel {
  private boards = new Map<string, TarvelBoard>();
  private tokens = new Set<string>();
  private sortAnswers: string[] = [];
  private next = 1;

  constructor(private readonly todoLists: TodoListsDoor | null = null) {}

  reset(): void {
    this.boards.clear();
    this.tokens.clear();
    this.sortAnswers = [];
    this.next = 1;
  }

  seed(seed: MemoryBoardSeed | undefined): string[] {
    const problems: string[] = [];
    for (const entry of seed?.tarvels ?? []) {
      if (text(entry.tarvelId) === '') {
        problems.push('memoryBoard.tarvels: each entry needs a tarvelId');
        continue;
      }
      this.boards.set(entry.tarvelId, {
        inboxTodoListId: entry.inboxTodoListId ?? null,
        groups: copy(entry.groups ?? []),
        items: (entry.items ?? []).map((i) => itemDefaults(copy(i))),
        tasks: copy(entry.tasks ?? []).map((t) => ({ workGroupId: t.workGroupId ?? null, task: { deferredUntil: null, tags: [], dueAt: null, assigneeName: null, assigneeAvatarUrl: null, completed: false, ...t.task } })),
        pins: [...(entry.pinnedArtifactIds ?? [])],
        proposal: entry.proposal ? copy(entry.proposal) : null,
      });
    }
    return problems;
  }

  // A file uploaded into the tarvel lands in its Inbox, newest first.
  addFile(link: { fileId: string; tarvelId: string; displayName: string | null; createdAt: string; file: { filename: string; contentType: string; sizeBytes: number } }): void {
    const board = this.board(link.tarvelId);
    board.items = board.items.filter((i) => !(i.kind === 'FILE' && i.id === link.fileId));
    board.items.unshift(
      itemDefaults({
        id: link.fileId,
        kind: 'FILE',
        title: link.displayName ?? link.file.filename,
        contentChangedAt: link.createdAt,
        rankAt: link.createdAt,
        file: { displayName: link.displayName, filename: link.file.filename, contentType: link.file.contentType, sizeBytes: link.file.sizeBytes },
      }),
    );
  }

  private board(tarvelId: string): TarvelBoard {
    let board = this.boards.get(tarvelId);
    if (!board) {
      board = { inboxTodoListId: null, groups: [], items: [], tasks: [], pins: [], proposal: null };
      this.boards.set(tarvelId, board);
    }
    return board;
  }

  private boardOfGroup(id: string): [string, TarvelBoard, Json] {
    for (const [tarvelId, board] of this.boards) {
      const group = board.groups.find((g) => g.id === id);
      if (group) return [tarvelId, board, group];
    }
    throw refusal('No such group', 'NOT_FOUND');
  }

  private rowsOf(board: TarvelBoard, workGroupId: string | null): Row[] {
    const items = board.items
      .filter((i) => (i.workGroupId ?? null) === workGroupId)
      .map((item) => ({
        section: sectionOfItem(item),
        typeKey: typeKeyOf(item),
        done: false,
        row: { id: 'row_' + text(item.id), sourceId: item.id, typeKey: typeKeyOf(item), item: { ...copy(item), pinned: board.pins.includes(text(item.id)) }, task: null },
      }));
    const tasks = [...board.tasks, ...this.listedTasks(board, workGroupId)]
      .filter((t) => t.workGroupId === workGroupId)
      .map((t) => ({ section: t.task.dueAt ? 'due' : 'new', typeKey: 'task', done: t.task.completed === true, row: { id: 'row_' + text(t.task.id), sourceId: t.task.id, typeKey: 'task', item: null, task: copy(t.task) } }));
    return [...tasks, ...items];
  }

  // The tasks of the group's list kept with the todo lists, beside the ones
  // the board was seeded with.
  private listedTasks(board: TarvelBoard, workGroupId: string | null): TaskRecord[] {
    const listId = workGroupId === null ? board.inboxTodoListId : text(board.groups.find((g) => g.id === workGroupId)?.todoListId);
    if (!listId || !this.todoLists) return [];
    const seeded = new Set(board.tasks.map((t) => t.task.id));
    return (this.todoLists.list(listId)?.items ?? []).filter((i) => !seeded.has(i.id)).map((i) => ({ workGroupId, task: boardTask(i) }));
  }

  private groupAnswer(board: TarvelBoard, workGroupId: string | null, typeKey: string | null, first: number, selectedItemId: string | null = null): Json {
    const all = this.rowsOf(board, workGroupId);
    const rows = typeKey ? all.filter((r) => r.typeKey === typeKey) : all;
    const group = workGroupId === null ? null : (board.groups.find((g) => g.id === workGroupId) ?? null);
    const sections = SECTION_ORDER.filter((key) => rows.some((r) => r.section === key)).map((key) => {
      const inSection = rows.filter((r) => r.section === key);
      const typeKeys = [...new Set(inSection.map((r) => r.typeKey))];
      const open = inSection.filter((r) => !r.done);
      const done = inSection.filter((r) => r.done);
      return {
        key,
        totalCount: inSection.length,
        completedTaskCount: done.length,
        types: typeKeys.map((t) => {
          const ofType = open.filter((r) => r.typeKey === t);
          return { typeKey: t, totalCount: inSection.filter((r) => r.typeKey === t).length, hasNextPage: ofType.length > first, endCursor: ofType.length > first ? String(first) : null };
        }),
        rows: typeKeys.flatMap((t) => open.filter((r) => r.typeKey === t).slice(0, first)).map((r) => r.row),
        doneRows: done.slice(0, first).map((r) => r.row),
      };
    });
    return {
      workGroup: group ? copy(group) : null,
      todoListId: group ? (group.todoListId ?? null) : board.inboxTodoListId,
      typeFilter: typeKey,
      isEmpty: all.length === 0,
      totalCount: rows.length,
      hasMore: sections.some((s) => s.types.some((t) => t.hasNextPage)),
      selectedRow: this.selectedRow(all, sections, selectedItemId),
      sections,
    };
  }

  // The selected item's row, only when the group holds it beyond the rows shown.
  private selectedRow(all: Row[], sections: Json[], selectedItemId: string | null): Json | null {
    if (selectedItemId === null) return null;
    const shown = sections.some((s) => [...(s.rows as Json[]), ...(s.doneRows as Json[])].some((r) => r.sourceId === selectedItemId));
    return shown ? null : (all.find((r) => r.row.sourceId === selectedItemId)?.row ?? null);
  }

  private boardAnswer(tarvelId: string, token: string, first: number, filters: { workGroupId?: string | null; typeKey: string }[] | null, selectedItemId: string | null = null): Json {
    const board = this.board(tarvelId);
    const filterOf = (id: string | null) => (filters ?? []).find((f) => (f.workGroupId ?? null) === id)?.typeKey ?? null;
    const groups = [null, ...[...board.groups].sort((a, b) => (a.position as number) - (b.position as number)).map((g) => text(g.id))];
    return {
      tarvelId,
      inboxTodoListId: board.inboxTodoListId,
      snapshotToken: token,
      newSince: null,
      dueUntil: null,
      groups: groups.map((id) => this.groupAnswer(board, id, filterOf(id), first, selectedItemId)),
    };
  }

  private live(token: string): void {
    if (!this.tokens.has(token)) throw refusal('The board snapshot expired; open the view again.', 'SNAPSHOT_EXPIRED');
  }

  private findItem(board: TarvelBoard, ref: { kind: string; id: string }): Json | undefined {
    return board.items.find((i) => i.id === ref.id && i.kind === ref.kind);
  }

  private checkName(board: TarvelBoard, name: string, except: string | null): string {
    const trimmed = name.trim();
    if (trimmed === '') throw refusal('Every group needs a name.', 'INVALID_NAME');
    if (trimmed.toLowerCase() === 'inbox') throw refusal('Inbox is already there; pick another name.', 'INVALID_NAME');
    if (board.groups.some((g) => g.id !== except && text(g.name).toLowerCase() === trimmed.toLowerCase())) throw refusal(`Two groups are named “${trimmed}”.`, 'DUPLICATE_NAME');
    return trimmed;
  }

  private organization(board: TarvelBoard, groups: Json[], placements: Json[], unanswered: string[]): Json {
    const inbox = board.items.filter((i) => (i.workGroupId ?? null) === null);
    return { groups, placements, inboxCount: inbox.length, truncated: false, proposeFailed: false, unanswered, sortIds: inbox.map((i) => i.id) };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      openTarvelWorkView: ({ tarvelId, perGroupFirst, filters, selectedItemId }: { tarvelId: string; requestId: string; perGroupFirst: number; filters?: Json[] | null; selectedItemId?: string | null }) => {
        const token = `snap_${this.next++}`;
        this.tokens.add(token);
        return this.boardAnswer(tarvelId, token, perGroupFirst, (filters ?? null) as never, selectedItemId ?? null);
      },
      tarvelWorkBoard: ({ tarvelId, snapshotToken, perGroupFirst, filters, selectedItemId }: { tarvelId: string; snapshotToken: string; perGroupFirst: number; filters?: Json[] | null; selectedItemId?: string | null }) => {
        this.live(snapshotToken);
        return this.boardAnswer(tarvelId, snapshotToken, perGroupFirst, (filters ?? null) as never, selectedItemId ?? null);
      },
      ensureTarvelInboxTodoList: ({ tarvelId }: { tarvelId: string }) => {
        const board = this.board(tarvelId);
        if (board.inboxTodoListId === null) {
          const made = this.todoLists?.createList(tarvelId, 'Inbox');
          if (!made) throw refusal('Couldn’t make the Inbox task list.', 'UNAVAILABLE');
          board.inboxTodoListId = made.id;
        }
        return { tarvelId, todoListId: board.inboxTodoListId };
      },
      tarvelWorkGroup: ({ tarvelId, snapshotToken, workGroupId, typeKey, first }: { tarvelId: string; snapshotToken: string; workGroupId?: string | null; typeKey?: string | null; first: number }) => {
        this.live(snapshotToken);
        return this.groupAnswer(this.board(tarvelId), workGroupId ?? null, typeKey ?? null, first);
      },
      tarvelWorkSection: (args: { tarvelId: string; snapshotToken: string; workGroupId?: string | null; section: string; typeKey?: string | null; completed: boolean; first: number; after?: string | null }) => {
        this.live(args.snapshotToken);
        const rows = this.rowsOf(this.board(args.tarvelId), args.workGroupId ?? null).filter(
          (r) => r.section === args.section && r.done === args.completed && (!args.typeKey || r.typeKey === args.typeKey),
        );
        const from = Number(args.after ?? 0) || 0;
        const to = from + args.first;
        return { rows: rows.slice(from, to).map((r) => r.row), hasNextPage: rows.length > to, endCursor: rows.length > to ? String(to) : null };
      },
      createTarvelWorkGroup: ({ tarvelId, name }: { tarvelId: string; name: string }) => {
        const board = this.board(tarvelId);
        const group = { id: `wg_standin_${this.next++}`, name: this.checkName(board, name, null), todoListId: null, position: board.groups.length };
        board.groups.push(group);
        return copy(group);
      },
      renameTarvelWorkGroup: ({ id, name }: { id: string; name: string }) => {
        const [, board, group] = this.boardOfGroup(id);
        group.name = this.checkName(board, name, id);
        return copy(group);
      },
      reorderTarvelWorkGroups: ({ tarvelId, workGroupIds }: { tarvelId: string; workGroupIds: string[] }) => {
        const board = this.board(tarvelId);
        const known = new Set(board.groups.map((g) => text(g.id)));
        if (workGroupIds.length !== known.size || !workGroupIds.every((id) => known.has(id))) throw refusal('The groups changed; reload the board.', 'STALE_ORDER');
        for (const g of board.groups) g.position = workGroupIds.indexOf(text(g.id));
        return copy([...board.groups].sort((a, b) => (a.position as number) - (b.position as number)));
      },
      deleteEmptyTarvelWorkGroup: ({ id }: { id: string }) => {
        const [tarvelId, board] = this.boardOfGroup(id);
        if (this.rowsOf(board, id).length > 0) return { deleted: false };
        board.groups = board.groups.filter((g) => g.id !== id);
        void tarvelId;
        return { deleted: true };
      },
      tarvelWorkGroupDeletePreview: ({ id }: { id: string }) => {
        const [, board] = this.boardOfGroup(id);
        const items = board.items.filter((i) => i.workGroupId === id);
        const threads = items.filter((i) => i.kind === 'THREAD').length;
        return { itemCount: items.length, deletableCount: items.length - threads, keptInInboxCount: threads, taskCount: board.tasks.filter((t) => t.workGroupId === id).length };
      },
      deleteTarvelWorkGroup: ({ id, moveToWorkGroupId, deleteContents }: { id: string; moveToWorkGroupId?: string | null; deleteContents: boolean }) => {
        const [, board] = this.boardOfGroup(id);
        const items = board.items.filter((i) => i.workGroupId === id);
        const tasks = board.tasks.filter((t) => t.workGroupId === id);
        let moved = 0;
        let deleted = 0;
        let kept = 0;
        if (deleteContents) {
          for (const item of items) {
            if (item.kind === 'THREAD') {
              item.workGroupId = null;
              kept += 1;
            } else deleted += 1;
          }
          board.items = board.items.filter((i) => !(i.workGroupId === id && i.kind !== 'THREAD'));
          board.tasks = board.tasks.filter((t) => t.workGroupId !== id);
          deleted += tasks.length;
        } else {
          const to = moveToWorkGroupId ?? null;
          if (to !== null && !board.groups.some((g) => g.id === to)) throw refusal('No such group', 'NOT_FOUND');
          for (const item of items) item.workGroupId = to;
          for (const task of tasks) task.workGroupId = to;
          moved = items.length + tasks.length;
        }
        board.groups = board.groups.filter((g) => g.id !== id);
        return { movedCount: moved, deletedCount: deleted, keptInInboxCount: kept };
      },
      moveTarvelItemsFrom: ({ tarvelId, fromWorkGroupId, toWorkGroupId, items }: { tarvelId: string; fromWorkGroupId?: string | null; toWorkGroupId?: string | null; items: { kind: string; id: string }[] }) => {
        const board = this.board(tarvelId);
        const to = toWorkGroupId ?? null;
        if (to !== null && !board.groups.some((g) => g.id === to)) throw refusal('No such group', 'NOT_FOUND');
        const movedItems: Json[] = [];
        let skippedCount = 0;
        for (const ref of items) {
          const item = this.findItem(board, ref);
          if (!item || (item.workGroupId ?? null) !== (fromWorkGroupId ?? null)) skippedCount += 1;
          else {
            item.workGroupId = to;
            movedItems.push({ kind: ref.kind, id: ref.id });
          }
        }
        return { movedItems, skippedCount };
      },
      setTarvelItemsWorkGroup: ({ tarvelId, items, workGroupId }: { tarvelId: string; items: { kind: string; id: string }[]; workGroupId?: string | null }) => {
        const board = this.board(tarvelId);
        const movedItems: Json[] = [];
        let skippedCount = 0;
        for (const ref of items) {
          const item = this.findItem(board, ref);
          if (!item) skippedCount += 1;
          else {
            item.workGroupId = workGroupId ?? null;
            movedItems.push({ kind: ref.kind, id: ref.id });
          }
        }
        return { movedItems, skippedCount };
      },
      moveTarvelWorkGroupContents: ({ id, toWorkGroupId }: { id: string; toWorkGroupId?: string | null }) => {
        const [, board] = this.boardOfGroup(id);
        const to = toWorkGroupId ?? null;
        if (to === id || (to !== null && !board.groups.some((g) => g.id === to))) throw refusal('No such group', 'NOT_FOUND');
        let movedCount = 0;
        for (const entry of [...board.items, ...board.tasks])
          if (entry.workGroupId === id) {
            entry.workGroupId = to;
            movedCount += 1;
          }
        return { movedCount };
      },
      proposeTarvelInboxOrganization: ({ tarvelId }: { tarvelId: string }) => {
        const board = this.board(tarvelId);
        const groups = board.proposal ?? board.groups.map((g) => ({ key: 'g_' + text(g.id), name: g.name, rule: null, existingGroupId: g.id }));
        return this.organization(board, copy(groups), [], []);
      },
      sortTarvelInboxOrganization: ({ tarvelId, groups, itemIds }: { tarvelId: string; groups: Json[]; itemIds: string[] }) => {
        const board = this.board(tarvelId);
        const fault = this.sortAnswers.shift();
        if (fault === 'fail') throw refusal('The sort did not finish.', 'SORT_FAILED');
        const named = (g: Json) => text(g.name).toLowerCase();
        const placements: Json[] = [];
        const unanswered: string[] = [];
        itemIds.forEach((id, i) => {
          const item = board.items.find((x) => x.id === id && (x.workGroupId ?? null) === null);
          if (!item || groups.length === 0 || (fault === 'drop-one' && i === 0)) return void unanswered.push(id);
          const title = text(item.title).toLowerCase();
          const group = groups.find((g) => title.includes(named(g))) ?? groups[0]!;
          placements.push({ kind: item.kind, id, title: item.title, groupKey: group.key });
        });
        return this.organization(board, fault === 'fewer-groups' ? groups.slice(0, -1) : groups, placements, unanswered);
      },
      markTarvelItemsRead: ({ tarvelId, filter }: { tarvelId: string; filter: { workGroupId?: string | null; unfiled?: boolean | null; unread: boolean } }) => {
        const board = this.board(tarvelId);
        const group = filter.unfiled ? null : (filter.workGroupId ?? null);
        let updatedCount = 0;
        for (const item of board.items) {
          const attention = item.attention as Json;
          if ((item.workGroupId ?? null) !== group || !attention.unread) continue;
          attention.unread = false;
          attention.unreadCount = 0;
          updatedCount += 1;
        }
        return { updatedCount };
      },
      pinTarvelArtifact: ({ tarvelId, artifactId }: { tarvelId: string; artifactId: string }) => {
        const board = this.board(tarvelId);
        if (!board.pins.includes(artifactId)) {
          if (board.pins.length >= MAX_PINS) throw refusal('Unpin one first', 'PIN_LIMIT');
          board.pins.push(artifactId);
        }
        return { pinnedArtifactIds: [...board.pins] };
      },
      unpinTarvelArtifact: ({ tarvelId, artifactId }: { tarvelId: string; artifactId: string }) => {
        const board = this.board(tarvelId);
        board.pins = board.pins.filter((p) => p !== artifactId);
        return { pinnedArtifactIds: [...board.pins] };
      },
    };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST memory-board/seed': {
        const problems = this.seed(body as MemoryBoardSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: this.boards.size };
      }
      case 'POST memory-board/expire':
        this.tokens.clear();
        return { ok: true, value: null };
      case 'POST memory-board/sort-answers':
        this.sortAnswers = list(body.answers).map(text);
        return { ok: true, value: this.sortAnswers.length };
      case 'GET memory-board/state':
        return { ok: true, value: Object.fromEntries([...this.boards].map(([id, b]) => [id, { groups: copy(b.groups), items: b.items.map((i) => ({ id: i.id, workGroupId: i.workGroupId ?? null })), pins: [...b.pins] }])) };
      default:
        return undefined;
    }
  }
}
