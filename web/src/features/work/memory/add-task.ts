// Adding a task to a column: the column's task list takes it; the Inbox
// gets its task list on its first task.
import type { Column } from './types.ts';

export const ADD_TASK_FAILED_TEXT = 'Couldn’t add the task.';
export const TASKS_LOAD_FAILED_TEXT = 'Tasks couldn’t load';

export interface TaskWrites {
  ensureInboxList(tarvelId: string): Promise<string>;
  // Null when the service made no task (a list that is gone, say).
  addTask(todoListId: string, title: string): Promise<{ id: string } | null>;
}

export type AddTaskAnswer = { ok: true; todoListId: string; taskId: string } | { ok: false; error: string };

// Null when there is nothing to add (a blank title): nothing is sent.
export async function addTaskTo(writes: TaskWrites, tarvelId: string, column: Pick<Column, 'todoListId'>, title: string): Promise<AddTaskAnswer | null> {
  const trimmed = title.trim();
  if (trimmed === '') return null;
  try {
    const todoListId = column.todoListId ?? (await writes.ensureInboxList(tarvelId));
    const task = await writes.addTask(todoListId, trimmed);
    return task ? { ok: true, todoListId, taskId: task.id } : { ok: false, error: ADD_TASK_FAILED_TEXT };
  } catch {
    return { ok: false, error: ADD_TASK_FAILED_TEXT };
  }
}
