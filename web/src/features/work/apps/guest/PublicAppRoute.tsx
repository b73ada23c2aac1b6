// A public App opened by a guest at /app/:appId: the bootstrap over the REST
// guest bridge, then the App in its frame; refusals show how to get in.
// A publication key travels in the page address as `?key=`.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { useLocation, useNavigate, useParams, useSearchParams } from 'react-router';
import { getStoredAccessToken } from '@data/auth/index.ts';
import { Button, EmptyState, Spinner } from '@ground/kit/index.ts';
import { getGraphQLApiUrl } from '@data/transport/index.ts';
import type { BridgeError } from '../bridge/types.ts';
import { AppFrame } from '../view/AppFrame.tsx';
import { accessScreen, failureOf } from './guest-access.ts';
import { createGuestClient, isPublicAppId, GUEST_TEXT, type GuestBootstrap, type GuestCredentialStore } from './guest-client.ts';
import { vaultGuestStore } from './guest-store.ts';
import { GUEST_HEARTBEAT_MS, guestBridgeTransport } from './guest-transport.ts';

export interface PublicAppViewProps {
  appId: string;
  publicationKey?: string | null;
  apiBase?: string;
  fetch?: typeof fetch;
  store?: GuestCredentialStore;
  loginToken?: () => Promise<string | null>;
  onSignIn(): void;
  onSwitchAccount(): void;
}

type ViewState = { kind: 'opening' } | { kind: 'open'; boot: GuestBootstrap } | { kind: 'refused'; error: { code: string; message: string } };

async function signedInToken(): Promise<string | null> {
  try {
    return await getStoredAccessToken();
  } catch {
    // An unavailable vault leaves the viewer a guest.
    return null;
  }
}

export function PublicAppView({ appId, publicationKey = null, apiBase, fetch: fetchImpl, store, loginToken, onSignIn, onSwitchAccount }: PublicAppViewProps) {
  const [attempt, setAttempt] = useState(0);
  const [state, setState] = useState<ViewState>({ kind: 'opening' });
  const valid = isPublicAppId(appId);

  const client = useMemo(() => {
    if (!valid) return null;
    return createGuestClient({
      appId,
      apiBase: apiBase ?? getGraphQLApiUrl(),
      fetch: fetchImpl ?? ((input, init) => fetch(input, init)),
      store: store ?? vaultGuestStore,
      loginToken: loginToken ?? signedInToken,
      publicationKey,
      onSessionEnded: (error) => setState({ kind: 'refused', error }),
      onStoreFailure: (error) => console.warn('[Apps] Could not keep the public app guest credential: ' + (error instanceof Error ? error.name : 'unknown error')),
    });
    // One client across "Try again", so its credential writes stay in order.
  }, [valid, appId, apiBase, fetchImpl, store, loginToken, publicationKey]);

  useEffect(() => {
    if (!client) {
      setState({ kind: 'refused', error: { code: 'INVALID_APP_ID', message: GUEST_TEXT.invalidAppId } });
      return;
    }
    const controller = new AbortController();
    setState({ kind: 'opening' });
    client.bootstrap(controller.signal).then(
      (boot) => {
        if (!controller.signal.aborted) setState({ kind: 'open', boot });
      },
      (error: unknown) => {
        if (!controller.signal.aborted) setState({ kind: 'refused', error: failureOf(error) });
      },
    );
    return () => controller.abort();
  }, [client, attempt]);

  const transport = useMemo(() => (client ? guestBridgeTransport(client) : null), [client]);
  const refreshFrameUrl = useCallback(async () => {
    if (!client) return null;
    const answer = await client.refresh();
    return answer.ok ? answer.result.frameUrl : null;
  }, [client]);
  const onRevoked = useCallback((error: BridgeError) => setState({ kind: 'refused', error }), []);

  if (state.kind === 'opening') {
    return (
      <div className="public-app public-app-opening">
        <Spinner label="Opening the app" />
      </div>
    );
  }
  if (state.kind === 'refused') {
    const screen = accessScreen(state.error);
    const act = screen.kind === 'denied' ? onSwitchAccount : screen.kind === 'login' ? onSignIn : () => setAttempt((n) => n + 1);
    return (
      <div className="public-app public-app-refused" role={screen.kind === 'failed' ? 'alert' : undefined}>
        <EmptyState title={screen.title} message={screen.message} size="lg" action={<Button onClick={act}>{screen.action}</Button>} />
      </div>
    );
  }
  const { boot } = state;
  return (
    <div className="public-app">
      <header className="public-app-header">
        <h1>{boot.app.title}</h1>
      </header>
      <AppFrame
        appId={boot.app.id}
        title={boot.app.title}
        frameUrl={boot.runtime.frameUrl}
        refreshFrameUrl={refreshFrameUrl}
        context={boot.runtime.context}
        appearance={boot.runtime.appearance}
        transport={transport!}
        heartbeatMs={GUEST_HEARTBEAT_MS}
        fit="fill"
        onRevoked={onRevoked}
      />
    </div>
  );
}

// The route element: the App id from the path, the publication key from
// `?key=`, and sign-in through the login screen, which brings the viewer
// back here. Switching account needs the signed-in session ended first,
// which the caller that holds the session passes in; without it the login
// screen is opened the same way.
export function PublicAppRoute({ apiBase, onSwitchAccount }: { apiBase?: string; onSwitchAccount?(returnTo: string): void } = {}) {
  const { appId = '' } = useParams();
  const [search] = useSearchParams();
  const location = useLocation();
  const navigate = useNavigate();
  const returnTo = location.pathname + location.search;
  const signIn = useCallback(() => navigate('/login?redirect=' + encodeURIComponent(returnTo)), [navigate, returnTo]);
  const switchAccount = useCallback(() => (onSwitchAccount ? onSwitchAccount(returnTo) : signIn()), [onSwitchAccount, returnTo, signIn]);
  return <PublicAppView appId={appId} publicationKey={search.get('key')} apiBase={apiBase} onSignIn={signIn} onSwitchAccount={switchAccount} />;
}
