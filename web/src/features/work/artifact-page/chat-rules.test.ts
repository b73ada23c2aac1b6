// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { chatToggleTooltip, replyToMark, unreadBadgeText, type ChatReply } from './chat-rules.ts';

const reply = (id: string, at: string, more: Partial<ChatReply> = {}): ChatReply => ({ id, type: 'user_message', createdAt: `2026-12-01T${at}:00Z`, ...more });

describe('which reply of the artifact chat is marked read', () => {
  it.each<[string, ChatReply[], string | null]>([
    ['the newest person reply', [reply('a', '09:00'), reply('b', '09:05')], 'b'],
    ['an AI reply and a people-added notice count', [reply('a', '09:00'), reply('b', '09:05', { type: 'thread_people_added' })], 'b'],
    ['deleted replies are skipped', [reply('a', '09:00'), reply('b', '09:05', { deletedAt: '2026-12-01T09:06:00Z' })], 'a'],
    ['optimistic replies are skipped', [reply('a', '09:00'), reply('b', '09:05', { optimistic: true })], 'a'],
    ['other kinds are skipped', [reply('a', '09:00'), reply('b', '09:05', { type: 'thread_renamed' })], 'a'],
    ['a research reply still running is skipped', [reply('a', '09:00'), reply('r', '09:05', { type: 'ai_research_reply', payload: { status: 'running' } })], 'a'],
    [
      'a complete research reply counts from its edit time',
      [reply('r', '09:00', { type: 'ai_research_reply', payload: { status: 'complete' }, editedAt: '2026-12-01T09:30:00Z' }), reply('b', '09:10', { type: 'ai_message' })],
      'r',
    ],
    ['nothing readable', [reply('b', '09:05', { deletedAt: '2026-12-01T09:06:00Z' })], null],
  ])('%s', (_name, replies, expected) => {
    expect(replyToMark(replies, { visible: true, unreadCount: 1, lastMarkedId: null })).toBe(expected);
  });

  it.each([
    ['hidden', { visible: false, unreadCount: 2, lastMarkedId: null }],
    ['nothing unread', { visible: true, unreadCount: 0, lastMarkedId: null }],
    ['already marked', { visible: true, unreadCount: 2, lastMarkedId: 'b' }],
  ])('marks nothing when %s', (_name, facts) => {
    expect(replyToMark([reply('a', '09:00'), reply('b', '09:05')], facts)).toBeNull();
  });
});

describe('the header toggle', () => {
  it.each<[number, string | null]>([
    [0, null],
    [-1, null],
    [1, '1'],
    [99, '99'],
    [100, '99+'],
    [2500, '99+'],
  ])('%d unread shows %s', (count, text) => {
    expect(unreadBadgeText(count)).toBe(text);
  });

  it.each<[boolean, number, string]>([
    [false, 0, 'Chat about this'],
    [false, 1, 'Chat about this · 1 unread reply'],
    [false, 3, 'Chat about this · 3 unread replies'],
    [true, 3, 'Close chat about this'],
  ])('open %s with %d unread reads %s', (open, unread, text) => {
    expect(chatToggleTooltip(open, unread)).toBe(text);
  });
});
