// Approving a sign-in request of the command-line program from inside the
// application: "/cli-auth" hands the code over, the dialog decides.
import { useCallback, useEffect, useState } from 'react';
import { Navigate, useSearchParams } from 'react-router';
import { cliAuthDesktopApproveMutation, cliAuthDesktopDenyMutation, cliAuthDesktopRequestQuery } from '@data/session/index.ts';
import { invoke } from '@ground/platform/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { executeGraphQLRequest } from '@data/transport/index.ts';
import './screens.css';

export function CliAuthScreen() {
  const auth = useDesktopAuth();
  const [params] = useSearchParams();
  const code = params.get('code');
  const signedIn = auth.isAuthenticated;
  // Handing the code over changes the session value itself, so the effect
  // hangs on the stable setter, never on the whole value.
  const setCliSignInCode = auth.setCliSignInCode;
  useEffect(() => {
    if (code && signedIn) setCliSignInCode(code);
  }, [code, signedIn, setCliSignInCode]);
  if (auth.isLoading) return null;
  if (!code) return <Navigate to="/" replace />;
  if (!signedIn) return <Navigate to={'/login?redirect=' + encodeURIComponent('/cli-auth?code=' + code)} replace />;
  return <Navigate to="/" replace />;
}

type RequestState = 'loading' | 'failed' | 'not-found' | 'pending' | 'approved' | 'denied' | 'expired';

interface CliRequest {
  userCode: string;
  status: string;
  installationName?: string | null;
  installationPlatform?: string | null;
  consentCatalogDigest?: string | null;
}

export function cliRequestState(status: string | null | undefined): RequestState {
  switch (status) {
    case 'PENDING':
      return 'pending';
    case 'APPROVED':
      return 'approved';
    case 'DENIED':
      return 'denied';
    default:
      return 'expired';
  }
}

export function CliAuthDialog() {
  const auth = useDesktopAuth();
  const userCode = auth.cliSignInCode;
  const [state, setState] = useState<RequestState>('loading');
  const [request, setRequest] = useState<CliRequest | null>(null);
  const [local, setLocal] = useState(false);
  const [busy, setBusy] = useState(false);

  const load = useCallback(async (code: string) => {
    setState('loading');
    const [isLocal, answer] = await Promise.all([
      invoke<boolean>('cli_login_request_is_local', { userCode: code }).then((v) => v === true, () => false),
      executeGraphQLRequest(cliAuthDesktopRequestQuery, { userCode: code }).then(
        (a) => ({ ok: true as const, record: (a.data as { cliDeviceAuthorization?: CliRequest | null } | null)?.cliDeviceAuthorization ?? null }),
        () => ({ ok: false as const, record: null }),
      ),
    ]);
    setLocal(isLocal);
    if (!answer.ok) return setState('failed');
    setRequest(answer.record);
    setState(answer.record ? cliRequestState(answer.record.status) : 'not-found');
  }, []);

  useEffect(() => {
    if (userCode) void load(userCode);
  }, [userCode, load]);

  if (!userCode) return null;
  const close = () => auth.setCliSignInCode(null);

  async function decide(approve: boolean): Promise<void> {
    if (!userCode || busy) return;
    setBusy(true);
    try {
      const answer = approve
        ? await executeGraphQLRequest(cliAuthDesktopApproveMutation, {
            input: { userCode, consentCatalogDigest: request?.consentCatalogDigest ?? null },
          })
        : await executeGraphQLRequest(cliAuthDesktopDenyMutation, { userCode });
      const data = answer.data as Record<string, { status?: string } | null> | null;
      const record = data?.[approve ? 'approveCliDeviceAuthorization' : 'denyCliDeviceAuthorization'];
      setState(cliRequestState(record?.status));
      await invoke('clear_cli_login_request', { userCode }).catch(() => {});
    } catch {
      setState('failed');
    } finally {
      setBusy(false);
    }
  }

  return (
    <div className="dialog-backdrop" id="cli-auth-dialog" role="dialog" aria-modal="true">
      <div className="screen-card stack">
        {state === 'loading' && <p>Checking the sign-in request…</p>}
        {state === 'failed' && (
          <>
            <h1>Couldn't check the sign-in request</h1>
            <p>Check your connection and try again.</p>
            <button className="primary" id="cli-auth-retry" onClick={() => void load(userCode)}>
              Try again
            </button>
          </>
        )}
        {state === 'not-found' && <h1>This sign-in request has expired</h1>}
        {state === 'pending' && (
          <>
            <h1>Sign in the Tarvels CLI?</h1>
            <p>
              <code id="cli-auth-code">{request?.userCode ?? userCode}</code>
            </p>
            {(request?.installationName || request?.installationPlatform) && (
              <p className="hint">{[request?.installationName, request?.installationPlatform].filter(Boolean).join(' · ')}</p>
            )}
            {local ? (
              <p>A terminal on this computer is asking to sign in as you. Check that the code matches the one in your terminal.</p>
            ) : (
              <p>
                This request didn't come from a terminal on this computer, so it can't be approved here. If you started it, open the link your
                terminal printed.
              </p>
            )}
            {local && (
              <button className="primary" id="cli-auth-approve" disabled={busy} onClick={() => void decide(true)}>
                Approve
              </button>
            )}
            <button className="secondary" id="cli-auth-deny" disabled={busy} onClick={() => void decide(false)}>
              Deny
            </button>
          </>
        )}
        {state === 'approved' && (
          <>
            <h1>The CLI is signed in</h1>
            <p>You can go back to your terminal.</p>
          </>
        )}
        {state === 'denied' && (
          <>
            <h1>Sign-in denied</h1>
            <p>The terminal that asked was not signed in.</p>
          </>
        )}
        {state === 'expired' && (
          <>
            <h1>This sign-in request has expired</h1>
            <p>
              Run <code>tarvels auth login</code> in your terminal to get a new one.
            </p>
          </>
        )}
        {state !== 'pending' && state !== 'loading' && (
          <button className="secondary" id="cli-auth-close" onClick={close}>
            Close
          </button>
        )}
      </div>
    </div>
  );
}
