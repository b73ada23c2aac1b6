import { describe, expect, it } from 'vitest';
import {
  adminRefusalOf,
  adminRefusalText,
  digitsOnly,
  emailLooksValid,
  INVITE_LINK_DAYS,
  INVITE_LINK_USES,
  invitationDetail,
  limitValue,
  nameCommit,
  relativeDay,
  setupSummary,
  slackSyncFailure,
  slackUsersToLink,
  typedDomain,
  typedGitHubLogin,
} from './rules.ts';

describe('admin refusals', () => {
  it.each([
    ['a code of its own', { code: 'LAST_ADMIN_USER' }, 'LAST_ADMIN_USER'],
    ['a validation code', { validationCode: 'SSO_FALLBACK_ADMIN' }, 'SSO_FALLBACK_ADMIN'],
    ['inside cause.cause.extensions', { message: 'Request failed', cause: { cause: { extensions: { code: 'LAST_ADMIN_USER' } } } }, 'LAST_ADMIN_USER'],
    ['in the source', { source: { validationCode: 'LAST_ADMIN_USER' } }, 'LAST_ADMIN_USER'],
    ['in the errors list', { errors: [{ message: 'x' }, { extensions: { validationCode: 'SSO_FALLBACK_ADMIN' } }] }, 'SSO_FALLBACK_ADMIN'],
    ["in the transport's list", { cause: { graphQLErrors: [{ extensions: { validationCode: 'LAST_ADMIN_USER' } }] } }, 'LAST_ADMIN_USER'],
    ['in the message', new Error('Refused: LAST_ADMIN_USER'), 'LAST_ADMIN_USER'],
    ['at depth 4', { cause: { cause: { cause: { extensions: { code: 'LAST_ADMIN_USER' } } } } }, 'LAST_ADMIN_USER'],
    ['deeper than 4', { cause: { cause: { cause: { cause: { extensions: { code: 'LAST_ADMIN_USER' } } } } } }, null],
    ['another code', { code: 'FORBIDDEN', message: 'No' }, null],
    ['no object', 'LAST_ADMIN_USER', null],
  ])('finds %s', (_, error, code) => {
    expect(adminRefusalOf(error)).toBe(code);
  });

  it('names the member, or the viewer as "You are"', () => {
    expect(adminRefusalText('LAST_ADMIN_USER', { self: false, name: 'Ana' }).text).toBe(
      'Ana is the only admin left who can reach this workspace. Make someone else an admin first.',
    );
    expect(adminRefusalText('LAST_ADMIN_USER', { self: true, name: 'Ana' }).text).toMatch(/^You are the only admin left/);
    expect(adminRefusalText('SSO_FALLBACK_ADMIN', { self: true, name: 'Ana' })).toEqual({
      text: 'Sign-in requires SSO, and you are the last admin who can sign in without it. Make another admin who can sign in without SSO first, or change ',
      signInLinkAfter: true,
    });
  });
});

describe('invite-link limits', () => {
  it.each([
    ['0', INVITE_LINK_DAYS, null],
    ['1', INVITE_LINK_DAYS, 1],
    ['30', INVITE_LINK_DAYS, 30],
    ['31', INVITE_LINK_DAYS, null],
    ['100', INVITE_LINK_USES, 100],
    ['101', INVITE_LINK_USES, null],
    ['', INVITE_LINK_USES, null],
  ])('%s within %o is %s', (text, limits, value) => {
    expect(limitValue(text, limits)).toBe(value);
  });

  it('keeps only the digits typed', () => {
    expect(digitsOnly('1a2-b')).toBe('12');
    expect(digitsOnly('ten')).toBe('');
  });

  it('takes a typed domain trimmed, lower-cased and without its "@"', () => {
    expect(typedDomain('  @Acme.Test ')).toBe('acme.test');
  });

  it.each([
    ['ana@acme.test', true],
    [' ana@acme.test ', true],
    ['ana@acme', false],
    ['@acme.test', false],
    ['ana acme.test', false],
  ])('%s looks like an address: %s', (email, valid) => {
    expect(emailLooksValid(email)).toBe(valid);
  });
});

describe("the workspace's name", () => {
  it.each([
    ['a new name, trimmed', '  Acme Labs ', 'Acme', { send: 'Acme Labs', shown: 'Acme Labs' }],
    ['an empty one puts the saved one back', '   ', 'Acme', { send: null, shown: 'Acme' }],
    ['an unchanged one sends nothing', 'Acme ', 'Acme', { send: null, shown: 'Acme' }],
  ])('%s', (_, draft, saved, commit) => {
    expect(nameCommit(draft, saved)).toEqual(commit);
  });
});

describe('set-up summary', () => {
  it.each([
    [{ done: 3, total: 3, complete: true }, 'Setup is done. This page leaves the sidebar the next time Settings opens.'],
    [{ done: 1, total: 3, complete: false }, '1 of 3 done. Setup leaves the sidebar once every step is done.'],
  ])('%o', (progress, text) => {
    expect(setupSummary(progress)).toBe(text);
  });
});

describe('short dates', () => {
  const now = new Date(2026, 11, 17, 9, 0);
  it.each([
    [new Date(2026, 11, 17, 23, 0), 'today'],
    [new Date(2026, 11, 18, 1, 0), 'today'],
    [new Date(2026, 11, 16, 23, 59), 'yesterday'],
    [new Date(2026, 11, 11, 8, 0), '6 days ago'],
    [new Date(2026, 11, 10, 8, 0), 'Dec 10'],
  ])('%s reads %s', (then, text) => {
    expect(relativeDay(then, now)).toBe(text);
  });

  it("joins a link's facts", () => {
    const link = {
      mode: 'link',
      invitedEmail: null,
      useCount: 2,
      maximumUses: 25,
      claimedDomainRestriction: 'acme.test',
      requiresAdminApproval: true,
      expiresAt: new Date(2026, 11, 24),
      createdAt: new Date(2026, 11, 16),
    };
    expect(invitationDetail(link, now)).toBe('Sent yesterday · 2 of 25 used · acme.test only · Admin approves · Expires Dec 24');
    expect(invitationDetail({ ...link, mode: 'email', invitedEmail: 'bo@acme.test', expiresAt: null }, now)).toBe('Sent yesterday');
  });
});

describe('Slack and GitHub links', () => {
  it('offers Slack people only, named by Slack name, then email', () => {
    const listed = slackUsersToLink([
      { id: 's1', slackType: 'user', slackName: 'mira', slackEmail: 'mira@acme.test' },
      { id: 's2', slackType: 'user', slackName: '  ', slackEmail: 'bo@acme.test' },
      { id: 's3', slackType: 'user', slackName: null, slackEmail: null },
      { id: 's4', slackType: 'channel', slackName: 'general' },
      { id: 's5', slackType: null, slackName: 'unknown kind' },
    ]);
    expect(listed.map((u) => [u.id, u.name])).toEqual([
      ['s1', 'mira'],
      ['s2', 'bo@acme.test'],
      ['s3', 'Slack user'],
    ]);
  });

  it.each([
    ['@octocat', 'octocat'],
    ['  octo-cat ', 'octo-cat'],
    ['@@x', '@x'],
  ])('a typed GitHub login %j is sent as %j', (typed, sent) => {
    expect(typedGitHubLogin(typed)).toBe(sent);
  });

  it.each([
    [{ imported: 4, failed: 0, errors: [] }, null],
    [{ imported: 1, failed: 2, errors: ['missing email', 'later'] }, 'Imported 1 Slack user; 2 could not be imported: missing email'],
    [{ imported: 0, failed: 1, errors: [] }, 'Imported 0 Slack users; 1 could not be imported.'],
  ])('a sync answering %j fails with %j', (answer, text) => {
    expect(slackSyncFailure(answer)).toBe(text);
  });
});
