// The explorer's filter over list items, its one-line summary on the filter
// button, the menu's counts and the lane groups of what passes.
import type { ListItem, Lane } from './list-items.ts';
import type { Runtime } from './runtimes.ts';

export type ActivityChoice = 'all' | 'active' | 'idle';
export type QuietChoice = 'hide' | 'include' | 'only';
export type ScopeChoice = 'workstreams' | 'suggestions' | 'all';
export type RuntimeChoice = 'all' | Runtime;

export interface ExplorerFilter {
  activity: ActivityChoice;
  quiet: QuietChoice;
  scope: ScopeChoice;
  runtime: RuntimeChoice;
}

export const DEFAULT_FILTER: ExplorerFilter = { activity: 'all', quiet: 'hide', scope: 'workstreams', runtime: 'all' };

export function passesFilter(item: ListItem, filter: ExplorerFilter): boolean {
  if (filter.activity !== 'all' && item.activity !== filter.activity) return false;
  if (filter.quiet === 'hide' && item.lane === 'quiet') return false;
  if (filter.quiet === 'only' && item.lane !== 'quiet') return false;
  if (filter.scope === 'workstreams' && item.workstreamClass === 'suggestion') return false;
  if (filter.scope === 'suggestions' && item.workstreamClass !== 'suggestion') return false;
  return filter.runtime === 'all' || item.sessionRuntime === filter.runtime;
}

const ACTIVITY_LABELS: Record<ActivityChoice, string | null> = { all: null, active: 'Active', idle: 'Idle' };
const QUIET_LABELS: Record<QuietChoice, string> = { hide: 'Not quiet', include: 'With quiet', only: 'Quiet' };
const SCOPE_LABELS: Record<ScopeChoice, string> = { workstreams: 'AI Activity', suggestions: 'Suggestions', all: 'All scopes' };

export function filterSummary(filter: ExplorerFilter): string {
  const parts = [
    ACTIVITY_LABELS[filter.activity],
    QUIET_LABELS[filter.quiet],
    SCOPE_LABELS[filter.scope],
    filter.runtime === 'all' ? null : filter.runtime.toLowerCase().replaceAll('_', ' '),
  ];
  return parts.filter((p): p is string => p !== null).join(' · ');
}

export interface FilterCounts {
  active: number;
  idle: number;
  all: number;
  nonQuiet: number;
  quiet: number;
  workstreams: number;
  suggestions: number;
  allScopes: number;
}

export function filterCounts(items: readonly ListItem[]): FilterCounts {
  const count = (test: (item: ListItem) => boolean) => items.filter(test).length;
  return {
    active: count((i) => i.activity === 'active'),
    idle: count((i) => i.activity === 'idle'),
    all: items.length,
    nonQuiet: count((i) => i.lane !== 'quiet'),
    quiet: count((i) => i.lane === 'quiet'),
    workstreams: count((i) => i.workstreamClass !== 'suggestion'),
    suggestions: count((i) => i.workstreamClass === 'suggestion'),
    allScopes: items.length,
  };
}

export interface LaneGroup {
  lane: Lane;
  title: string;
  items: ListItem[];
  // Shown folded until opened.
  collapsed: boolean;
}

const LANES: readonly [Lane, string][] = [
  ['needs_you', 'Needs you'],
  ['active', 'Active'],
  ['quiet', 'Quiet'],
];

export function laneGroups(items: readonly ListItem[], filter: ExplorerFilter, search: string): LaneGroup[] {
  const passing = items.filter((item) => passesFilter(item, filter));
  return LANES.map(([lane, title]) => ({
    lane,
    title,
    items: passing.filter((item) => item.lane === lane),
    collapsed: lane === 'quiet' && search.trim() === '',
  })).filter((group) => group.items.length > 0);
}
