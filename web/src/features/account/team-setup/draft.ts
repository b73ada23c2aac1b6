// The rules of the team set-up form: what the URL field keeps, what the name
// proposes, who is invited, and the problems that hold the form back, each
// with the footer line that points at it.
import { isReservedWorkspaceId } from '@data/session/index.ts';

export const TEAM_NAME_MAX_LENGTH = 255;
export const TEAM_URL_MAX_LENGTH = 30;
export const TEAM_URL_MIN_LENGTH = 5;
const TEAM_URL_SHAPE = /^[a-z0-9][a-z0-9-]{3,28}[a-z0-9]$/;

export type SignInMethod = 'google' | 'slack' | 'basic';
// The order the sign-in step lists them in, which every message follows too.
export const SIGN_IN_METHODS: readonly SignInMethod[] = ['google', 'slack', 'basic'];
export const METHOD_LABELS: Readonly<Record<SignInMethod, string>> = { google: 'Google', slack: 'Slack', basic: 'Password' };

export const READY_TEXT = "Ready. You become the team's first admin.";
export const URL_FREE_TEXT = 'This URL is free.';

export type AvailabilityState = 'idle' | 'checking' | 'available' | 'unavailable' | 'error';

export interface Availability {
  state: AvailabilityState;
  // Why the service refused the URL ("taken", "reserved").
  reason?: string | null;
}

// The URL a team name proposes while the member has not edited the URL.
export function teamUrlFromName(name: string): string {
  return name
    .trim()
    .toLowerCase()
    .replace(/[^a-z0-9-]+/g, '-')
    .replace(/-{2,}/g, '-')
    .replace(/^-+|-+$/g, '')
    .slice(0, TEAM_URL_MAX_LENGTH)
    .replace(/-+$/, '');
}

// What typing into the URL field keeps. A hyphen at the end stays, so the
// member can go on typing the next word.
export function teamUrlFromTyping(text: string): string {
  return text
    .toLowerCase()
    .replace(/[^a-z0-9-]+/g, '-')
    .replace(/-{2,}/g, '-')
    .replace(/^-+/, '')
    .slice(0, TEAM_URL_MAX_LENGTH);
}

export type TeamUrlFault = 'empty' | 'too_short' | 'bad_form' | 'reserved';

// The first rule the URL breaks before the service is asked, or null.
export function teamUrlFault(url: string): TeamUrlFault | null {
  if (url === '') return 'empty';
  if (url.length < TEAM_URL_MIN_LENGTH) return 'too_short';
  if (!TEAM_URL_SHAPE.test(url)) return 'bad_form';
  if (isReservedWorkspaceId(url)) return 'reserved';
  return null;
}

// Invitees typed as one text: split at blanks, commas and semicolons.
export function inviteeEmails(text: string): string[] {
  const out: string[] = [];
  for (const part of text.split(/[\s,;]+/)) {
    const email = part.trim().toLowerCase();
    if (email !== '' && !out.includes(email)) out.push(email);
  }
  return out;
}

function knownMethods(methods: readonly string[]): SignInMethod[] {
  return SIGN_IN_METHODS.filter((m) => methods.includes(m));
}

// The methods a member's own sign-in allows at first: Slack only once the
// workspace can sign in with it.
export function initialAllowedMethods(linked: readonly string[], slackConfigured: boolean): SignInMethod[] {
  return knownMethods(linked).filter((m) => m !== 'slack' || slackConfigured);
}

export type ProblemField = 'name' | 'url' | 'signIn';
export type ProblemTone = 'pending' | 'error';

export interface Problem {
  field: ProblemField;
  tone: ProblemTone;
  message: string;
  footer: string;
}

export interface DraftFacts {
  name: string;
  url: string;
  submitted: boolean;
  availability: Availability;
  linkedMethods: readonly string[];
  allowedMethods: readonly string[];
  slackConfigured: boolean;
}

const URL_FOOTER = 'Fix the team URL to continue';
const CHECKING_FOOTER = 'Checking the team URL…';

function urlProblem(facts: DraftFacts): Omit<Problem, 'field'> | null {
  const fault = teamUrlFault(facts.url);
  switch (fault) {
    case 'empty':
      return {
        tone: 'pending',
        message: facts.submitted ? 'Choose a team URL.' : '5–30 lowercase letters, numbers, or hyphens.',
        footer: 'Choose a team URL to continue',
      };
    case 'too_short':
      return { tone: 'pending', message: 'Choose a team URL of at least 5 characters.', footer: URL_FOOTER };
    case 'bad_form':
      return { tone: 'error', message: "Team URLs use lowercase letters, numbers, or hyphens and can't end with a hyphen.", footer: URL_FOOTER };
    case 'reserved':
      return { tone: 'error', message: 'That team URL is reserved. Choose another.', footer: URL_FOOTER };
  }
  const { state, reason } = facts.availability;
  if (state === 'available') return null;
  if (state === 'unavailable') {
    if (reason === 'reserved') return { tone: 'error', message: 'That team URL is reserved. Choose another.', footer: URL_FOOTER };
    return { tone: 'error', message: 'That URL is already taken. Choose another.', footer: URL_FOOTER };
  }
  if (state === 'error') return { tone: 'error', message: "We couldn't check this URL.", footer: 'Recheck the team URL to continue' };
  return { tone: 'pending', message: 'Checking that the URL is free…', footer: CHECKING_FOOTER };
}

const labels = (methods: readonly SignInMethod[]) => methods.map((m) => METHOD_LABELS[m]).join(' or ');

function signInMessage(facts: DraftFacts): string | null {
  const own = knownMethods(facts.linkedMethods);
  const allowable = own.filter((m) => m !== 'slack' || facts.slackConfigured);
  const allowed = knownMethods(facts.allowedMethods);
  if (own.length > 0 && allowable.length === 0) return 'You sign in with ' + labels(own) + '. Connect it above so you can keep signing in.';
  if (allowed.length === 0) {
    return 'Allow at least one sign-in method, or no one can sign in.' + (allowable.length > 0 ? ' You sign in with ' + labels(allowable) + ', so keep it on.' : '');
  }
  if (allowable.length > 0 && !allowable.some((m) => allowed.includes(m))) {
    return 'You sign in with ' + labels(allowable) + '. Keep it allowed so you can still sign in.';
  }
  return null;
}

// The form's problems in the order of its steps. Once the member tried to
// create the team, waiting problems count as errors, except the check that
// is still under way.
export function draftProblems(facts: DraftFacts): Problem[] {
  const problems: Problem[] = [];
  if (facts.name.trim() === '') problems.push({ field: 'name', tone: 'pending', message: 'Enter a team name.', footer: 'Name your team to continue' });
  const url = urlProblem(facts);
  if (url) problems.push({ field: 'url', ...url });
  const signIn = signInMessage(facts);
  if (signIn) problems.push({ field: 'signIn', tone: 'error', message: signIn, footer: 'Fix sign-in methods to continue' });
  if (!facts.submitted) return problems;
  return problems.map((p) => (p.tone === 'pending' && p.footer !== CHECKING_FOOTER ? { ...p, tone: 'error' } : p));
}

export interface Footer {
  text: string;
  // The problem the footer's button leads to; none for a waiting one.
  target: Problem | null;
}

export function draftFooter(problems: readonly Problem[]): Footer {
  const shown = problems.find((p) => p.tone === 'error') ?? problems[0];
  if (!shown) return { text: READY_TEXT, target: null };
  return { text: shown.footer, target: shown.tone === 'error' ? shown : null };
}
