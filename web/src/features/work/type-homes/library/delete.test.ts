// @vitest-environment node
import { expect, test } from 'vitest';
import { deletionOf } from './delete.ts';

test('only the kinds the Library deletes are sent, in the order selected', () => {
  const selected = [
    { id: 'd1', type: 'document' },
    { id: 's1', type: 'skill' },
    { id: 'f1', type: 'file' },
    { id: 't1', type: 'datatable' },
    { id: 'w1', type: 'web_search' },
    { id: 'x1', type: 'constructor' },
  ];
  expect(deletionOf(selected)).toEqual([
    { id: 'd1', type: 'document' },
    { id: 'f1', type: 'file' },
    { id: 't1', type: 'datatable' },
    { id: 'w1', type: 'web_search' },
  ]);
});
