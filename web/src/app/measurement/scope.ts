// Which part of the product a page is, for reporting. A tarvel counts only
// when the lane knows it as one of this account's, so a mistyped or foreign
// address never reports under a guessed tarvel.
import type { Feature, Surface } from './events.ts';

export interface ReportingScope {
  tarvelId: string | null;
  resolved: boolean;
  surface: Surface;
  feature: Feature;
  itemOpened: { id: string; type: string } | null;
}

export interface ScopeLookup {
  // The id of this account's tarvel of that name, if the lane has one.
  tarvelByName(name: string): string | null;
  // The artifact's owning tarvel (of this account) and type, if known.
  artifact(id: string): { tarvelId: string; type: string } | null;
}

const ARTIFACT_FEATURES: Record<string, Feature> = {
  document: 'documents',
  plan: 'plans',
  datatable: 'tables',
  file: 'files',
  app: 'apps',
  canvas: 'canvases',
  skill: 'skills',
  theme: 'themes',
};

const scope = (surface: Surface, feature: Feature, tarvelId: string | null, itemOpened: ReportingScope['itemOpened'] = null): ReportingScope => ({
  tarvelId,
  resolved: true,
  surface,
  feature,
  itemOpened,
});

function decode(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

// `path` is relative to the workspace root ("tarvels/launch/tasks/t1").
export function reportingScopeOf(path: string, lookup: ScopeLookup): ReportingScope {
  const parts = path.split('?')[0].split('#')[0].split('/').filter((p) => p !== '').map(decode);
  if (parts[0] === 'settings' && parts[1] === 'privacy-analytics' && parts.length === 2) {
    return { tarvelId: null, resolved: false, surface: 'settings', feature: 'other', itemOpened: null };
  }
  let tarvelId: string | null = null;
  let rest = parts;
  if (parts[0] === 'tarvels' && parts.length >= 2) {
    tarvelId = lookup.tarvelByName(parts[1]);
    if (!tarvelId) return { tarvelId: null, resolved: false, surface: 'other', feature: 'other', itemOpened: null };
    rest = parts.slice(2);
    if (rest.length === 0) return scope('tarvel_home', 'tarvel_home', tarvelId);
  }
  const [first, second] = rest;
  if (first === 'artifacts' && second && second !== 'new') {
    const owned = lookup.artifact(second);
    if (!owned || (tarvelId !== null && owned.tarvelId !== tarvelId)) return { tarvelId, resolved: false, surface: 'artifact', feature: 'other', itemOpened: null };
    return scope('artifact', ARTIFACT_FEATURES[owned.type] ?? 'other', tarvelId ?? owned.tarvelId, { id: second, type: owned.type });
  }
  if ((tarvelId !== null && first === 'connections' && second === 'agents') || (first === 'types' && second === 'skill')) return scope('agent_guidance', 'agents', tarvelId);
  if (first === 'settings') return scope('settings', 'other', tarvelId);
  if (first === 'activity' || first === 'automation' || first === 'connections') return scope(first, first, tarvelId);
  if (first === 'types' && second === 'work') return scope('work', 'other', tarvelId);
  if (first === 'tasks') return scope('task', 'tasks', tarvelId);
  if (first === 'threads') return scope('thread', 'threads', tarvelId);
  return scope('other', 'other', tarvelId);
}
