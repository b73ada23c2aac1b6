// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { message } from '@features/conversation/message-content/messages.testkit.ts';
import { applyThreadAnswer, normalizeThreadTitle, readCandidateOf, threadChipLabel, threadRenameOf, unreadRepliesLabel, type ThreadAnswer, type ThreadSnapshot } from './rules.ts';

const at = (minute: number) => `2026-07-14T10:${String(minute).padStart(2, '0')}:00.000Z`;
const root = message({ id: 'tmsg_root', createdAt: at(0), replyCount: 2, threadTitle: 'Launch' });
const reply = (id: string, minute: number, extra: Partial<ReturnType<typeof message>> = {}) =>
  message({ id, createdAt: at(minute), parentMessageId: 'tmsg_root', ...extra });

const answer = (overrides: Partial<ThreadAnswer> = {}): ThreadAnswer => ({
  root,
  replies: [reply('tmsg_b', 2), reply('tmsg_a', 1)],
  replyCoverageComplete: true,
  title: 'Launch',
  firstUnreadReplyId: 'tmsg_b',
  workstreams: [],
  homeTarvelId: null,
  ...overrides,
});

const shown = (replies: ThreadSnapshot['replies'], overrides: Partial<ThreadSnapshot> = {}): ThreadSnapshot => ({
  root,
  replies,
  anchorReplyId: null,
  topic: 'Launch',
  workstreams: [],
  homeTarvelId: null,
  coverageComplete: true,
  ...overrides,
});

describe('thread titles', () => {
  it.each([
    ['  New   topic ', 'New topic'],
    ['a\n\tb', 'a b'],
    ['x'.repeat(600), 'x'.repeat(500)],
    ['   ', ''],
  ])('%j is saved as %j', (typed, title) => {
    expect(normalizeThreadTitle(typed)).toBe(title);
  });

  it.each([
    ['Launch', '  New   topic ', { kind: 'rename', title: 'New topic' }],
    ['Launch', ' Launch  ', { kind: 'unchanged' }],
    ['Launch', ' \n ', { kind: 'empty' }],
    [null, 'First', { kind: 'rename', title: 'First' }],
  ])('renaming %j to %j', (current, typed, result) => {
    expect(threadRenameOf(current, typed)).toEqual(result);
  });
});

describe('a thread answer arriving', () => {
  it('replaces a different thread, sorted, with the first unread reply as anchor', () => {
    const other = shown([reply('tmsg_x', 1)], { root: message({ id: 'tmsg_other', createdAt: at(0) }) });
    const next = applyThreadAnswer(other, answer({ replyCoverageComplete: false }), { rootAtLoadStart: other.root, liveDuringLoad: [] });
    expect(next.replies.map((r) => r.id)).toEqual(['tmsg_a', 'tmsg_b']);
    expect([next.anchorReplyId, next.topic, next.coverageComplete]).toEqual(['tmsg_b', 'Launch', false]);
  });

  it('merges into the same thread: newer local copies win, local sends and live arrivals stay', () => {
    const editedLocally = reply('tmsg_a', 1, { editedAt: at(5), payload: { content: 'edited' } });
    const sending = reply('optimistic_1', 3, { clientMessageId: 'optimistic_1', _optimistic: { status: 'pending', sentAt: 0, clientId: 'optimistic_1' } });
    const current = shown([editedLocally, sending], { anchorReplyId: 'tmsg_a' });
    const live = [reply('tmsg_c', 4), message({ id: 'tmsg_elsewhere', createdAt: at(4), parentMessageId: 'tmsg_other' })];
    const next = applyThreadAnswer(current, answer(), { rootAtLoadStart: current.root, liveDuringLoad: live });
    expect(next.replies.map((r) => r.id)).toEqual(['tmsg_a', 'tmsg_b', 'optimistic_1', 'tmsg_c']);
    expect(next.replies[0]!.payload).toEqual({ content: 'edited' });
    expect(next.anchorReplyId).toBe('tmsg_a');
  });

  it('keeps the loaded copy when it is the newer one, and drops replies the service no longer has', () => {
    const current = shown([reply('tmsg_a', 1), reply('tmsg_gone', 1)]);
    const loaded = reply('tmsg_a', 1, { deletedAt: at(9) });
    const next = applyThreadAnswer(current, answer({ replies: [loaded] }), { rootAtLoadStart: current.root, liveDuringLoad: [] });
    expect(next.replies).toEqual([loaded]);
  });

  it('takes the answered root unless the root changed during the load', () => {
    const answered = { ...root, replyCount: 5 };
    const unchanged = shown([]);
    expect(applyThreadAnswer(unchanged, answer({ root: answered }), { rootAtLoadStart: unchanged.root, liveDuringLoad: [] }).root.replyCount).toBe(5);
    const renamed = shown([], { root: { ...root, threadTitle: 'Renamed meanwhile' } });
    const merged = applyThreadAnswer(renamed, answer({ root: answered }), { rootAtLoadStart: root, liveDuringLoad: [] }).root;
    expect(merged.threadTitle).toBe('Renamed meanwhile');
  });
});

describe('thread labels', () => {
  it.each([
    [1, 0, false, '1 reply'],
    [3, 0, false, '3 replies'],
    [3, 2, false, '3 replies · 2 new'],
    [0, 0, true, '1 message'],
    [2, 1, true, '3 messages · 1 new'],
  ])('%i replies, %i unread, summary %s: %s', (count, unread, summary, label) => {
    expect(threadChipLabel(count, unread, summary)).toBe(label);
  });

  it.each([
    [1, 1, '1 unread reply'],
    [4, 4, '4 unread replies'],
    [5, 2, '5 replies, 2 unread'],
  ])('%i replies with %i unread: %s', (count, unread, label) => {
    expect(unreadRepliesLabel(count, unread)).toBe(label);
  });
});

describe('the reply that marks a thread read', () => {
  it('is the newest confirmed, live reply of a readable type', () => {
    const replies = [
      reply('tmsg_a', 1),
      reply('tmsg_b', 2, { type: 'ai_research_reply', payload: { status: 'complete' } }),
      reply('tmsg_c', 3, { type: 'ai_research_reply', payload: { status: 'pending' } }),
      reply('tmsg_d', 4, { deletedAt: at(5) }),
      reply('optimistic_e', 5),
      reply('tmsg_f', 6, { type: 'thread_renamed' }),
    ];
    expect(readCandidateOf(replies)).toEqual({ reply: replies[1], order: 1 });
    expect(readCandidateOf([reply('tmsg_f', 6, { type: 'thread_renamed' })])).toBeNull();
  });
});
