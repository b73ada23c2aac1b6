// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { movableOf, movedText } from './move.ts';

describe('moving a selection', () => {
  it('leaves files where they are', () => {
    expect(movableOf([{ id: 'd1', type: 'document' }, { id: 'f1', type: 'file' }, { id: 'a1', type: 'app' }])).toEqual([
      { kind: 'ARTIFACT', id: 'd1' },
      { kind: 'ARTIFACT', id: 'a1' },
    ]);
  });

  it.each([
    [1, 0, 'Moved 1 artifact to Site.'],
    [3, 0, 'Moved 3 artifacts to Site.'],
    [2, 1, 'Moved 2 artifacts to Site. 1 artifact couldn’t move.'],
    [0, 2, 'Nothing moved to Site. 2 artifacts couldn’t move.'],
  ])('%s moved and %s skipped reads %s', (moved, skipped, text) => {
    expect(movedText(moved, skipped, 'Site')).toBe(text);
  });
});
