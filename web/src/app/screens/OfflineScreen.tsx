// "/offline": a stored session or a sign-in waits for the network.
import { useEffect, useRef, useState } from 'react';
import { Navigate, useNavigate } from 'react-router';
import { useDesktopAuth } from '@data/session/index.ts';
import { OFFLINE_RETRY_INTERVAL_MS, startRetryLoop, type RetryLoop } from './offline-retry.ts';
import { ScreenFrame } from './ScreenFrame.tsx';

function useOnline(): boolean {
  const [online, setOnline] = useState(() => navigator.onLine);
  useEffect(() => {
    const update = () => setOnline(navigator.onLine);
    window.addEventListener('online', update);
    window.addEventListener('offline', update);
    return () => {
      window.removeEventListener('online', update);
      window.removeEventListener('offline', update);
    };
  }, []);
  return online;
}

export function OfflineScreen() {
  const auth = useDesktopAuth();
  const navigate = useNavigate();
  const online = useOnline();
  const [running, setRunning] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const loop = useRef<RetryLoop | null>(null);
  const offline = auth.offlineAuth;
  const active = auth.authResolution === 'offline' && offline !== null;
  const latest = useRef({ auth, offline, navigate });
  latest.current = { auth, offline, navigate };

  useEffect(() => {
    if (!active) return;
    const started = startRetryLoop(
      async () => {
        const { auth: current, offline: attempt, navigate: go } = latest.current;
        const result = await current.retryOfflineAuth();
        if (result.status === 'success') {
          go(attempt?.redirectTo ?? (current.workspace ? '/' + current.workspace : '/'), { replace: true });
        } else if (result.status === 'invalid') {
          go('/login', {
            replace: true,
            state: { error: result.error || 'Sign in again to continue.', email: attempt?.email ?? undefined, workspace: attempt?.workspace ?? undefined },
          });
        } else if ('error' in result) {
          setError(result.error);
        }
      },
      { onRunning: setRunning },
    );
    loop.current = started;
    return () => {
      started.stop();
      loop.current = null;
    };
  }, [active]);

  if (!active) return <Navigate to={auth.isAuthenticated && auth.workspace ? '/' + auth.workspace : '/login'} replace />;

  const restoring = offline.mode === 'session-restore';
  return (
    <ScreenFrame id="offline-screen">
      <div className="stack">
        <h1>{restoring ? 'Reconnecting to Tarvels' : 'Finishing sign-in'}</h1>
        <p>
          {restoring
            ? 'Your session is saved on this computer. Tarvels opens as soon as it can reach the service.'
            : 'Your sign-in is waiting for the network. Tarvels finishes it as soon as it can reach the service.'}
        </p>
        <div className="status-card">
          <strong>{online ? 'Your device is online' : 'Your device is offline'}</strong>
          {offline.workspace && <span className="hint">{offline.workspace}</span>}
          {offline.email && <span className="hint">{offline.email}</span>}
          <span className="badge">Connection lost</span>
        </div>
        <p className="hint" id="offline-status">
          {running ? 'Retrying now...' : 'Retrying every ' + OFFLINE_RETRY_INTERVAL_MS / 1000 + ' seconds until Tarvels responds.'}
        </p>
        {error && <div className="error-box">{error}</div>}
        <button className="primary" id="offline-try-now" onClick={() => loop.current?.now()}>
          Try now
        </button>
        <button
          className="secondary"
          id="offline-different-account"
          onClick={async () => {
            const email = offline.mode === 'login-attempt' ? offline.email ?? undefined : undefined;
            const workspace = offline.workspace ?? undefined;
            await auth.cancelOfflineAuth();
            navigate('/login', { replace: true, state: { email, workspace } });
          }}
        >
          Use different account
        </button>
      </div>
    </ScreenFrame>
  );
}
