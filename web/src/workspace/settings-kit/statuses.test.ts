import { describe, expect, it } from 'vitest';
import { settingsPage } from './registry.ts';
import {
  activeSettingsPage,
  backTarget,
  defaultSettingsPage,
  emptyListText,
  firstMatch,
  needsYouCount,
  pageStatus,
  settingsEntries,
  setupProgress,
  setupSignalsOf,
  visibleEntries,
  type SettingsAttention,
  type SetupSignals,
} from './statuses.ts';

const QUIET: SettingsAttention = {
  pendingJoinRequests: 0, slack: 0, discord: 0, github: 0, google: 0, email: 0, secretsNeedingYou: 0, publicLinks: 0, tarvelEmailEnabled: true,
};

describe('page statuses', () => {
  it.each([
    ['members', { pendingJoinRequests: 1 }, { text: '1 join request', tone: 'attention' }],
    ['members', { pendingJoinRequests: 3 }, { text: '3 join requests', tone: 'attention' }],
    ['members', { pendingJoinRequests: -2 }, null],
    ['github', { github: 1 }, { text: '1 connection broken', tone: 'error' }],
    ['slack', { slack: 2 }, { text: '2 connections broken', tone: 'error' }],
    ['email', { email: 2 }, { text: '2 addresses need you', tone: 'attention' }],
    ['email', { tarvelEmailEnabled: false }, { text: 'Off', tone: 'off' }],
    // A count wins over the switched-off mail.
    ['email', { email: 1, tarvelEmailEnabled: false }, { text: '1 address needs you', tone: 'attention' }],
    ['secrets', { secretsNeedingYou: 1 }, { text: '1 secret needs you', tone: 'attention' }],
    ['shared-externally', { publicLinks: 4 }, { text: '4 public links', tone: 'neutral' }],
    ['audit-log', { publicLinks: 4 }, null],
  ])('%s with %j reads %j', (id, counts, status) => {
    expect(pageStatus(settingsPage(id), { ...QUIET, ...counts })).toEqual(status);
  });
});

const signals = (over: Partial<SetupSignals> = {}): SetupSignals => ({
  accountHasLogo: false, slackConnectionCount: 0, slackBackfillConfigured: false, pendingInvitesOver14d: 0, totalMembers: 1, ...over,
});

describe('set-up progress', () => {
  it.each([
    // No Slack: the channel rule is met; of the two weight-1 rules left, the first in table order comes next.
    [signals(), 1, 'connect-slack'],
    [signals({ slackConnectionCount: 1 }), 1, 'review-slack-channels'],
    [signals({ slackConnectionCount: 1, totalMembers: 3 }), 2, 'review-slack-channels'],
    [signals({ totalMembers: 2 }), 2, 'connect-slack'],
    [signals({ slackConnectionCount: 1, slackBackfillConfigured: true }), 2, 'invite-team'],
    [signals({ slackConnectionCount: 1, slackBackfillConfigured: true, totalMembers: 2 }), 3, null],
  ])('%j: %i of 3 done, next %s', (input, done, next) => {
    const progress = setupProgress(input);
    expect(progress).toMatchObject({ done, total: 3, complete: next === null });
    expect(progress.next?.key ?? null).toBe(next);
  });

  it('best practices never hold set-up back', () => {
    expect(setupProgress(signals({ slackConnectionCount: 1, slackBackfillConfigured: true, totalMembers: 2, pendingInvitesOver14d: 5 })).complete).toBe(true);
  });

  it('reads the signals from the account', () => {
    const connections = [
      { providerType: 'SLACK', status: 'paused', backfillConfiguredAt: '2026-01-01' },
      { providerType: 'slack', status: 'ACTIVE', backfillConfiguredAt: null },
      { providerType: 'github', status: 'active', backfillConfiguredAt: '2026-01-01' },
    ];
    expect(setupSignalsOf({ logoUrl: '', slackConnectionCount: 2, connections, totalMembers: 4 })).toEqual(signals({ slackConnectionCount: 2, totalMembers: 4 }));
    const configured = [...connections, { providerType: 'slack', status: 'active', backfillConfiguredAt: '2026-02-01' }];
    expect(setupSignalsOf({ logoUrl: 'https://x/logo.png', slackConnectionCount: 2, connections: configured, totalMembers: 4 })).toMatchObject({
      accountHasLogo: true,
      slackBackfillConfigured: true,
    });
  });
});

describe('the page list', () => {
  const incomplete = setupProgress(signals({ slackConnectionCount: 1 }));
  const ids = (entries: { page: { id: string } }[]) => entries.map((e) => e.page.id);

  it('shows members only their own pages, without statuses', () => {
    const entries = settingsEntries({ isAdmin: false, attention: { ...QUIET, pendingJoinRequests: 2 }, progress: incomplete });
    expect(ids(entries)).toEqual(['profile', 'sign-in', 'appearance', 'notifications', 'connected-accounts', 'agents', 'ai-runs', 'privacy-analytics']);
    expect(entries.every((e) => e.status === null)).toBe(true);
    expect(needsYouCount(entries, false)).toBe(0);
  });

  it('lists set-up only while it is incomplete, with its progress', () => {
    const open = settingsEntries({ isAdmin: true, attention: QUIET, progress: incomplete });
    expect(open.find((e) => e.page.id === 'setup')?.status).toEqual({ text: '1 of 3 · Choose Slack channels to import', tone: 'attention' });
    const done = setupProgress(signals({ slackConnectionCount: 1, slackBackfillConfigured: true, totalMembers: 2 }));
    expect(ids(settingsEntries({ isAdmin: true, attention: QUIET, progress: done }))).not.toContain('setup');
    expect(ids(settingsEntries({ isAdmin: true, attention: QUIET, progress: null }))).not.toContain('setup');
  });

  it('counts what needs the administrator: attention and errors, not neutral or off', () => {
    const attention = { ...QUIET, pendingJoinRequests: 1, github: 2, publicLinks: 3, tarvelEmailEnabled: false };
    const entries = settingsEntries({ isAdmin: true, attention, progress: incomplete });
    expect(needsYouCount(entries, true)).toBe(3);
    expect(ids(visibleEntries(entries, '', true))).toEqual(['setup', 'members', 'github']);
    expect(ids(visibleEntries(entries, 'git', true))).toEqual(['github']);
  });

  it.each([
    ['sign out', 'sign-in'],
    ['photo', 'profile'],
    ['slack', 'connected-accounts'],
    ['checklist', 'setup'],
    ['audit', 'audit-log'],
    ['zzz', null],
  ])('Enter on "%s" opens %s', (query, id) => {
    const entries = visibleEntries(settingsEntries({ isAdmin: true, attention: QUIET, progress: incomplete }), query, false);
    expect(firstMatch(entries)?.page.id ?? null).toBe(id);
  });

  it.each([
    ['', true, 'Nothing needs you.'],
    ['  zzz ', false, 'No settings match “zzz”.'],
    ['zzz', true, 'No settings match “zzz”.'],
  ])('nothing shown for "%s" (needs you: %s) reads %s', (query, only, text) => {
    expect(emptyListText(query, only)).toBe(text);
  });
});

describe('where the window is', () => {
  it.each([
    ['/alpha/settings/profile', 'profile'],
    ['/alpha/settings/agents/claude?x=1', 'agents'],
    ['/alpha/settings/workspace/slack/setup', 'slack'],
    ['/alpha/settings/workspace/profile', 'workspace-profile'],
    ['/alpha/settings/workspace/sign-in#x', 'sign-in-sso'],
    ['/alpha/settings/sign-in', 'sign-in'],
    ['/alpha/settings/workspace', 'profile'],
    ['/alpha/settings/sign-inside', 'profile'],
    ['/alpha/settings/ai%2Druns', 'ai-runs'],
    ['/settings/members', 'profile'],
    ['/settings/workspace/members', 'members'],
  ])('%s shows %s', (path, id) => {
    expect(activeSettingsPage(path).id).toBe(id);
  });

  it.each([
    [false, null, 'profile'],
    [false, setupProgress(signals()), 'profile'],
    [true, null, 'members'],
    [true, setupProgress(signals()), 'setup'],
    [true, setupProgress(signals({ slackConnectionCount: 1, slackBackfillConfigured: true, totalMembers: 2 })), 'members'],
  ])('the default page of an administrator (%s) with %j is %s', (isAdmin, progress, id) => {
    expect(defaultSettingsPage(isAdmin, progress).id).toBe(id);
  });

  const workspace = { name: 'Alpha', root: '/alpha' };
  it.each([
    [{ name: 'Launch', settingsHref: '/alpha/settings/tarvels/launch' }, 'Back to Launch', '/alpha/tarvels/launch'],
    [{ name: 'Launch', settingsHref: '/alpha/settings/tarvels/launch/sharing?x=1' }, 'Back to Launch', '/alpha/tarvels/launch'],
    [{ name: 'Launch', settingsHref: '/alpha/tarvels/launch/build/general' }, 'Back to Launch', '/alpha/tarvels/launch'],
    [{ name: 'Launch', settingsHref: '/alpha/tarvels/launch/settings/access' }, 'Back to Launch', '/alpha/tarvels/launch'],
    [{ name: 'Launch', settingsHref: '/alpha/tarvels/launch' }, 'Back to Launch', '/alpha/tarvels/launch'],
    [null, 'Back to Alpha', '/alpha'],
  ])('back from %j reads %s to %s', (place, label, href) => {
    expect(backTarget(place, workspace)).toEqual({ label, href });
  });
});
