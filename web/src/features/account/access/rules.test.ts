// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  actionFailure,
  connectionLines,
  deviceDetail,
  familyOf,
  googleRows,
  passwordProblem,
  signInMethodRows,
  signOutOthersTitle,
  slackConnectUrl,
  slackView,
  splitSessions,
  updateText,
  type GoogleGrant,
  type McpSession,
} from './rules.ts';

const NOW = Date.parse('2026-12-17T12:00:00Z');
const ago = (minutes: number) => new Date(NOW - minutes * 60_000).toISOString();

describe('password checks', () => {
  it.each([
    ['a mismatch before the length', 'short', 'shorter', 'New passwords do not match.'],
    ['7 characters', 'seven77', 'seven77', 'Use at least 8 characters.'],
    ['8 characters', 'eight888', 'eight888', null],
    // Characters, not UTF-16 units: four emoji are four characters.
    ['characters outside the basic plane', '🔑🔑🔑🔑🔑🔑🔑', '🔑🔑🔑🔑🔑🔑🔑', 'Use at least 8 characters.'],
  ])('%s', (_, next, confirm, problem) => {
    expect(passwordProblem(next, confirm)).toBe(problem);
  });
});

describe('linked sign-in methods', () => {
  it('lists only basic, google and slack, with when they were linked and used', () => {
    const rows = signInMethodRows(
      [
        { provider: 'basic', email: 'ada@example.test', linkedAt: ago(60 * 48), lastUsedAt: ago(5) },
        { provider: 'saml', email: 'ada@corp.test' },
        { provider: 'google', email: 'ada@gmail.test', linkedAt: ago(90), lastUsedAt: null },
      ],
      NOW,
    );
    expect(rows.map(({ label, email, linked, used }) => [label, email, linked, used])).toEqual([
      ['Email and password', 'ada@example.test', 'Linked 2 days ago', 'Last used 5 minutes ago'],
      ['Google', 'ada@gmail.test', 'Linked 2 hours ago', 'Not used yet'],
    ]);
  });
});

const session = (over: Partial<McpSession>): McpSession => ({ id: 's', inactive: false, usable: true, accessUpgradeAvailable: false, activeNow: false, ...over });

describe('AI connections and CLI logins', () => {
  it('leaves out inactive sessions and tells CLI logins by their origin', () => {
    const { ai, cli } = splitSessions([session({ id: 'a' }), session({ id: 'b', origin: 'device_cli' }), session({ id: 'c', inactive: true }), session({ id: 'd', origin: 'device_cli', inactive: true })]);
    expect([ai.map((s) => s.id), cli.map((s) => s.id)]).toEqual([['a'], ['b']]);
  });

  it.each([
    ['codex', 'chatgpt'],
    ['chatgpt', 'chatgpt'],
    ['claude_code', 'claude'],
    ['claude', 'claude'],
    ['claude_ai', 'claude'],
    ['muse', 'muse'],
    ['cursor', 'mcp'],
    [null, 'mcp'],
  ])('the tool %s belongs to the %s family', (tool, family) => {
    expect(familyOf(tool).id).toBe(family);
  });

  it.each([
    [
      'a hosted one last used a while back',
      session({ clientName: 'Claude Code', hostName: 'Ana’s Mac', lastUsedAt: ago(180), createdAt: ago(60 * 24 * 3) }),
      { name: 'Claude Code', detail: 'via Ana’s Mac · Last used 3 hours ago · Hosted · added 3 days ago', note: null },
    ],
    [
      'a local one active now, its host its own name',
      session({ clientName: 'Codex', hostName: 'codex', transport: 'stdio', activeNow: true }),
      { name: 'Codex', detail: 'Active now · Local', note: null },
    ],
    ['one without a name or times that is not usable', session({ usable: false, accessUpgradeAvailable: true }), { name: 'AI app', detail: 'Last used a while ago · Hosted', note: 'Access needs attention. Reconnect it.' }],
    ['one offered more access', session({ clientName: 'ChatGPT', accessUpgradeAvailable: true }), { name: 'ChatGPT', detail: 'Last used a while ago · Hosted', note: 'Reconnect to review and approve updated access.' }],
  ])('%s', (_, s, lines) => {
    expect(connectionLines(s, NOW)).toEqual(lines);
  });
});

describe('desktop devices', () => {
  it('joins platform, version and last activity', () => {
    expect(deviceDetail({ id: 'd', platform: 'darwin', appVersion: '2.19.0', lastActiveAt: ago(30) }, NOW)).toBe('macOS · Tarvels 2.19.0 · Last active 30 minutes ago');
    expect(deviceDetail({ id: 'd' }, NOW)).toBe('');
  });

  it.each([
    [1, 'Sign out 1 desktop device?'],
    [3, 'Sign out 3 desktop devices?'],
  ])('%i other devices', (count, title) => {
    expect(signOutOthersTitle(count)).toBe(title);
  });
});

describe('a confirmed action that failed', () => {
  it.each([
    ['Revoke all', 'The service is busy.', 'Couldn’t revoke all. The service is busy. Try again.'],
    ['Sign out devices', 'Session expired', 'Couldn’t sign out devices. Session expired. Try again.'],
    ['Revoke', '  ', 'Nothing changed. Try again.'],
    ['Revoke', null, 'Nothing changed. Try again.'],
  ])('%s with %j', (label, message, text) => {
    expect(actionFailure(label, message)).toBe(text);
  });
});

describe('Slack', () => {
  const workspace = (over: object) => ({ slackTeamId: 'T1', name: 'Acme', needsReauth: false, connectedToTarvels: true, ...over });
  it.each([
    ['no workspace Slack, for an admin', { workspaceHasSlack: false, admin: true, token: null }, { kind: 'unavailable', admin: true }],
    ['not connected', { workspaceHasSlack: true, admin: false, token: { isConnected: false } }, { kind: 'account', state: 'not-connected', detail: 'Not connected.', action: 'Connect Slack' }],
    [
      'needing re-authorisation without workspaces',
      { workspaceHasSlack: true, admin: false, token: { isConnected: false, needsReauth: true } },
      { kind: 'account', state: 'reconnect', detail: 'Reconnect Slack before adding or changing channels.', action: 'Reconnect Slack' },
    ],
    [
      'one row per authorised workspace',
      {
        workspaceHasSlack: true,
        admin: false,
        token: {
          isConnected: true,
          workspaces: [workspace({ slackName: 'ada' }), workspace({ slackTeamId: 'T2', name: null, needsReauth: true }), workspace({ slackTeamId: 'T3', name: 'Gone', connectedToTarvels: false }), workspace({ slackTeamId: 'T4', name: 'Plain' })],
        },
      },
      {
        kind: 'workspaces',
        rows: [
          { teamId: 'T1', name: 'Acme', detail: 'Connected as ada', action: null },
          { teamId: 'T2', name: 'Removed Slack workspace', detail: 'Reconnect to use this workspace’s channels.', action: 'reconnect' },
          { teamId: 'T3', name: 'Gone', detail: 'This Slack workspace is no longer connected to Tarvels.', action: 'attention' },
          { teamId: 'T4', name: 'Plain', detail: 'Connected', action: null },
        ],
      },
    ],
  ])('%s', (_, input, view) => {
    expect(slackView(input)).toEqual(view);
  });

  it('starts the sign-in on the web origin only, with the way back and the workspace', () => {
    const url = new URL(slackConnectUrl('https://tarvels.app', '/acme/settings/connected-accounts?x=1', 'T9'));
    expect([url.origin, url.pathname, url.searchParams.get('source'), url.searchParams.get('returnUrl'), url.searchParams.get('slackTeamId')]).toEqual([
      'https://tarvels.app',
      '/auth/slack/user-token',
      'desktop',
      '/acme/settings/connected-accounts?x=1',
      'T9',
    ]);
    expect(new URL(slackConnectUrl('https://tarvels.app', '/a')).searchParams.has('slackTeamId')).toBe(false);
  });
});

describe('Google', () => {
  const grant = (over: Partial<GoogleGrant>): GoogleGrant => ({ id: 'g', product: 'google_drive', email: 'ada@gmail.test', state: 'active', tarvelCount: 0, isOwn: true, ...over });

  it('lists Drive and Calendar, Gmail only with a grant, counting only own live grants', () => {
    const { intro, rows } = googleRows([
      grant({ id: 'd', tarvelCount: 0 }),
      grant({ id: 'c-old', product: 'google_calendar', state: 'revoked', tarvelCount: 4 }),
      grant({ id: 'c-theirs', product: 'google_calendar', isOwn: false }),
    ]);
    expect(intro).toMatch(/^What Google shares with Tarvels/);
    expect(rows.map((r) => [r.label, r.detail, r.note])).toEqual([
      ['Google Drive', 'ada@gmail.test · In no Tarvel yet', null],
      ['Google Calendar', 'Not connected', null],
    ]);
  });

  it.each([
    ['its state', grant({ state: 'needs_reauth', tarvelCount: 1 }), 'ada@gmail.test · 1 Tarvel'],
    ['its health', grant({ health: { needsReauth: true }, tarvelCount: 3 }), 'ada@gmail.test · 3 Tarvels'],
    ['its auth check', grant({ authHealthy: false }), 'ada@gmail.test · In no Tarvel yet'],
  ])('a grant needs signing in again by %s', (_, g, detail) => {
    const [drive] = googleRows([g]).rows;
    expect([drive.detail, drive.note, drive.reconnect]).toEqual([detail, 'Google access expired. Reconnect it.', true]);
  });

  it('Gmail is retired and never reconnected; two accounts are told apart', () => {
    const { intro, rows } = googleRows([grant({}), grant({ id: 'm', product: 'google_gmail', email: 'ada@work.test', state: 'needs_reauth' })]);
    expect(rows.map((r) => [r.label, r.detail, r.reconnect])).toEqual([
      ['Google Drive', 'ada@gmail.test · In no Tarvel yet', false],
      ['Google Calendar', 'Not connected', false],
      ['Gmail', 'Gmail is retired. Disconnect it to revoke its access.', false],
    ]);
    expect(intro).toBe('These products use different Google accounts. Disconnect the one that doesn’t match, then connect it again with the same account.');
  });
});

describe('updates', () => {
  it.each([
    [{ state: 'off' } as const, 'Updates off'],
    [{ state: 'checking' } as const, 'Checking…'],
    [{ state: 'available', version: '2.20.0' } as const, 'Update available (2.20.0)'],
    [{ state: 'available', version: null } as const, 'Update available'],
    [{ state: 'current' } as const, 'Up to date'],
    [{ state: 'failed' } as const, 'Unavailable'],
  ])('%j', (check, text) => {
    expect(updateText(check)).toBe(text);
  });
});
