import { describe, expect, it } from 'vitest';
import { LEGACY_REDIRECTS, legacySettingsPath, legacySettingsTarget } from './legacy.ts';
import { SETTINGS_PAGES, settingsPage, settingsPageMatches } from './registry.ts';

describe('the page registry', () => {
  it('lists the 22 pages in list order, "You" pages first', () => {
    expect(SETTINGS_PAGES.map((p) => p.id)).toEqual([
      'profile', 'sign-in', 'appearance', 'notifications', 'connected-accounts', 'agents', 'ai-runs', 'privacy-analytics',
      'setup', 'workspace-profile', 'members', 'reactions', 'slack', 'discord', 'github', 'google', 'email', 'data-adapters',
      'sign-in-sso', 'shared-externally', 'secrets', 'audit-log',
    ]);
    expect(settingsPage('sign-in').path).toBe('/settings/sign-in');
    expect(settingsPage('sign-in-sso')).toMatchObject({ path: '/settings/workspace/sign-in', scope: 'workspace', adminOnly: true, group: 'security' });
    expect(settingsPage('agents')).toMatchObject({ scope: 'you', adminOnly: false, group: 'you' });
  });

  it('refuses an unknown id', () => {
    expect(() => settingsPage('billing')).toThrow('Unknown settings page: billing');
  });

  const matching = (query: string) => SETTINGS_PAGES.filter((p) => settingsPageMatches(p, query)).map((p) => p.label);
  it.each([
    ['sign out', ['Sign-in', 'Your agents']],
    ['OUT sign', ['Sign-in', 'Your agents']],
    ['  ', SETTINGS_PAGES.map((p) => p.label)],
    // The scope word finds every workspace page, and only them.
    ['workspace profile', ['Profile']],
    ['data connections', ['Slack', 'Discord', 'GitHub', 'Google', 'Email', 'Data adapters']],
    ['password security', ['Sign-in & SSO', 'Secrets']],
    ['zzz', []],
  ])('"%s" matches %j', (query, labels) => {
    expect(matching(query)).toEqual(labels);
  });
});

describe('old addresses', () => {
  it('is sorted longest first', () => {
    const lengths = LEGACY_REDIRECTS.map((r) => r.from.length);
    expect(lengths).toEqual([...lengths].sort((a, b) => b - a));
  });

  it.each([
    ['/account-portal', '/settings/workspace'],
    ['/account-portal/', '/settings/workspace'],
    ['/account-portal/members?x=1', '/settings/workspace/members'],
    ['/account-portal/integrations', '/settings/workspace/slack'],
    ['/account-portal/integrations/slack/setup', '/settings/workspace/slack/setup'],
    ['//account-portal//integrations/slack', '/settings/workspace/slack'],
    ['/account-portal/integrations/discord', '/settings/workspace/discord'],
    // Only pages marked with subpaths take what follows.
    ['/account-portal/integrations/discord/extra', null],
    ['/settings/integrations/google', '/settings/connected-accounts/google'],
    ['/settings/integrations/claude', '/settings/agents/claude'],
    ['/settings/connected-accounts/mcp', '/settings/agents/mcp'],
    ['/settings/sessions', '/settings/sign-in'],
    ['/settings/chat', '/settings/appearance'],
    ['/settings/workspace/tarvel-sharing', '/settings/workspace/members'],
    ['/account-portal/onboarding', '/settings/workspace/setup'],
    ['/account-portal/nothing', null],
  ])('%s → %s', (path, to) => {
    expect(legacySettingsPath(path)).toBe(to);
  });

  it.each([
    ['/alpha/account-portal/integrations/slack/setup', '?connectionId=7', '', '/alpha/settings/workspace/slack/setup?connectionId=7'],
    ['/alpha/settings/style', '', '#theme', '/alpha/settings/appearance#theme'],
    ['/alpha/account-portal/unknown', '?a=1', '', '/alpha/settings/profile?a=1'],
    // A path outside the workspace is mapped as it is.
    ['/account-portal/audit', '', '', '/alpha/settings/workspace/audit-log'],
  ])('in the workspace, %s%s%s → %s', (pathname, search, hash, to) => {
    expect(legacySettingsTarget('alpha', { pathname, search, hash })).toBe(to);
  });
});
