// The board's wiring with a service held in memory: the one-at-a-time view
// wrapping, a reorder rolled back when the service refuses it, and drops
// that move only what the board itself holds.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { forgetBoards } from './board-load.ts';
import { WORK_ITEM_TYPE } from './drag.ts';
import { board, group, itemRow } from './fixtures.testkit.ts';
import { MemoryBoard } from './MemoryBoard.tsx';
import { MemoryServiceContext, type MemoryService } from './services.ts';
import type { RawBoard } from './types.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const toasts = vi.hoisted(() => ({ error: [] as string[] }));
vi.mock('@ground/kit/index.ts', async (original) => ({
  ...(await original<typeof import('@ground/kit/index.ts')>()),
  toast: { success: () => {}, message: () => {}, error: (text: string) => void toasts.error.push(text) },
}));

function fakeService(current: () => RawBoard, overrides: Partial<MemoryService> = {}) {
  const calls: [string, unknown[]][] = [];
  const record =
    <T,>(name: string, answer: T) =>
    async (...args: unknown[]) => {
      calls.push([name, args]);
      return answer;
    };
  const service = {
    open: async () => current(),
    read: async () => current(),
    group: async () => current().groups[0]!,
    section: async () => ({ rows: [], hasNextPage: false, endCursor: null }),
    moveItemsFrom: record('moveItemsFrom', { moved: [], skipped: 0 }),
    reorderGroups: record('reorderGroups', undefined),
    ...overrides,
  } as unknown as MemoryService;
  return { service, calls };
}

const BOARD = board('s1', [group(null, [itemRow('th_a')]), group('wg_site', [itemRow('th_b', { workGroupId: 'wg_site' })], 0), group('wg_press', [], 1)]);

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  forgetBoards();
  toasts.error = [];
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  document.body.replaceChildren();
});

async function render(service: MemoryService, view: 'board' | 'list', query = '') {
  await act(async () => {
    root.render(
      <MemoryRouter initialEntries={[`/t?view=${view}${query}`]}>
        <MemoryServiceContext.Provider value={service}>
          <MemoryBoard tarvelId="t" tarvelPath="/ws/tarvels/t" />
        </MemoryServiceContext.Provider>
      </MemoryRouter>,
    );
  });
}

const shownColumns = () => [...host.querySelectorAll('section.memory-column')].map((c) => c.getAttribute('aria-label'));
const button = (name: string, within: ParentNode = document) => [...within.querySelectorAll('button, [role="menuitem"]')].find((b) => b.textContent?.trim() === name) as HTMLElement;
const click = (element: HTMLElement) => act(async () => element.click());

describe('the board view', () => {
  it('shows one group at a time and wraps at both ends', async () => {
    await render(fakeService(() => BOARD).service, 'board');
    expect(shownColumns()).toEqual(['Inbox']);
    await click(button('Previous group'));
    expect(shownColumns()).toEqual(['press']);
    await click(button('Next group'));
    await click(button('Next group'));
    expect(shownColumns()).toEqual(['site']);
  });
});

describe('reordering groups', () => {
  it('shows the new order at once and rolls it back when refused', async () => {
    let release!: () => void;
    const { service } = fakeService(() => BOARD, {
      reorderGroups: () => new Promise((_resolve, reject) => (release = () => reject(new Error('offline')))),
    });
    await render(service, 'list');
    expect(shownColumns()).toEqual(['Inbox', 'site', 'press']);
    const site = host.querySelector('section[aria-label="site"]')!;
    await act(async () => {
      site.querySelector<HTMLElement>('button[aria-label="site actions"]')!.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    });
    await click(button('Move down'));
    expect(shownColumns()).toEqual(['Inbox', 'press', 'site']);
    await act(async () => release());
    expect(shownColumns()).toEqual(['Inbox', 'site', 'press']);
    expect(toasts.error).toEqual(['Couldn’t reorder groups']);
  });
});

describe('dropping rows', () => {
  const drop = (columnName: string, data: string) =>
    act(async () => {
      const event = new Event('drop', { bubbles: true, cancelable: true });
      Object.defineProperty(event, 'dataTransfer', { value: { getData: (type: string) => (type === WORK_ITEM_TYPE ? data : ''), types: [WORK_ITEM_TYPE] } });
      host.querySelector(`section[aria-label="${columnName}"]`)!.dispatchEvent(event);
    });

  it('moves a row from the group the board holds it in, and ignores what it does not know', async () => {
    const { service, calls } = fakeService(() => BOARD);
    await render(service, 'list');
    await drop('press', JSON.stringify({ rowId: 'th_b', kind: 'THREAD', movable: true, fromWorkGroupId: null }));
    await drop('press', JSON.stringify({ rowId: 'th_gone', kind: 'THREAD', movable: true, fromWorkGroupId: null }));
    await drop('press', '{"rowId":');
    await drop('site', JSON.stringify({ rowId: 'th_b', kind: 'THREAD', movable: true, fromWorkGroupId: null }));
    expect(calls).toEqual([['moveItemsFrom', ['t', 'wg_site', 'wg_press', [{ kind: 'THREAD', id: 'th_b' }]]]]);
  });
});

describe('adding a task', () => {
  const type = (field: HTMLInputElement, value: string) =>
    act(async () => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(field, value);
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
  const submit = (column: string, title: string) =>
    act(async () => {
      const form = host.querySelector(`section[aria-label="${column}"] form.memory-add-task`)!;
      await type(form.querySelector('input')!, title);
      form.querySelector<HTMLButtonElement>('button[type="submit"]')!.click();
    });
  const NO_INBOX_LIST = { ...BOARD, inboxTodoListId: null };

  it('gives the Inbox its list on the first task, then reloads the board', async () => {
    let reads = 0;
    const { service, calls } = fakeService(
      () => {
        reads += 1;
        return NO_INBOX_LIST;
      },
      { ensureInboxList: async (...args: unknown[]) => (calls.push(['ensureInboxList', args]), 'tdl_made'), addTask: async (...args: unknown[]) => (calls.push(['addTask', args]), { id: 'tdi_1' }) },
    );
    await render(service, 'board');
    const before = reads;
    await submit('Inbox', '  Book the room ');
    expect(calls).toEqual([
      ['ensureInboxList', ['t']],
      ['addTask', ['tdl_made', 'Book the room']],
    ]);
    expect(reads).toBe(before + 1);
    expect(host.querySelector<HTMLInputElement>('form.memory-add-task input')!.value).toBe('');
  });

  it('keeps the words and says so when the task could not be added', async () => {
    const { service } = fakeService(() => BOARD, { addTask: async () => Promise.reject(new Error('offline')) });
    await render(service, 'board');
    await submit('Inbox', 'Book the room');
    expect(host.querySelector('form.memory-add-task [role="alert"]')?.textContent).toBe('Couldn’t add the task.');
    expect(host.querySelector<HTMLInputElement>('form.memory-add-task input')!.value).toBe('Book the room');
  });
});

describe('the list an address names', () => {
  const LISTED = board('s1', [group(null, []), { ...group('wg_site', [itemRow('th_b')], 0), workGroup: { id: 'wg_site', name: 'site', todoListId: 'tdl_site', position: 0 } }]);

  it('shows the group holding it, and leaves it for the next group', async () => {
    await render(fakeService(() => LISTED).service, 'board', '&group=inbox&list=tdl_site');
    expect(shownColumns()).toEqual(['site']);
    expect(host.querySelector('section[aria-label="site"]')?.getAttribute('aria-current')).toBe('true');
    await click(button('Next group'));
    expect(shownColumns()).toEqual(['Inbox']);
  });

  it('reads a list no group holds on its own, and offers to try again when it fails', async () => {
    let fail = true;
    const { service } = fakeService(() => LISTED, {
      loadTaskList: async () => {
        if (fail) throw new Error('offline');
        return { title: 'Venue', tasks: [{ id: 'tdi_v', title: 'Sign the contract', done: false }] };
      },
    });
    await render(service, 'board', '&list=tdl_venue');
    const panel = () => host.querySelector('section.memory-task-list')!;
    expect(panel().querySelector('[role="alert"]')?.textContent).toBe('Tasks couldn’t load Retry');
    fail = false;
    await click(button('Retry', panel()));
    expect(panel().getAttribute('aria-label')).toBe('Venue');
    expect(panel().querySelector('a')?.getAttribute('href')).toBe('/ws/tarvels/t/tasks/tdi_v');
  });
});

describe('the selected item', () => {
  it('asks the board for it and marks its row', async () => {
    const inputs: unknown[] = [];
    const { service } = fakeService(() => BOARD, { open: async (input: unknown) => (inputs.push(input), BOARD) } as Partial<MemoryService>);
    await act(async () => {
      root.render(
        <MemoryRouter initialEntries={['/t']}>
          <MemoryServiceContext.Provider value={service}>
            <MemoryBoard tarvelId="t" tarvelPath="/ws/tarvels/t" selectedItemId="th_a" />
          </MemoryServiceContext.Provider>
        </MemoryRouter>,
      );
    });
    expect(inputs).toMatchObject([{ selectedItemId: 'th_a' }]);
    expect(host.querySelector('[aria-current="true"]')?.getAttribute('data-row-id')).toBe('th_a');
  });
});
