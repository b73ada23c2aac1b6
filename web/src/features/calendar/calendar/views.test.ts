import { describe, expect, it } from 'vitest';
import { initialView, keepVisibleDate, NARROW_VIEWS, persistView, takeVisibleDate, WIDE_VIEWS } from './views.ts';

function memoryStorage(initial: Record<string, string> = {}): Storage {
  const values = new Map(Object.entries(initial));
  return {
    get length() {
      return values.size;
    },
    clear: () => values.clear(),
    getItem: (k) => values.get(k) ?? null,
    key: (i) => [...values.keys()][i] ?? null,
    removeItem: (k) => void values.delete(k),
    setItem: (k, v) => void values.set(k, v),
  };
}

describe('the remembered view', () => {
  it.each<[string, string | undefined, readonly string[], string]>([
    ['an available stored view', 'dayGridMonth', WIDE_VIEWS, 'dayGridMonth'],
    ['a view the layout does not offer', 'listWeek', WIDE_VIEWS, 'timeGridWeek'],
    ['the list week in the narrow layout', 'listWeek', NARROW_VIEWS, 'listWeek'],
    ['nonsense', 'yearGrid', WIDE_VIEWS, 'timeGridWeek'],
    ['nothing stored', undefined, WIDE_VIEWS, 'timeGridWeek'],
  ])('%s', (_name, stored, available, shown) => {
    const storage = memoryStorage(stored ? { 'tarvels:calendar:view': stored } : {});
    expect(initialView(available as never, 'timeGridWeek', 'tarvels:calendar:view', storage)).toBe(shown);
  });

  it('keeps a chosen view under its key, and nothing without one', () => {
    const storage = memoryStorage();
    persistView('tarvels:tarvel-calendar:view', 'timeGridDay', storage);
    persistView(null, 'dayGridMonth', storage);
    expect([storage.length, storage.getItem('tarvels:tarvel-calendar:view')]).toEqual([1, 'timeGridDay']);
  });

  it('restores the visible date under key + ":date" once per key', () => {
    const storage = memoryStorage();
    keepVisibleDate('k-once', new Date('2026-03-02T00:00:00Z'), storage);
    expect(storage.getItem('k-once:date')).toBe('2026-03-02T00:00:00.000Z');
    expect(takeVisibleDate('k-once', storage)).toEqual(new Date('2026-03-02T00:00:00Z'));
    expect(takeVisibleDate('k-once', storage)).toBeNull();
    expect(takeVisibleDate('k-broken', memoryStorage({ 'k-broken:date': 'soon' }))).toBeNull();
  });
});
