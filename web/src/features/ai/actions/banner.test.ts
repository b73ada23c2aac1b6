import { describe, expect, it } from 'vitest';
import { actionRecord } from './fixtures.testkit.ts';
import { bannerSelection, handoffDone } from './banner.ts';
import { parseAiAction } from './validate.ts';

const pending = ['new', 'mid', 'old'].map((id) => parseAiAction(actionRecord({ id })));
const none = () => false;

describe('bannerSelection', () => {
  it.each([
    ['the addressed action', { addressedId: 'old', previousId: 'mid' }, 'old'],
    ['the previous choice when the address names another target’s action', { addressedId: 'elsewhere', previousId: 'mid' }, 'mid'],
    ['the newest when the previous choice is gone', { addressedId: null, previousId: 'gone' }, 'new'],
    ['the newest without any choice', { addressedId: null, previousId: null }, 'new'],
  ])('shows %s', (_, choice, id) => {
    expect(bannerSelection({ pending, decidedHere: none, addressedHere: false, ...choice })).toBe(id);
  });

  it('keeps showing an action this window just decided, and an addressed one that is resolved', () => {
    expect(bannerSelection({ pending: pending.slice(1), addressedId: null, previousId: 'new', decidedHere: (id) => id === 'new', addressedHere: false })).toBe('new');
    expect(bannerSelection({ pending: [], addressedId: 'done', previousId: null, decidedHere: none, addressedHere: true })).toBe('done');
    expect(bannerSelection({ pending: [], addressedId: null, previousId: null, decidedHere: none, addressedHere: false })).toBeNull();
  });
});

describe('handoffDone', () => {
  it.each([
    ['PENDING', null],
    ['COMPLETED', { title: 'Approved', body: 'Done.' }],
    ['DECLINED', { title: 'Declined', body: null }],
    ['SUPERSEDED', { title: 'No longer pending', body: 'Nothing was published.' }],
    ['EXPIRED', { title: 'No longer pending', body: 'Nothing was published.' }],
  ] as const)('%s', (status, screen) => {
    expect(handoffDone(status)).toEqual(screen);
  });
});
