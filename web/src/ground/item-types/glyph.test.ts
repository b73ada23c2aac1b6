// @vitest-environment node
import { describe, expect, test } from 'vitest';
import { documentGlyph, fnv1a32, glyphKey } from './glyph.ts';

describe('document glyphs', () => {
  test.each([
    ['', 2166136261],
    ['a', 0xe40c292c],
    ['foobar', 0xbf9cf968],
  ])('FNV-1a of %j', (text, hash) => {
    expect(fnv1a32(text)).toBe(hash);
  });

  test.each([
    ['  Ｑ3 Plan ', 250, 'q3 plan:250'],
    ['Notes', null, 'notes:unknown'],
    ['Notes', Number.NaN, 'notes:unknown'],
    ['ﬁle', 0, 'file:0'],
  ])('%j with %s words hashes %j', (title, count, key) => {
    expect(glyphKey(title, count)).toBe(key);
  });

  test.each([
    [0, 'empty', 0],
    [119, 'short', 2],
    [120, 'medium', 3],
    [499, 'medium', 3],
    [500, 'long', 4],
    [1199, 'long', 4],
    [1200, 'dense', 5],
  ])('%s words draw %s with %s lines', (count, density, lines) => {
    const glyph = documentGlyph('Roadmap', count);
    expect(glyph.density).toBe(density);
    expect(glyph.lineWidths).toHaveLength(lines);
  });

  test('an unknown count draws 2 to 4 lines from the hash; the same title draws the same page', () => {
    const counts = new Set(['Roadmap', 'Notes', 'Spec', 'Retro', 'Budget', 'Ideas', 'Launch'].map((t) => documentGlyph(t, null).lineWidths.length));
    expect([...counts].every((n) => n >= 2 && n <= 4)).toBe(true);
    expect(counts.size).toBeGreaterThan(1);
    expect(documentGlyph(' ROADMAP', 300)).toEqual(documentGlyph('roadmap ', 300));
    for (const g of [documentGlyph('Roadmap', 300), documentGlyph('x', null)]) {
      expect(g.foldSize).toBeGreaterThanOrEqual(4);
      expect(g.foldSize).toBeLessThanOrEqual(7);
      expect(g.headingWidth).toBeLessThanOrEqual(80);
      expect(g.lineWidths.every((w) => w >= 55 && w <= 100)).toBe(true);
    }
  });
});
