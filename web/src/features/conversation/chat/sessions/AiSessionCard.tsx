// A card for an AI session attached to a thread, which asks for its session
// again on the schedule of `nextRefreshDelay`. The host says how to load the
// session (its query or the thread's attached-session answer).
import { useEffect, useRef, useState } from 'react';
import { formatDateText, useContentEnvironment } from '@features/conversation/message-content/index.ts';
import { nextRefreshDelay, sessionTiming } from './refresh.ts';

export interface AiSession {
  id: string;
  name: string | null;
  status?: string | null;
  isOpen?: boolean | null;
  activeUntil?: string | null;
  latestCheckpoint?: { id: string; message: string | null; createdAt: string | null } | null;
}

export const AI_SESSION_REFRESH_FAILED_LOG = '[ai-session] Failed to refresh AI session';

export interface AiSessionRefreshOptions {
  refresh(sessionId: string): Promise<AiSession | null>;
  now?: () => number;
}

// The session as last loaded; a failed refresh keeps it and tries again later.
export function useAiSessionRefresh(initial: AiSession, { refresh, now = Date.now }: AiSessionRefreshOptions): AiSession {
  const [session, setSession] = useState(initial);
  const latest = useRef({ refresh, now, session });
  latest.current = { refresh, now, session };

  // A newer answer from the host (the thread's, say) replaces the card's own;
  // the same session handed again in a fresh object does not.
  const signature = JSON.stringify(initial);
  useEffect(() => setSession(initial), [signature]);

  useEffect(() => {
    let live = true;
    let timer: ReturnType<typeof setTimeout> | undefined;
    let failures = 0;
    const schedule = (current: AiSession) => {
      const at = latest.current.now();
      timer = setTimeout(run, nextRefreshDelay(sessionTiming(current, at), failures, at));
    };
    const run = () => {
      const { refresh: load, session: shown } = latest.current;
      load(shown.id).then(
        (next) => {
          if (!live) return;
          failures = 0;
          const current = next ?? shown;
          if (next) setSession(next);
          schedule(current);
        },
        (failure: unknown) => {
          if (!live) return;
          failures += 1;
          console.warn(AI_SESSION_REFRESH_FAILED_LOG, failure);
          schedule(latest.current.session);
        },
      );
    };
    schedule(latest.current.session);
    return () => {
      live = false;
      if (timer !== undefined) clearTimeout(timer);
    };
  }, [initial.id]);

  return session;
}

export interface AiSessionCardProps extends AiSessionRefreshOptions {
  session: AiSession;
  onOpen?(sessionId: string): void;
}

export function AiSessionCard({ session: initial, refresh, now, onOpen }: AiSessionCardProps) {
  const session = useAiSessionRefresh(initial, { refresh, now });
  const env = useContentEnvironment();
  const checkpoint = session.latestCheckpoint;
  const at = checkpoint?.createdAt ? formatDateText(checkpoint.createdAt, { timeZone: env.timeZone, now: env.now(), ...env.dateOptions }) : null;
  const active = sessionTiming(session, (now ?? Date.now)()).active;
  return (
    <article data-slot="ai-session-card" data-session-id={session.id} data-active={active || undefined}>
      <header>
        {onOpen ? (
          <button type="button" onClick={() => onOpen(session.id)}>
            {session.name ?? 'Untitled'}
          </button>
        ) : (
          <strong>{session.name ?? 'Untitled'}</strong>
        )}
        {session.status ? <span data-slot="ai-session-status"> {session.status.toLowerCase()}</span> : null}
      </header>
      {checkpoint?.message ? (
        <p data-slot="ai-session-checkpoint">
          {checkpoint.message}
          {at ? <time dateTime={checkpoint.createdAt ?? undefined}> {at}</time> : null}
        </p>
      ) : null}
    </article>
  );
}
