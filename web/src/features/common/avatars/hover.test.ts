// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createHoverCardStore, createHoverIntent } from './hover-cards';
import { calendarEventTime, countLabel } from './hover-text';

describe('hover card data', () => {
  it('fetches once per id, also while loading, and keeps found answers', async () => {
    const user = vi.fn(async (id: string) => ({ id }));
    const store = createHoverCardStore({ User: user });
    const [a, b] = await Promise.all([store.load('user_1'), store.load('user_1')]);
    expect(a).toEqual({ id: 'user_1' });
    expect(b).toBe(a);
    await store.load('user_1');
    expect(store.peek('user_1')).toBe(a);
    expect(user).toHaveBeenCalledTimes(1);
    expect(user).toHaveBeenCalledWith('user_1', 'User');
  });

  it('fails an unknown prefix and answers nothing for types without a card', async () => {
    const store = createHoverCardStore({});
    await expect(store.load('x_1')).rejects.toThrow('Unknown entity type for id: x_1');
    await expect(store.load('agent_1')).resolves.toBeNull();
  });

  it('keeps neither a failure nor a not-found answer', async () => {
    const doc = vi.fn().mockRejectedValueOnce(new Error('offline')).mockResolvedValueOnce(null).mockResolvedValue({ title: 'T' });
    const store = createHoverCardStore({ Document: doc });
    await expect(store.load('doc_1')).rejects.toThrow('offline');
    await expect(store.load('doc_1')).resolves.toBeNull();
    await expect(store.load('doc_1')).resolves.toEqual({ title: 'T' });
    expect(store.peek('doc_1')).toEqual({ title: 'T' });
  });
});

describe('hover intent', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens after 300 ms, closes 200 ms after leaving, fetches on the first entry only', () => {
    const changes: boolean[] = [];
    const first = vi.fn();
    const intent = createHoverIntent((open) => changes.push(open), first);
    intent.enter();
    vi.advanceTimersByTime(299);
    expect(changes).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(changes).toEqual([true]);
    intent.leave();
    vi.advanceTimersByTime(150);
    // coming back in time keeps it open
    intent.enter();
    vi.advanceTimersByTime(500);
    intent.leave();
    vi.advanceTimersByTime(200);
    expect(changes).toEqual([true, false]);
    intent.enter();
    expect(first).toHaveBeenCalledTimes(1);
  });

  it('never opens when the pointer leaves early', () => {
    const changes: boolean[] = [];
    const intent = createHoverIntent((open) => changes.push(open), () => {});
    intent.enter();
    vi.advanceTimersByTime(200);
    intent.leave();
    vi.advanceTimersByTime(1000);
    expect(changes).toEqual([]);
  });
});

describe('hover card texts', () => {
  it.each([
    [{ startAt: '2026-03-02T00:00:00Z', endAt: '2026-03-03T00:00:00Z', isAllDay: true }, 'Monday, March 2, 2026'],
    [{ startAt: '2026-03-02T00:00:00Z', endAt: '2026-03-05T00:00:00Z', isAllDay: true }, 'Mar 2 - Mar 4, 2026'],
    [{ startAt: '2026-03-02T14:00:00Z', endAt: '2026-03-02T15:30:00Z' }, 'Monday, March 2 · 9:00 AM - 10:30 AM'],
    [{ startAt: '2026-03-02T22:00:00Z', endAt: '2026-03-03T14:00:00Z' }, 'Mar 2, 5:00 PM - Mar 3, 9:00 AM'],
  ])('event time %#', (event, text) => {
    expect(calendarEventTime(event, 'America/New_York')).toBe(text);
  });

  it('counts in the singular for one', () => {
    expect([countLabel(1, 'row', 'rows'), countLabel(0, 'row', 'rows'), countLabel(3, 'attendee', 'attendees')]).toEqual([
      '1 row', '0 rows', '3 attendees',
    ]);
  });
});
