// The Your AI runs door: the runs hook and its controller, the session list
// model and component, and the count of new AI sessions.
export { AgentRunsController, RunActionError, skillGoal, RUNS_FIRST, type RunAnnouncer, type RunsServices, type RunsState, type RunsControllerOptions, type RunChange, type DetailPage, type PaneAnswer, type StartInput } from './controller.ts';
export { relayRunsServices, desktopAnnouncer } from './service.ts';
export { useAgentRunsController, useAgentRunsState, useFollowRun } from './useAgentPaneRuns.ts';
export {
  listSessions,
  openQuestions,
  phaseOf,
  parkingOf,
  pickUpRoute,
  queuedReasonText,
  sessionOfRun,
  waitingOnYouText,
  workedText,
  NOT_RECORDED,
  notRecordedAdvice,
  type Session,
  type SessionContext,
  type Parked,
  type Phase,
  type OpenQuestion,
  type PickUpRoute,
} from './sessions.ts';
export { SessionList, type SessionListProps } from './SessionList.tsx';
export { AgentRunsSessions, type AgentRunsSessionsProps } from './AgentRunsSessions.tsx';
export { useNewAiSessionCount } from './useNewAiSessions.ts';
export { paneDeviceOf, type PaneDevice } from './device.ts';
export { afterSetup, holdNotice, serviceTool, startRoute, SESSION_PAGE_PENDING, type StartHold, type StartRoute, type StartRunner } from './start-route.ts';
export { fetchSessionRun } from './service.ts';
export { allActivityLabel, newSessionCount, nextSeen, readSeen, updateSeen, type SeenRecord } from './new-sessions.ts';
export type { AgentRun, Computer, RecordedSession, RunDetail, RunEvent, RunQuestion, ToolState, PaneFolder } from './types.ts';
