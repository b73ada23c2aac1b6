// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { addTaskTo, ADD_TASK_FAILED_TEXT, type TaskWrites } from './add-task.ts';

type Script = { ensure?: 'fail'; add?: 'fail' | 'none' };

function writes(script: Script) {
  const calls: string[] = [];
  const w: TaskWrites = {
    ensureInboxList: async (tarvelId) => {
      calls.push('ensure ' + tarvelId);
      if (script.ensure === 'fail') throw new Error('offline');
      return 'tdl_new_inbox';
    },
    addTask: async (listId, title) => {
      calls.push(`add ${listId} ${title}`);
      if (script.add === 'fail') throw new Error('offline');
      return script.add === 'none' ? null : { id: 'tdi_1' };
    },
  };
  return { w, calls };
}

describe('adding a task to a column', () => {
  it.each([
    ['a list of its own takes the task, trimmed', 'tdl_site', '  Call the printer ', {}, ['add tdl_site Call the printer'], { ok: true, todoListId: 'tdl_site', taskId: 'tdi_1' }],
    ['the Inbox gets its list on its first task', null, 'Book the room', {}, ['ensure t', 'add tdl_new_inbox Book the room'], { ok: true, todoListId: 'tdl_new_inbox', taskId: 'tdi_1' }],
    ['a blank title sends nothing', 'tdl_site', '   ', {}, [], null],
    ['a list that could not be made adds nothing', null, 'Book the room', { ensure: 'fail' }, ['ensure t'], { ok: false, error: ADD_TASK_FAILED_TEXT }],
    ['a failed write', 'tdl_site', 'Call', { add: 'fail' }, ['add tdl_site Call'], { ok: false, error: ADD_TASK_FAILED_TEXT }],
    ['a write that made no task', 'tdl_gone', 'Call', { add: 'none' }, ['add tdl_gone Call'], { ok: false, error: ADD_TASK_FAILED_TEXT }],
  ] as const)('%s', async (_case, todoListId, title, script: Script, expectedCalls, answer) => {
    const { w, calls } = writes(script);
    expect(await addTaskTo(w, 't', { todoListId }, title)).toEqual(answer);
    expect(calls).toEqual(expectedCalls);
  });
});
