// The rules of a shared tarvel's invitation: the alias it is accepted under,
// how long it has left, where accepting leads and what a refusal means.

export const ALIAS_MAX_LENGTH = 48;
const ALIAS_RULE = /^[a-z0-9][a-z0-9-]{0,47}$/;
const COLLISION_SUFFIX = '-2';

export function followsAliasRule(text: string): boolean {
  return ALIAS_RULE.test(text);
}

// The alias offered when the tarvel's name is taken in this workspace: the
// name with "-2", cut to the limit. A name at the limit would come back
// unchanged and collide again, so there the suffix takes the name's end.
export function initialAlias(tarvelName: string, collides: boolean): string {
  if (!collides || !followsAliasRule(tarvelName)) return '';
  const offered = (tarvelName + COLLISION_SUFFIX).slice(0, ALIAS_MAX_LENGTH);
  return offered !== tarvelName ? offered : tarvelName.slice(0, ALIAS_MAX_LENGTH - COLLISION_SUFFIX.length) + COLLISION_SUFFIX;
}

export interface AliasField {
  label: string;
  hint: string;
  error: string | null;
  valid: boolean;
}

export function aliasField(alias: string, tarvelName: string, collides: boolean): AliasField {
  const trimmed = alias.trim();
  const follows = followsAliasRule(trimmed);
  return {
    label: collides ? 'Alias (required)' : 'Alias',
    hint: collides
      ? 'You already have' + ' #' + tarvelName + ' in your workspace. Pick a different name to use for this shared tarvel.'
      : 'Optional — only visible in your workspace. The host calls this' + ' #' + tarvelName + '.',
    error: trimmed !== '' && !follows && !collides ? 'Use lowercase letters, numbers, and hyphens (max 48 chars).' : null,
    valid: follows || (trimmed === '' && !collides),
  };
}

export type ExpiryTone = 'danger' | 'warning' | 'neutral';

const plural = (n: number, word: string) => n + ' ' + word + (n === 1 ? '' : 's');

export function expiryText(expiresAt: string | null | undefined, now: number): { text: string; tone: ExpiryTone } | null {
  const at = expiresAt ? Date.parse(expiresAt) : NaN;
  if (!Number.isFinite(at)) return null;
  const minutes = Math.floor((at - now) / 60_000);
  if (minutes <= 0) return { text: 'Expired', tone: 'danger' };
  if (minutes < 60) return { text: 'Expires in ' + plural(minutes, 'minute'), tone: 'danger' };
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return { text: 'Expires in ' + plural(hours, 'hour'), tone: 'warning' };
  const days = Math.floor(hours / 24);
  if (days < 14) return { text: 'Expires in ' + plural(days, 'day'), tone: 'neutral' };
  return { text: 'Expires ' + new Date(at).toLocaleDateString(undefined, { year: 'numeric', month: 'short', day: 'numeric' }), tone: 'neutral' };
}

export function isExpired(expiresAt: string | null | undefined, now: number): boolean {
  const at = expiresAt ? Date.parse(expiresAt) : NaN;
  return Number.isFinite(at) && at <= now;
}

export function acceptPath(token: string): string {
  return '/connect/accept?token=' + encodeURIComponent(token);
}

export function signInFirstPath(token: string): string {
  return '/login?redirect=' + encodeURIComponent(acceptPath(token));
}

// Names come from the service; each goes into the address as one segment.
export function acceptedPath(workspace: string | null, tarvel: { name?: string | null; displayName?: string | null } | null | undefined): string {
  if (!workspace) return '/';
  const name = tarvel?.displayName || tarvel?.name;
  const base = '/' + encodeURIComponent(workspace) + '/tarvels';
  return name ? base + '/' + encodeURIComponent(name) : base;
}

export function declinedPath(workspace: string | null): string {
  return workspace ? '/' + encodeURIComponent(workspace) : '/';
}

const ACCEPT_FAILURES: readonly [string, string][] = [
  ['TARVELS_CONNECT_ALIAS_REQUIRED', 'An alias is required because you already have a tarvel with that name.'],
  ['TARVELS_CONNECT_ALIAS_TAKEN', 'That alias is already in use in your workspace. Try another.'],
  ['TARVELS_CONNECT_ALIAS_INVALID', 'Alias must be lowercase letters, numbers, and hyphens.'],
];

export function acceptFailureText(message: string): string {
  return ACCEPT_FAILURES.find(([code]) => message.includes(code))?.[1] ?? "Couldn't accept invitation — please try again.";
}

export const DECLINE_FAILURE_TEXT = "Couldn't decline invitation — please try again.";
