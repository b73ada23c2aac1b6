// An App inside the workspace: its runtime context and host session read
// from the service, its frame, and the states around it (a newer version,
// revoked access, what went wrong inside it).
import './app-view.css';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useNavigate } from 'react-router';
import { Button } from '@ground/kit/index.ts';
import { hostVariables } from '@features/account/themes/index.ts';
import type { BridgeContext, BridgeError, Json, RuntimeErrorRecord } from '../bridge/index.ts';
import { AppFrame } from './AppFrame.tsx';
import { AppRuntimeErrorsPanel } from './AppRuntimeErrorsPanel.tsx';
import { useLaneInvalidation } from './invalidation.ts';
import { createRelayBridgeTransport, fetchLifecycleContext, type HostSession, type LifecycleAnswer } from './transport.ts';
import { contextOf, isAccessWithdrawn, NEW_VERSION_TEXTS, REVOKED_TEXT, UNAVAILABLE_TEXT } from './rules.ts';

export interface AppViewProps {
  appId: string;
  tarvelId: string;
  // The newest published version the page knows of; a different one from
  // what runs offers "Reload app".
  latestVersionKey?: string | null;
  fit?: 'content' | 'fill';
  minHeight?: number;
  maxHeight?: number;
  // The runtime errors list below the App (its own page shows it).
  showErrors?: boolean;
  // Where the App's entity links open (the workspace's artifact route).
  entityPath?(entityId: string): string | null;
}

interface Loaded {
  title: string;
  versionKey: string | null;
  frameUrl: string | null;
  context: BridgeContext;
  themeAppearance: unknown;
}

type ViewState = { state: 'loading' } | { state: 'ready'; app: Loaded } | { state: 'revoked' } | { state: 'failed'; message: string };

type Reload = 'idle' | 'reloading' | 'failed' | 'not-yet';

// The page's light or dark scheme, followed as it changes.
function useScheme(): 'light' | 'dark' {
  const read = () => (document.documentElement.getAttribute('data-theme-scheme') === 'dark' ? 'dark' : 'light');
  const [scheme, setScheme] = useState<'light' | 'dark'>(read);
  useEffect(() => {
    const observer = new MutationObserver(() => setScheme(read()));
    observer.observe(document.documentElement, { attributes: true, attributeFilter: ['data-theme-scheme'] });
    return () => observer.disconnect();
  }, []);
  return scheme;
}

export function AppView({ appId, tarvelId, latestVersionKey = null, fit = 'fill', minHeight, maxHeight, showErrors = false, entityPath }: AppViewProps) {
  const environment = useRelayEnvironment();
  const navigate = useNavigate();
  const scheme = useScheme();
  const [view, setView] = useState<ViewState>({ state: 'loading' });
  const [reload, setReload] = useState<Reload>('idle');
  const [errorsSeen, setErrorsSeen] = useState(0);
  // The host session lives here only: never in state that renders, a store or a log.
  const hostSession = useRef<HostSession | null>(null);
  const alive = useRef(true);
  useEffect(() => {
    alive.current = true;
    return () => void (alive.current = false);
  }, []);

  const read = useCallback(async (): Promise<{ answer: LifecycleAnswer; loaded: Loaded | null; error: BridgeError | null }> => {
    const answer = await fetchLifecycleContext(environment, appId, null);
    const payload = answer.appBridgeContext;
    if (payload.hostSession) hostSession.current = { credential: payload.hostSession.credential, expiresAt: payload.hostSession.expiresAt };
    const context = payload.ok ? contextOf(payload.context) : null;
    if (!context) return { answer, loaded: null, error: payload.error ? { code: payload.error.code, message: payload.error.message } : null };
    return { answer, loaded: { title: answer.app?.title ?? 'App', versionKey: answer.app?.versionKey ?? context.versionKey, frameUrl: answer.app?.sandboxUrl ?? null, context, themeAppearance: answer.app?.themeAppearance ?? null }, error: null };
  }, [environment, appId]);

  const load = useCallback(async () => {
    setView({ state: 'loading' });
    try {
      const { loaded, error } = await read();
      if (!alive.current) return;
      if (loaded) setView({ state: 'ready', app: loaded });
      else if (error && isAccessWithdrawn(error.code)) setView({ state: 'revoked' });
      else setView({ state: 'failed', message: error?.message ?? UNAVAILABLE_TEXT });
    } catch {
      if (alive.current) setView({ state: 'failed', message: UNAVAILABLE_TEXT });
    }
  }, [read]);

  useEffect(() => {
    hostSession.current = null;
    void load();
  }, [load]);

  const app = view.state === 'ready' ? view.app : null;
  const publicationId = app?.context.publicationId ?? null;

  const transport = useMemo(
    () =>
      publicationId === null
        ? null
        : createRelayBridgeTransport({
            environment,
            appId,
            publicationId,
            hostSession: () => hostSession.current,
            renewHostSession: async () => {
              await read();
              return hostSession.current;
            },
          }),
    [environment, appId, publicationId, read],
  );

  // A fresh frame address of the same version (a token about to run out, a retry).
  const refreshFrameUrl = useCallback(async () => {
    const { loaded } = await read();
    return loaded && loaded.versionKey === app?.versionKey ? loaded.frameUrl : null;
  }, [read, app?.versionKey]);

  const reloadApp = useCallback(async () => {
    setReload('reloading');
    try {
      const { loaded } = await read();
      if (!alive.current) return;
      if (!loaded || !loaded.frameUrl) return setReload('failed');
      if (loaded.versionKey === app?.versionKey) return setReload('not-yet');
      setReload('idle');
      setView({ state: 'ready', app: loaded });
    } catch {
      if (alive.current) setReload('failed');
    }
  }, [read, app?.versionKey]);

  const appearance = useMemo<Json | null>(() => (app ? { mode: scheme, variables: hostVariables(app.themeAppearance, scheme) } : null), [app, scheme]);

  const onInvalidation = useLaneInvalidation();
  const onRevoked = useCallback(() => setView({ state: 'revoked' }), []);
  const onRuntimeErrors = useCallback((errors: readonly RuntimeErrorRecord[]) => setErrorsSeen(errors.length), []);
  const onOpenEntity = useCallback(
    (entityId: string) => {
      const path = entityPath?.(entityId);
      if (path) void navigate(path);
    },
    [entityPath, navigate],
  );

  if (view.state === 'loading') return <p className="app-view app-view--state">Loading…</p>;
  if (view.state === 'revoked')
    return (
      <div className="app-view app-view--state" role="alert" data-app-id={appId}>
        {REVOKED_TEXT}
      </div>
    );
  if (view.state === 'failed' || !app || !transport)
    return (
      <div className="app-view app-view--state" role="alert" data-app-id={appId}>
        <p>{view.state === 'failed' ? view.message : UNAVAILABLE_TEXT}</p>
        <Button variant="outline" onClick={() => void load()}>
          Retry
        </Button>
      </div>
    );

  const newer = latestVersionKey !== null && app.versionKey !== null && latestVersionKey !== app.versionKey;
  return (
    <section className="app-view" data-app-id={appId} data-tarvel-id={tarvelId} data-version-key={app.versionKey ?? undefined}>
      {newer && (
        <div className="app-view-new-version" role="status">
          <p className="app-view-new-version-title">{NEW_VERSION_TEXTS.title}</p>
          <p>{NEW_VERSION_TEXTS.body}</p>
          {reload === 'failed' && <p className="app-view-error">{NEW_VERSION_TEXTS.failed}</p>}
          {reload === 'not-yet' && <p className="app-view-error">{NEW_VERSION_TEXTS.notYet}</p>}
          <Button size="sm" disabled={reload === 'reloading'} onClick={() => void reloadApp()}>
            {reload === 'reloading' ? NEW_VERSION_TEXTS.reloading : NEW_VERSION_TEXTS.reload}
          </Button>
        </div>
      )}
      <AppFrame
        key={app.versionKey ?? 'app'}
        appId={appId}
        title={app.title}
        frameUrl={app.frameUrl}
        refreshFrameUrl={refreshFrameUrl}
        context={app.context}
        appearance={appearance}
        transport={transport}
        fit={fit}
        minHeight={minHeight}
        maxHeight={maxHeight}
        onRevoked={onRevoked}
        onOpenEntity={onOpenEntity}
        onRuntimeErrors={onRuntimeErrors}
        onInvalidation={onInvalidation}
      />
      {showErrors && <AppRuntimeErrorsPanel appId={appId} refreshKey={errorsSeen} />}
    </section>
  );
}

