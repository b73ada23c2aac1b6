// Runners: where the member's AI can run, and setting those tools up.
export * from './tools.ts';
export * from './reasons.ts';
export * from './runners.ts';
export * from './fixes.ts';
export * from './snapshot.ts';
export * from './progress.ts';
export { SetupClient, POLL_MS, MAX_POLL_BACKOFF_MS, type SetupClientState, type ToolSetup, type FollowedOperation, type SetupClientPorts } from './setup-client.ts';
export * from './background-client.ts';
export * from './check-again.ts';
export { systemClock, type Clock, type Invoke } from './clock.ts';
export { useSetupClient, useBackgroundRunner } from './hooks.ts';
export { RunnerSetup, type RunnerSetupProps } from './RunnerSetup.tsx';
export { BackgroundRunner } from './BackgroundRunner.tsx';
export { thisDeviceOf, type ThisDevice } from './device.ts';
export { COPY_FAILED } from './copy.ts';
