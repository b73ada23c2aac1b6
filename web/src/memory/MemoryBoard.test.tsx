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
vi.mock('../kit/index.ts', async (original) => ({
  ...(await original<typeof import('../kit/index.ts')>()),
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

async function render(service: MemoryService, view: 'board' | 'list') {
  await act(async () => {
    root.render(
      <MemoryRouter initialEntries={[`/t?view=${view}`]}>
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
