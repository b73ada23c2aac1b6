// Every page of the settings window, in the order of its page list, with
// what search matches and the old paths that still lead to it.

export type SettingsScope = 'you' | 'workspace';
export type SettingsGroup = 'you' | 'setup' | 'general' | 'connections' | 'security';
export type AttentionKey = 'setupStepsLeft' | 'pendingJoinRequests' | 'slack' | 'discord' | 'github' | 'google' | 'email' | 'publicLinks' | 'secretsNeedingYou';

export interface LegacyPath {
  path: string;
  to?: string;
  // Paths below `path` keep their rest after the target.
  subpaths?: boolean;
}

export interface SettingsPage {
  id: string;
  label: string;
  icon: string;
  keywords: readonly string[];
  legacyPaths: readonly LegacyPath[];
  scope: SettingsScope;
  group: SettingsGroup;
  adminOnly: boolean;
  attentionKey?: AttentionKey;
  // Relative to the workspace: "/settings/…".
  path: string;
}

export const GROUP_LABELS: Readonly<Record<SettingsGroup, string>> = {
  you: 'You',
  setup: 'Setup',
  general: 'General',
  connections: 'Data Connections',
  security: 'Security',
};

interface Row {
  id: string;
  slug: string;
  group: SettingsGroup;
  label: string;
  icon: string;
  attentionKey?: AttentionKey;
  keywords: string;
  legacyPaths?: LegacyPath[];
}

const words = (text: string) => text.split(', ');

// Old addresses of the agent providers' set-up, which lived under two other pages.
const providerPaths = (['chatgpt', 'claude', 'mcp'] as const).flatMap((provider): LegacyPath[] => [
  { path: '/settings/integrations/' + provider, to: '/settings/agents/' + provider },
  { path: '/settings/connected-accounts/' + provider, to: '/settings/agents/' + provider },
]);

const ROWS: readonly Row[] = [
  { id: 'profile', slug: 'profile', group: 'you', label: 'Profile', icon: 'user', keywords: 'name, photo, avatar, bio, email, time zone, working hours, meeting hours' },
  { id: 'sign-in', slug: 'sign-in', group: 'you', label: 'Sign-in', icon: 'key-round', keywords: 'sign out, password, login, linked sign-ins', legacyPaths: [{ path: '/settings/sessions' }] },
  {
    id: 'appearance',
    slug: 'appearance',
    group: 'you',
    label: 'Appearance',
    icon: 'palette',
    keywords: 'theme, style, dark mode, light, background',
    legacyPaths: [{ path: '/settings/style' }, { path: '/settings/calendar' }, { path: '/settings/chat' }],
  },
  { id: 'notifications', slug: 'notifications', group: 'you', label: 'Notifications', icon: 'bell', keywords: 'push, desktop notifications, mentions, badge, test' },
  {
    id: 'connected-accounts',
    slug: 'connected-accounts',
    group: 'you',
    label: 'Connected accounts',
    icon: 'link',
    keywords: 'integrations, slack, google, link, oauth',
    legacyPaths: [{ path: '/settings/integrations', subpaths: true }],
  },
  {
    id: 'agents',
    slug: 'agents',
    group: 'you',
    label: 'Your agents',
    icon: 'bot',
    keywords:
      'ai apps, ai tools, ai connections, computers, devices, desktop, sessions, sign out, cli, login, tarvels auth login, mcp, claude code, codex, chatgpt, revoke, memory, backup, restore, claude.md, agents.md, global memory, claude, connect, set up, muse',
    legacyPaths: [{ path: '/settings/agent-memory' }, ...providerPaths],
  },
  {
    id: 'ai-runs',
    slug: 'ai-runs',
    group: 'you',
    label: 'Running Skills',
    icon: 'play',
    keywords: 'run, skill, ai app, ai tool, claude code, codex, remember my choice, open in, agent pane, default runner, where it runs',
  },
  { id: 'privacy-analytics', slug: 'privacy-analytics', group: 'you', label: 'Privacy & analytics', icon: 'shield', keywords: 'consent, measurement, google analytics, tracking, delete history' },
  { id: 'setup', slug: 'setup', group: 'setup', label: 'Setup', icon: 'list-checks', attentionKey: 'setupStepsLeft', keywords: 'getting started, checklist, onboarding', legacyPaths: [{ path: '/account-portal/onboarding' }] },
  {
    id: 'workspace-profile',
    slug: 'profile',
    group: 'general',
    label: 'Profile',
    icon: 'building',
    keywords: 'workspace name, logo, organization, time zone, export, data export',
    legacyPaths: [{ path: '/account-portal/organization' }, { path: '/account-portal/calendar' }],
  },
  {
    id: 'members',
    slug: 'members',
    group: 'general',
    label: 'Members',
    icon: 'users',
    attentionKey: 'pendingJoinRequests',
    keywords: 'people, team, invite, join requests, admin, deactivate, domain, seats, default tarvels',
    legacyPaths: [{ path: '/account-portal/members' }, { path: '/account-portal/tarvel-sharing' }, { path: '/settings/workspace/tarvel-sharing' }],
  },
  {
    id: 'reactions',
    slug: 'reactions',
    group: 'general',
    label: 'Emoji & Reactions',
    icon: 'smile',
    keywords: 'emoji, custom emoji, reaction studio, chat',
    legacyPaths: [{ path: '/settings/reactions' }, { path: '/account-portal/chat' }],
  },
  {
    id: 'slack',
    slug: 'slack',
    group: 'connections',
    label: 'Slack',
    icon: 'slack',
    attentionKey: 'slack',
    keywords: 'channels, bot, import, integrations, retention',
    legacyPaths: [{ path: '/account-portal/integrations' }, { path: '/account-portal/integrations/slack', subpaths: true }],
  },
  { id: 'discord', slug: 'discord', group: 'connections', label: 'Discord', icon: 'discord', attentionKey: 'discord', keywords: 'server, bot, integrations', legacyPaths: [{ path: '/account-portal/integrations/discord' }] },
  {
    id: 'github',
    slug: 'github',
    group: 'connections',
    label: 'GitHub',
    icon: 'github',
    attentionKey: 'github',
    keywords: 'repositories, repo, pull requests, webhook',
    legacyPaths: [{ path: '/account-portal/integrations/github' }],
  },
  {
    id: 'google',
    slug: 'google',
    group: 'connections',
    label: 'Google',
    icon: 'google',
    attentionKey: 'google',
    keywords: 'calendar, drive, directory, gmail, workspace',
    legacyPaths: [{ path: '/account-portal/integrations/google' }],
  },
  { id: 'email', slug: 'email', group: 'connections', label: 'Email', icon: 'mail', attentionKey: 'email', keywords: 'tarvel email, inbound, addresses, mail' },
  { id: 'data-adapters', slug: 'data-adapters', group: 'connections', label: 'Data adapters', icon: 'database', keywords: 'adapters, api, connector, crm, database, owner' },
  {
    id: 'sign-in-sso',
    slug: 'sign-in',
    group: 'security',
    label: 'Sign-in & SSO',
    icon: 'lock',
    keywords: 'security, sso, saml, okta, password, login, google workspace',
    legacyPaths: [{ path: '/account-portal/security' }],
  },
  {
    id: 'shared-externally',
    slug: 'shared-externally',
    group: 'security',
    label: 'Shared externally',
    icon: 'globe',
    attentionKey: 'publicLinks',
    keywords: 'public, links, publications, outside, external connections, tarvels connect',
    legacyPaths: [{ path: '/account-portal/external-connections' }],
  },
  { id: 'secrets', slug: 'secrets', group: 'security', label: 'Secrets', icon: 'key', attentionKey: 'secretsNeedingYou', keywords: 'api key, token, credentials, password, rotate' },
  { id: 'audit-log', slug: 'audit-log', group: 'security', label: 'Audit log', icon: 'scroll', keywords: 'log, history, events, compliance, audit', legacyPaths: [{ path: '/account-portal/audit' }] },
];

export const SETTINGS_PAGES: readonly SettingsPage[] = ROWS.map((row) => {
  const scope: SettingsScope = row.group === 'you' ? 'you' : 'workspace';
  const page: SettingsPage = {
    id: row.id,
    label: row.label,
    icon: row.icon,
    keywords: words(row.keywords),
    legacyPaths: row.legacyPaths ?? [],
    scope,
    group: row.group,
    adminOnly: scope === 'workspace',
    path: (scope === 'you' ? '/settings/' : '/settings/workspace/') + row.slug,
  };
  if (row.attentionKey) page.attentionKey = row.attentionKey;
  return page;
});

const BY_ID = new Map(SETTINGS_PAGES.map((page) => [page.id, page]));

// Ids are written in code, never typed by a user: an unknown one is a fault.
export function settingsPage(id: string): SettingsPage {
  const page = BY_ID.get(id);
  if (!page) throw new Error('Unknown settings page: ' + id);
  return page;
}

// Every blank-separated term must occur somewhere in what the page is known by.
export function settingsPageMatches(page: SettingsPage, query: string): boolean {
  const terms = query.toLowerCase().split(/\s+/).filter((term) => term !== '');
  if (terms.length === 0) return true;
  const text = [page.label, GROUP_LABELS[page.group], page.scope === 'workspace' ? 'workspace' : '', ...page.keywords].join(' ').toLowerCase();
  return terms.every((term) => text.includes(term));
}
