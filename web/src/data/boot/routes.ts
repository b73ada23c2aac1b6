// Routes as windows see them: which auxiliary window a route belongs to, and
// which routes may be remembered and restored for a window.

// Routes are resolved against this origin; it is never fetched.
export const PLACEHOLDER_ORIGIN = 'https://routes.tarvels.invalid';
export const MAX_ROUTE_LENGTH = 4096;

export type AuxiliaryKind = 'settings' | 'team-setup';

export interface AuxiliaryWindowDefinition {
  kind: AuxiliaryKind;
  label: string;
  segment: string;
  title: string;
}

export const AUXILIARY_WINDOWS: Readonly<Record<AuxiliaryKind, AuxiliaryWindowDefinition>> = {
  settings: { kind: 'settings', label: 'settings', segment: 'settings', title: 'Settings' },
  'team-setup': { kind: 'team-setup', label: 'team-setup', segment: 'team-setup', title: 'Create a team' },
};

function decodeSegment(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

function parseRoute(route: string): URL | undefined {
  try {
    return new URL(route, PLACEHOLDER_ORIGIN);
  } catch {
    return undefined;
  }
}

function pathSegments(url: URL): string[] {
  return url.pathname.split('/').filter((s) => s !== '').map(decodeSegment);
}

// The segments after the workspace segment, when the route starts with it.
function segmentsWithinWorkspace(route: string, workspace: string): string[] {
  const url = parseRoute(route);
  if (!url) return [];
  const segments = pathSegments(url);
  if (segments[0] === workspace) segments.shift();
  return segments;
}

export function auxiliaryKindOfRoute(route: string, workspace: string): AuxiliaryKind | null {
  const [first, second] = segmentsWithinWorkspace(route, workspace);
  // The settings of one tarvel stay in the workspace window.
  if (first === 'settings' && second === 'tarvels') return null;
  if (first === 'settings' || first === 'account-portal') return 'settings';
  if (first === 'team-setup') return 'team-setup';
  return null;
}

export function routeBelongsToAuxiliaryKind(route: string, workspace: string, kind: AuxiliaryKind): boolean {
  return auxiliaryKindOfRoute(route, workspace) === kind;
}

export function isAccountAdministrationRoute(route: string, workspace: string): boolean {
  const [first, second] = segmentsWithinWorkspace(route, workspace);
  return first === 'account-portal' || (first === 'settings' && second === 'workspace');
}

// ---- validation of remembered routes ----------------------------------------

// Routes that belong to no workspace and never get one in front: a shared
// tarvel's invitation, an App's public page and an invitation to join a
// workspace (which is how a person gets one).
export function isGlobalRoute(route: string): boolean {
  let pathname = route.split(/[?#]/, 1)[0]!;
  if (!pathname.startsWith('/')) return false;
  if (pathname.endsWith('/')) pathname = pathname.slice(0, -1);
  const segments = pathname.slice(1).split('/');
  if (segments.length !== 2 || segments.some((s) => s === '')) return false;
  const [first, second] = segments as [string, string];
  if (first === 'connect') return second === 'accept';
  if (first === 'join') return true;
  return first === 'app' && /^app_[A-Za-z0-9_-]+$/.test(second);
}

export type WindowRole = 'workspace' | 'settings' | 'account-portal';

// Credentials and one-time sign-in values that a route must never carry
// into the session file.
const FORBIDDEN_KEYS: ReadonlySet<string> = new Set([
  'accesstoken',
  'refreshtoken',
  'idtoken',
  'token',
  'code',
  'state',
  'secret',
  'password',
]);

function decodeKey(raw: string): string | undefined {
  try {
    return decodeURIComponent(raw.replace(/\+/g, ' '));
  } catch {
    return undefined;
  }
}

function isForbiddenKey(raw: string): boolean {
  const key = decodeKey(raw);
  if (key === undefined) return false;
  return FORBIDDEN_KEYS.has(key.toLowerCase().replace(/[-_]/g, ''));
}

function queryKeys(search: string): string[] {
  const text = search.startsWith('?') ? search.slice(1) : search;
  if (text === '') return [];
  return text
    .split('&')
    .filter((part) => part !== '')
    .map((part) => {
      const eq = part.indexOf('=');
      return eq < 0 ? part : part.slice(0, eq);
    });
}

function fragmentKeys(hash: string): string[] {
  const text = hash.startsWith('#') ? hash.slice(1) : hash;
  const keys: string[] = [];
  for (const part of text.split(/[?&;]/)) {
    const eq = part.indexOf('=');
    if (eq <= 0) continue;
    keys.push(part.slice(0, eq));
  }
  return keys;
}

function isTransient(segments: readonly string[]): boolean {
  const [first, second] = segments;
  if (first === 'meeting') return true;
  if ((first === 'slack' || first === 'google') && second === 'connection-result') return true;
  return segments.length > 0 && segments[segments.length - 1] === 'new';
}

// The normalized route when it may be remembered for a window of `role` in
// `workspace`, else null.
export function validateRoute(route: unknown, workspace: unknown, role: WindowRole): string | null {
  if (typeof route !== 'string' || typeof workspace !== 'string') return null;
  if (workspace === '' || !route.startsWith('/') || route.startsWith('//') || route.length > MAX_ROUTE_LENGTH)
    return null;
  const url = parseRoute(route);
  if (!url || url.origin !== PLACEHOLDER_ORIGIN) return null;
  if ([...queryKeys(url.search), ...fragmentKeys(url.hash)].some(isForbiddenKey)) return null;
  const segments = url.pathname.split('/').filter((s) => s !== '');
  if (segments.length === 0 || decodeSegment(segments[0]) !== workspace) return null;
  if (isTransient(segments.slice(1).map(decodeSegment))) return null;
  const normalized = url.pathname + url.search + url.hash;
  const kind = auxiliaryKindOfRoute(normalized, workspace);
  if (role === 'workspace') return kind === null ? normalized : null;
  return kind === 'settings' ? normalized : null;
}
