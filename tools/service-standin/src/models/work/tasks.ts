// Todo lists, their sections and tasks, and the AI hand-off of a task. Every
// task write carries the version it was made against: a stale one is
// answered with the conflict and the task as it is now, as the service does.
// Tests and the demo seed lists per tarvel; `POST tasks/change` changes a
// task "elsewhere" (its version grows) so that a page's next write conflicts.
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

const OPERATIONS = new Set([
  'todoListEditorOperationsQuery',
  'todoListEditorOperationsAddItemMutation',
  'todoListEditorOperationsUpdateItemMutation',
  'todoListEditorOperationsClaimItemMutation',
  'todoListEditorOperationsReleaseItemMutation',
  'todoListEditorOperationsMoveItemMutation',
  'todoListEditorOperationsRemoveItemMutation',
  'todoListEditorOperationsCreateSectionMutation',
  'todoListEditorOperationsUpdateSectionMutation',
  'todoListEditorOperationsDeleteSectionMutation',
  'todoListEditorOperationsReorderSectionsMutation',
  'tarvelTodoListsCreateMutation',
  'tarvelTodoListsRenameMutation',
  'tarvelTodoListsReorderMutation',
  'tarvelTypeHomeOperationsQuery',
  'tarvelTypeHomeOperationsDeleteTodoListMutation',
  'tarvelWorkTaskQuery',
  'tarvelWorkTaskListQuery',
  'useAiTaskMutationsCreateMutation',
  'useAiTaskMutationsSendMutation',
  'useAiTaskMutationsMarkLaunchedMutation',
]);

export interface TasksSeed {
  tarvels?: { tarvelId: string; lists?: Json[]; workGroups?: Json[] }[];
}

interface ListRecord {
  tarvelId: string;
  list: Json;
  sections: Json[];
}

const text = (v: unknown): string => (typeof v === 'string' ? v : '');
const copy = <T>(v: T): T => structuredClone(v);

function itemDefaults(item: Json, listId: string, listTitle: string, index: number): Json {
  return {
    description: null,
    completionNote: null,
    status: 'pending',
    completedAt: null,
    priority: null,
    dueAt: null,
    deferredUntil: null,
    itemIndex: index,
    sectionId: null,
    version: 1,
    createdBy: null,
    assigneeActor: null,
    completedByActor: null,
    customProperties: [],
    references: [],
    tags: [],
    aiStatus: null,
    aiTarget: null,
    aiLaunchTool: null,
    aiSessionWorkstreamId: null,
    aiQuestion: null,
    aiSentBy: null,
    gitScope: null,
    metadata: null,
    webUrl: null,
    createdAt: null,
    updatedAt: null,
    ...item,
    completed: item.completed === true || item.status === 'completed',
    todoListId: listId,
    listTitle,
  };
}

export class TasksModel implements StandinModel {
  private lists = new Map<string, ListRecord>();
  private items = new Map<string, Json>();
  private workGroups = new Map<string, Json[]>();
  private order = new Map<string, string[]>();
  private next = 1;

  constructor(private readonly viewer: () => Json) {}

  reset(): void {
    this.lists.clear();
    this.items.clear();
    this.workGroups.clear();
    this.order.clear();
    this.next = 1;
  }

  seed(seed: TasksSeed | undefined): string[] {
    const problems: string[] = [];
    for (const entry of seed?.tarvels ?? []) {
      if (text(entry.tarvelId) === '') {
        problems.push('tasks.tarvels: each entry needs a tarvelId');
        continue;
      }
      for (const list of entry.lists ?? []) {
        const id = text(list.id);
        if (id === '') {
          problems.push(`tasks: a list of ${entry.tarvelId} has no id`);
          continue;
        }
        const { items, sections, ...rest } = list as Json & { items?: Json[]; sections?: Json[] };
        this.lists.set(id, { tarvelId: entry.tarvelId, list: { description: null, todoListPurpose: null, canEdit: true, workGroupId: null, assignableUsers: [], discussion: null, ...rest, tarvelId: entry.tarvelId }, sections: copy(sections ?? []) });
        this.order.set(entry.tarvelId, [...(this.order.get(entry.tarvelId) ?? []), id]);
        (items ?? []).forEach((item, i) => this.items.set(text(item.id), itemDefaults(copy(item), id, text(list.title), i)));
      }
      if (entry.workGroups) this.workGroups.set(entry.tarvelId, copy(entry.workGroups));
    }
    return problems;
  }

  private id(prefix: string): string {
    return `${prefix}_standin_${this.next++}`;
  }

  private itemsOf(listId: string): Json[] {
    return [...this.items.values()].filter((i) => i.todoListId === listId);
  }

  private listAnswer(listId: string): Json | null {
    const record = this.lists.get(listId);
    if (!record) return null;
    return { ...copy(record.list), sections: copy(record.sections), items: this.itemsOf(listId).map(copy) };
  }

  private touch(item: Json, fields: Json): Json {
    Object.assign(item, fields, { version: (item.version as number) + 1, updatedAt: new Date().toISOString() });
    if ('status' in fields || 'completed' in fields) {
      const completed = fields.completed === true || item.status === 'completed';
      item.completed = completed;
      if (completed && item.status !== 'completed') item.status = 'completed';
      if (!completed && item.status === 'completed') item.status = 'pending';
      item.completedAt = completed ? (item.completedAt ?? new Date().toISOString()) : null;
    }
    return item;
  }

  // A write against `expectedVersion`: the task, or the conflict with it as it is.
  private write(id: string, expectedVersion: number, change: (item: Json) => Json | void): Json {
    const item = this.items.get(id);
    if (!item) return { item: null, conflict: { code: 'TODO_ITEM_NOT_FOUND', message: 'Task is no longer available.', currentItem: null } };
    if (item.version !== expectedVersion) return { item: null, conflict: { code: 'TODO_ITEM_VERSION_CONFLICT', message: 'This task changed elsewhere.', currentItem: copy(item) } };
    change(item);
    return { item: copy(item), conflict: null };
  }

  private renumber(listId: string, sectionId: unknown): void {
    this.itemsOf(listId)
      .filter((i) => (i.sectionId ?? null) === (sectionId ?? null))
      .sort((a, b) => (a.itemIndex as number) - (b.itemIndex as number) || text(a.id).localeCompare(text(b.id)))
      .forEach((i, index) => (i.itemIndex = index));
  }

  private viewerActor(): Json {
    const viewer = this.viewer();
    return { kind: 'user', userId: viewer.id, agentType: null, displayName: viewer.displayName ?? null, user: { id: viewer.id, displayName: viewer.displayName ?? null, avatarUrl: null } };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      todoList: ({ id }: { id: string }) => this.listAnswer(id),
      tarvelTodoLists: ({ tarvelId }: { tarvelId: string }) => (this.order.get(tarvelId) ?? []).map((id) => this.listAnswer(id)).filter((l) => l !== null),
      tarvelWorkGroups: ({ tarvelId }: { tarvelId: string }) => copy(this.workGroups.get(tarvelId) ?? []),
      node: ({ id }: { id: string }) => {
        const item = this.items.get(id);
        return item ? { ...copy(item), __typename: 'TodoItem' } : null;
      },
      addTodoItem: ({ input }: { input: { todoListId: string; title: string; sectionId?: string | null } }) => {
        const record = this.lists.get(input.todoListId);
        if (!record || input.title.trim() === '') return null;
        const sectionId = input.sectionId ?? null;
        const index = this.itemsOf(input.todoListId).filter((i) => (i.sectionId ?? null) === sectionId).length;
        const item = itemDefaults({ id: this.id('tdi'), title: input.title.trim(), sectionId, createdBy: this.viewerActor(), createdAt: new Date().toISOString() }, input.todoListId, text(record.list.title), index);
        this.items.set(text(item.id), item);
        return copy(item);
      },
      updateTodoItemRich: ({ id, input }: { id: string; input: Json & { expectedVersion: number } }) =>
        this.write(id, input.expectedVersion, (item) => {
          const { expectedVersion: _v, assigneeUserId, customProperties, references, ...fields } = input;
          const change: Json = { ...fields };
          if (customProperties !== undefined) change.customProperties = customProperties;
          if (references !== undefined)
            change.references = (references as Json[]).map((r, i) => ({ resolvedLabel: null, webUrl: null, ...r, id: r.id ?? this.id('tdir'), referenceIndex: i }));
          if (assigneeUserId !== undefined) {
            const user = (this.lists.get(text(item.todoListId))?.list.assignableUsers as Json[] | undefined)?.find((u) => u.id === assigneeUserId);
            change.assigneeActor = assigneeUserId === null ? null : { kind: 'user', userId: assigneeUserId, agentType: null, displayName: user?.displayName ?? null, user: user ?? null };
          }
          this.touch(item, change);
        }),
      claimTodoItem: ({ id, expectedVersion }: { id: string; expectedVersion: number }) => this.write(id, expectedVersion, (item) => this.touch(item, { assigneeActor: this.viewerActor() })),
      releaseTodoItem: ({ id, expectedVersion }: { id: string; expectedVersion: number }) => this.write(id, expectedVersion, (item) => this.touch(item, { assigneeActor: null })),
      moveTodoItem: ({ id, input }: { id: string; input: { sectionId?: string | null; itemIndex: number; expectedVersion: number; todoListId?: string | null } }) =>
        this.write(id, input.expectedVersion, (item) => {
          const fromList = text(item.todoListId);
          const fromSection = item.sectionId ?? null;
          const toList = input.todoListId && this.lists.has(input.todoListId) ? input.todoListId : fromList;
          const toSection = input.sectionId ?? null;
          const others = this.itemsOf(toList)
            .filter((i) => i.id !== item.id && (i.sectionId ?? null) === toSection)
            .sort((a, b) => (a.itemIndex as number) - (b.itemIndex as number));
          const at = Math.max(0, Math.min(input.itemIndex, others.length));
          others.splice(at, 0, item);
          this.touch(item, { todoListId: toList, listTitle: text(this.lists.get(toList)?.list.title), sectionId: toSection });
          others.forEach((i, index) => (i.itemIndex = index));
          this.renumber(fromList, fromSection);
        }),
      removeTodoItem: ({ id }: { id: string }) => {
        const item = this.items.get(id);
        if (!item) return null;
        this.items.delete(id);
        this.renumber(text(item.todoListId), item.sectionId);
        return id;
      },
      createTodoListSection: ({ todoListId, title }: { todoListId: string; title: string }) => {
        const record = this.lists.get(todoListId);
        if (!record || title.trim() === '') return null;
        const section = { id: this.id('tdls'), title: title.trim(), sectionIndex: record.sections.length };
        record.sections.push(section);
        return copy(section);
      },
      updateTodoListSection: ({ id, title }: { id: string; title: string }) => {
        const section = [...this.lists.values()].flatMap((r) => r.sections).find((s) => s.id === id);
        if (!section || title.trim() === '') return null;
        section.title = title.trim();
        return copy(section);
      },
      deleteTodoListSection: ({ id }: { id: string }) => {
        for (const [listId, record] of this.lists) {
          const at = record.sections.findIndex((s) => s.id === id);
          if (at < 0) continue;
          record.sections.splice(at, 1);
          // Its tasks move to the unnamed section, after the ones there.
          const moved = this.itemsOf(listId).filter((i) => i.sectionId === id);
          const base = this.itemsOf(listId).filter((i) => (i.sectionId ?? null) === null).length;
          moved.forEach((i, n) => this.touch(i, { sectionId: null, itemIndex: base + n }));
          return id;
        }
        return null;
      },
      reorderTodoListSections: ({ todoListId, sectionIds }: { todoListId: string; sectionIds: string[] }) => {
        const record = this.lists.get(todoListId);
        if (!record) return [];
        const known = new Set(record.sections.map((s) => s.id));
        if (sectionIds.length !== known.size || !sectionIds.every((id) => known.has(id))) throw new Error('The sections changed; reload the list.');
        record.sections.forEach((s) => (s.sectionIndex = sectionIds.indexOf(text(s.id))));
        return copy(record.sections);
      },
      createTarvelTodoList: ({ tarvelId, title }: { tarvelId: string; title: string }) => {
        if (title.trim() === '') return null;
        const id = this.id('tdl');
        this.lists.set(id, { tarvelId, list: { id, title: title.trim(), description: null, todoListPurpose: null, canEdit: true, workGroupId: null, assignableUsers: [], discussion: null, tarvelId }, sections: [] });
        this.order.set(tarvelId, [...(this.order.get(tarvelId) ?? []), id]);
        return this.listAnswer(id);
      },
      renameTarvelTodoList: ({ id, title }: { id: string; title: string }) => {
        const record = this.lists.get(id);
        if (!record || title.trim() === '') return null;
        record.list.title = title.trim();
        for (const item of this.itemsOf(id)) item.listTitle = record.list.title;
        return this.listAnswer(id);
      },
      reorderTarvelTodoLists: ({ tarvelId, todoListIds }: { tarvelId: string; todoListIds: string[] }) => {
        const known = this.order.get(tarvelId) ?? [];
        if (todoListIds.length !== known.length || !todoListIds.every((id) => known.includes(id))) throw new Error('The lists changed; reload them.');
        this.order.set(tarvelId, [...todoListIds]);
        return todoListIds;
      },
      deleteTarvelTodoList: ({ id }: { id: string }) => {
        const record = this.lists.get(id);
        if (!record) return null;
        this.lists.delete(id);
        this.order.set(record.tarvelId, (this.order.get(record.tarvelId) ?? []).filter((l) => l !== id));
        for (const item of this.itemsOf(id)) this.items.delete(text(item.id));
        return { id, kind: 'todolist' };
      },
      createAiTask: ({ input }: { input: { todoListId: string; title: string; target: Json } }) => {
        const record = this.lists.get(input.todoListId);
        if (!record) return null;
        const index = this.itemsOf(input.todoListId).filter((i) => (i.sectionId ?? null) === null).length;
        const item = itemDefaults(
          { id: this.id('tdi'), title: input.title.trim(), aiStatus: 'waiting_for_session', aiTarget: { ...input.target, ownerUserId: this.viewer().id }, aiSentBy: this.viewerActor() },
          input.todoListId,
          text(record.list.title),
          index,
        );
        this.items.set(text(item.id), item);
        return copy(item);
      },
      sendTodoItemToAi: ({ item: id, target }: { item: string; target: { kind: string; tool?: string | null } }) => {
        const item = this.items.get(id);
        if (!item) return null;
        this.touch(item, { aiStatus: 'waiting_for_session', aiTarget: { kind: target.kind, tool: target.tool ?? null, ownerUserId: this.viewer().id }, aiLaunchTool: null, aiSentBy: this.viewerActor() });
        return copy(item);
      },
      markTodoItemAiLaunched: ({ itemId, tool }: { itemId: string; tool: string }) => {
        const item = this.items.get(itemId);
        if (!item) return null;
        this.touch(item, { aiStatus: 'launched', aiLaunchTool: tool });
        return copy(item);
      },
    };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST tasks/seed': {
        const problems = this.seed(body as TasksSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: this.items.size };
      }
      case 'POST tasks/change': {
        const item = this.items.get(text(body.id));
        if (!item) return { ok: false, error: 'No task ' + text(body.id) };
        return { ok: true, value: copy(this.touch(item, isRecord(body.fields) ? body.fields : {})) };
      }
      case 'GET tasks/items':
        return { ok: true, value: [...this.items.values()].map(copy) };
      default:
        return undefined;
    }
  }
}

// The tasks section: lists and work groups of the schema's types, by tarvel.
export function tasksSeedProblems(checker: RecordChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || !Array.isArray(section.tarvels)) {
    problems.push('tasks: expected an object with a list of tarvels');
    return [];
  }
  return section.tarvels.flatMap((entry, i) => {
    if (!isRecord(entry)) return [{ path: `tasks.tarvels[${i}]`, expected: 'an object', message: `tasks.tarvels[${i}]: expected an object` }];
    const lists = Array.isArray(entry.lists) ? entry.lists : [];
    const groups = Array.isArray(entry.workGroups) ? entry.workGroups : [];
    return [
      ...lists.flatMap((list, j) => checker.checkRecord('TodoList', list, `tasks.tarvels[${i}].lists[${j}]`)),
      ...groups.flatMap((group, j) => checker.checkRecord('TarvelWorkGroup', group, `tasks.tarvels[${i}].workGroups[${j}]`)),
    ];
  });
}
