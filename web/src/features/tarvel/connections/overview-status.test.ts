// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  adapterLine,
  adaptersStatus,
  connectionsStatus,
  emailStatus,
  googleStatus,
  secretsStatus,
  slackStatus,
  type SharedObjectLike,
} from './overview-status.ts';

const slack = (patch: Partial<SharedObjectLike> = {}): SharedObjectLike => ({ resourceKind: 'slack_channel', state: 'active', ...patch });
const signIn = (state: string, ownerUserId = 'user_other') => ({ credential: { state, ownerUserId } });

describe('the Slack line', () => {
  it.each<[string, boolean, SharedObjectLike[], string]>([
    ['no workspace connection', false, [slack()], 'Needs setup'],
    ['nothing added', true, [], 'Not connected'],
    ['two healthy channels', true, [slack(), slack()], '2 connected'],
    ['a lapsed sign-in outranks invites', true, [slack(signIn('needs_reauth')), slack({ slackHealth: { needsInvite: true } })], 'Needs reconnecting'],
    ['missing scopes', true, [slack({ state: 'suspended', suspensionReason: 'missing_scopes' })], 'Reconnect needed'],
    ['bot invites', true, [slack({ slackHealth: { needsInvite: true } }), slack({ slackHealth: { needsInvite: true } }), slack()], '2 needed'],
    ['a failed import', true, [slack({ importProgress: { status: 'failed', errorCode: null } })], 'Import issues'],
    ['an import error code', true, [slack({ importProgress: { status: 'running', errorCode: 'RATE_LIMITED' } })], 'Import issues'],
    ['failed projections', true, [slack({ slackHealth: { needsInvite: false, failedProjectionCount: 3 } })], 'Import issues'],
  ])('%s: %s', (_case, workspaceConnected, objects, line) => {
    expect(slackStatus({ workspaceConnected, objects })).toBe(line);
  });
});

describe('the channel kinds line', () => {
  const discord = (patch: Partial<SharedObjectLike> = {}): SharedObjectLike => ({ resourceKind: 'discord_channel', state: 'active', ...patch });
  it.each<[string, SharedObjectLike[], boolean, string]>([
    ['none', [], true, 'Not connected'],
    ['not on this server', [discord()], false, 'Not available on this server'],
    ['the viewer must sign in again', [discord(signIn('expired', 'user_me')), discord(signIn('expired'))], true, '1 you'],
    ['someone else must', [discord(signIn('revoked')), discord({ state: 'pending' })], true, '2 fixing'],
    ['healthy', [discord(), discord(), discord()], true, '3 connected'],
  ])('%s: %s', (_case, objects, available, line) => {
    expect(connectionsStatus({ objects, viewerId: 'user_me', available })).toBe(line);
  });
});

describe('the Google line', () => {
  const file = (patch: Partial<SharedObjectLike> = {}): SharedObjectLike => ({ resourceKind: 'google_drive_file', state: 'active', ...patch });
  it.each<[SharedObjectLike[], string]>([
    [[], 'Drive or Calendar connection'],
    [[file(), file()], '2 connected'],
    [[file(signIn('needs_reauth')), file(signIn('revoked')), file()], '2 must sign in again'],
  ])('%j reads %s', (objects, line) => {
    expect(googleStatus(objects)).toBe(line);
  });
});

describe('the email line', () => {
  it.each<[string[], string]>([
    [[], 'No Tarvel addresses yet'],
    [['active', 'active', 'paused'], '2 receiving'],
    [['paused', 'workspace_paused'], '2 paused'],
    [['archived', 'archived'], 'Off · 2 paused'],
  ])('%j reads %s', (statuses, line) => {
    expect(emailStatus(statuses.map((status) => ({ status })))).toBe(line);
  });
});

describe('the secrets line', () => {
  it.each<[string[], string]>([
    [[], 'No secrets'],
    [['set', 'set'], '2 set'],
    [['set', 'unbound'], '1 a value'],
    [['unbound', 'unhealthy', 'revoked', 'expired'], '3 failing'],
  ])('%j reads %s', (states, line) => {
    expect(secretsStatus(states.map((state) => ({ state })))).toBe(line);
  });
});

describe('the adapters lines', () => {
  it.each<[boolean[], string]>([
    [[], 'No adapters yet'],
    [[false, false], '2'],
    [[false, true, true], '3 · 2 disabled'],
  ])('%j reads %s', (disabled, line) => {
    expect(adaptersStatus(disabled.map((d) => ({ disabled: d })))).toBe(line);
  });

  it.each<[string | null, number | null, string]>([
    [null, null, 'No owner'],
    ['Ana', 4, 'Published #4'],
    [null, 2, 'No owner · Published #2'],
    ['Ana', null, ''],
  ])('owner %s, version %s: %s', (ownerName, publishedVersion, line) => {
    expect(adapterLine({ disabled: false, ownerName, publishedVersion })).toBe(line);
  });
});
