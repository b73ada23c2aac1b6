// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { clampWidth, OLD_WIDTH_KEY, readStoredWidth, widthAfterKey, WIDTH_KEY } from './width.ts';

class MemoryStorage {
  readonly map = new Map<string, string>();
  constructor(entries: Record<string, string> = {}) {
    for (const [k, v] of Object.entries(entries)) this.map.set(k, v);
  }
  getItem = (k: string) => this.map.get(k) ?? null;
  setItem = (k: string, v: string) => void this.map.set(k, v);
  removeItem = (k: string) => void this.map.delete(k);
}

describe('the Memory pane width', () => {
  it.each([
    [100, null, 260],
    [700, null, 640],
    [500, 900, 480],
    [300.4, 900, 300],
    [500, 500, 260],
    [400, 0, 400],
  ])('%s on a surface of %s reads as %s', (width, surface, shown) => {
    expect(clampWidth(width, surface)).toBe(shown);
  });

  it.each([
    ['ArrowLeft', 340, null, 324],
    ['ArrowRight', 340, null, 356],
    ['ArrowRight', 480, 900, 480],
    ['Home', 500, null, 260],
    ['End', 300, null, 640],
    ['End', 300, 900, 480],
    ['Enter', 300, null, null],
  ])('%s from %s on %s gives %s', (key, width, surface, after) => {
    expect(widthAfterKey(key, width, surface)).toBe(after);
  });

  it.each([
    [{}, 340, {}],
    [{ [WIDTH_KEY]: '100' }, 260, { [WIDTH_KEY]: '100' }],
    [{ [WIDTH_KEY]: 'wide' }, 340, { [WIDTH_KEY]: 'wide' }],
    [{ [OLD_WIDTH_KEY]: '400' }, 400, { [WIDTH_KEY]: '400' }],
    [{ [OLD_WIDTH_KEY]: '400', [WIDTH_KEY]: '300' }, 300, { [WIDTH_KEY]: '300' }],
    [{ [OLD_WIDTH_KEY]: 'x' }, 340, {}],
  ])('stored %j reads as %s and leaves %j', (entries, width, left) => {
    const storage = new MemoryStorage(entries);
    expect(readStoredWidth(storage)).toBe(width);
    expect(Object.fromEntries(storage.map)).toEqual(left);
    // Moved once: a second read finds only the new key.
    expect(readStoredWidth(storage)).toBe(width);
  });
});
