// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { applyTypingEvent, nextExpiry, typersIn, typingText, withoutExpired, type TypingEvent, type TypingState } from './typing.ts';

const run = (events: [number, TypingEvent][], viewerId: string | null = 'user_me'): TypingState =>
  events.reduce<TypingState>((state, [at, event]) => applyTypingEvent(state, event, at, viewerId), []);

describe('typing texts', () => {
  it.each<[(string | null)[], string | null]>([
    [[], null],
    [['Ann'], 'Ann is typing'],
    [['Ann', 'Bo'], 'Ann and Bo are typing'],
    [['Ann', 'Bo', 'Cy'], 'Ann, Bo, and Cy are typing'],
    [['Ann', 'Bo', 'Cy', 'Di'], 'Ann, Bo, and 2 others are typing'],
    [['Ann', 'Bo', 'Cy', 'Di', 'Ed'], 'Ann, Bo, and 3 others are typing'],
    [[null, '  '], 'Someone and Someone are typing'],
  ])('%j reads %j', (names, text) => {
    expect(typingText(names.map((displayName) => ({ displayName })))).toBe(text);
  });
});

describe('who is typing', () => {
  it('holds a person 5,000 ms after their last event', () => {
    const state = run([
      [0, { userId: 'user_a', displayName: 'Ann', isTyping: true }],
      [3_000, { userId: 'user_a', isTyping: true }],
    ]);
    expect(typersIn(state, null, 7_999).map((t) => t.displayName)).toEqual(['Ann']);
    expect(typersIn(state, null, 8_000)).toEqual([]);
    expect(nextExpiry(state)).toBe(8_000);
    expect(withoutExpired(state, 8_000)).toEqual([]);
  });

  it('drops a person when they stop, and never lists the viewer', () => {
    const state = run([
      [0, { userId: 'user_a', displayName: 'Ann', isTyping: true }],
      [0, { userId: 'user_me', displayName: 'Me', isTyping: true }],
      [10, { userId: 'user_b', displayName: 'Bo', isTyping: true }],
      [20, { userId: 'user_a', isTyping: false }],
    ]);
    expect(typersIn(state, null, 30).map((t) => t.userId)).toEqual(['user_b']);
  });

  it('keeps the main chat and each thread apart, in the order people started', () => {
    const state = run([
      [0, { userId: 'user_b', displayName: 'Bo', isTyping: true, threadRootMessageId: 'tmsg_root' }],
      [1, { userId: 'user_a', displayName: 'Ann', isTyping: true }],
      [2, { userId: 'user_c', displayName: 'Cy', isTyping: true, threadRootMessageId: 'tmsg_root' }],
      [3, { userId: 'user_b', isTyping: false }],
    ]);
    expect(typersIn(state, null, 5).map((t) => t.userId)).toEqual(['user_a']);
    expect(typersIn(state, 'tmsg_root', 5).map((t) => t.userId)).toEqual(['user_b', 'user_c']);
  });
});
