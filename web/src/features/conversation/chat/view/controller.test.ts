// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { ChatMessageItem } from '@data/data/index.ts';
import type { ViewerContext } from '@features/conversation/message-content/index.ts';
import { createTarvelChat, type TarvelChatCallbacks, type TarvelChatLane, type TarvelChatOptions } from './controller.ts';

const T0 = Date.parse('2026-07-14T10:00:00.000Z');

function fakeClock() {
  let now = T0;
  let next = 1;
  const timers = new Map<number, { at: number; fn: () => void }>();
  return {
    now: () => now,
    setTimeout(fn: () => void, ms: number) {
      const id = next++;
      timers.set(id, { at: now + ms, fn });
      return id;
    },
    clearTimeout(id: unknown) {
      timers.delete(id as number);
    },
    advance(ms: number) {
      const end = now + ms;
      for (;;) {
        const due = [...timers.entries()].filter(([, t]) => t.at <= end).sort((a, b) => a[1].at - b[1].at)[0];
        if (!due) break;
        timers.delete(due[0]);
        now = due[1].at;
        due[1].fn();
      }
      now = end;
    },
  };
}

function row(id: string, minute: number, extra: Partial<ChatMessageItem> & { content?: string } = {}): ChatMessageItem {
  const { content, ...rest } = extra;
  const createdAt = new Date(T0 - 60 * 60_000 + minute * 60_000).toISOString();
  return {
    messageId: id,
    tarvelId: 'tarvel_a',
    createdAt,
    parentMessageId: null,
    payload: { id, type: 'user_message', createdAt, parentMessageId: rest.parentMessageId ?? null, actor: { id: 'user_b', displayName: 'Bo' }, payload: { content: content ?? id } },
    rowVersion: 1,
    optimistic: false,
    status: 'confirmed',
    clientMessageId: null,
    ...rest,
  };
}

function fakeLane(initial: ChatMessageItem[] = [], opts: { complete?: boolean; fail?: boolean; closedAfterFirstOpen?: boolean } = {}) {
  let rows = initial;
  let opens = 0;
  let purged = false;
  const listeners = new Set<(items: readonly ChatMessageItem[]) => void>();
  const released = vi.fn();
  const lane: TarvelChatLane = {
    openTopic: () => {
      opens += 1;
      return opts.fail ? Promise.reject(new Error('down')) : Promise.resolve();
    },
    retainTopic: () => released,
    subscribe: (_id, listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    getMessages: () => rows,
    getTopicStatus: () => ({ coldStartComplete: opts.complete ?? true, open: !(opts.closedAfterFirstOpen && opens === 1) }) as ReturnType<TarvelChatLane['getTopicStatus']>,
    isTopicPurged: () => purged,
  };
  return {
    lane,
    opens: () => opens,
    released,
    listeners,
    set(next: ChatMessageItem[]) {
      rows = next;
      for (const l of listeners) l(rows);
    },
    purge() {
      purged = true;
      rows = [];
      for (const l of listeners) l(rows);
    },
  };
}

const viewer = (now: () => number): (() => ViewerContext) => () => ({
  userId: 'user_me',
  now: now(),
  tarvel: { accountVisible: true, private: false, viewerIsMember: true, viewerCanManage: false },
});

function setup(rows: ChatMessageItem[] = [], overrides: Partial<TarvelChatOptions> = {}, laneOpts = {}) {
  const clock = fakeClock();
  const lane = fakeLane(rows, laneOpts);
  const callbacks = {
    loadMessages: vi.fn<TarvelChatCallbacks['loadMessages']>(async () => ({ messages: [], hasMore: false })),
    send: vi.fn<TarvelChatCallbacks['send']>(),
    markRead: vi.fn<TarvelChatCallbacks['markRead']>(async () => true),
  };
  const log = { event: vi.fn(), error: vi.fn() };
  let n = 0;
  const chat = createTarvelChat({
    tarvelId: 'tarvel_a',
    lane: lane.lane,
    callbacks,
    viewer: viewer(clock.now),
    author: { id: 'user_me', displayName: 'Me' },
    clock,
    uuid: () => 'u' + ++n,
    log,
    ...overrides,
  });
  chat.start();
  return { chat, clock, lane, callbacks, log, ids: () => chat.getState().messages.map((m) => m.id) };
}

const flush = () => new Promise((r) => setTimeout(r, 0));

describe('lane sync', () => {
  it('shows the rows oldest first, adds, updates and tombstones as the lane changes', async () => {
    const s = setup([row('tmsg_2', 2), row('tmsg_1', 1)]);
    await flush();
    expect(s.chat.getState().status).toBe('ready');
    expect(s.ids()).toEqual(['tmsg_1', 'tmsg_2']);
    s.lane.set([row('tmsg_1', 1, { rowVersion: 2, content: 'edited' }), row('tmsg_3', 3)]);
    const [first, second, third] = s.chat.getState().messages;
    expect(first!.payload.content).toBe('edited');
    expect(second!.id).toBe('tmsg_2');
    expect(second!.deletedAt).not.toBeNull();
    expect(third!.id).toBe('tmsg_3');
  });

  it('ignores the lane\'s own optimistic rows and counts replies on their root', () => {
    const s = setup([row('tmsg_1', 1), row('tmsg_x', 2, { optimistic: true }), row('tmsg_r', 3, { parentMessageId: 'tmsg_1' })]);
    expect(s.ids()).toEqual(['tmsg_1']);
    expect(s.chat.getState().messages[0]!.replyCount).toBe(1);
  });

  it('counts a root\'s replies once: the ones beside its own row are in its count, a later one adds one', () => {
    const root = row('tmsg_1', 1);
    const counted = { ...root, payload: { ...root.payload, replyCount: 2 } };
    const reply = (id: string, minute: number) => row(id, minute, { parentMessageId: 'tmsg_1' });
    const s = setup([counted, reply('tmsg_r1', 2), reply('tmsg_r2', 3)]);
    expect(s.chat.getState().messages[0]!.replyCount).toBe(2);
    s.lane.set([counted, reply('tmsg_r1', 2), reply('tmsg_r2', 3), reply('tmsg_r3', 4)]);
    expect(s.chat.getState().messages[0]!.replyCount).toBe(3);
  });

  it.each([
    ['an open that fails', { fail: true }],
    ['a topic still not complete', { complete: false }],
  ])('reports the history as not loaded after %s', async (_name, laneOpts) => {
    const s = setup([], {}, laneOpts);
    await flush();
    expect(s.chat.getState()).toMatchObject({ status: 'error', error: 'The chat history could not be loaded.' });
  });

  it('turns every message into a tombstone on a purge, or hands it to the purge handler once', () => {
    const s = setup([row('tmsg_1', 1)]);
    s.lane.purge();
    expect(s.chat.getState().messages[0]!.deletedAt).not.toBeNull();
    const onPurge = vi.fn();
    const h = setup([row('tmsg_1', 1)], { onPurge });
    h.lane.purge();
    h.lane.purge();
    expect(onPurge).toHaveBeenCalledTimes(1);
    expect(h.chat.getState().messages[0]!.deletedAt).toBeNull();
  });

  it('opens the topic again when an open under way ended with it closed by an earlier view', async () => {
    const s = setup([row('tmsg_1', 1)], {}, { closedAfterFirstOpen: true });
    await flush();
    expect(s.lane.opens()).toBe(2);
    expect(s.chat.getState().status).toBe('ready');
    const once = setup([row('tmsg_1', 1)]);
    await flush();
    expect(once.lane.opens()).toBe(1);
  });

  it('releases the topic and stops listening when disposed', () => {
    const s = setup([row('tmsg_1', 1)]);
    s.chat.dispose();
    expect(s.lane.released).toHaveBeenCalled();
    expect(s.lane.listeners.size).toBe(0);
  });
});

describe('history pages', () => {
  it('asks for 50 before the oldest message with the filter, and keeps the older page', async () => {
    const s = setup([row('tmsg_5', 5), row('tmsg_6', 6)], { chatTypes: 'user_message' });
    s.callbacks.loadMessages.mockResolvedValueOnce({ messages: [row('tmsg_1', 1).payload, row('tmsg_r', 2, { parentMessageId: 'tmsg_1' }).payload], hasMore: false });
    await s.chat.loadOlder();
    const args = s.callbacks.loadMessages.mock.calls[0]![0];
    expect(args).toMatchObject({ tarvelId: 'tarvel_a', limit: 50, before: { id: 'tmsg_5', createdAt: row('tmsg_5', 5).createdAt } });
    expect(args.types).toContain('USER_MESSAGE');
    expect(args.types).toContain('AI_MESSAGE');
    expect(s.ids()).toEqual(['tmsg_1', 'tmsg_5', 'tmsg_6']);
    expect(s.chat.getState().hasMore).toBe(false);
    await s.chat.loadOlder();
    expect(s.callbacks.loadMessages).toHaveBeenCalledTimes(1);
  });

  it('keeps the list and reports a failed page', async () => {
    const s = setup([row('tmsg_5', 5)]);
    s.callbacks.loadMessages.mockRejectedValueOnce(new Error('offline'));
    await s.chat.loadOlder();
    expect(s.chat.getState()).toMatchObject({ olderError: 'offline', loadingOlder: false, hasMore: true });
    expect(s.ids()).toEqual(['tmsg_5']);
  });
});

function held() {
  let resolve!: (v: unknown) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<unknown>((a, b) => {
    resolve = a;
    reject = b;
  });
  return { promise, resolve, reject };
}

const answerFor = (id: string, clientMessageId: string | null, content = 'hi') => ({
  id,
  clientMessageId,
  type: 'user_message',
  createdAt: new Date(T0).toISOString(),
  actor: { id: 'user_me', displayName: 'Me' },
  payload: { content },
});

describe('optimistic send', () => {
  it('shows at once, shimmers after 3 s, turns delayed at 15 s, and leaves one row once answered', async () => {
    const s = setup([row('tmsg_1', 1)]);
    const answer = held();
    s.callbacks.send.mockReturnValueOnce(answer.promise);
    s.chat.send({ content: 'hi' });
    const local = s.chat.getState().messages.at(-1)!;
    expect(local.id).toBe('optimistic_u1');
    expect(local._optimistic?.status).toBe('pending');
    expect(s.chat.getState().pendingSends).toBe(true);
    expect(s.callbacks.send.mock.calls[0]![0]).toMatchObject({ tarvelId: 'tarvel_a', clientMessageId: 'optimistic_u1', parentMessageId: null, subject: null });
    s.clock.advance(2_999);
    expect(s.chat.getState().shimmering.size).toBe(0);
    s.clock.advance(1);
    expect(s.chat.getState().shimmering.has('optimistic_u1')).toBe(true);
    s.clock.advance(12_000);
    expect(s.chat.getState().messages.at(-1)!._optimistic?.status).toBe('delayed');
    expect(s.log.event).toHaveBeenCalledWith('send_timeout', expect.objectContaining({ durationMs: 15_000 }));
    answer.resolve(answerFor('tmsg_9', 'optimistic_u1'));
    await flush();
    s.lane.set([row('tmsg_1', 1), { ...row('tmsg_9', 60), clientMessageId: 'optimistic_u1', payload: answerFor('tmsg_9', 'optimistic_u1') }]);
    expect(s.ids()).toEqual(['tmsg_1', 'tmsg_9']);
    expect(s.chat.getState().pendingSends).toBe(false);
  });

  it('sends what the composer gathered, fails with the error, retries with the same client id and payload, and ignores a late answer of the old attempt', async () => {
    const s = setup();
    const first = held();
    const second = held();
    s.callbacks.send.mockReturnValueOnce(first.promise).mockReturnValueOnce(second.promise);
    s.chat.send({ content: 'hi', mentions: [{ type: 'user', id: 'user_bo' }], attachmentIds: ['file_1'], excludeMentionIds: ['user_cy'] });
    expect(s.callbacks.send.mock.calls[0]![0].payload).toMatchObject({ mentions: [{ type: 'user', id: 'user_bo' }], attachmentIds: ['file_1'], excludeMentionIds: ['user_cy'], recipients: [], embeds: [] });
    first.reject(new Error(''));
    await flush();
    const failed = s.chat.getState().messages[0]!;
    expect(failed._optimistic).toMatchObject({ status: 'failed', error: 'Failed to send' });
    expect(s.log.error).toHaveBeenCalledWith('[optimistic] Message send failed:', expect.anything());
    s.chat.retrySend(failed.id);
    expect(s.callbacks.send.mock.calls[1]![0]).toEqual(s.callbacks.send.mock.calls[0]![0]);
    expect(s.chat.getState().messages[0]!._optimistic?.status).toBe('pending');
    second.resolve(answerFor('tmsg_9', 'optimistic_u1'));
    await flush();
    expect(s.ids()).toEqual(['tmsg_9']);
  });

  it('fails an empty answer with "No message returned", and Dismiss removes the local copy', async () => {
    const s = setup();
    s.callbacks.send.mockResolvedValueOnce(null);
    s.chat.send({ content: 'hi' });
    await flush();
    expect(s.chat.getState().messages[0]!._optimistic).toMatchObject({ status: 'failed', error: 'No message returned' });
    s.chat.dismiss('optimistic_u1');
    expect(s.ids()).toEqual([]);
  });

  it.each([
    ['one matching message reconciles it', ['tmsg_a'], ['tmsg_a']],
    ['two matching messages are ambiguous', ['tmsg_a', 'tmsg_b'], ['optimistic_u1', 'tmsg_a', 'tmsg_b']],
  ])('by content without client ids: %s', (_name, serviceIds, shown) => {
    const s = setup();
    s.callbacks.send.mockReturnValue(new Promise(() => undefined));
    s.chat.send({ content: 'same' });
    const local = s.chat.getState().messages[0]!;
    s.lane.set(serviceIds.map((id) => ({ ...row(id, 60), payload: { ...answerFor(id, null), payload: local.payload } })));
    expect([...s.ids()].sort()).toEqual(shown);
  });

  it('sends without a local copy when nobody is signed in', async () => {
    const s = setup([], { author: null });
    s.callbacks.send.mockResolvedValueOnce(answerFor('tmsg_9', null));
    s.chat.send({ content: 'hi' });
    expect(s.ids()).toEqual([]);
    await flush();
    expect(s.ids()).toEqual(['tmsg_9']);
  });
});

describe('answers of changes made here', () => {
  it('replaces a listed message, drops one moved into a thread, and ignores one the list never held', async () => {
    const s = setup([row('tmsg_1', 1), row('tmsg_2', 2)]);
    await flush();
    const [first, second] = s.chat.getState().messages;
    s.chat.applyMessage({ ...first!, payload: { content: 'edited' }, editedAt: new Date(T0).toISOString() });
    expect(s.chat.getState().messages[0]!.payload.content).toBe('edited');
    s.chat.applyMessage({ ...second!, parentMessageId: 'tmsg_1' });
    expect(s.ids()).toEqual(['tmsg_1']);
    const before = s.chat.getState();
    s.chat.applyMessage({ ...first!, id: 'tmsg_elsewhere' });
    expect(s.chat.getState()).toBe(before);
  });
});

describe('read marking', () => {
  it('marks the tarvel read as "channel" and adopts an all-read state anchored at the message', async () => {
    const s = setup([row('tmsg_1', 1)]);
    s.chat.markRead(s.chat.getState().messages[0]!);
    await flush();
    expect(s.callbacks.markRead).toHaveBeenCalledWith({ sourceId: 'tarvel_a', activityType: 'channel' });
    expect(s.chat.getState().readState).toEqual({ unreadMainCount: 0, unreadThreadReplyCount: 0, unreadActivityCount: 0, channelAnchorRootMessageId: 'tmsg_1' });
  });
});
