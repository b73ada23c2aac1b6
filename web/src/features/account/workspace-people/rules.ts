// The workspace pages' rules, kept apart from the screens so that each can be
// read against a table: refusals of the admin role, the invite-link limits,
// the name field's commit, the set-up summary and the short dates.
import type { SetupProgress } from '@workspace/settings-kit/index.ts';

export const ADMIN_REFUSAL_CODES = ['LAST_ADMIN_USER', 'SSO_FALLBACK_ADMIN'] as const;
export type AdminRefusal = (typeof ADMIN_REFUSAL_CODES)[number];

// How far a refusal code may sit inside the error: the service nests the
// GraphQL error under the transport's, which the mutation wraps again.
const REFUSAL_DEPTH = 4;

const codeIn = (text: unknown): AdminRefusal | null =>
  typeof text === 'string' ? (ADMIN_REFUSAL_CODES.find((code) => text.includes(code)) ?? null) : null;

export function adminRefusalOf(error: unknown, depth = 0): AdminRefusal | null {
  if (typeof error !== 'object' || error === null || depth > REFUSAL_DEPTH) return null;
  const record = error as Record<string, unknown>;
  for (const key of ['validationCode', 'code'] as const) {
    const code = typeof record[key] === 'string' ? ADMIN_REFUSAL_CODES.find((c) => c === record[key]) : undefined;
    if (code) return code;
  }
  for (const key of ['extensions', 'source', 'cause'] as const) {
    const found = adminRefusalOf(record[key], depth + 1);
    if (found) return found;
  }
  // The transport keeps the service's list as `graphQLErrors`.
  for (const key of ['errors', 'graphQLErrors'] as const) {
    const list = record[key];
    if (!Array.isArray(list)) continue;
    for (const item of list) {
      const found = adminRefusalOf(item, depth + 1);
      if (found) return found;
    }
  }
  return codeIn(record.message);
}

export interface RefusalSubject {
  self: boolean;
  name: string;
}

// The text shown for a refused admin change; a link to the sign-in page
// follows the SSO refusal, so that text comes in two halves.
export function adminRefusalText(refusal: AdminRefusal, subject: RefusalSubject): { text: string; signInLinkAfter: boolean } {
  if (refusal === 'LAST_ADMIN_USER') {
    return { text: (subject.self ? 'You are' : subject.name + ' is') + ' the only admin left who can reach this workspace. Make someone else an admin first.', signInLinkAfter: false };
  }
  return {
    text:
      'Sign-in requires SSO, and ' +
      (subject.self ? 'you are' : subject.name + ' is') +
      ' the last admin who can sign in without it. Make another admin who can sign in without SSO first, or change ',
    signInLinkAfter: true,
  };
}

export function firstNameOf(displayName: string | null | undefined, fallback = 'this person'): string {
  const first = (displayName ?? '').trim().split(/\s+/)[0];
  return first ? first : fallback;
}

// ---- invite links ----------------------------------------------------------------

export const INVITE_LINK_DAYS = { min: 1, max: 30, initial: 7 } as const;
export const INVITE_LINK_USES = { min: 1, max: 100, initial: 25 } as const;

// What a limit field keeps of a keystroke: its digits.
export const digitsOnly = (text: string): string => text.replace(/[^0-9]/g, '');

export function limitValue(text: string, limits: { min: number; max: number }): number | null {
  if (!/^[0-9]+$/.test(text)) return null;
  const value = Number(text);
  return value >= limits.min && value <= limits.max ? value : null;
}

export const emailLooksValid = (email: string): boolean => /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email.trim());

// ---- the workspace's name --------------------------------------------------------

// What leaving the name field does: `send` is the name to save, or null when
// nothing goes out; `shown` is what the field shows meanwhile.
export function nameCommit(draft: string, saved: string): { send: string | null; shown: string } {
  const name = draft.trim();
  if (name === '' || name === saved) return { send: null, shown: saved };
  return { send: name, shown: name };
}

// ---- set-up ----------------------------------------------------------------------

export function setupSummary(progress: Pick<SetupProgress, 'done' | 'total' | 'complete'>): string {
  return progress.complete
    ? 'Setup is done. This page leaves the sidebar the next time Settings opens.'
    : progress.done + ' of ' + progress.total + ' done. Setup leaves the sidebar once every step is done.';
}

// ---- dates -----------------------------------------------------------------------

const DAY_MS = 86_400_000;

export function shortMonthDay(date: Date): string {
  return date.toLocaleDateString('en-US', { month: 'short', day: 'numeric' });
}

// Whole days between then and now, rounded, in the viewer's own calendar.
export function relativeDay(then: Date, now: Date): string {
  const startOf = (d: Date) => new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime();
  const days = Math.round((startOf(now) - startOf(then)) / DAY_MS);
  if (days <= 0) return 'today';
  if (days === 1) return 'yesterday';
  if (days < 7) return days + ' days ago';
  return shortMonthDay(then);
}

// ---- join requests and invitations -----------------------------------------------

export function joinRequestSourceLabel(source: string | null | undefined): string {
  if (source === 'domain_match') return 'Signed in with a company address';
  if (source === 'invitation_link') return 'Used an invite link';
  return 'Asked to join';
}

export interface InvitationFacts {
  mode: string;
  invitedEmail: string | null;
  useCount: number;
  maximumUses: number | null;
  claimedDomainRestriction: string | null;
  requiresAdminApproval: boolean;
  expiresAt: Date | null;
  createdAt: Date;
}

export function invitationTitle(invitation: { mode: string; invitedEmail?: string | null }): string {
  if (invitation.mode === 'link') return 'Invite link';
  return invitation.invitedEmail || 'Email invitation';
}

export function invitationDetail(invitation: InvitationFacts, now: Date): string {
  const parts = ['Sent ' + relativeDay(invitation.createdAt, now)];
  if (invitation.mode === 'link') {
    parts.push(invitation.useCount + ' of ' + (invitation.maximumUses ?? '∞') + ' used');
    if (invitation.claimedDomainRestriction) parts.push(invitation.claimedDomainRestriction + ' only');
    if (invitation.requiresAdminApproval) parts.push('Admin approves');
  }
  if (invitation.expiresAt) parts.push('Expires ' + shortMonthDay(invitation.expiresAt));
  return parts.join(' · ');
}

export function onlyYouText(domainsOffered: boolean): string {
  return 'Only you so far. Invite people' + (domainsOffered ? ', or claim a domain below so teammates can find this workspace' : '') + '.';
}

// A domain as typed: trimmed, lower-cased, without a leading "@".
export const typedDomain = (text: string): string => text.trim().toLowerCase().replace(/^@/, '');

// ---- Slack and GitHub links ------------------------------------------------------

export interface SlackUserToLink {
  id: string;
  name: string;
  email: string | null;
}

// Channels come back in the same list; only people can be linked to a member.
export function slackUsersToLink(entries: readonly { id: string; slackType?: string | null; slackName?: string | null; slackEmail?: string | null }[]): SlackUserToLink[] {
  return entries
    .filter((entry) => entry.slackType === 'user')
    .map((entry) => ({ id: entry.id, name: entry.slackName?.trim() || entry.slackEmail?.trim() || 'Slack user', email: entry.slackEmail ?? null }));
}

export const linkedSlackName = (slackUser: { name?: string | null }): string => slackUser.name?.trim() || 'Slack user';

export const typedGitHubLogin = (text: string): string => text.trim().replace(/^@/, '');

// A partial import is a failure: the people it missed stay unlinked.
export function slackSyncFailure(answer: { imported: number; failed: number; errors: readonly string[] }): string | null {
  if (answer.failed <= 0) return null;
  return (
    'Imported ' + answer.imported + ' Slack ' + (answer.imported === 1 ? 'user' : 'users') + '; ' + answer.failed + ' could not be imported' + (answer.errors[0] ? ': ' + answer.errors[0] : '.')
  );
}
