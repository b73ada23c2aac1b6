// What the invitation page says, and what an answer to "Join team" leads to.
import type { InvitationAcceptAnswer, InvitationPreview } from './services.ts';

export const INVALID_INVITATION_TEXT = 'This invitation is invalid or expired.';
export const NOT_ACCEPTED_TITLE = 'Invitation not accepted';
export const NOT_ACCEPTED_TEXT = 'The invitation could not be accepted.';
export const NO_SESSION_TEXT = 'The team session could not be created.';
export const NOT_INSTALLED_TEXT = 'The team session could not be installed.';
export const REQUEST_SENT_TITLE = 'Request sent';
export const REQUEST_SENT_TEXT = 'A team admin needs to approve your request before you can open this destination.';

export interface InvitationTexts {
  title: string;
  audience: string;
  signedIn: { who: string; switching: string } | null;
  expires: string | null;
}

export function invitationTexts(
  invitation: NonNullable<InvitationPreview['invitation']>,
  viewer: { signedIn: boolean; email: string | null; workspace: string | null },
  formatDate: (at: Date) => string = (at) => at.toLocaleDateString(),
): InvitationTexts {
  const name = invitation.businessName;
  const audience =
    invitation.mode === 'email'
      ? 'This invitation was sent to ' + (invitation.maskedInvitedEmail ?? '') + '. Sign in with that address to continue.'
      : 'Use a verified Google or Slack account to join this team.';
  const expiresAt = invitation.expiresAt ? new Date(invitation.expiresAt) : null;
  return {
    title: 'Join ' + name,
    audience,
    signedIn: viewer.signedIn
      ? {
          who: viewer.email ? 'Signed in as ' + viewer.email : 'Signed in',
          switching: 'Joining ' + name + ' switches your session' + (viewer.workspace ? ' from ' + viewer.workspace : '') + '.',
        }
      : null,
    expires: expiresAt && !Number.isNaN(expiresAt.getTime()) ? 'Invitation expires ' + formatDate(expiresAt) + '.' : null,
  };
}

export type AcceptOutcome =
  | { kind: 'refused'; title: string | null; message: string }
  | { kind: 'pending' }
  | { kind: 'install'; token: string; workspace: string; destination: string };

// The answer of an accept that did not fail as a request.
export function acceptOutcome(answer: InvitationAcceptAnswer): AcceptOutcome {
  if (!answer.workspace) return { kind: 'refused', title: NOT_ACCEPTED_TITLE, message: NOT_ACCEPTED_TEXT };
  if (answer.status === 'request_pending') return { kind: 'pending' };
  if (!answer.token) return { kind: 'refused', title: null, message: NO_SESSION_TEXT };
  return { kind: 'install', token: answer.token, workspace: answer.workspace, destination: answer.destinationPath || '/' + answer.workspace };
}
