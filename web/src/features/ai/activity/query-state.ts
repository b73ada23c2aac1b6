// The explorer's state as the address holds it. Defaults are never written,
// so a plain address is the default view; every write replaces the history
// entry (the caller navigates with `replace`).
import { DEFAULT_FILTER, type ExplorerFilter, type ActivityChoice, type QuietChoice, type RuntimeChoice, type ScopeChoice } from './filter.ts';
import { RUNTIMES, type Runtime } from './runtimes.ts';

export type ListScope = 'open' | 'all' | 'suggestions';
// A list scope, or the id of one workstream shown alone.
export type ExplorerScope = ListScope | `ws_${string}`;

export interface ExplorerQuery {
  scope: ExplorerScope;
  search: string;
  plan: string | null;
  filter: ExplorerFilter;
}

// Keys older addresses carried; a filter write drops them.
const RETIRED_KEYS = ['open', 'scheduledFilter'] as const;

export function isWorkstreamId(value: string | null | undefined): value is `ws_${string}` {
  return typeof value === 'string' && value.startsWith('ws_') && value.length > 3;
}

export function readScope(value: string | null): ExplorerScope {
  if (value === 'all' || value === 'suggestions' || value === 'open') return value;
  return isWorkstreamId(value) ? value : 'open';
}

export function isListScope(scope: ExplorerScope): scope is ListScope {
  return !isWorkstreamId(scope);
}

function readActivity(value: string | null): ActivityChoice {
  return value === 'active' || value === 'idle' ? value : 'all';
}

function readQuiet(value: string | null): QuietChoice {
  return value === 'include' || value === 'only' ? value : 'hide';
}

function readFilterScope(value: string | null): ScopeChoice {
  return value === 'suggestions' || value === 'all' ? value : 'workstreams';
}

function readRuntime(value: string | null): RuntimeChoice {
  return value !== null && (RUNTIMES as readonly string[]).includes(value) ? (value as Runtime) : 'all';
}

export function readExplorerQuery(search: string | URLSearchParams): ExplorerQuery {
  const params = typeof search === 'string' ? new URLSearchParams(search) : search;
  const plan = params.get('plan');
  return {
    scope: readScope(params.get('scope')),
    search: (params.get('q') ?? '').trim(),
    plan: plan === null || plan === '' ? null : plan,
    filter: {
      activity: readActivity(params.get('activity')),
      quiet: readQuiet(params.get('quietFilter')),
      scope: readFilterScope(params.get('wsScope')),
      runtime: readRuntime(params.get('runtime')),
    },
  };
}

function put(params: URLSearchParams, key: string, value: string, fallback: string): void {
  if (value === fallback) params.delete(key);
  else params.set(key, value);
}

// The address's search after a filter change. Outside a single workstream the
// list scope follows the filter's scope.
export function writeFilter(search: string, filter: ExplorerFilter): string {
  const params = new URLSearchParams(search);
  put(params, 'activity', filter.activity, DEFAULT_FILTER.activity);
  put(params, 'quietFilter', filter.quiet, DEFAULT_FILTER.quiet);
  put(params, 'wsScope', filter.scope, DEFAULT_FILTER.scope);
  put(params, 'runtime', filter.runtime, DEFAULT_FILTER.runtime);
  for (const key of RETIRED_KEYS) params.delete(key);
  if (!isWorkstreamId(params.get('scope'))) params.set('scope', filter.scope === 'suggestions' ? 'suggestions' : 'all');
  return text(params);
}

export function writeSearch(search: string, query: string): string {
  const params = new URLSearchParams(search);
  put(params, 'q', query.trim(), '');
  return text(params);
}

export function writeScope(search: string, scope: ExplorerScope): string {
  const params = new URLSearchParams(search);
  put(params, 'scope', scope, 'open');
  return text(params);
}

export function writePlan(search: string, plan: string | null): string {
  const params = new URLSearchParams(search);
  put(params, 'plan', plan ?? '', '');
  return text(params);
}

function text(params: URLSearchParams): string {
  const written = params.toString();
  return written === '' ? '' : '?' + written;
}
