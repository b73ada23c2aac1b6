import type { ActionKind, ModuleType } from './schema.ts';

const ALL: readonly ActionKind[] = ['edit', 'set', 'create', 'run'];
const MODULE_ONLY: readonly ActionKind[] = ['create', 'run'];

// Record actions (edit, set) need records to act on: a module that shows
// them one by one, or the page's own record for the banner and the actions
// module on a record view. Modules that only summarise take none.
export const ACTION_KINDS_BY_MODULE: Readonly<Record<ModuleType, readonly ActionKind[]>> = {
  list: ALL,
  table: ALL,
  board: ALL,
  calendar: ALL,
  schedule: ALL,
  fields: ALL,
  banner: ALL,
  actions: ALL,
  cards: MODULE_ONLY,
  timeline: MODULE_ONLY,
  work: [],
  item: [],
  app: [],
  chart: [],
  periods: [],
  numbers: [],
  discussion: [],
  attention: [],
  sessions: [],
  feed: [],
  text: [],
  capture: [],
};

export function moduleTakesAction(type: ModuleType, kind: ActionKind): boolean {
  return ACTION_KINDS_BY_MODULE[type].includes(kind);
}
