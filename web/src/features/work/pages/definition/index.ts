export { readPageDefinition, formatPath } from './read.ts';
export type { DefinitionIssue, DefinitionIssueCode } from './read.ts';
export {
  ACTION_KINDS,
  ANCHORS,
  MODULE_TYPES,
  NAME_PATTERN,
  RELATIVE_DATE_PATTERN,
  SLUG_PATTERN,
  TOKEN_NAMES,
  actionSchema,
  isSafeImageReference,
  isToken,
  moduleSchema,
  moduleSchemas,
  pageDefinitionSchema,
  sourceSchema,
  tokenValue,
  whereValue,
} from './schema.ts';
export type {
  ActionKind,
  CreateAction,
  EditAction,
  Literal,
  ModuleOf,
  ModuleType,
  OperatorObject,
  PageAction,
  PageDefinition,
  PageModule,
  RunAction,
  SetAction,
  SourceDefinition,
  Token,
  WhereValue,
} from './schema.ts';
export { ACTION_KINDS_BY_MODULE, moduleTakesAction } from './rules.ts';
export * from './constants.ts';
export { relativeDate, resolveToken, LAST_VISIT_FALLBACK_MS } from './tokens.ts';
export type { TokenContext, TokenFailureCode, TokenResult } from './tokens.ts';
export {
  AGGREGATE_FNS,
  BUCKET_NEEDS_GROUP_BY_MESSAGE,
  FILTER_OPERATORS,
  NEEDS_COLUMN_MESSAGE,
  QUERY_DEFAULT_LIMIT,
  QUERY_DEFAULT_OFFSET,
  QUERY_DEFAULT_PER_GROUP,
  QUERY_MAX_FILTERS,
  checkAggregateQuery,
  checkGroupedQuery,
  checkRecordQuery,
  readAggregateQuery,
  readGroupedQuery,
  readRecordQuery,
} from './queries.ts';
export type { AggregateQuery, FilterOperator, GroupedQuery, QueryReading, RecordQuery } from './queries.ts';
