// What the page list shows beside each page: the workspace's attention
// counts as statuses, the set-up checklist's progress, and which entries
// need the administrator.
import { SETTINGS_PAGES, settingsPage, settingsPageMatches, type AttentionKey, type SettingsPage } from './registry.ts';

export type StatusTone = 'attention' | 'error' | 'neutral' | 'off';

export interface PageStatus {
  text: string;
  tone: StatusTone;
}

export interface SettingsAttention {
  pendingJoinRequests: number;
  slack: number;
  discord: number;
  github: number;
  google: number;
  email: number;
  secretsNeedingYou: number;
  publicLinks: number;
  tarvelEmailEnabled: boolean;
}

const STATUS_WORDS: Readonly<Partial<Record<AttentionKey, { one: string; many: string; tone: StatusTone }>>> = {
  pendingJoinRequests: { one: 'join request', many: 'join requests', tone: 'attention' },
  slack: { one: 'connection broken', many: 'connections broken', tone: 'error' },
  discord: { one: 'connection broken', many: 'connections broken', tone: 'error' },
  github: { one: 'connection broken', many: 'connections broken', tone: 'error' },
  google: { one: 'connection broken', many: 'connections broken', tone: 'error' },
  email: { one: 'address needs you', many: 'addresses need you', tone: 'attention' },
  secretsNeedingYou: { one: 'secret needs you', many: 'secrets need you', tone: 'attention' },
  publicLinks: { one: 'public link', many: 'public links', tone: 'neutral' },
};

// A page's status from the attention counts; the set-up page has none here
// (its progress stands in its place).
export function pageStatus(page: SettingsPage, attention: SettingsAttention | null): PageStatus | null {
  if (!attention || !page.attentionKey || page.attentionKey === 'setupStepsLeft') return null;
  const words = STATUS_WORDS[page.attentionKey];
  const count = attention[page.attentionKey as Exclude<AttentionKey, 'setupStepsLeft'>];
  if (words && typeof count === 'number' && count > 0) return { text: count + ' ' + (count === 1 ? words.one : words.many), tone: words.tone };
  if (page.id === 'email' && attention.tarvelEmailEnabled === false) return { text: 'Off', tone: 'off' };
  return null;
}

// ---- set-up checklist ----------------------------------------------------------

export interface SetupSignals {
  accountHasLogo: boolean;
  slackConnectionCount: number;
  slackBackfillConfigured: boolean;
  pendingInvitesOver14d: number;
  totalMembers: number;
}

export type SetupCategory = 'onboarding-required' | 'post-onboarding-best-practice';

export interface SetupRule {
  key: string;
  label: string;
  category: SetupCategory;
  weight: number;
  pageId: string;
  hint: string;
  satisfied: (signals: SetupSignals) => boolean;
}

export const SETUP_RULES: readonly SetupRule[] = [
  {
    key: 'connect-slack',
    label: 'Connect a Slack workspace',
    category: 'onboarding-required',
    weight: 1,
    pageId: 'slack',
    hint: "Connect Slack to capture messages and organize your team's knowledge. After connecting you'll choose which channels and how much history to import.",
    satisfied: (s) => s.slackConnectionCount >= 1,
  },
  {
    key: 'review-slack-channels',
    label: 'Choose Slack channels to import',
    category: 'onboarding-required',
    weight: 2,
    pageId: 'slack',
    hint: 'Pick which channels Tarvels imports and how much history to bring in — your knowledge base builds from what you select.',
    satisfied: (s) => s.slackConnectionCount === 0 || s.slackBackfillConfigured,
  },
  {
    key: 'invite-team',
    label: 'Invite your team',
    category: 'onboarding-required',
    weight: 1,
    pageId: 'members',
    hint: 'Tarvels is more useful with at least one teammate so you can see what shared AI activity feels like.',
    satisfied: (s) => s.totalMembers >= 2,
  },
  {
    key: 'set-logo',
    label: 'Add an account logo',
    category: 'post-onboarding-best-practice',
    weight: 1,
    pageId: 'workspace-profile',
    hint: 'A logo personalises invitations and email templates — small touch with high signal that the account is owned.',
    satisfied: (s) => s.accountHasLogo,
  },
  {
    key: 'no-stale-pending-invites',
    label: 'Resolve pending invites',
    category: 'post-onboarding-best-practice',
    weight: 1,
    pageId: 'members',
    hint: 'Invites pending for more than 14 days are usually stuck. Resend or remove to keep the team list clean.',
    satisfied: (s) => s.pendingInvitesOver14d === 0,
  },
];

export interface SetupProgress {
  done: number;
  total: number;
  next: SetupRule | null;
  complete: boolean;
}

export function setupProgress(signals: SetupSignals): SetupProgress {
  const required = SETUP_RULES.filter((rule) => rule.category === 'onboarding-required');
  const open = required.filter((rule) => !rule.satisfied(signals));
  // Equal weights keep the table's order: only a heavier rule takes over.
  const next = open.reduce<SetupRule | null>((best, rule) => (best === null || rule.weight > best.weight ? rule : best), null);
  return { done: required.length - open.length, total: required.length, next, complete: open.length === 0 };
}

export interface AccountPart {
  logoUrl: string | null;
  slackConnectionCount: number;
  connections: readonly { providerType: string | null; status: string | null; backfillConfiguredAt: string | null }[];
  totalMembers: number;
}

export function setupSignalsOf(account: AccountPart): SetupSignals {
  const slack = account.connections.filter((c) => (c.providerType ?? '').toLowerCase() === 'slack');
  return {
    accountHasLogo: typeof account.logoUrl === 'string' && account.logoUrl !== '',
    slackConnectionCount: account.slackConnectionCount,
    slackBackfillConfigured: slack.some((c) => (c.status ?? '').toLowerCase() === 'active' && c.backfillConfiguredAt !== null),
    // The service does not tell the shell how old its invitations are.
    pendingInvitesOver14d: 0,
    totalMembers: account.totalMembers,
  };
}

// ---- the page list's entries ---------------------------------------------------

export interface SettingsEntry {
  page: SettingsPage;
  status: PageStatus | null;
}

export function settingsEntries(input: { isAdmin: boolean; attention: SettingsAttention | null; progress: SetupProgress | null }): SettingsEntry[] {
  const { isAdmin, attention, progress } = input;
  const entries: SettingsEntry[] = [];
  for (const page of SETTINGS_PAGES) {
    if (page.adminOnly && !isAdmin) continue;
    if (page.id === 'setup') {
      if (!progress || progress.complete) continue;
      const text = progress.done + ' of ' + progress.total + (progress.next ? ' · ' + progress.next.label : '');
      entries.push({ page, status: { text, tone: 'attention' } });
      continue;
    }
    entries.push({ page, status: isAdmin ? pageStatus(page, attention) : null });
  }
  return entries;
}

const needsYou = (entry: SettingsEntry) => entry.status?.tone === 'attention' || entry.status?.tone === 'error';

export function needsYouCount(entries: readonly SettingsEntry[], isAdmin: boolean): number {
  return isAdmin ? entries.filter(needsYou).length : 0;
}

// What the list shows: the search applied, and in needs-you mode only what needs the viewer.
export function visibleEntries(entries: readonly SettingsEntry[], query: string, needsYouOnly: boolean): SettingsEntry[] {
  return entries.filter((entry) => (!needsYouOnly || needsYou(entry)) && settingsPageMatches(entry.page, query));
}

// The entry Enter opens: the profile, then another "You" page, then set-up, then the workspace's pages.
export function firstMatch(entries: readonly SettingsEntry[]): SettingsEntry | null {
  return (
    entries.find((e) => e.page.id === 'profile') ??
    entries.find((e) => e.page.scope === 'you') ??
    entries.find((e) => e.page.id === 'setup') ??
    entries.find((e) => e.page.scope === 'workspace') ??
    null
  );
}

export function emptyListText(query: string, needsYouOnly: boolean): string {
  const trimmed = query.trim();
  return needsYouOnly && trimmed === '' ? 'Nothing needs you.' : 'No settings match “' + trimmed + '”.';
}

// ---- where the window is -----------------------------------------------------

function decode(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

// The page the path shows: the longest page path it starts with; none is the profile.
export function activeSettingsPage(path: string): SettingsPage {
  const segments = path.split(/[?#]/, 1)[0].split('/').filter((s) => s !== '').map(decode);
  if (segments.length > 1 && segments[1] === 'settings') segments.shift();
  const rest = '/' + segments.join('/');
  let best: SettingsPage | null = null;
  for (const page of SETTINGS_PAGES) {
    if (rest !== page.path && !rest.startsWith(page.path + '/')) continue;
    if (!best || page.path.length > best.path.length) best = page;
  }
  return best ?? settingsPage('profile');
}

// Where the administrator or member goes when no page is named.
export function defaultSettingsPage(isAdmin: boolean, progress: SetupProgress | null): SettingsPage {
  if (!isAdmin) return settingsPage('profile');
  return settingsPage(progress && !progress.complete ? 'setup' : 'members');
}

// The workspace place behind a tarvel's settings link: "…/settings/tarvels/<id>"
// becomes "…/tarvels/<id>"; "…/tarvels/<id>/build|settings/…" loses the tail.
export function placeOfSettingsLink(link: string): string {
  const path = link.split(/[?#]/, 1)[0];
  const segments = path.split('/');
  for (let i = 0; i + 2 < segments.length; i += 1) {
    if (segments[i] === 'settings' && segments[i + 1] === 'tarvels' && segments[i + 2] !== '') {
      return [...segments.slice(0, i), 'tarvels', segments[i + 2]].join('/');
    }
  }
  for (let i = 0; i + 2 < segments.length; i += 1) {
    if (segments[i] === 'tarvels' && segments[i + 1] !== '' && (segments[i + 2] === 'build' || segments[i + 2] === 'settings')) {
      return segments.slice(0, i + 2).join('/');
    }
  }
  return path;
}

export function backTarget(place: { name: string; settingsHref: string } | null, workspace: { name: string; root: string }): { label: string; href: string } {
  if (place) return { label: 'Back to ' + place.name, href: placeOfSettingsLink(place.settingsHref) };
  return { label: 'Back to ' + workspace.name, href: workspace.root };
}
