// The feed across a tarvel's workstreams for a list scope.
import type { ListScope } from './query-state.ts';

export const OPEN_CLASSES = ['SESSION', 'BUG_FIX', 'FEATURE', 'MAINTENANCE', 'RESEARCH', 'RELEASE'] as const;

export function collectionClasses(scope: ListScope): string[] | null {
  if (scope === 'all') return null;
  return scope === 'suggestions' ? ['SUGGESTION'] : [...OPEN_CLASSES];
}

export const collectionTitle = (scope: ListScope) => (scope === 'suggestions' ? 'Suggestions' : 'All activity');
