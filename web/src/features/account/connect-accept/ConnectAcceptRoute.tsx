// "/connect/accept": an invitation to a tarvel another workspace shares,
// accepted under an alias of this workspace's own or declined.
import { Suspense, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { ReactRelayContext, RelayEnvironmentProvider, useRelayEnvironment } from 'react-relay';
import { Navigate, useNavigate, useSearchParams } from 'react-router';
import { getEnvironment } from '@data/data/index.ts';
import { AlertDialog, Button, Card, FormField, Input } from '@ground/kit/index.ts';
import { StandaloneTitleBar } from '@data/navigation/index.ts';
import { ErrorBoundary } from '@workspace/recovery/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { commitMutationAsync, mutationFailure, useRetryableLazyQuery } from '@data/transport/index.ts';
import type { connectAcceptDesktopDeclineMutation as DeclineMutation } from './graphql/__generated__/connectAcceptDesktopDeclineMutation.graphql.ts';
import type { connectAcceptDesktopMutation as AcceptMutation } from './graphql/__generated__/connectAcceptDesktopMutation.graphql.ts';
import type { connectAcceptDesktopPreviewQuery as PreviewQuery } from './graphql/__generated__/connectAcceptDesktopPreviewQuery.graphql.ts';
import { connectAcceptDesktopDeclineMutation, connectAcceptDesktopMutation, connectAcceptDesktopPreviewQuery } from './graphql/connectAcceptDesktop.ts';
import {
  acceptedPath,
  acceptFailureText,
  aliasField,
  DECLINE_FAILURE_TEXT,
  declinedPath,
  expiryText,
  initialAlias,
  isExpired,
  signInFirstPath,
} from './invitation-rules.ts';
import './connect-accept.css';

type Invitation = NonNullable<PreviewQuery['response']['tarvelShareInvitation']>;

// Outside the workspace frame there is no record store above the page.
function RecordStore({ children }: { children: ReactNode }) {
  const given = useContext(ReactRelayContext);
  const environment = useMemo(() => (given ? null : getEnvironment()), [given]);
  if (!environment) return <>{children}</>;
  return <RelayEnvironmentProvider environment={environment}>{children}</RelayEnvironmentProvider>;
}

function useMinuteClock(): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), 60_000);
    return () => clearInterval(timer);
  }, []);
  return now;
}

function Notice({ title, text }: { title: string; text: string }) {
  return (
    <Card className="connect-accept-card" data-state="unavailable">
      <h1>{title}</h1>
      <p>{text}</p>
    </Card>
  );
}

function webImage(url: string | null | undefined): string | null {
  return url && /^https?:\/\//i.test(url) ? url : null;
}

function InvitationCard({ token, invitation }: { token: string; invitation: Invitation }) {
  const auth = useDesktopAuth();
  const environment = useRelayEnvironment();
  const navigate = useNavigate();
  const now = useMinuteClock();
  const name = invitation.tarvelName ?? '';
  const collides = invitation.wouldCollideWithOwnedTarvel === true;
  const [alias, setAlias] = useState(() => initialAlias(name, collides));
  const [sending, setSending] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const [declining, setDeclining] = useState(false);
  const field = aliasField(alias, name, collides);
  const inviter = invitation.inviterDisplayName || 'Someone';
  const host = invitation.hostWorkspace?.businessName || invitation.hostWorkspace?.workspace || '';
  const expiry = expiryText(invitation.expiresAt, now);
  const logo = webImage(invitation.hostWorkspace?.logoUrl);

  const accept = async () => {
    if (!auth.isAuthenticated) {
      navigate(signInFirstPath(token));
      return;
    }
    setSending(true);
    setFailure(null);
    const trimmed = alias.trim();
    try {
      const answer = await commitMutationAsync<AcceptMutation>(environment, connectAcceptDesktopMutation, { input: { token, alias: trimmed === '' ? null : trimmed } });
      navigate(acceptedPath(auth.workspace, answer.acceptTarvelShareInvitationV2.tarvel), { replace: true });
    } catch (error) {
      const refusal = mutationFailure(error);
      setFailure(acceptFailureText(refusal.message + ' ' + (refusal.code ?? '')));
      setSending(false);
    }
  };

  const decline = async () => {
    setDeclining(true);
    setFailure(null);
    try {
      await commitMutationAsync<DeclineMutation>(environment, connectAcceptDesktopDeclineMutation, { token });
      navigate(declinedPath(auth.workspace), { replace: true });
    } catch {
      setFailure(DECLINE_FAILURE_TEXT);
      setDeclining(false);
    }
  };

  return (
    <Card className="connect-accept-card" data-state="invitation">
      {logo && <img className="connect-accept-logo" src={logo} alt="" />}
      <p className="connect-accept-inviter">{inviter + ' invited you to a tarvel'}</p>
      <h1 className="connect-accept-tarvel">{'#' + name}</h1>
      {host && <p className="connect-accept-host">{'in ' + host}</p>}
      {invitation.note && <blockquote className="connect-accept-note">{invitation.note}</blockquote>}
      <dl className="connect-accept-permissions">
        <dt>Permissions</dt>
        <dd>Read and post messages</dd>
      </dl>
      <FormField label={field.label} hint={field.hint} error={field.error}>
        {(ids) => <Input {...ids} value={alias} onChange={(event) => setAlias(event.target.value)} autoComplete="off" spellCheck={false} />}
      </FormField>
      {failure && (
        <p className="connect-accept-failure" role="alert">
          {failure}
        </p>
      )}
      <div className="connect-accept-actions">
        <AlertDialog
          trigger={
            <Button variant="outline" disabled={sending || declining}>
              Decline
            </Button>
          }
          title="Decline this invitation?"
          description={inviter + " won't be notified. You can ask them for a new link later."}
          cancelLabel="Keep it"
          confirmLabel="Decline"
          destructive
          onConfirm={() => void decline()}
        />
        <Button disabled={!field.valid || sending || declining} onClick={() => void accept()}>
          {sending ? 'Accepting…' : 'Accept'}
        </Button>
      </div>
      <p className="connect-accept-privacy">{host + ' will see your name and avatar — nothing else.'}</p>
      <p className="connect-accept-meta">
        <span>{invitation.inviteeEmailMasked ? 'Sent to ' + invitation.inviteeEmailMasked : 'Share link · a workspace admin can accept it once'}</span>
        {expiry && (
          <span className="connect-accept-expiry" data-tone={expiry.tone}>
            {expiry.text}
          </span>
        )}
      </p>
    </Card>
  );
}

function Preview({ token }: { token: string }) {
  const data = useRetryableLazyQuery<PreviewQuery>(connectAcceptDesktopPreviewQuery, { token }, { fetchPolicy: 'store-or-network' });
  // Expiry is judged once, when the preview arrives.
  const [arrivedAt] = useState(() => Date.now());
  const invitation = data.tarvelShareInvitation;
  if (!invitation) return <Notice title="This invitation isn't available anymore." text="It may have expired or been canceled. Ask the sender for a new one." />;
  if (isExpired(invitation.expiresAt, arrivedAt)) return <Notice title="This invitation expired." text="Ask the sender for a new one." />;
  return <InvitationCard token={token} invitation={invitation} />;
}

function LoadingCard() {
  return (
    <Card className="connect-accept-card" data-state="loading" aria-busy="true">
      <p>Loading invitation</p>
    </Card>
  );
}

export function ConnectAcceptRoute() {
  const [params] = useSearchParams();
  const token = params.get('token');
  if (!token) return <Navigate to="/" replace />;
  return (
    <div className="connect-accept-page">
      <StandaloneTitleBar title="Shared tarvel invitation" />
      <main className="connect-accept">
        <RecordStore>
          {/* A failure of one invitation is not shown for the next one opened. */}
          <ErrorBoundary key={token}>
            <Suspense fallback={<LoadingCard />}>
              <Preview key={token} token={token} />
            </Suspense>
          </ErrorBoundary>
        </RecordStore>
      </main>
    </div>
  );
}
