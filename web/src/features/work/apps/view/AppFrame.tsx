// One App in its sandboxed frame: the lifecycle picks what the frame loads,
// a bridge host per loaded frame answers it, and the page around it gives
// the host the person's activation, confirmations, navigation and pictures.
// The frame runs in an origin of its own (no `allow-same-origin`): an App
// reaches neither the page nor another App's frame, document or storage,
// and speaks only through the bridge.
import './app-view.css';
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { AlertDialog, Alert, Button } from '@ground/kit/index.ts';
import { getDesktopAccessToken, getGraphQLApiUrl } from '@data/transport/index.ts';
import { useOptionalNavigation } from '@data/navigation/index.ts';
import { createBridgeHost, type BridgeContext, type BridgeError, type BridgeHost, type BridgeHostEnvironment, type BridgeTransport, type Json, type RuntimeErrorRecord } from '../bridge/index.ts';
import { resolveAvatar, type AvatarSource } from './avatar.ts';
import { ASSET_WARNING_TEXT, createFrameLifecycle, frameUrlAllowed, LOAD_FAILED_TEXTS, withContentFit, type FrameLifecycle, type FrameLifecycleState } from './lifecycle.ts';
import { frameHeight, isLocalPath } from './rules.ts';

export interface AppFrameProps {
  appId: string;
  title: string;
  // The sandbox URL the service issued, or null while there is none yet.
  frameUrl: string | null;
  // Asks the service for a fresh URL (a token about to run out, a retry).
  refreshFrameUrl(): Promise<string | null>;
  context: BridgeContext | null;
  appearance: Json | null;
  transport: BridgeTransport;
  heartbeatMs?: number;
  // `content` adds frameFit=content and sizes the frame by what the App reports.
  fit?: 'content' | 'fill';
  minHeight?: number;
  maxHeight?: number;
  onRevoked?(error: BridgeError): void;
  // Where entities the App names open; without them nothing opens.
  onOpenEntity?(entityId: string): void;
  onPreview?(entityId: string | null, rect: { x: number; y: number; width: number; height: number } | null): void;
  // Lane changes that make live App data read again.
  onInvalidation?: BridgeHostEnvironment['onInvalidation'];
  onRuntimeErrors?(errors: readonly RuntimeErrorRecord[]): void;
  avatarSource?: AvatarSource;
}

export const CONFIRM_TEXTS = { title: 'Allow this app action?', decline: 'Decline', allow: 'Allow' } as const;

const DEFAULT_AVATAR_SOURCE: AvatarSource = { apiBase: getGraphQLApiUrl, getAccessToken: () => getDesktopAccessToken().catch(() => null) };

const windowClock = {
  now: () => Date.now(),
  setTimeout: (run: () => void, ms: number) => window.setTimeout(run, ms),
  clearTimeout: (handle: unknown) => window.clearTimeout(handle as number),
};

const viewerTimeZone = () => {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';
  } catch {
    return 'UTC';
  }
};

type PendingConfirm = { label: string; answer(allowed: boolean): void; done?: boolean };

export function AppFrame(props: AppFrameProps) {
  const { frameUrl, fit = 'fill', minHeight, maxHeight } = props;
  const navigate = useNavigate();
  // Read when a link opens: a new navigation value must not make a new host.
  const navigationValue = useOptionalNavigation();
  const navigation = useRef(navigationValue);
  navigation.current = navigationValue;
  const latest = useRef(props);
  latest.current = props;
  const iframe = useRef<HTMLIFrameElement | null>(null);
  const [state, setState] = useState<FrameLifecycleState>({ phase: 'awaiting-url', url: null, frameKey: 0, assetWarning: false });
  const [height, setHeight] = useState<number | null>(null);
  const [confirms, setConfirms] = useState<PendingConfirm[]>([]);

  // One lifecycle per mount; fresh URLs are asked of the page around.
  const lifecycle = useMemo<FrameLifecycle>(
    () =>
      createFrameLifecycle({
        clock: windowClock,
        allowed: (url) => frameUrlAllowed(url, window.location.origin),
        onChange: (next) => setState(next),
        requestUrl: () =>
          void latest.current.refreshFrameUrl().then(
            (url) => lifecycle.offer(url),
            () => undefined,
          ),
      }),
    [],
  );
  useEffect(() => () => lifecycle.dispose(), [lifecycle]);
  useEffect(() => lifecycle.offer(frameUrl), [lifecycle, frameUrl]);

  const environment = useMemo<BridgeHostEnvironment>(
    () => ({
      userActivated: () => navigator.userActivation?.isActive === true,
      visible: () => document.visibilityState === 'visible',
      online: () => navigator.onLine,
      onWake: (listener) => {
        const focus = () => listener('focus');
        const online = () => listener('online');
        const visible = () => document.visibilityState === 'visible' && listener('visible');
        window.addEventListener('focus', focus);
        window.addEventListener('online', online);
        document.addEventListener('visibilitychange', visible);
        return () => {
          window.removeEventListener('focus', focus);
          window.removeEventListener('online', online);
          document.removeEventListener('visibilitychange', visible);
        };
      },
      onInvalidation: (lane, tarvelId, listener) => latest.current.onInvalidation?.(lane, tarvelId, listener) ?? (() => undefined),
      confirm: (label) => new Promise<boolean>((resolve) => setConfirms((was) => [...was, { label, answer: resolve }])),
      openEntity: (entityId) => latest.current.onOpenEntity?.(entityId),
      preview: (entityId, rect) => latest.current.onPreview?.(entityId, rect),
      openPath: (path) => {
        if (isLocalPath(path)) void navigate(path);
      },
      // The service vets the address first and the browser opens it, or its
      // page "/out" when refused; a window without navigation opens nothing.
      openExternal: (url) => void navigation.current?.openOutboundLink(url, latest.current.appId).catch(() => undefined),
      resolveAvatar: (entityId) => resolveAvatar(latest.current.avatarSource ?? DEFAULT_AVATAR_SOURCE, entityId),
      contentHeight: (reported) => setHeight(reported),
      revoked: (error) => latest.current.onRevoked?.(error),
      assetError: (fileId) => lifecycle.assetError(fileId),
      runtimeErrorsChanged: (errors) => latest.current.onRuntimeErrors?.(errors),
    }),
    [lifecycle, navigate],
  );

  // A bridge host for each frame made: created before the frame can speak,
  // ended with it. Only this frame's window reaches it.
  const host = useRef<BridgeHost | null>(null);
  const contextReady = props.context !== null;
  useLayoutEffect(() => {
    const element = iframe.current;
    const url = state.url;
    const context = latest.current.context;
    if (!element || !url || !context || !element.contentWindow) return;
    const frameWindow = element.contentWindow;
    const created = createBridgeHost({
      context,
      appearance: latest.current.appearance,
      viewerTimeZone: viewerTimeZone(),
      // The sandboxed frame's origin is opaque: its messages come from
      // "null", and one can be sent to it only without naming a target. The
      // frame's window is what tells it apart, and the host speaks only to
      // a document of it that said hello.
      port: { window: frameWindow, origin: 'null', post: (message) => frameWindow.postMessage(message, '*') },
      transport: latest.current.transport,
      environment,
      heartbeatMs: latest.current.heartbeatMs,
    });
    host.current = created;
    const stopHello = created.onHello(() => lifecycle.hello());
    const onMessage = (event: MessageEvent) => created.receive({ source: event.source, origin: event.origin, data: event.data });
    window.addEventListener('message', onMessage);
    return () => {
      window.removeEventListener('message', onMessage);
      stopHello();
      created.dispose();
      if (host.current === created) host.current = null;
    };
    // A new frame (key) or a new address makes a new host; nothing else does.
  }, [state.frameKey, state.url, contextReady, environment, lifecycle]);

  const appearance = props.appearance;
  const firstAppearance = useRef(true);
  useEffect(() => {
    if (firstAppearance.current) return void (firstAppearance.current = false);
    if (appearance !== null) host.current?.applyAppearance(appearance);
  }, [appearance]);

  // Each question is answered once: "Allow" also closes the dialog, which
  // must not decline the next one in line.
  const settle = useCallback((item: PendingConfirm | undefined, allowed: boolean) => {
    if (!item || item.done) return;
    item.done = true;
    item.answer(allowed);
    setConfirms((was) => was.filter((c) => c !== item));
  }, []);
  // Unanswered questions are declined when the view goes.
  const pending = useRef(confirms);
  pending.current = confirms;
  useEffect(() => () => pending.current.forEach((c) => settle(c, false)), [settle]);

  const src = state.url ? (fit === 'content' ? withContentFit(state.url) : state.url) : null;
  const style = fit === 'content' ? { height: frameHeight(height ?? minHeight ?? 0, minHeight, maxHeight) } : undefined;

  if (state.phase === 'terminal') {
    return (
      <div className="app-frame app-frame--failed" role="alert" data-app-id={props.appId}>
        <p className="app-frame-title">{LOAD_FAILED_TEXTS.title}</p>
        <p>{LOAD_FAILED_TEXTS.body}</p>
        <Button variant="outline" onClick={() => lifecycle.retry()}>
          {LOAD_FAILED_TEXTS.action}
        </Button>
      </div>
    );
  }

  return (
    <div className="app-frame" data-app-id={props.appId} data-phase={state.phase} data-fit={fit}>
      {state.assetWarning && <Alert>{ASSET_WARNING_TEXT}</Alert>}
      {src && contextReady ? (
        <iframe
          key={state.frameKey}
          ref={iframe}
          className="app-frame-iframe"
          title={props.title}
          src={src}
          sandbox="allow-scripts allow-forms"
          allow=""
          referrerPolicy="no-referrer"
          style={style}
          onLoad={() => host.current?.frameLoaded()}
        />
      ) : (
        <p className="app-frame-loading">Loading…</p>
      )}
      <AlertDialog
        open={confirms.length > 0}
        onOpenChange={(open) => !open && settle(confirms[0], false)}
        title={CONFIRM_TEXTS.title}
        description={confirms[0]?.label}
        cancelLabel={CONFIRM_TEXTS.decline}
        confirmLabel={CONFIRM_TEXTS.allow}
        onConfirm={() => settle(confirms[0], true)}
      />
    </div>
  );
}
