// The rules a workspace identifier follows, shared by account creation and
// team creation: what may be typed, what the name proposes, what is refused
// before the service is asked.
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { RESERVED_WORKSPACE_IDS } from './reserved-workspace-ids.ts';

export const WORKSPACE_ID_MAX_LENGTH = 30;
export const ACCOUNT_NAME_MAX_LENGTH = 100;
const MIN_LENGTH = 5;
const SHAPE = /^[a-z0-9](?:[a-z0-9-]*[a-z0-9])?$/;

export type WorkspaceIdCode =
  | 'too_short'
  | 'reserved'
  | 'RESERVED_WORKSPACE'
  | 'taken'
  | 'WORKSPACE_IN_USE'
  | 'INVALID_ACCOUNT_NAME'
  | 'invalid'
  | (string & {});

export function workspaceIdMessage(code: string | null | undefined): string {
  switch (code) {
    case 'too_short':
      return 'Workspace IDs need at least 5 characters.';
    case 'reserved':
    case 'RESERVED_WORKSPACE':
      return 'This workspace ID is reserved. Choose another.';
    case 'taken':
    case 'WORKSPACE_IN_USE':
      return 'This workspace ID is taken. Choose another.';
    case 'INVALID_ACCOUNT_NAME':
      return 'Use up to 100 characters for your account name.';
    default:
      return 'Use lowercase letters, numbers, and hyphens, not at the start or end.';
  }
}

export function isReservedWorkspaceId(identifier: string): boolean {
  const id = identifier.trim().toLowerCase();
  return RESERVED_WORKSPACE_IDS.has(id) || id.startsWith('p-') || id.startsWith('tarvels-') || id.endsWith('-tarvels');
}

// The code of the first rule the identifier breaks, or null when only the
// service can still refuse it.
export function checkWorkspaceIdLocally(identifier: string): 'too_short' | 'reserved' | 'invalid' | null {
  const normalized = identifier.trim().toLowerCase();
  if (normalized.length < MIN_LENGTH) return 'too_short';
  if (isReservedWorkspaceId(normalized)) return 'reserved';
  if (!SHAPE.test(identifier)) return 'invalid';
  return null;
}

// What typing into the identifier field keeps.
export function sanitizeWorkspaceIdInput(text: string): string {
  return text
    .toLowerCase()
    .replace(/[^a-z0-9-]/g, '')
    .slice(0, WORKSPACE_ID_MAX_LENGTH);
}

// The identifier an account name proposes while the user has not edited it.
export function workspaceIdFromName(name: string): string {
  return name
    .trim()
    .toLowerCase()
    .replace(/[^a-z0-9-]+/g, '-')
    .replace(/-{2,}/g, '-')
    .replace(/^-+|-+$/g, '')
    .slice(0, WORKSPACE_ID_MAX_LENGTH);
}

// The service's web domain, shown after the identifier.
export function serviceWebDomain(webOrigin: string = WEB_ORIGIN): string {
  try {
    return new URL(webOrigin).host;
  } catch {
    return webOrigin;
  }
}

export type Availability =
  | { state: 'idle' }
  | { state: 'checking' }
  | { state: 'available' }
  | { state: 'unavailable'; message: string };

export function availabilityHint(availability: Availability, identifier: string, domain = serviceWebDomain()): string | null {
  switch (availability.state) {
    case 'checking':
      return 'Checking the workspace ID';
    case 'available':
      return identifier + '.' + domain + ' is available';
    case 'unavailable':
      return availability.message;
    default:
      return null;
  }
}

export const ROLES: readonly { value: string; label: string }[] = [
  { value: 'sales', label: 'Sales' },
  { value: 'engineering', label: 'Engineering' },
  { value: 'product', label: 'Product' },
  { value: 'marketing', label: 'Marketing' },
  { value: 'operations', label: 'Operations' },
  { value: 'leadership', label: 'Leadership' },
  { value: 'other', label: 'Something else' },
];

// A stored or given role, kept only when it is one of the picker's.
export function normalizeRole(role: string | null | undefined): string | null {
  if (typeof role !== 'string') return null;
  const value = role.trim().toLowerCase();
  return ROLES.some((r) => r.value === value) ? value : null;
}
