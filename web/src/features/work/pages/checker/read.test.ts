// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { operationsOf, pagesOf, recordTypeOf, type TableRead } from './read.ts';

const table: TableRead = {
  id: 'dt_1',
  columns: [
    { id: 'c2', name: 'Stage', fieldKey: 'stage', columnType: 'Select', columnIndex: 1, config: { options: ['New', 'Won'] }, required: null },
    { id: 'c1', name: 'Name', fieldKey: null, columnType: 'text', columnIndex: 0, config: null, required: true },
    { id: 'c3', name: 'Value', fieldKey: 'value', columnType: 'currency', columnIndex: 2, config: { currency: 'EUR' }, required: false },
  ],
};
const usage = {
  recordType: { id: 'rtype_deal', key: 'deal', singular: 'Deal', plural: 'Deals', keptBy: 'people', roles: [{ role: 'title', columnId: 'c1' }, { role: 'status', columnId: 'c2' }] },
};

describe('recordTypeOf', () => {
  it('reads the fields in column order with their roles, options and currency', () => {
    const type = recordTypeOf(table, usage, 'people');
    expect(type).toMatchObject({ id: 'rtype_deal', key: 'deal', singular: 'Deal', plural: 'Deals', tableId: 'dt_1', keptBy: null });
    expect(type?.fields.map((f) => [f.id, f.key, f.kind, f.roles, f.required])).toEqual([
      ['c1', 'c1', 'text', ['title'], true],
      ['c2', 'stage', 'select', ['status'], false],
      ['c3', 'value', 'currency', [], false],
    ]);
    expect(type?.fields[1].options).toEqual([{ id: 'New', label: 'New' }, { id: 'Won', label: 'Won' }]);
    expect(type?.fields[2].currency).toBe('EUR');
  });

  it('marks every field of a type a sync keeps as kept', () => {
    const type = recordTypeOf(table, usage, 'sync');
    expect(type?.keptBy).toBe('sync');
    expect(type?.fields.every((f) => f.kept)).toBe(true);
  });

  it.each([
    { name: 'no record type', usage: { recordType: null } },
    { name: 'a record type without a key', usage: { recordType: { ...usage.recordType, key: null } } },
    { name: 'no usage answer', usage: null },
  ])('answers null for a table with $name', ({ usage: given }) => {
    expect(recordTypeOf(table, given, null)).toBeNull();
  });
});

describe('operationsOf', () => {
  const schema = { type: 'object', required: ['to'] };
  it.each([
    { name: 'a list of operations', definition: { operations: [{ name: 'send', inputSchema: schema }, { operation: 'ping' }, 'junk'] }, want: [{ name: 'send', inputSchema: schema }, { name: 'ping' }] },
    { name: 'operations by name', definition: { operations: { send: { input_schema: schema } } }, want: [{ name: 'send', inputSchema: schema }] },
    { name: 'no operations', definition: { title: 'x' }, want: [] },
    { name: 'no definition', definition: null, want: [] },
  ])('reads $name', ({ definition, want }) => {
    expect(operationsOf(definition)).toEqual(want);
  });
});

it('reads record views as pages for their type', () => {
  expect(
    pagesOf([
      { id: 'tpg_1', slug: 'plan', isRecordView: false, recordTypeKey: null },
      { id: 'tpg_2', slug: null, isRecordView: true, recordTypeKey: 'deal' },
    ]),
  ).toEqual([
    { id: 'tpg_1', slug: 'plan', kind: 'route', for: null },
    { id: 'tpg_2', slug: null, kind: 'record', for: 'deal' },
  ]);
});
