// @vitest-environment node
import { expect, test } from 'vitest';
import { readVisibleColumns, toggledColumn, VISIBLE_COLUMNS_KEY, writeVisibleColumns } from './columns.ts';

const storageOf = (value: string | null) => ({ getItem: (key: string) => (key === VISIBLE_COLUMNS_KEY ? value : null) });

test.each([
  [null, ['activity', 'owner', 'updated', 'type', 'details']],
  ['not json', ['activity', 'owner', 'updated', 'type', 'details']],
  ['{"a":1}', ['activity', 'owner', 'updated', 'type', 'details']],
  ['["type","owner","size"]', ['owner', 'type']],
  ['[]', []],
])('stored %j reads as %j', (stored, columns) => {
  expect(readVisibleColumns(storageOf(stored))).toEqual(columns);
});

test('a toggle keeps the table order, and the choice is stored as written', () => {
  expect(toggledColumn(['owner', 'type'], 'activity')).toEqual(['activity', 'owner', 'type']);
  expect(toggledColumn(['owner', 'type'], 'owner')).toEqual(['type']);
  const written: [string, string][] = [];
  writeVisibleColumns({ setItem: (k, v) => void written.push([k, v]) }, ['type', 'owner']);
  expect(written).toEqual([[VISIBLE_COLUMNS_KEY, '["owner","type"]']]);
  expect(() => writeVisibleColumns({ setItem: () => { throw new Error('full'); } }, [])).not.toThrow();
});
