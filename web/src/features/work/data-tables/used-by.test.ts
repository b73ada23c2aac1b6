// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { RecordUsage } from './services.ts';
import type { Datatable } from './types.ts';
import { appNeedsLine, linkLine, usesNothing, writerLabel } from './used-by.ts';

type RecordType = NonNullable<RecordUsage['recordType']>;
const type = (fields: Partial<RecordType>): RecordType => ({ id: 'rt', singular: 'task', plural: 'tasks', keptBy: 'people', functionOwned: null, sync: null, freshness: null, ...fields });

describe('who writes a record type', () => {
  it.each([
    ['a Tool, by its title', type({ keptBy: 'function', functionOwned: { functionId: 'fn', title: 'Checklist sync', url: null } }), 'Checklist sync'],
    ['a sync, by adapter and operation', type({ keptBy: 'sync', sync: { adapterId: 'linear', operationName: 'issues', status: 'ok' } }), 'linear · issues'],
    ['people', type({ keptBy: 'people' }), 'People'],
    ['bots, whatever the case', type({ keptBy: 'BOTS' }), 'Bots'],
    ['computed values', type({ keptBy: 'computed' }), 'Computed'],
  ] as [string, RecordType, string][])('%s', (_name, recordType, label) => expect(writerLabel(recordType)).toBe(label));
});

describe('the lines of Apps and linking tables', () => {
  it.each([
    [3, ['task', 'status'], 'Release 3 · Needs task, status'],
    [1, [], 'Release 1 · Needs nothing'],
  ] as [number, string[], string][])('release %s needing %j', (n, fields, line) => expect(appNeedsLine(n, fields)).toBe(line));

  it.each([
    ['restrict', 'Through Task · rows they link to can’t be deleted'],
    ['RESTRICT', 'Through Task · rows they link to can’t be deleted'],
    ['cascade', 'Through Task'],
    [null, 'Through Task'],
  ] as [string | null, string][])('onDelete %j', (onDelete, line) => expect(linkLine('Task', onDelete)).toBe(line));
});

describe('a table nothing uses', () => {
  const table = (apps: number, links: number) =>
    ({
      schemaDependencies: {
        apps: Array.from({ length: apps }, () => ({ appId: 'a' })),
        relatedTables: Array.from({ length: links }, () => ({ datatableId: 'd' })),
      },
    }) as unknown as Datatable;
  const none: RecordUsage = { recordType: null, recordViews: [] };
  it.each([
    ['nothing at all', table(0, 0), none, 0, true],
    ['an App', table(1, 0), none, 0, false],
    ['a linking table', table(0, 1), none, 0, false],
    ['a page', table(0, 0), none, 1, false],
    ['a record type', table(0, 0), { recordType: type({}), recordViews: [] }, 0, false],
  ] as [string, Datatable, RecordUsage, number, boolean][])('%s', (_name, t, usage, pages, empty) =>
    expect(usesNothing(t, usage, Array.from({ length: pages }, () => ({ pageId: 'p', title: null, inBar: false, datatableId: 'dt', columnIds: [] })))).toBe(empty),
  );
});
