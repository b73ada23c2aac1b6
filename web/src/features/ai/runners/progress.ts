// What a runner of this computer shows while its tool's set-up runs, and
// for a little while after.
import type { RunnerOverlay, RunnerState } from './runners.ts';
import type { ToolSetup } from './setup-client.ts';

export const CHECKING_MS = 60_000;
export const SHOWN_LINES = 6;

const FAILURE_DEFAULTS = {
  install: "The install didn't finish.",
  update: "The update didn't finish.",
  signin: "Sign-in didn't finish.",
} as const;

// `reported` is the state the runner reports; a problem "still shows" while
// it is not READY.
export function runnerProgress(setup: ToolSetup, reported: RunnerState, now: number): RunnerOverlay | null {
  const { operation, progress } = setup;
  if (!operation || !progress) return null;
  const kind = operation.step === 'install' || operation.step === 'update' ? operation.step : 'signin';
  const lines = kind === 'signin' ? undefined : progress.lines.slice(-SHOWN_LINES);
  if (progress.status === 'running') {
    if (kind === 'signin') return { state: 'SIGNING_IN', signIn: progress.signInUrl ? 'waiting' : 'opening' };
    return { state: kind === 'install' ? 'INSTALLING' : 'UPDATING', lines };
  }
  if (reported === 'READY') return null;
  if (progress.status === 'succeeded') {
    const endedAt = setup.finishedAt ?? progress.endedAtMs ?? now;
    return now - endedAt < CHECKING_MS ? { state: 'CHECKING' } : null;
  }
  if (progress.status === 'failed') return { problem: progress.message ?? FAILURE_DEFAULTS[kind], lines };
  return null;
}
