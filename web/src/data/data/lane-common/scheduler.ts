// When a lane reconciles: on events, not by polling. A "reconnect" waits a
// random moment so that a fleet of clients coming back after a service
// restart does not arrive at once; everything else runs at once. A lane that
// hears nothing for about a minute reconciles on suspicion.
import type { LaneClock, TimerHandle } from './clock.ts';

export type ReconcileReason = 'cold-start' | 'reconnect' | 'manual' | 'suspicion' | 'focus' | 'online' | 'wake';

export interface SchedulerSettings {
  triggerDelayMaxMs: number;
  suspicionIntervalMs: number;
  suspicionJitterRatio: number;
}

export interface ReconcileScheduler {
  start(): void;
  stop(): void;
  trigger(reason: ReconcileReason): void;
  noteActivity(): void;
  readonly pendingReason: ReconcileReason | null;
}

export function createReconcileScheduler(
  run: (reason: ReconcileReason) => void,
  clock: LaneClock,
  settings: SchedulerSettings,
): ReconcileScheduler {
  let started = false;
  let pending: { reason: ReconcileReason; timer: TimerHandle } | null = null;
  let suspicion: TimerHandle | undefined;

  const clearSuspicion = () => {
    if (suspicion !== undefined) clock.clearTimeout(suspicion);
    suspicion = undefined;
  };
  const armSuspicion = () => {
    clearSuspicion();
    if (!started) return;
    const jitter = (clock.random() * 2 - 1) * settings.suspicionJitterRatio;
    suspicion = clock.setTimeout(() => {
      suspicion = undefined;
      if (started) run('suspicion');
    }, settings.suspicionIntervalMs * (1 + jitter));
  };
  const firePending = () => {
    const reason = pending?.reason;
    pending = null;
    if (started && reason) run(reason);
  };

  return {
    get pendingReason() {
      return pending?.reason ?? null;
    },
    start() {
      if (started) return;
      started = true;
      armSuspicion();
    },
    stop() {
      started = false;
      clearSuspicion();
      if (pending) clock.clearTimeout(pending.timer);
      pending = null;
    },
    trigger(reason) {
      if (!started) return;
      if (pending) {
        if (pending.reason !== 'reconnect' || reason === 'reconnect') return;
        clock.clearTimeout(pending.timer);
        pending = null;
      }
      if (reason === 'reconnect') {
        pending = { reason, timer: clock.setTimeout(firePending, clock.random() * settings.triggerDelayMaxMs) };
        return;
      }
      // Through a zero timer, so triggers of the same moment fold into one.
      pending = { reason, timer: clock.setTimeout(firePending, 0) };
    },
    noteActivity() {
      armSuspicion();
    },
  };
}

export interface TriggerSources {
  // The subscription client's reset event.
  onReset(listener: () => void): () => void;
  onVisible(listener: () => void): () => void;
  onOnline(listener: () => void): () => void;
  onHeartbeat(listener: () => void): () => void;
}

export const WAKE_TICK_MS = 5_000;
export const WAKE_GAP_MS = 20_000;

// A tick that comes far later than it was due means the computer slept.
export function watchWake(clock: LaneClock, onWake: () => void): () => void {
  let last = clock.now();
  const handle = clock.setInterval(() => {
    const now = clock.now();
    const gap = now - last;
    last = now;
    if (gap > WAKE_GAP_MS) onWake();
  }, WAKE_TICK_MS);
  return () => clock.clearInterval(handle);
}

export function installTriggers(
  sources: TriggerSources,
  clock: LaneClock,
  fire: (reason: ReconcileReason) => void,
  onHeartbeat: () => void,
): () => void {
  const stops = [
    sources.onReset(() => fire('reconnect')),
    sources.onVisible(() => fire('focus')),
    sources.onOnline(() => fire('online')),
    sources.onHeartbeat(onHeartbeat),
    watchWake(clock, () => fire('wake')),
  ];
  return () => {
    for (const stop of stops.splice(0)) stop();
  };
}

export const noTriggers: TriggerSources = {
  onReset: () => () => {},
  onVisible: () => () => {},
  onOnline: () => () => {},
  onHeartbeat: () => () => {},
};

// Push re-attach delays: 2 s, doubling to 30 s while failures continue.
export function createRetryDelay(baseMs: number, maxMs: number) {
  let next = baseMs;
  return {
    take(): number {
      const delay = next;
      next = Math.min(maxMs, next * 2);
      return delay;
    },
    reset(): void {
      next = baseMs;
    },
  };
}
