// The pane's plain session list: the count waiting on the member, then one
// row per session with its badge, status line and where it runs. The pane
// places it and decides what opening a session does.
import type { Session } from './sessions.ts';
import { waitingOnYouText } from './sessions.ts';
import { TOOL_LABELS } from './types.ts';
import './runs.css';

export interface SessionListProps {
  sessions: readonly Session[];
  // Open questions of active runs ("{n} waiting on you").
  waitingOnYou: number;
  onOpen?: (session: Session) => void;
  selectedId?: string | null;
  error?: string | null;
}

const agoText = (minutes: number): string => (minutes < 1 ? 'now' : minutes < 60 ? `${minutes}m ago` : minutes < 1440 ? `${Math.floor(minutes / 60)}h ago` : `${Math.floor(minutes / 1440)}d ago`);

export function SessionList({ sessions, waitingOnYou, onOpen, selectedId = null, error = null }: SessionListProps) {
  return (
    <section className="your-ai-sessions" aria-label="AI sessions">
      {waitingOnYou > 0 ? (
        <p className="your-ai-sessions__waiting" role="status">
          {waitingOnYouText(waitingOnYou)}
        </p>
      ) : null}
      {error ? (
        <p className="your-ai-sessions__error" role="alert">
          {error}
        </p>
      ) : null}
      <ul className="your-ai-sessions__list">
        {sessions.map((session) => (
          <li key={session.id}>
            <button
              type="button"
              className="your-ai-session"
              data-phase={session.phase}
              data-attention={session.attention ? 'true' : undefined}
              aria-current={session.id === selectedId ? 'true' : undefined}
              onClick={() => onOpen?.(session)}
            >
              <span className="your-ai-session__name">{session.name}</span>
              <span className="your-ai-session__badge">{session.badge}</span>
              <span className="your-ai-session__line">{session.line}</span>
              <span className="your-ai-session__where">
                {TOOL_LABELS[session.tool]} · {session.computer} · {agoText(session.ago)}
              </span>
              {session.notRecorded ? <span className="your-ai-session__note">{session.notRecorded}</span> : null}
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
