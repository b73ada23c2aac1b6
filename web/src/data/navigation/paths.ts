// Paths as the workspace sees them: which belong to no workspace, how a path
// is made workspace-internal, and which rail section a route lights up.
import { isGlobalRoute, PLACEHOLDER_ORIGIN } from '@data/boot/index.ts';

export { PLACEHOLDER_ORIGIN };

// First segments that still belong to the workspace when a clicked link
// leaves the workspace out.
export const LINK_WORKSPACE_SEGMENTS: ReadonlySet<string> = new Set([
  'account-portal',
  'activity',
  'ai-activity',
  'artifacts',
  'browse',
  'calendar',
  'connect',
  'tarvels',
  'knowledge',
  'meeting',
  'processes',
  'settings',
  'slack',
  'users',
  'workstreams',
]);

// The same for the in-window history, which also keeps "onboarding" and
// lets "connect" reset the stack.
export const HISTORY_WORKSPACE_SEGMENTS: ReadonlySet<string> = new Set([
  'activity',
  'account-portal',
  'ai-activity',
  'artifacts',
  'browse',
  'calendar',
  'tarvels',
  'knowledge',
  'meeting',
  'onboarding',
  'processes',
  'settings',
  'slack',
  'users',
  'workstreams',
]);

export function splitPath(route: string): { pathname: string; search: string; hash: string } {
  const hashAt = route.indexOf('#');
  const beforeHash = hashAt < 0 ? route : route.slice(0, hashAt);
  const hash = hashAt < 0 ? '' : route.slice(hashAt);
  const queryAt = beforeHash.indexOf('?');
  return {
    pathname: queryAt < 0 ? beforeHash : beforeHash.slice(0, queryAt),
    search: queryAt < 0 ? '' : beforeHash.slice(queryAt),
    hash,
  };
}

export { isGlobalRoute };

function parsePath(path: string): URL | null {
  try {
    const url = new URL(path, PLACEHOLDER_ORIGIN);
    return url.origin === PLACEHOLDER_ORIGIN ? url : null;
  } catch {
    return null;
  }
}

export interface InternalPathOptions {
  workspace: string | null | undefined;
  forceWorkspacePrefix?: boolean;
}

export function routeInternalPath(path: string, { workspace, forceWorkspacePrefix = false }: InternalPathOptions): string {
  if (!workspace || !path.startsWith('/') || isGlobalRoute(path)) return path;
  const root = '/' + workspace;
  const url = parsePath(path);
  if (!url) return path === '/' ? root : root + path;
  const { pathname, search, hash } = url;
  if (!forceWorkspacePrefix && (pathname === root || pathname.startsWith(root + '/'))) return path;
  return (pathname === '/' ? root : root + pathname) + search + hash;
}

// Joins a workspace root and a path with exactly one "/" between them.
export function buildWorkspaceRoute(root: string, path: string): string {
  let base = root.trim();
  while (base.endsWith('/')) base = base.slice(0, -1);
  if (base === '') base = '/';
  let tail = path.trim();
  if (tail === '') tail = '/';
  else if (!tail.startsWith('/')) tail = '/' + tail;
  if (base === '/') return tail;
  if (tail === '/') return base;
  return base + tail;
}

export function workspaceRootOf(workspace: string | null | undefined): string {
  return workspace ? '/' + workspace : '/';
}

const SECTIONS: Readonly<Record<string, string>> = {
  suggestions: 'suggestions',
  tarvels: 'tarvels',
  users: 'users',
  calendar: 'calendar',
  settings: 'settings',
  superadmin: 'superadmin',
  knowledge: 'artifacts',
  artifacts: 'artifacts',
};

function decode(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

// The rail item a route belongs to; "" for none.
export function routeSection(pathname: string, workspace: string | null | undefined): string {
  if (!workspace) return '';
  const root = '/' + workspace;
  if (pathname === root || pathname === root + '/') return 'home';
  if (!pathname.startsWith(root + '/')) return '';
  const segments = pathname.slice(root.length + 1).split('/');
  const section = SECTIONS[segments[0]];
  if (!section) return '';
  if (section === 'tarvels' && segments[1]) return 'tarvels:' + decode(segments[1]);
  return section;
}
