// The runs hook of one tarvel page: the controller, fed by the page's
// visibility and the window's focus.
import { useEffect, useState, useSyncExternalStore } from 'react';
import { AgentRunsController, type RunsControllerOptions, type RunsState } from './controller.ts';

export function useAgentRunsController(tarvelId: string | null, options: () => RunsControllerOptions): AgentRunsController {
  const [controller] = useState(() => new AgentRunsController(options()));
  useEffect(() => {
    controller.activate();
    const visibility = () => controller.setVisible(document.visibilityState === 'visible');
    const focus = () => controller.windowFocused();
    document.addEventListener('visibilitychange', visibility);
    window.addEventListener('focus', focus);
    visibility();
    void controller.startRetryLoop();
    return () => {
      document.removeEventListener('visibilitychange', visibility);
      window.removeEventListener('focus', focus);
      controller.dispose();
    };
  }, [controller]);
  useEffect(() => controller.setTarvel(tarvelId), [controller, tarvelId]);
  return controller;
}

export function useAgentRunsState(controller: AgentRunsController): RunsState {
  return useSyncExternalStore(controller.subscribe, controller.getState, controller.getState);
}

// Keeps one run live while the calling card or session page shows it.
export function useFollowRun(controller: AgentRunsController, runId: string | null): void {
  useEffect(() => (runId ? controller.follow(runId) : undefined), [controller, runId]);
}
