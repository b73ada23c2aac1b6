// The page definition checker: a definition against what the tarvel holds.
export { checkPageDefinition, type CheckResult } from './check.ts';
export { useCheckerTarvel } from './useCheckerTarvel.ts';
export { suggest } from './suggest.ts';
export { describeField, resolveField } from './fields.ts';
export { ROLES } from './types.ts';
export { periodStart, periodStarts, type PeriodBucket } from './periods.ts';
export type {
  CheckerField,
  CheckerFunction,
  CheckerOperation,
  CheckerOption,
  CheckerPage,
  CheckerRecordType,
  CheckerTarvel,
  Dependencies,
  Finding,
  ResolvedPage,
  Role,
  SavedPage,
} from './types.ts';
