// The Your AI pane: its runs, their sessions and the hand-off of a run to an
// AI app.
export { HANDOFF_TARGETS, RUN_CHOICE_KEY, RUN_FOLDERS_KEY, RunDialog, buildHandoffLink, connectorUrl, isAbsoluteFolder, launchHandoffLink, offeredTargets, type HandoffTarget, type LaunchPorts } from './handoff/index.ts';
export { COPY_FAILED } from './handoff/launch.ts';
export { YourAiPane, relayDeclineStore } from './pane/index.ts';
export { desktopAnnouncer, fetchSessionRun, relayRunsServices, useAgentRunsController } from './runs/index.ts';
