import { describe, expect, it } from 'vitest';
import { checkAggregateQuery, checkGroupedQuery, checkRecordQuery, readGroupedQuery, readRecordQuery } from './queries.ts';

const filter = (operator: string, value?: unknown) => ({ columnId: 'dtcol_a', operator, ...(value === undefined ? {} : { value }) });
const many = <T>(n: number, make: (i: number) => T) => Array.from({ length: n }, (_, i) => make(i));

describe('data-source queries', () => {
  it('fills the defaults of record and grouped queries', () => {
    expect(readRecordQuery({ tableId: 'dt_1' }).query).toEqual({ tableId: 'dt_1', limit: 50, offset: 0 });
    expect(readGroupedQuery({ tableId: 'dt_1', groupBy: 'dtcol_s' }).query).toEqual({ tableId: 'dt_1', groupBy: 'dtcol_s', perGroup: 20 });
  });

  it.each<[string, (q: unknown) => string[], unknown]>([
    ['a record query with every part', checkRecordQuery, {
      tableId: 'dt_1',
      filters: [filter('in', [1, 2]), filter('eq', 'x'), filter('option', ['Open']), filter('category', 'done'), filter('isEmpty'), filter('contains', 'ro')],
      overlaps: { startColumnId: 'dtcol_s', endColumnId: 'dtcol_e', from: '2026-01-01', to: '2026-02-01' },
      sort: [{ columnId: 'dtcol_s', dir: 'desc' }],
      limit: 100,
      offset: 10_000,
      window: { from: '2026-01-01' },
    }],
    ['twenty filters', checkRecordQuery, { tableId: 'dt_1', filters: many(20, () => filter('notEmpty')) }],
    ['an aggregate query with a bucket by a group', checkAggregateQuery, {
      tableId: 'dt_1',
      aggregates: [{ fn: 'count' }, { fn: 'sum', columnId: 'dtcol_amount' }],
      groupBy: 'dtcol_date',
      bucket: 'quarter',
    }],
    ['a grouped query', checkGroupedQuery, { tableId: 'dt_1', groupBy: 'dtcol_s', perGroup: 50, sort: [{ columnId: 'dtcol_t' }] }],
  ])('takes %s', (_name, check, query) => {
    expect(check(query)).toEqual([]);
  });

  it.each<[string, (q: unknown) => string[], unknown, string]>([
    ['sum without a column', checkAggregateQuery, { tableId: 'dt_1', aggregates: [{ fn: 'count' }, { fn: 'sum' }] }, 'sum, avg, min, and max need a columnId'],
    ['max without a column', checkAggregateQuery, { tableId: 'dt_1', aggregates: [{ fn: 'max' }] }, 'sum, avg, min, and max need a columnId'],
    ['a bucket without a group', checkAggregateQuery, { tableId: 'dt_1', aggregates: [{ fn: 'count' }], bucket: 'week' }, 'bucket needs a groupBy date column'],
    ['no aggregates', checkAggregateQuery, { tableId: 'dt_1', aggregates: [] }, 'aggregates: Needs at least 1 aggregate.'],
    ['nine aggregates', checkAggregateQuery, { tableId: 'dt_1', aggregates: many(9, () => ({ fn: 'count' })) }, 'aggregates: Takes at most 8 aggregates; this has 9.'],
    ['an unknown function', checkAggregateQuery, { tableId: 'dt_1', aggregates: [{ fn: 'median', columnId: 'dtcol_a' }] }, 'aggregates[0].fn: Must be one of "count", "sum", "avg", "min" or "max".'],
    ['twenty-one filters', checkRecordQuery, { tableId: 'dt_1', filters: many(21, () => filter('notEmpty')) }, 'filters: A query takes at most 20 filters.'],
    ['an empty in', checkRecordQuery, { tableId: 'dt_1', filters: [filter('in', [])] }, 'filters[0].value: Needs at least 1 value.'],
    ['101 in-values', checkRecordQuery, { tableId: 'dt_1', filters: [filter('in', many(101, (i) => i))] }, 'filters[0].value: Takes at most 100 values; this has 101.'],
    ['an eq without a value', checkRecordQuery, { tableId: 'dt_1', filters: [filter('eq')] }, 'filters[0].value: Expected text, a number, true or false.'],
    ['isEmpty with a value', checkRecordQuery, { tableId: 'dt_1', filters: [filter('isEmpty', true)] }, 'filters[0].value: isEmpty takes no value.'],
    ['an unknown operator', checkRecordQuery, { tableId: 'dt_1', filters: [filter('like', 'x')] }, 'filters[0].operator: Must be one of "in", "eq", "neq", "gt", "gte", "lt", "lte", "contains", "option", "category", "isEmpty" or "notEmpty".'],
    ['a column named by its label', checkRecordQuery, { tableId: 'dt_1', filters: [{ columnId: 'Status', operator: 'eq', value: 1 }] }, 'filters[0].columnId: A column is named by its "dtcol_" id.'],
    ['a limit of 101', checkRecordQuery, { tableId: 'dt_1', limit: 101 }, 'limit: Must be at most 100.'],
    ['an offset past 10,000', checkRecordQuery, { tableId: 'dt_1', offset: 10_001 }, 'offset: Must be at most 10000.'],
    ['eleven sorts', checkRecordQuery, { tableId: 'dt_1', sort: many(11, () => ({ columnId: 'dtcol_a' })) }, 'sort: Takes at most 10 sorts; this has 11.'],
    ['a table id over 200 characters', checkRecordQuery, { tableId: 'x'.repeat(201) }, 'tableId: Must be at most 200 characters; this has 201.'],
    ['no table', checkRecordQuery, {}, 'tableId: `tableId` is required.'],
    ['an overlap without its end', checkRecordQuery, { tableId: 'dt_1', overlaps: { startColumnId: 'dtcol_s', from: 'a', to: 'b' } }, 'overlaps.endColumnId: `endColumnId` is required.'],
    ['a record query key in an aggregate query', checkAggregateQuery, { tableId: 'dt_1', aggregates: [{ fn: 'count' }], limit: 5 }, 'limit: Unknown key `limit`. This takes tableId, filters, overlaps, aggregates, groupBy, bucket.'],
    ['a grouped query without groupBy', checkGroupedQuery, { tableId: 'dt_1' }, 'groupBy: `groupBy` is required.'],
    ['perGroup of 51', checkGroupedQuery, { tableId: 'dt_1', groupBy: 'dtcol_s', perGroup: 51 }, 'perGroup: Must be at most 50.'],
    ['a list instead of a query', checkGroupedQuery, [], 'A query is an object.'],
  ])('refuses %s', (_name, check, query, message) => {
    expect(check(query)).toContain(message);
  });
});
