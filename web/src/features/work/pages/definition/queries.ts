// Queries that Apps and modules send to read a data table: checked before
// they reach the service, so a bad one is answered with what to fix.
import { z } from 'zod';
import { formatPath, fromZod } from './read.ts';
import { list } from './schema.ts';

z.config({ jitless: true });

export const QUERY_MAX_FILTERS = 20;
export const QUERY_DEFAULT_LIMIT = 50;
export const QUERY_DEFAULT_OFFSET = 0;
export const QUERY_DEFAULT_PER_GROUP = 20;

export const NEEDS_COLUMN_MESSAGE = 'sum, avg, min, and max need a columnId';
export const BUCKET_NEEDS_GROUP_BY_MESSAGE = 'bucket needs a groupBy date column';

export const FILTER_OPERATORS = ['in', 'eq', 'neq', 'gt', 'gte', 'lt', 'lte', 'contains', 'option', 'category', 'isEmpty', 'notEmpty'] as const;
export type FilterOperator = (typeof FILTER_OPERATORS)[number];
export const AGGREGATE_FNS = ['count', 'sum', 'avg', 'min', 'max'] as const;

const columnId = z.string().regex(/^dtcol_[A-Za-z0-9_-]+$/, { error: 'A column is named by its "dtcol_" id.' });
const tableId = z.string().min(1).max(200);
const scalar = z.union([z.string().max(10_000), z.number().finite(), z.boolean()], { error: 'Expected text, a number, true or false.' });
const text = z.string().min(1).max(200);

// Which value each operator takes; isEmpty and notEmpty take none.
const VALUE_BY_OPERATOR: Record<FilterOperator, z.ZodType | null> = {
  in: list(scalar, { min: 1, max: 100, one: 'value', many: 'values' }),
  eq: scalar,
  neq: scalar,
  gt: scalar,
  gte: scalar,
  lt: scalar,
  lte: scalar,
  contains: scalar,
  option: z.union([text, list(text, { min: 1, max: 100, one: 'option', many: 'options' })]),
  category: z.union([text, list(text, { min: 1, max: 3, one: 'category', many: 'categories' })]),
  isEmpty: null,
  notEmpty: null,
};

const filter = z
  .strictObject({ columnId, operator: z.enum(FILTER_OPERATORS), value: z.unknown().optional() })
  .check((ctx) => {
    const operator = ctx.value.operator as FilterOperator;
    const takes = VALUE_BY_OPERATOR[operator];
    if (takes === undefined) return;
    if (takes === null) {
      if (ctx.value.value !== undefined) {
        ctx.issues.push({ code: 'custom', path: ['value'], message: `${operator} takes no value.`, input: ctx.value.value });
      }
      return;
    }
    const result = takes.safeParse(ctx.value.value);
    if (!result.success) {
      for (const issue of result.error.issues) ctx.issues.push({ ...issue, path: ['value', ...issue.path], input: ctx.value.value } as never);
    }
  });

const filters = list(filter, { max: QUERY_MAX_FILTERS, one: 'filter', many: 'filters', tooMany: (n) => `A query takes at most ${n} filters.` });
const overlaps = z.strictObject({ startColumnId: columnId, endColumnId: columnId, from: text, to: text });
const sort = list(z.strictObject({ columnId, dir: z.enum(['asc', 'desc']).optional() }), { max: 10, one: 'sort', many: 'sorts' });
const common = { tableId, filters: filters.optional(), overlaps: overlaps.optional() };

export const recordQuerySchema = z.strictObject({
  ...common,
  sort: sort.optional(),
  limit: z.number().int().min(1).max(100).default(QUERY_DEFAULT_LIMIT),
  offset: z.number().int().min(0).max(10_000).default(QUERY_DEFAULT_OFFSET),
  window: z.strictObject({ from: text.optional(), to: text.optional() }).optional(),
});

export const aggregateQuerySchema = z
  .strictObject({
    ...common,
    aggregates: list(z.strictObject({ fn: z.enum(AGGREGATE_FNS), columnId: columnId.optional() }), {
      min: 1,
      max: 8,
      one: 'aggregate',
      many: 'aggregates',
    }),
    groupBy: columnId.optional(),
    bucket: z.enum(['week', 'month', 'quarter']).optional(),
  })
  .check((ctx) => {
    const aggregates = Array.isArray(ctx.value.aggregates) ? ctx.value.aggregates : [];
    aggregates.forEach((a, i) => {
      if (a && a.fn !== 'count' && a.columnId === undefined) {
        ctx.issues.push({ code: 'custom', path: ['aggregates', i, 'columnId'], message: NEEDS_COLUMN_MESSAGE, input: a });
      }
    });
    if (ctx.value.bucket !== undefined && ctx.value.groupBy === undefined) {
      ctx.issues.push({ code: 'custom', path: ['bucket'], message: BUCKET_NEEDS_GROUP_BY_MESSAGE, input: ctx.value.bucket });
    }
  });

export const groupedQuerySchema = z.strictObject({
  ...common,
  groupBy: columnId,
  sort: sort.optional(),
  perGroup: z.number().int().min(1).max(50).default(QUERY_DEFAULT_PER_GROUP),
});

export type RecordQuery = z.infer<typeof recordQuerySchema>;
export type AggregateQuery = z.infer<typeof aggregateQuerySchema>;
export type GroupedQuery = z.infer<typeof groupedQuerySchema>;
export type QueryReading<T> = { query: T; problems: [] } | { query: null; problems: string[] };

const QUOTED = new Set([NEEDS_COLUMN_MESSAGE, BUCKET_NEEDS_GROUP_BY_MESSAGE]);

function readWith<T>(schema: z.ZodType<T>, input: unknown): QueryReading<T> {
  if (typeof input !== 'object' || input === null || Array.isArray(input)) return { query: null, problems: ['A query is an object.'] };
  const result = schema.safeParse(input);
  if (result.success) return { query: result.data, problems: [] };
  const problems = result.error.issues
    .flatMap((issue) => fromZod(issue, input, schema))
    .map((f) => (QUOTED.has(f.message) || f.segments.length === 0 ? f.message : `${formatPath(f.segments)}: ${f.message}`));
  return { query: null, problems };
}

export const readRecordQuery = (query: unknown) => readWith(recordQuerySchema, query);
export const readAggregateQuery = (query: unknown) => readWith(aggregateQuerySchema, query);
export const readGroupedQuery = (query: unknown) => readWith(groupedQuerySchema, query);

export const checkRecordQuery = (query: unknown): string[] => readRecordQuery(query).problems;
export const checkAggregateQuery = (query: unknown): string[] => readAggregateQuery(query).problems;
export const checkGroupedQuery = (query: unknown): string[] => readGroupedQuery(query).problems;
