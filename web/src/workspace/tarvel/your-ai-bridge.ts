import { createContext, useContext } from 'react';
import { TarvelRouteContext } from './context.ts';

// A run that a tarvel's page asks the Your AI pane to start: the pane knows
// the runner and the folder.
export interface SkillRunRequest {
  slug: string;
  description: string;
  goal: string;
}

// What the tarvel page holds for its pages: the last start request (null
// outside a tarvel page, where no pane listens) and the session the pane has
// open, by tarvel.
export type StartRequest = { id: number; goal: string; slug: string | null };
export const NO_PANE = () => undefined;
export const StartRequestContext = createContext<{ request: StartRequest | null; ask(run: SkillRunRequest): void }>({ request: null, ask: NO_PANE });
export type PaneSession = { tarvelId: string; sessionId: string } | null;
export const PaneSessionContext = createContext<{ session: PaneSession; set(session: PaneSession): void }>({ session: null, set: () => undefined });

// For the tarvel's own pages: a run to start in the Your AI pane (null
// outside a tarvel page), and the run the pane has open in this tarvel.
export function useYourAiPaneBridge(): { startRun: ((run: SkillRunRequest) => void) | null; openRunId: string | null } {
  const { ask } = useContext(StartRequestContext);
  const { session } = useContext(PaneSessionContext);
  const route = useContext(TarvelRouteContext);
  const tarvelId = route?.tarvel.id ?? null;
  return { startRun: ask === NO_PANE ? null : ask, openRunId: session && session.tarvelId === tarvelId ? session.sessionId : null };
}
