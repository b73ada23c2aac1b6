import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { task } from './fixtures.testkit.ts';
import type { TasksService, TodoListWithDiscussion } from './services.ts';
import type { TaskWriteAnswer, TodoItem } from './types.ts';
import { useTodoList, type TodoListController } from './useTodoList.ts';

const toasts = vi.hoisted(() => [] as string[]);
vi.mock('@ground/kit/index.ts', () => ({ toast: { error: (t: string) => toasts.push(t), success: (t: string) => toasts.push(t), message: (t: string) => toasts.push(t) } }));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function deferred<T>() {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

function serviceOver(items: TodoItem[], overrides: Partial<TasksService> = {}): TasksService {
  const list = (): TodoListWithDiscussion => ({ id: 'tdl_1', title: 'Launch', description: null, canEdit: true, workGroupId: null, assignableUsers: [], sections: [], items: items.map((i) => ({ ...i })), discussion: null });
  return { loadList: vi.fn(async () => list()), ...overrides } as unknown as TasksService;
}

let unmount: (() => void) | null = null;
afterEach(() => {
  unmount?.();
  toasts.length = 0;
});

async function mount(service: TasksService): Promise<{ current: () => TodoListController }> {
  let latest!: TodoListController;
  function Probe() {
    latest = useTodoList('tdl_1', service);
    return null;
  }
  const root = createRoot(document.createElement('div'));
  await act(async () => root.render(<Probe />));
  unmount = () => act(() => root.unmount());
  return { current: () => latest };
}

const shown = (c: TodoListController) => c.groups.flatMap((g) => g.items).map((i) => i.id + (i.completed ? '✓' : ''));

describe('the editor ahead of the service', () => {
  it('shows a toggle at once, and drops it with the conflict message when the service refuses', async () => {
    const answer = deferred<TaskWriteAnswer>();
    const service = serviceOver([task('tdi_a')], { updateItem: vi.fn(() => answer.promise) });
    const c = await mount(service);
    await act(async () => c.current().setFilter('all'));
    void act(() => void c.current().toggle(c.current().items[0]));
    await vi.waitFor(() => expect(shown(c.current())).toEqual(['tdi_a✓']));
    await act(async () => answer.resolve({ conflict: { code: 'VERSION', message: 'Ana changed this task.', currentItem: null } }));
    await vi.waitFor(() => expect(shown(c.current())).toEqual(['tdi_a']));
    expect(toasts).toEqual(['Ana changed this task.']);
  });

  it('brings back a task whose removal failed, with "Could not remove this task."', async () => {
    const service = serviceOver([task('tdi_a'), task('tdi_b', { itemIndex: 1 })], { removeItem: vi.fn(async () => Promise.reject(new Error('down'))) });
    const c = await mount(service);
    await act(async () => c.current().remove(c.current().items[0]));
    expect(shown(c.current())).toEqual(['tdi_a', 'tdi_b']);
    expect(toasts).toEqual(['Could not remove this task.']);
  });

  it('runs one move at a time, showing it projected until the answer', async () => {
    const answer = deferred<TaskWriteAnswer>();
    const moveItem = vi.fn(() => answer.promise);
    const service = serviceOver([task('tdi_a'), task('tdi_b', { itemIndex: 1 })], { moveItem });
    const c = await mount(service);
    void act(() => void c.current().move({ itemId: 'tdi_a', sectionId: null, itemIndex: 1 }));
    await vi.waitFor(() => expect(shown(c.current())).toEqual(['tdi_b', 'tdi_a']));
    await act(async () => c.current().move({ itemId: 'tdi_b', sectionId: null, itemIndex: 1 }));
    expect(moveItem).toHaveBeenCalledOnce();
    await act(async () => answer.reject(new Error('down')));
    await vi.waitFor(() => expect(shown(c.current())).toEqual(['tdi_a', 'tdi_b']));
    expect(toasts).toEqual(['Could not move this task.']);
  });
});
