// The page an invitation link opens: who invites, to whom it was sent, and
// joining, which switches the session to the team once an admin need not
// approve first.
import { useCallback, useEffect, useState } from 'react';
import { Navigate, useNavigate, useParams } from 'react-router';
import { Alert, Button, Spinner } from '@ground/kit/index.ts';
import { openExternal, useOptionalNavigation } from '@data/navigation/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { MUTATION_FALLBACK_MESSAGE } from '@data/transport/index.ts';
import {
  acceptOutcome,
  INVALID_INVITATION_TEXT,
  invitationTexts,
  NOT_ACCEPTED_TEXT,
  NOT_ACCEPTED_TITLE,
  NOT_INSTALLED_TEXT,
  REQUEST_SENT_TEXT,
  REQUEST_SENT_TITLE,
} from './invitation.ts';
import { useTeamSetupService, type InvitationPreview } from './services.ts';
import './team-setup.css';

export const INVITATION_LOAD_FAILURE_TEXT = 'This invitation could not be loaded.';

type Phase = { kind: 'preview' } | { kind: 'accepting' } | { kind: 'pending' } | { kind: 'refused'; title: string | null; message: string };

export function WorkspaceMembershipInvitationDesktopRoute() {
  const { token = '' } = useParams();
  if (token === '') return <Navigate to="/" replace />;
  return <InvitationPage key={token} token={token} />;
}

function InvitationPage({ token }: { token: string }) {
  const auth = useDesktopAuth();
  const service = useTeamSetupService();
  const navigation = useOptionalNavigation();
  const routerNavigate = useNavigate();
  const [preview, setPreview] = useState<InvitationPreview | null>(null);
  const [loadFailed, setLoadFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);
  const [phase, setPhase] = useState<Phase>({ kind: 'preview' });

  const go = useCallback(
    (to: string, replace = false) => {
      if (navigation) navigation.navigate(to, { replace });
      else void routerNavigate(to, { replace });
    },
    [navigation, routerNavigate],
  );

  useEffect(() => {
    let live = true;
    setLoadFailed(false);
    service
      .previewInvitation(token, (answer) => {
        if (live) setPreview(answer);
      })
      .catch(() => {
        if (live) setLoadFailed(true);
      });
    return () => {
      live = false;
    };
  }, [service, token, auth.isAuthenticated, attempt]);

  if (!preview && loadFailed) {
    return (
      <main className="membership-invitation" aria-label="Invitation">
        <Alert variant="destructive">{INVITATION_LOAD_FAILURE_TEXT}</Alert>
        <div>
          <Button variant="outline" onClick={() => setAttempt((n) => n + 1)}>
            Try again
          </Button>
        </div>
      </main>
    );
  }
  if (!preview) return <Spinner label="Loading" />;
  if (!preview.invitation) {
    return (
      <main className="membership-invitation" aria-label="Invitation">
        <Alert variant="destructive">{INVALID_INVITATION_TEXT}</Alert>
      </main>
    );
  }

  const signedIn = auth.isAuthenticated;
  const texts = invitationTexts(preview.invitation, { signedIn, email: preview.viewerEmail, workspace: auth.workspace });

  const join = async () => {
    setPhase({ kind: 'accepting' });
    try {
      const outcome = acceptOutcome(await service.acceptInvitation(token));
      if (outcome.kind !== 'install') {
        setPhase(outcome.kind === 'pending' ? { kind: 'pending' } : outcome);
        return;
      }
      const installed = await auth.installAuthentication(outcome.token, outcome.workspace);
      if (installed.status !== 'success') {
        setPhase({ kind: 'refused', title: null, message: ('error' in installed && installed.error) || NOT_INSTALLED_TEXT });
        return;
      }
      go(outcome.destination, true);
    } catch (error) {
      const message = error instanceof Error && error.message && error.message !== MUTATION_FALLBACK_MESSAGE ? error.message : NOT_ACCEPTED_TEXT;
      setPhase({ kind: 'refused', title: NOT_ACCEPTED_TITLE, message });
    }
  };

  return (
    <main className="membership-invitation" aria-label="Invitation">
      <h1>{texts.title}</h1>
      <p>{texts.audience}</p>
      {texts.signedIn ? (
        <>
          <p>{texts.signedIn.who}</p>
          <p>{texts.signedIn.switching}</p>
        </>
      ) : null}
      {texts.expires ? <p>{texts.expires}</p> : null}
      {phase.kind === 'pending' ? <Alert title={REQUEST_SENT_TITLE}>{REQUEST_SENT_TEXT}</Alert> : null}
      {phase.kind === 'refused' ? (
        <Alert variant="destructive" title={phase.title ?? undefined}>
          {phase.message}
        </Alert>
      ) : null}
      <div className="team-setup__actions">
        {signedIn ? (
          <Button onClick={() => void join()} disabled={phase.kind === 'accepting' || phase.kind === 'pending'}>
            {phase.kind === 'pending' ? 'Waiting for approval' : 'Join team'}
          </Button>
        ) : (
          <>
            <Button onClick={() => go('/login?redirect=' + encodeURIComponent('/join/' + token))}>Continue with Google or Slack</Button>
            <Button variant="outline" onClick={() => void openExternal(WEB_ORIGIN + '/signup-password?' + new URLSearchParams({ invitationToken: token }).toString()).catch(() => {})}>
              Continue with email
            </Button>
          </>
        )}
      </div>
    </main>
  );
}
