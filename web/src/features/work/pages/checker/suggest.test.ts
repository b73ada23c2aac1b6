// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { suggest } from './suggest.ts';

describe('suggest', () => {
  it.each([
    { name: 'nearest first, without regard to case', given: 'STATUS', candidates: ['stage', 'status', 'state'], want: ['status', 'state', 'stage'] },
    { name: 'equal distance keeps the original order', given: 'ab', candidates: ['xb', 'ax', 'ay'], want: ['xb', 'ax', 'ay'] },
    { name: 'at most five', given: 'a', candidates: ['b', 'c', 'd', 'e', 'f', 'g'], want: ['b', 'c', 'd', 'e', 'f'] },
    { name: 'repeats dropped', given: 'due', candidates: ['due', 'due', 'dues'], want: ['due', 'dues'] },
    { name: 'no candidates', given: 'x', candidates: [], want: [] },
    {
      name: 'the nearest of a candidate’s names counts',
      given: 'due date',
      candidates: [{ value: 'starts', names: ['starts', 'Starts'] }, { value: 'due', names: ['due', 'Due date'] }],
      want: ['due', 'starts'],
    },
  ])('$name', ({ given, candidates, want }) => {
    expect(suggest(given, candidates)).toEqual(want);
  });

  it('puts preferred candidates before others at the same distance, never before nearer ones', () => {
    const preferred = (value: string) => value.startsWith('d');
    expect(suggest('xat', ['cat', 'dat', 'xat2', 'dot'], preferred)).toEqual(['dat', 'cat', 'xat2', 'dot']);
  });
});
