import { describe, expect, it } from 'vitest';
import { compareOwner, compareType, itemRows, kindsPresent, visibleRows, type ItemRow } from './action-items.ts';

const summary = {
  topics: [],
  references: [],
  actionItems: [
    { id: 'a1', text: 'Write notes', owner: { id: 'u_bo', displayName: 'bo' } },
    { id: 'a2', text: 'Book room', ownerName: 'Ann' },
    { id: 'a3', text: 'Call back' },
  ],
  highlights: [
    { id: 'h1', kind: 'question', text: 'Budget?' },
    { id: 'h2', kind: 'DECISION', text: 'Ship', ownerName: 'Cy' },
    { id: 'h3', kind: 'odd', text: 'Weird' },
  ],
};

describe('itemRows', () => {
  it('puts action items first, assignable, and reads highlight kinds loosely', () => {
    expect(itemRows(summary).map((r) => [r.id, r.kind, r.assignable])).toEqual([
      ['a1', 'ACTION', true],
      ['a2', 'ACTION', true],
      ['a3', 'ACTION', true],
      ['h1', 'QUESTION', false],
      ['h2', 'DECISION', false],
      ['h3', 'OUTCOME', false],
    ]);
  });

  it('offers one filter per kind present and hides the kinds filtered away', () => {
    const rows = itemRows(summary);
    expect(kindsPresent(rows)).toEqual(['ACTION', 'DECISION', 'OUTCOME', 'QUESTION']);
    expect(kindsPresent(rows.slice(0, 3))).toEqual(['ACTION']);
    expect(visibleRows(rows, new Set(['ACTION', 'OUTCOME'])).map((r) => r.id)).toEqual(['h1', 'h2']);
  });
});

describe('column orders', () => {
  const rows = itemRows(summary);
  const sorted = (compare: (a: ItemRow, b: ItemRow) => number, desc = false) => rows.slice().sort((a, b) => (desc ? -compare(a, b) : compare(a, b))).map((r) => r.id);
  it.each([
    ['type ascending: Action, Decision, Outcome, Question', compareType, false, ['a1', 'a2', 'a3', 'h2', 'h3', 'h1']],
    ['owner ascending ignores case, ownerless last', compareOwner, false, ['a2', 'a1', 'h2', 'a3', 'h1', 'h3']],
    ['owner descending reverses the whole order', compareOwner, true, ['a3', 'h1', 'h3', 'h2', 'a1', 'a2']],
  ] as const)('%s', (_n, compare, desc, expected) => {
    expect(sorted(compare, desc)).toEqual(expected);
  });
});
