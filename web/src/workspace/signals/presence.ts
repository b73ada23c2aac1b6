// The signed-in viewer's presence session: created on mount, kept alive by
// heartbeats that say whether the viewer did anything since the last one,
// ended on unmount and on page close. Activity is shared between the
// windows of the app over a broadcast channel, and the system's idle time
// counts as activity too, so reading in another window or another app
// still keeps the viewer active.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { systemClock, type Clock } from '@data/desktop/index.ts';
import { invoke } from '@ground/platform/index.ts';
import { getGraphQLApiUrl } from '@data/transport/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { layoutCreatePresenceSessionMutation as CreateMutation } from './__generated__/layoutCreatePresenceSessionMutation.graphql';
import type { layoutEndPresenceSessionMutation as EndMutation } from './__generated__/layoutEndPresenceSessionMutation.graphql';
import type { layoutPresenceHeartbeatMutation as HeartbeatMutation } from './__generated__/layoutPresenceHeartbeatMutation.graphql';
import type { layoutSetPresenceModeMutation as SetModeMutation } from './__generated__/layoutSetPresenceModeMutation.graphql';
import {
  layoutCreatePresenceSessionMutation,
  layoutEndPresenceSessionMutation,
  layoutPresenceHeartbeatMutation,
  layoutSetPresenceModeMutation,
} from './layout.ts';

export const PRESENCE_CHANNEL = 'tarvels-presence-activity';
export const PRESENCE_HEARTBEAT_MS = 30_000;
export const PRESENCE_BROADCAST_MS = 1_000;
export const PRESENCE_END_PATH = '/api/presence/end';
export const PRESENCE_CREATE_FAILED = 'Failed to create presence session';
export const PRESENCE_HEARTBEAT_FAILED = 'Failed to send presence heartbeat';
export const PRESENCE_EXTERNAL_FAILED = 'Failed to read external presence activity';
export const PRESENCE_MODE_FAILED = 'Failed to update presence mode';
const ACTIVITY_EVENTS = ['mousemove', 'keydown', 'scroll', 'touchstart', 'click'] as const;

export type PresenceStatus = 'online' | 'offline';

export interface SystemIdleState {
  supported: boolean;
  idleMs: number;
  sampledAtMs: number;
}

// The system's last activity from an idle sample, or null when the sample
// cannot be trusted.
export function systemActivityAt(state: unknown): { at: number; sampledAt: number } | null {
  if (typeof state !== 'object' || state === null) return null;
  const { supported, idleMs, sampledAtMs } = state as Partial<SystemIdleState>;
  if (supported !== true || typeof idleMs !== 'number' || typeof sampledAtMs !== 'number') return null;
  if (!Number.isFinite(idleMs) || !Number.isFinite(sampledAtMs) || idleMs < 0 || sampledAtMs < 0) return null;
  return { at: sampledAtMs - Math.min(idleMs, sampledAtMs), sampledAt: sampledAtMs };
}

export function initialPresenceStatus(presenceMode: string | null | undefined): PresenceStatus {
  return (presenceMode ?? '').toLowerCase() === 'invisible' ? 'offline' : 'online';
}

export interface PresenceService {
  create(): Promise<string | null>;
  heartbeat(sessionId: string, hasActivity: boolean): Promise<unknown>;
  end(sessionId: string): Promise<unknown>;
  // Sent while the page goes away: must not depend on the page living on.
  endOnClose(sessionId: string): void;
  readIdleState(): Promise<unknown>;
}

export interface ActivityChannel {
  postMessage(message: unknown): void;
  addEventListener(type: 'message', listener: (event: { data: unknown }) => void): void;
  close(): void;
}

export interface PresenceSessionOptions {
  service: PresenceService;
  // Heartbeats and ends go out only while this answers true.
  hasToken: () => boolean;
  clock?: Pick<Clock, 'now' | 'setInterval' | 'clearInterval'>;
  openChannel?: () => ActivityChannel | null;
  target?: Pick<Window, 'addEventListener' | 'removeEventListener'> | null;
  log?: Pick<Console, 'warn' | 'error'>;
}

export interface PresenceSession {
  // The session id once created.
  sessionId(): string | null;
  dispose(): void;
}

function defaultChannel(): ActivityChannel | null {
  return typeof BroadcastChannel === 'undefined' ? null : (new BroadcastChannel(PRESENCE_CHANNEL) as unknown as ActivityChannel);
}

export function startPresenceSession(options: PresenceSessionOptions): PresenceSession {
  const clock = options.clock ?? systemClock;
  const log = options.log ?? console;
  const target = options.target === undefined ? (typeof window === 'undefined' ? null : window) : options.target;
  let sessionId: string | null = null;
  let disposed = false;
  let ended = false;
  let localAt = Number.NEGATIVE_INFINITY;
  let externalAt = Number.NEGATIVE_INFINITY;
  let lastHeartbeatAt = Number.NEGATIVE_INFINITY;
  let lastBroadcastAt = Number.NEGATIVE_INFINITY;
  let interval: unknown;

  let channel: ActivityChannel | null = null;
  try {
    channel = (options.openChannel ?? defaultChannel)();
  } catch (error) {
    log.warn(PRESENCE_EXTERNAL_FAILED, error);
  }
  channel?.addEventListener('message', (event) => {
    const data = event.data as { type?: unknown; timestamp?: unknown } | null;
    if (!data || data.type !== 'activity') return;
    if (typeof data.timestamp === 'number' && Number.isFinite(data.timestamp)) externalAt = Math.max(externalAt, data.timestamp);
  });

  const onActivity = () => {
    const now = clock.now();
    localAt = Math.max(localAt, now);
    if (now - lastBroadcastAt < PRESENCE_BROADCAST_MS) return;
    lastBroadcastAt = now;
    try {
      channel?.postMessage({ type: 'activity', timestamp: now });
    } catch {
      // A closed channel only costs the other windows a hint.
    }
  };
  for (const type of ACTIVITY_EVENTS) target?.addEventListener(type, onActivity, { capture: true, passive: true });

  const onPageHide = () => {
    if (ended || !sessionId || !options.hasToken()) return;
    ended = true;
    options.service.endOnClose(sessionId);
  };
  target?.addEventListener('pagehide', onPageHide);

  const readSystem = async () => {
    try {
      return systemActivityAt(await options.service.readIdleState());
    } catch (error) {
      log.warn(PRESENCE_EXTERNAL_FAILED, error);
      return null;
    }
  };

  const heartbeat = async () => {
    if (disposed || ended || !sessionId || !options.hasToken()) return;
    const id = sessionId;
    const system = await readSystem();
    if (disposed || ended) return;
    const latest = Math.max(localAt, externalAt, system?.at ?? Number.NEGATIVE_INFINITY);
    const hasActivity = latest > lastHeartbeatAt;
    lastHeartbeatAt = Math.max(system?.sampledAt ?? clock.now(), latest);
    try {
      await options.service.heartbeat(id, hasActivity);
    } catch (error) {
      log.warn(PRESENCE_HEARTBEAT_FAILED, error);
    }
  };

  void options.service.create().then(
    (id) => {
      if (!id) throw new Error('No presence session returned.');
      if (disposed) {
        if (options.hasToken()) void options.service.end(id).catch(() => undefined);
        return;
      }
      sessionId = id;
      void heartbeat();
      interval = clock.setInterval(() => void heartbeat(), PRESENCE_HEARTBEAT_MS);
    },
  ).catch((error: unknown) => log.error(PRESENCE_CREATE_FAILED, error));

  return {
    sessionId: () => sessionId,
    dispose() {
      if (disposed) return;
      disposed = true;
      if (interval !== undefined) clock.clearInterval(interval);
      for (const type of ACTIVITY_EVENTS) target?.removeEventListener(type, onActivity, { capture: true });
      target?.removeEventListener('pagehide', onPageHide);
      try {
        channel?.close();
      } catch {
        // already closed
      }
      if (sessionId && !ended && options.hasToken()) {
        ended = true;
        void options.service.end(sessionId).catch(() => undefined);
      }
    },
  };
}

// The close-time end: a keepalive fetch, because a beacon cannot carry the
// bearer token the service needs.
export function sendPresenceEndOnClose(sessionId: string, token: string, apiBase: string = getGraphQLApiUrl(), send: typeof fetch = fetch): void {
  try {
    void send(apiBase + PRESENCE_END_PATH, {
      method: 'POST',
      keepalive: true,
      credentials: 'omit',
      headers: { 'Content-Type': 'application/json', Authorization: 'Bearer ' + token },
      body: JSON.stringify({ sessionId }),
    }).catch(() => undefined);
  } catch {
    // The page is going away; nothing is left to tell.
  }
}

async function readIdleStateQuietly(): Promise<unknown> {
  // The shell may not offer idle time at all; that is not an error.
  return invoke('get_system_idle_state').catch(() => null);
}

export interface PresenceSessionProps {
  signedIn: boolean;
  // The viewer's presence mode as the service knows it ("active", "invisible").
  presenceMode: string | null | undefined;
  // The session's bearer token; heartbeats and ends go out only while it is set.
  token: string | null | undefined;
  // Seams for tests.
  service?: Partial<PresenceService>;
  openChannel?: () => ActivityChannel | null;
}

export interface PresenceSessionState {
  // The viewer's own status.
  status: PresenceStatus;
  presenceMode: string | null;
  // "active" or "invisible", from the account menu's "Status" group.
  setPresenceMode: (mode: string) => Promise<void>;
}

export function usePresenceSession({ signedIn, presenceMode, token, service, openChannel }: PresenceSessionProps): PresenceSessionState {
  const environment = useRelayEnvironment();
  const [mode, setMode] = useState<string | null>(presenceMode ?? null);
  const modeRef = useRef(mode);
  modeRef.current = mode;
  useEffect(() => setMode(presenceMode ?? null), [presenceMode]);
  const tokenRef = useRef(token);
  tokenRef.current = token;
  const serviceRef = useRef(service);
  serviceRef.current = service;
  const channelRef = useRef(openChannel);
  channelRef.current = openChannel;

  useEffect(() => {
    if (!signedIn) return undefined;
    const own = serviceRef.current ?? {};
    const session = startPresenceSession({
      hasToken: () => Boolean(tokenRef.current),
      openChannel: channelRef.current,
      service: {
        create:
          own.create ??
          (async () => (await commitMutationAsync<CreateMutation>(environment, layoutCreatePresenceSessionMutation, {})).createPresenceSession?.id ?? null),
        heartbeat: own.heartbeat ?? ((sessionId, hasActivity) => commitMutationAsync<HeartbeatMutation>(environment, layoutPresenceHeartbeatMutation, { sessionId, hasActivity })),
        end: own.end ?? ((sessionId) => commitMutationAsync<EndMutation>(environment, layoutEndPresenceSessionMutation, { sessionId })),
        endOnClose:
          own.endOnClose ??
          ((sessionId) => {
            if (tokenRef.current) sendPresenceEndOnClose(sessionId, tokenRef.current);
          }),
        readIdleState: own.readIdleState ?? readIdleStateQuietly,
      },
    });
    return () => session.dispose();
  }, [signedIn, environment]);

  const setPresenceMode = useCallback(
    async (next: string) => {
      const previous = modeRef.current;
      modeRef.current = next;
      setMode(next);
      try {
        await commitMutationAsync<SetModeMutation>(environment, layoutSetPresenceModeMutation, { mode: next });
      } catch (error) {
        console.error(PRESENCE_MODE_FAILED, error);
        if (modeRef.current === next) {
          modeRef.current = previous;
          setMode(previous);
        }
      }
    },
    [environment],
  );

  return { status: initialPresenceStatus(mode), presenceMode: mode, setPresenceMode };
}
