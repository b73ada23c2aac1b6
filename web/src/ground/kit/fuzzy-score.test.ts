// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fuzzyMatch, fuzzyScore, rankByFuzzyScore } from './fuzzy-score';

describe('fuzzy score', () => {
  it.each([
    ['exact, any case', 'Design', 'design', 1000],
    ['prefix', 'des', 'design', 500],
    ['substring', 'sign', 'design', 250],
    // d(11) s(11) g(11): no two consecutive
    ['scattered subsequence', 'dsg', 'design', 33],
    // d(11) e(12) g(11) n(12)
    ['runs earn more', 'degn', 'design', 46],
    ['out of order', 'gd', 'design', 0],
    ['a missing character', 'dx', 'design', 0],
    ['an empty query', '', 'design', 0],
    ['an empty text', 'a', '', 0],
  ])('%s', (_case, query, text, score) => {
    expect(fuzzyScore(query, text)).toBe(score);
  });

  it('reports the matched characters for highlighting', () => {
    expect(fuzzyMatch('sign', 'Design').ranges).toEqual([{ start: 2, end: 6 }]);
    expect(fuzzyMatch('degn', 'design').ranges).toEqual([
      { start: 0, end: 2 },
      { start: 4, end: 6 },
    ]);
  });

  it('ranks by the best key, keeps source order on ties and drops non-matches', () => {
    const items = [
      { name: 'redesign', handle: null },
      { name: 'ux-design', handle: 'ux' },
      { name: 'marketing', handle: null },
      { name: 'Design', handle: null },
      { name: 'Docs', handle: 'design-docs' },
    ];
    const ranked = rankByFuzzyScore(items, 'design', (i) => [i.name, i.handle]);
    expect(ranked.map((i) => i.name)).toEqual(['Design', 'Docs', 'redesign', 'ux-design']);
    expect(rankByFuzzyScore(items, '', (i) => [i.name])).toEqual(items);
  });
});
