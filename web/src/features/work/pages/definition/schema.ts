// The page definition's shape. Definitions are mostly written by an AI, so
// every object is strict: a misspelt key is refused rather than ignored.
import { z } from 'zod';
import { MAX_INPUT_KEYS, MAX_MODULE_ACTIONS, MAX_MODULES, MAX_SOURCE_FILTERS, MAX_SOURCES, SPANS } from './constants.ts';

// The page's policy has no 'unsafe-eval': zod must not compile validators.
z.config({ jitless: true });

export const SLUG_PATTERN = /^[a-z][a-z0-9-]{0,39}$/;
export const NAME_PATTERN = /^[a-z][a-z0-9_-]{0,39}$/;
export const ROW_ID_PATTERN = /^dtrow_[A-Za-z0-9_-]+$/;
export const ANCHORS = ['today', 'startOfWeek', 'startOfMonth', 'startOfYear'] as const;
export const TOKEN_NAMES = [...ANCHORS, 'viewer', 'lastVisit', 'record'] as const;
export const RELATIVE_DATE_PATTERN = /^(today|startOfWeek|startOfMonth|startOfYear)?([+-])(\d{1,3})([dwmy])$/;
export const RECORD_FIELD_TOKEN_PATTERN = /^record\.[^.\s]+(\.[^.\s]+)*$/;

const SLUG_RULE = 'must be a slug: a lower-case letter then up to 39 lower-case letters, digits or "-"';
const NAME_RULE = 'must be a lower-case letter then up to 39 of a-z, 0-9, "_" or "-"';

// A count the definition table limits (items of a list, keys of a map):
// reported as a limit, with every other issue of the same place still found.
type CountRule = { min?: number; max?: number; one: string; many: string; tooMany?: (max: number) => string };

function countOf(n: number, rule: CountRule): string {
  return `${n} ${n === 1 ? rule.one : rule.many}`;
}

export function countCheck(size: (value: unknown) => number, rule: CountRule) {
  return (ctx: { value: unknown; issues: unknown[] }) => {
    const n = size(ctx.value);
    if (rule.max !== undefined && n > rule.max) {
      const message = rule.tooMany ? rule.tooMany(rule.max) : `Takes at most ${countOf(rule.max, rule)}; this has ${n}.`;
      ctx.issues.push({ code: 'custom', message, input: ctx.value, params: { code: 'LIMIT' } });
    } else if (rule.min !== undefined && n < rule.min) {
      ctx.issues.push({ code: 'custom', message: `Needs at least ${countOf(rule.min, rule)}.`, input: ctx.value, params: { code: 'LIMIT' } });
    }
  };
}

export function list<T extends z.ZodType>(item: T, rule: CountRule) {
  return z.array(item).check(countCheck((v) => (Array.isArray(v) ? v.length : 0), rule));
}

function keyed<V extends z.ZodType>(key: z.ZodString, value: V, rule: CountRule) {
  return z
    .record(key, value)
    .check(countCheck((v) => (v && typeof v === 'object' ? Object.keys(v).length : 0), rule));
}

// A value whose schema depends on what it looks like, so that its issues are
// the precise ones of that shape instead of one vague "none of these".
const PICKERS = new WeakMap<object, (value: unknown) => z.ZodType>();

function shaped<T>(pick: (value: unknown) => z.ZodType): z.ZodType<T> {
  const schema = z.unknown().check((ctx) => {
    const result = pick(ctx.value).safeParse(ctx.value);
    if (!result.success) for (const issue of result.error.issues) ctx.issues.push({ ...issue, input: ctx.value } as never);
  });
  PICKERS.set(schema, pick);
  return schema as unknown as z.ZodType<T>;
}

type AnyDef = {
  type: string;
  shape?: Record<string, z.ZodType>;
  innerType?: z.ZodType;
  element?: z.ZodType;
  valueType?: z.ZodType;
  options?: z.ZodType[];
  discriminator?: string;
};

// The keys an object at this place of a definition takes, found by walking
// the schema alongside the input (so unions resolve as the input chose).
export function keysTakenAt(root: z.ZodType, input: unknown, path: readonly (string | number)[]): string[] | null {
  let schema: z.ZodType | undefined = root;
  let value = input;
  for (let i = 0; ; i++) {
    for (;;) {
      if (!schema) return null;
      const pick = PICKERS.get(schema);
      if (pick) {
        schema = pick(value);
        continue;
      }
      const def = (schema as unknown as { _zod: { def: AnyDef } })._zod.def;
      if ((def.type === 'optional' || def.type === 'default') && def.innerType) schema = def.innerType;
      else if (def.type === 'union' && def.discriminator && def.options) {
        const tag = isPlainObject(value) ? value[def.discriminator] : undefined;
        schema = def.options.find((o) => {
          const shape = (o as unknown as { _zod: { def: AnyDef } })._zod.def.shape;
          return shape !== undefined && shape[def.discriminator!]?.safeParse(tag).success;
        });
        if (!schema) return null;
      } else break;
    }
    const def: AnyDef = (schema as unknown as { _zod: { def: AnyDef } })._zod.def;
    if (i === path.length) return def.type === 'object' && def.shape ? Object.keys(def.shape) : null;
    const segment = path[i]!;
    if (def.type === 'object' && def.shape && typeof segment === 'string') schema = def.shape[segment];
    else if (def.type === 'array' && typeof segment === 'number') schema = def.element;
    else if (def.type === 'record' && typeof segment === 'string') schema = def.valueType;
    else return null;
    value = value !== null && typeof value === 'object' ? (value as Record<string | number, unknown>)[segment] : undefined;
  }
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

const text = (min: number, max: number) => z.string().min(min).max(max);
const field = text(1, 200);
const int = (min: number, max: number) => z.number().int().min(min).max(max);
const slug = z.string().regex(SLUG_PATTERN, { error: `The id ${SLUG_RULE}.` });
const moduleId = z.string().regex(NAME_PATTERN, { error: `The id ${NAME_RULE}.` });

// Tokens ---------------------------------------------------------------------

export type Token = { $: string };

function tokenSchema(accepts: (name: string) => boolean, described: string) {
  return z.strictObject({
    $: z.string().refine(accepts, { error: `The token must be ${described}.` }),
  });
}

const isRelativeDate = (name: string) => RELATIVE_DATE_PATTERN.test(name);
const isAnyToken = (name: string) =>
  (TOKEN_NAMES as readonly string[]).includes(name) || isRelativeDate(name) || RECORD_FIELD_TOKEN_PATTERN.test(name);

export const tokenValue = tokenSchema(
  isAnyToken,
  'today, startOfWeek, startOfMonth, startOfYear, viewer, lastVisit, record, record.<field>, or a relative date such as "today-2w"',
);
const dateToken = tokenSchema(
  (n) => (ANCHORS as readonly string[]).includes(n) || isRelativeDate(n),
  'today, startOfWeek, startOfMonth, startOfYear, or a relative date such as "startOfMonth+1m"',
);
const setToken = tokenSchema((n) => n === 'today' || n === 'viewer', 'today or viewer');
const inputToken = tokenSchema((n) => n === 'record' || n === 'viewer' || RECORD_FIELD_TOKEN_PATTERN.test(n), 'record, record.<field>, or viewer');
const recordFieldToken = tokenSchema((n) => RECORD_FIELD_TOKEN_PATTERN.test(n), 'record.<field path>');

export function isToken(value: unknown): value is Token {
  return isPlainObject(value) && '$' in value;
}

// Where-values ---------------------------------------------------------------

export type Literal = string | number | boolean;

function literalSchema(maxText: number) {
  return shaped<Literal>((v) =>
    typeof v === 'string'
      ? z.string().max(maxText)
      : typeof v === 'number'
        ? z.number().finite()
        : typeof v === 'boolean'
          ? z.boolean()
          : z.never({ error: 'Expected text, a number, true or false.' }),
  );
}

const literal = literalSchema(10_000);
const literalOrToken = shaped<Literal | Token>((v) => (isToken(v) ? tokenValue : literal));
const optionText = text(1, 200);

const operatorObject = z.strictObject({
    eq: literalOrToken.optional(),
    neq: literalOrToken.optional(),
    gt: literalOrToken.optional(),
    gte: literalOrToken.optional(),
    lt: literalOrToken.optional(),
    lte: literalOrToken.optional(),
    in: list(literal, { min: 1, max: 100, one: 'value', many: 'values' }).optional(),
    contains: literal.optional(),
    option: shaped<string | string[]>((v) =>
      Array.isArray(v) ? list(optionText, { min: 1, max: 100, one: 'option', many: 'options' }) : optionText,
    ).optional(),
    category: shaped<string | string[]>((v) =>
      Array.isArray(v) ? list(optionText, { min: 1, max: 3, one: 'category', many: 'categories' }) : optionText,
    ).optional(),
    isEmpty: z.literal(true).optional(),
    notEmpty: z.literal(true).optional(),
  });
const emptyOperatorObject = z.never({
  error: 'An operator object needs one of eq, neq, gt, gte, lt, lte, in, contains, option, category, isEmpty, notEmpty.',
});

export type OperatorObject = z.infer<typeof operatorObject>;
export type WhereValue = Literal | Token | OperatorObject;

export const whereValue = shaped<WhereValue>((v) =>
  isToken(v)
    ? tokenValue
    : isPlainObject(v)
      ? Object.keys(v).length === 0
        ? emptyOperatorObject
        : operatorObject
      : Array.isArray(v)
        ? z.never({ error: 'A where-value is one value; several go in `in` or `option`.' })
        : literal,
);

// Sources --------------------------------------------------------------------

const dateBound = shaped<string | Token>((v) => (isToken(v) ? dateToken : text(1, 200)));

export const sourceSchema = z.strictObject({
  from: field,
  where: keyed(field, whereValue, {
    max: MAX_SOURCE_FILTERS,
    one: 'filter',
    many: 'filters',
    tooMany: (n) => `A source takes at most ${n} filters.`,
  }).optional(),
  sort: list(z.strictObject({ field, dir: z.enum(['asc', 'desc']).optional() }), { max: 3, one: 'sort', many: 'sorts' }).optional(),
  overlaps: z.strictObject({ start: field.optional(), end: field.optional(), from: dateBound, to: dateBound }).optional(),
});
export type SourceDefinition = z.infer<typeof sourceSchema>;

export const sourceRef = shaped<string | SourceDefinition>((v) =>
  isPlainObject(v) ? sourceSchema : text(1, 40),
);

// Actions --------------------------------------------------------------------

export const ACTION_KINDS = ['edit', 'set', 'create', 'run'] as const;
export type ActionKind = (typeof ACTION_KINDS)[number];

const actionBase = { id: moduleId, label: text(1, 40) };
const whenValue = shaped<Literal | Literal[]>((v) =>
  Array.isArray(v) ? list(literal, { min: 1, max: 12, one: 'value', many: 'values' }) : literal,
);

const editAction = z.strictObject({
  kind: z.literal('edit'),
  ...actionBase,
  fields: list(field, { min: 1, max: 12, one: 'field', many: 'fields' }),
});
const setAction = z.strictObject({
  kind: z.literal('set'),
  ...actionBase,
  set: keyed(field, shaped<Literal | Token>((v) => (isToken(v) ? setToken : literalSchema(500))), {
    min: 1,
    max: 12,
    one: 'field',
    many: 'fields',
  }),
  when: keyed(field, whenValue, { min: 1, max: 3, one: 'field', many: 'fields' }).optional(),
});
const createAction = z.strictObject({ kind: z.literal('create'), ...actionBase });
const runAction = z.strictObject({
  kind: z.literal('run'),
  ...actionBase,
  function: field.optional(),
  operation: field.optional(),
  input: keyed(field, shaped<Literal | Token>((v) => (isToken(v) ? inputToken : literalSchema(2_000))), {
    max: MAX_INPUT_KEYS,
    one: 'input key',
    many: 'input keys',
  }).optional(),
  skill: field.optional(),
});

export const actionSchema = z.discriminatedUnion('kind', [editAction, setAction, createAction, runAction]);
export type PageAction = z.infer<typeof actionSchema>;
export type EditAction = z.infer<typeof editAction>;
export type SetAction = z.infer<typeof setAction>;
export type CreateAction = z.infer<typeof createAction>;
export type RunAction = z.infer<typeof runAction>;

// Modules --------------------------------------------------------------------

const common = {
  id: moduleId,
  v: z.literal(1).optional(),
  span: z.union(SPANS.map((s) => z.literal(s)), { error: 'span must be 4, 6, 8 or 12.' }).optional(),
  title: text(1, 80).optional(),
  actions: list(actionSchema, { min: 1, max: MAX_MODULE_ACTIONS, one: 'action', many: 'actions' }).optional(),
};

const fieldList = (max: number) => list(field, { max, one: 'field', many: 'fields' });
const bucket = z.enum(['week', 'month']);
const listLimit = int(1, 100);
const empty = text(1, 200);
const aggregate = z.enum(['count', 'sum', 'avg', 'min', 'max']);
const tone = field;

const recordsCommon = { source: sourceRef, chips: field.optional(), limit: listLimit.optional(), search: z.boolean().optional(), empty: empty.optional() };

export const moduleSchemas = {
  work: z.strictObject({
    type: z.literal('work'),
    ...common,
    groups: list(text(1, 200), { max: 20, one: 'group', many: 'groups' }).optional(),
    view: z.enum(['board', 'list']).optional(),
  }),
  item: z.strictObject({ type: z.literal('item'), ...common, item: field }),
  app: z.strictObject({
    type: z.literal('app'),
    ...common,
    app: field,
    height: shaped<number | 'fill'>((v) => (typeof v === 'string' ? z.literal('fill') : int(160, 1200))).optional(),
    scroll: z.boolean().optional(),
    frame: z.enum(['card', 'bare']).optional(),
    load: z.enum(['visible', 'eager']).optional(),
  }),
  list: z.strictObject({
    type: z.literal('list'),
    ...common,
    ...recordsCommon,
    groupBy: field.optional(),
    bucket: bucket.optional(),
    map: z.strictObject({ title: field.optional(), meta: fieldList(3).optional(), tone: tone.optional() }).optional(),
  }),
  cards: z.strictObject({
    type: z.literal('cards'),
    ...common,
    ...recordsCommon,
    map: z
      .strictObject({ title: field.optional(), image: field.optional(), meta: fieldList(3).optional(), stats: fieldList(3).optional(), tone: tone.optional() })
      .optional(),
  }),
  chart: z.strictObject({
    type: z.literal('chart'),
    ...common,
    source: sourceRef.optional(),
    map: z.strictObject({ x: field.optional(), y: field.optional(), low: field.optional(), high: field.optional() }).optional(),
    mark: z.enum(['area', 'bar', 'line']).optional(),
    bucket: bucket.optional(),
    agg: aggregate.optional(),
    split: field.optional(),
    series: list(
      z.strictObject({
        label: text(1, 80),
        source: sourceRef,
        map: z.strictObject({ x: field.optional(), y: field.optional() }).optional(),
        agg: aggregate.optional(),
      }),
      { min: 2, max: 4, one: 'series', many: 'series' },
    ).optional(),
    values: z.boolean().optional(),
    empty: empty.optional(),
  }),
  periods: z.strictObject({
    type: z.literal('periods'),
    ...common,
    rows: list(
      z.strictObject({
        label: text(1, 80),
        source: sourceRef,
        agg: aggregate.optional(),
        field: field.optional(),
        date: field.optional(),
        sign: z.union([z.literal(1), z.literal(-1)], { error: 'sign must be 1 or -1.' }).optional(),
      }),
      { min: 1, max: 6, one: 'row', many: 'rows' },
    ),
    bucket: z.enum(['week', 'month', 'quarter']).optional(),
    count: int(2, 12).optional(),
    range: z.enum(['past', 'ahead']).optional(),
    net: text(1, 80).optional(),
  }),
  table: z.strictObject({
    type: z.literal('table'),
    ...common,
    ...recordsCommon,
    columns: list(field, { min: 1, max: 12, one: 'column', many: 'columns' }).optional(),
  }),
  board: z.strictObject({
    type: z.literal('board'),
    ...common,
    source: sourceRef,
    map: z
      .strictObject({
        title: field.optional(),
        column: field.optional(),
        meta: shaped<string | string[]>((v) => (Array.isArray(v) ? fieldList(3) : field)).optional(),
        tone: tone.optional(),
      })
      .optional(),
    columns: list(text(1, 200), { max: 20, one: 'column', many: 'columns' }).optional(),
    perColumn: int(1, 50).optional(),
  }),
  numbers: z.strictObject({
    type: z.literal('numbers'),
    ...common,
    metrics: list(
      z.strictObject({
        label: text(1, 80),
        source: sourceRef,
        agg: z.enum(['count', 'sum', 'avg', 'min', 'max', 'coverage', 'nextOpen']).optional(),
        field: field.optional(),
        of: sourceRef.optional(),
        start: field.optional(),
        end: field.optional(),
        window: z.strictObject({ from: dateBound.optional(), to: dateBound.optional() }).optional(),
      }),
      { min: 1, max: 4, one: 'metric', many: 'metrics' },
    ),
  }),
  calendar: z.strictObject({
    type: z.literal('calendar'),
    ...common,
    source: sourceRef,
    map: z.strictObject({ title: field.optional(), start: field.optional(), end: field.optional(), tone: tone.optional() }).optional(),
    range: z.enum(['week', 'month']).optional(),
  }),
  timeline: z.strictObject({
    type: z.literal('timeline'),
    ...common,
    lanes: list(
      z.strictObject({
        label: text(1, 80),
        source: sourceRef,
        map: z.strictObject({ title: field.optional(), start: field.optional(), end: field.optional(), tone: tone.optional() }).optional(),
      }),
      { min: 1, max: 6, one: 'lane', many: 'lanes' },
    ),
    range: z.enum(['week', 'month']).optional(),
  }),
  schedule: z.strictObject({
    type: z.literal('schedule'),
    ...common,
    source: sourceRef,
    map: z
      .strictObject({ lane: field.optional(), title: field.optional(), start: field.optional(), end: field.optional(), tone: tone.optional() })
      .optional(),
    days: int(7, 31).optional(),
  }),
  fields: z.strictObject({ type: z.literal('fields'), ...common, fields: fieldList(40).optional() }),
  discussion: z.strictObject({ type: z.literal('discussion'), ...common, item: field.optional() }),
  attention: z.strictObject({ type: z.literal('attention'), ...common, limit: int(1, 50).optional() }),
  sessions: z.strictObject({
    type: z.literal('sessions'),
    ...common,
    state: z.enum(['running', 'waiting', 'finished']).optional(),
    limit: int(1, 50).optional(),
  }),
  feed: z.strictObject({ type: z.literal('feed'), ...common, limit: int(1, 50).optional() }),
  text: z.strictObject({ type: z.literal('text'), ...common, markdown: text(1, 2_000).optional() }),
  banner: z.strictObject({
    type: z.literal('banner'),
    ...common,
    image: text(1, 2_000)
      .refine(isSafeImageReference, { error: 'The image is a file path such as "/api/files/<id>/content" or an http or https address.' })
      .optional(),
    title: shaped<string | Token>((v) => (isToken(v) ? recordFieldToken : text(1, 280))).optional(),
    text: shaped<string | Token>((v) => (isToken(v) ? recordFieldToken : text(1, 280))).optional(),
    layout: z.enum(['behind', 'left', 'right']).optional(),
    height: z.enum(['short', 'medium', 'tall']).optional(),
    focus: z.enum(['center', 'top', 'bottom', 'left', 'right']).optional(),
    alt: text(1, 280).optional(),
    action: actionSchema.optional(),
  }),
  capture: z.strictObject({
    type: z.literal('capture'),
    ...common,
    into: field,
    group: field.optional(),
    placeholder: text(1, 80).optional(),
  }),
  actions: z.strictObject({
    type: z.literal('actions'),
    ...common,
    actions: list(actionSchema, { min: 1, max: MAX_MODULE_ACTIONS, one: 'action', many: 'actions' }),
  }),
} as const;

export type ModuleType = keyof typeof moduleSchemas;
export const MODULE_TYPES = Object.keys(moduleSchemas) as ModuleType[];

const moduleValues = Object.values(moduleSchemas) as unknown as [
  (typeof moduleSchemas)[ModuleType],
  ...(typeof moduleSchemas)[ModuleType][],
];
export const moduleSchema = z.discriminatedUnion('type', moduleValues);
export type PageModule = z.infer<typeof moduleSchema>;
export type ModuleOf<T extends ModuleType> = z.infer<(typeof moduleSchemas)[T]>;

// A banner image may only point at a file of this service or an http(s)
// address: any other scheme (javascript:, data:) never reaches an <img>.
export function isSafeImageReference(value: string): boolean {
  if (value.startsWith('/')) return !value.startsWith('//') && !value.startsWith('/\\');
  return /^https?:\/\/[^\s]+$/i.test(value);
}

// The page -------------------------------------------------------------------

export const pageDefinitionSchema = z.strictObject({
  schemaVersion: z.literal(1),
  kind: z.enum(['route', 'record']).optional(),
  id: slug.optional(),
  for: field.optional(),
  record: z
    .strictObject({
      from: field,
      id: z.string().regex(ROW_ID_PATTERN, { error: 'The record id is a row id ("dtrow_…").' }).optional(),
    })
    .optional(),
  title: text(1, 80).optional(),
  icon: text(1, 40).optional(),
  purpose: z.string().max(280).optional(),
  layout: z.enum(['grid', 'fill']).optional(),
  filter: z.strictObject({ field, label: text(1, 60) }).optional(),
  subpages: list(z.string().regex(SLUG_PATTERN, { error: `A sub-page ${SLUG_RULE}.` }), {
    min: 1,
    max: 8,
    one: 'sub-page',
    many: 'sub-pages',
  }).optional(),
  sources: keyed(z.string().regex(NAME_PATTERN, { error: `A source name ${NAME_RULE}.` }), sourceSchema, {
    max: MAX_SOURCES,
    one: 'source',
    many: 'sources',
    tooMany: (n) => `A page declares at most ${n} sources.`,
  }).optional(),
  modules: list(moduleSchema, {
    min: 1,
    max: MAX_MODULES,
    one: 'module',
    many: 'modules',
    tooMany: (n) => `A page holds at most ${n} modules.`,
  }),
});

export type PageDefinition = z.infer<typeof pageDefinitionSchema>;
