// The session list over a runs controller: the sessions and the count of
// open questions, worked out again as runs change and as time passes (a
// queued run turns "Not picked up" without any new answer).
import { useEffect, useMemo, useState } from 'react';
import type { AgentRunsController } from './controller.ts';
import { SessionList } from './SessionList.tsx';
import { listSessions, openQuestions, type Session } from './sessions.ts';
import { useAgentRunsState } from './useAgentPaneRuns.ts';

const TICK_MS = 15_000;

export interface AgentRunsSessionsProps {
  controller: AgentRunsController;
  // This computer's installation key, from its device record.
  thisDevice: string | null;
  openSessionId?: string | null;
  onOpen?: (session: Session) => void;
}

export function AgentRunsSessions({ controller, thisDevice, openSessionId = null, onOpen }: AgentRunsSessionsProps) {
  const state = useAgentRunsState(controller);
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), TICK_MS);
    return () => clearInterval(timer);
  }, []);
  const sessions = useMemo(
    () => listSessions({ runs: state.runs, recorded: state.recorded, details: state.details }, { now: Math.max(now, Date.now()), computers: state.computers, thisDevice, openSessionId }),
    [state.runs, state.recorded, state.details, state.computers, now, thisDevice, openSessionId],
  );
  const waiting = useMemo(() => openQuestions(state.runs, state.details).length, [state.runs, state.details]);
  return <SessionList sessions={sessions} waitingOnYou={waiting} error={state.error} onOpen={onOpen} selectedId={openSessionId} />;
}
