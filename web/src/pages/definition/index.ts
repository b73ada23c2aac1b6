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
  isSafeImageReference,
  pageDefinitionSchema,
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
