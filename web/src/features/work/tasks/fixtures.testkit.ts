// A task with every field, for the tables of this folder.
import type { TodoItem } from './types.ts';

export function task(id: string, fields: Partial<TodoItem> = {}): TodoItem {
  return {
    id,
    title: 'Task ' + id,
    description: null,
    completionNote: null,
    status: 'pending',
    completed: false,
    completedAt: null,
    priority: null,
    dueAt: null,
    deferredUntil: null,
    itemIndex: 0,
    sectionId: null,
    version: 1,
    assigneeActor: null,
    customProperties: [],
    references: [],
    tags: [],
    aiStatus: null,
    aiTarget: null,
    aiLaunchTool: null,
    aiSessionWorkstreamId: null,
    aiQuestion: null,
    todoListId: 'tdl_1',
    listTitle: 'Launch',
    ...fields,
  };
}
