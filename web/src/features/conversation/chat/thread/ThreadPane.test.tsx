import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { message } from '@features/conversation/message-content/messages.testkit.ts';
import type { Message } from '@features/conversation/message-content/index.ts';
import { ThreadPane, type PaneTimers, type ThreadPaneProps } from './ThreadPane.tsx';
import type { ThreadAnswer, ThreadSnapshot } from './rules.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

function manualTimers() {
  const due: { at: number; fn: () => void; id: number }[] = [];
  let now = 0;
  let next = 0;
  const timers: PaneTimers = {
    setTimeout: (fn, ms) => (due.push({ at: now + ms, fn, id: ++next }), next),
    clearTimeout: (id) => {
      const at = due.findIndex((t) => t.id === id);
      if (at >= 0) due.splice(at, 1);
    },
  };
  const advance = (ms: number) =>
    act(() => {
      now += ms;
      for (const timer of due.filter((t) => t.at <= now)) {
        due.splice(due.indexOf(timer), 1);
        timer.fn();
      }
    });
  return { timers, advance };
}

const at = (minute: number) => `2026-07-14T10:0${minute}:00.000Z`;
const rootMessage = message({ id: 'tmsg_root', createdAt: at(0), threadTitle: 'Launch', payload: { content: 'root' } });
const reply = (id: string, minute: number, text: string) => message({ id, createdAt: at(minute), parentMessageId: 'tmsg_root', payload: { content: text } });

const answer = (replies: Message[], complete = true): ThreadAnswer => ({
  root: rootMessage,
  replies,
  replyCoverageComplete: complete,
  title: 'Launch',
  firstUnreadReplyId: null,
  workstreams: [],
  homeTarvelId: null,
});

const snapshot = (replies: Message[]): ThreadSnapshot => ({ root: rootMessage, replies, anchorReplyId: null, topic: 'Launch', workstreams: [], homeTarvelId: null, coverageComplete: true });

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

function setup(overrides: Partial<ThreadPaneProps> = {}) {
  const { timers, advance } = manualTimers();
  const loads: ReturnType<typeof deferred<ThreadAnswer>>[] = [];
  const operations = {
    loadThread: vi.fn(() => {
      const d = deferred<ThreadAnswer>();
      loads.push(d);
      return d.promise;
    }),
    renameThread: vi.fn(),
    closeThread: vi.fn(),
    reopenThread: vi.fn(),
    markThreadRead: vi.fn(async () => 0),
  };
  const props: ThreadPaneProps = { tarvelId: 'tarvel_a', rootMessageId: 'tmsg_root', operations, timers, foreground: false, ...overrides };
  act(() => root.render(<ThreadPane {...props} />));
  const rerender = (more: Partial<ThreadPaneProps>) => act(() => root.render(<ThreadPane {...props} {...more} />));
  return { operations, loads, advance, rerender };
}

const texts = () => [...host.querySelectorAll('[data-slot="thread-reply"] [data-slot="message-content"]')].map((r) => r.textContent);
const skeleton = () => host.querySelector('[data-slot="thread-skeleton"]') !== null;
const settle = (fn: () => void) => act(async () => fn());

describe('opening a thread', () => {
  it('shows skeleton rows and loads at once when nothing is cached', async () => {
    const { operations, loads } = setup();
    expect(skeleton()).toBe(true);
    expect(operations.loadThread).toHaveBeenCalledWith('tarvel_a', 'tmsg_root');
    await settle(() => loads[0]!.resolve(answer([reply('tmsg_b', 2, 'second'), reply('tmsg_a', 1, 'first')])));
    expect(skeleton()).toBe(false);
    expect(texts()).toEqual(['first', 'second']);
  });

  it('waits 250 ms while the main chat is still loading', () => {
    const { operations, advance } = setup({ busy: true });
    advance(249);
    expect(operations.loadThread).not.toHaveBeenCalled();
    advance(1);
    expect(operations.loadThread).toHaveBeenCalledTimes(1);
  });

  it('shows a fresh cached snapshot at once and refreshes it in the background after 1,500 ms', async () => {
    const { operations, loads, advance } = setup({ cachedSnapshot: snapshot([reply('tmsg_a', 1, 'cached')]), cachedFresh: true });
    expect(skeleton()).toBe(false);
    expect(texts()).toEqual(['cached']);
    expect(host.querySelector('[aria-busy="true"]')).toBeNull();
    advance(1_499);
    expect(operations.loadThread).not.toHaveBeenCalled();
    advance(1);
    await settle(() => loads[0]!.resolve(answer([reply('tmsg_a', 1, 'cached'), reply('tmsg_b', 2, 'new')])));
    expect(texts()).toEqual(['cached', 'new']);
  });

  it('shows a stale cached snapshot while it loads at once', () => {
    const { operations } = setup({ cachedSnapshot: snapshot([reply('tmsg_a', 1, 'cached')]), cachedFresh: false });
    expect(texts()).toEqual(['cached']);
    expect(host.querySelector('[aria-busy="true"]')).not.toBeNull();
    expect(operations.loadThread).toHaveBeenCalledTimes(1);
  });

  it('says which replies are missing and loads again on "Try again."', async () => {
    const { operations, loads } = setup();
    await settle(() => loads[0]!.resolve(answer([reply('tmsg_a', 1, 'first')], false)));
    expect(host.querySelector('[data-slot="thread-incomplete"]')?.textContent).toBe('Some replies could not be loaded. Try again.');
    act(() => host.querySelector<HTMLButtonElement>('[data-slot="thread-incomplete"] button')!.click());
    expect(operations.loadThread).toHaveBeenCalledTimes(2);
  });

  it('shows the failure and retries', async () => {
    const { operations, loads } = setup();
    await settle(() => loads[0]!.reject(new Error('Failed to load thread root message')));
    expect(host.querySelector('[data-slot="thread-error"]')?.textContent).toContain('Failed to load thread root message');
    expect(skeleton()).toBe(false);
    await settle(() => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Try again')!.click());
    await settle(() => loads[1]!.reject(new Error('')));
    expect(host.querySelector('[data-slot="thread-error"]')?.textContent).toContain('The thread could not be loaded.');
    expect(operations.loadThread).toHaveBeenCalledTimes(2);
  });

  it('adds the thread’s live messages and ignores other threads’', async () => {
    const { loads, rerender } = setup();
    await settle(() => loads[0]!.resolve(answer([reply('tmsg_a', 1, 'first')])));
    rerender({ liveMessages: [reply('tmsg_c', 3, 'live'), message({ id: 'tmsg_x', createdAt: at(4), parentMessageId: 'tmsg_other' })] });
    expect(texts()).toEqual(['first', 'live']);
  });

  it('ignores the answer for a thread no longer shown', async () => {
    const { loads, rerender } = setup();
    rerender({ rootMessageId: 'tmsg_other' });
    await settle(() => loads[0]!.resolve(answer([reply('tmsg_a', 1, 'stale')])));
    expect(texts()).toEqual([]);
    expect(skeleton()).toBe(true);
  });
});

describe('marking replies read', () => {
  it('commits the newest reply after 1,000 ms in front and copies the unread count into the root', async () => {
    const onRootChange = vi.fn();
    const { operations, loads, advance } = setup({ foreground: true, onRootChange });
    await settle(() => loads[0]!.resolve(answer([reply('tmsg_a', 1, 'first'), reply('tmsg_b', 2, 'second')])));
    advance(999);
    expect(operations.markThreadRead).not.toHaveBeenCalled();
    advance(1);
    expect(operations.markThreadRead).toHaveBeenCalledWith('tarvel_a', 'tmsg_root', 'tmsg_b');
    await settle(() => {});
    expect(onRootChange).toHaveBeenLastCalledWith(expect.objectContaining({ id: 'tmsg_root', threadReadState: { unreadReplyCount: 0 } }));
  });

  it('marks nothing while the window is in the background', async () => {
    const { operations, loads, advance } = setup({ foreground: false });
    await settle(() => loads[0]!.resolve(answer([reply('tmsg_a', 1, 'first')])));
    advance(10_000);
    expect(operations.markThreadRead).not.toHaveBeenCalled();
  });
});

describe('the pane’s footer', () => {
  it.each([
    ['a closed root', { }, { closedAt: at(5) }, 'This thread is archived'],
    ['an archived tarvel', { tarvelArchived: true }, {}, 'Archived tarvel. Replies are read-only.'],
    ['a viewer who is no member', { viewerIsMember: false }, {}, 'Join this tarvel to participate'],
  ])('tells %s', async (_, props, rootChange, text) => {
    const { loads } = setup({ ...props, composer: <div data-slot="composer-stand-in" /> });
    await settle(() => loads[0]!.resolve({ ...answer([]), root: { ...rootMessage, ...rootChange } }));
    expect(host.querySelector('[data-slot="thread-footer"]')?.textContent).toContain(text);
    expect(host.querySelector('[data-slot="composer-stand-in"]') !== null).toBe(text === 'This thread is archived');
  });
});
