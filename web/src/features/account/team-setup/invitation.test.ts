// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { acceptOutcome, invitationTexts, NO_SESSION_TEXT, NOT_ACCEPTED_TEXT, NOT_ACCEPTED_TITLE } from './invitation.ts';

const LINK = { mode: 'link', maskedInvitedEmail: null, businessName: 'Acme', expiresAt: '2027-01-05T12:00:00.000Z' };
const EMAIL = { ...LINK, mode: 'email', maskedInvitedEmail: 'a••@acme.test', expiresAt: null };
const day = (at: Date) => at.toISOString().slice(0, 10);

describe('the invitation page', () => {
  it.each([
    [
      'a link, signed out',
      LINK,
      { signedIn: false, email: null, workspace: null },
      { title: 'Join Acme', audience: 'Use a verified Google or Slack account to join this team.', signedIn: null, expires: 'Invitation expires 2027-01-05.' },
    ],
    [
      'an email invitation, signed in elsewhere',
      EMAIL,
      { signedIn: true, email: 'ada@example.test', workspace: 'ada-space' },
      {
        title: 'Join Acme',
        audience: 'This invitation was sent to a••@acme.test. Sign in with that address to continue.',
        signedIn: { who: 'Signed in as ada@example.test', switching: 'Joining Acme switches your session from ada-space.' },
        expires: null,
      },
    ],
    [
      'signed in without a known address or workspace',
      LINK,
      { signedIn: true, email: null, workspace: null },
      { title: 'Join Acme', audience: 'Use a verified Google or Slack account to join this team.', signedIn: { who: 'Signed in', switching: 'Joining Acme switches your session.' }, expires: 'Invitation expires 2027-01-05.' },
    ],
  ])('%s', (_case, invitation, viewer, texts) => {
    expect(invitationTexts(invitation, viewer, day)).toEqual(texts);
  });
});

describe('an accept answer', () => {
  const answer = { status: 'joined', token: 'tok', workspace: 'acme', destinationPath: null };
  it.each([
    ['joined', answer, { kind: 'install', token: 'tok', workspace: 'acme', destination: '/acme' }],
    ['joined into a page', { ...answer, destinationPath: '/acme/tarvels/launch' }, { kind: 'install', token: 'tok', workspace: 'acme', destination: '/acme/tarvels/launch' }],
    ['waiting for an admin', { ...answer, status: 'request_pending', token: null }, { kind: 'pending' }],
    ['without a workspace', { ...answer, workspace: null }, { kind: 'refused', title: NOT_ACCEPTED_TITLE, message: NOT_ACCEPTED_TEXT }],
    ['pending without a workspace', { ...answer, status: 'request_pending', workspace: null }, { kind: 'refused', title: NOT_ACCEPTED_TITLE, message: NOT_ACCEPTED_TEXT }],
    ['joined without a token', { ...answer, token: null }, { kind: 'refused', title: null, message: NO_SESSION_TEXT }],
  ])('%s', (_case, given, outcome) => {
    expect(acceptOutcome(given)).toEqual(outcome);
  });
});
