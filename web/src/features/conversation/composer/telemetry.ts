// How sends went, for the essential diagnostics: phases and outcomes only,
// never the message's words or the people in it. A send that resets and
// stays empty is common and dull, so only 1 % of those are reported unless
// local storage asks for all of them.
import { realTimers, type DraftKind, type Timers } from './drafts.ts';

export const TELEMETRY_PATH = '/api/client-telemetry/message-input';
export const SLOW_SUBMIT_MS = 2_000;
export const RESET_CHECK_DELAYS_MS = [250, 1_000] as const;
export const STABLE_SAMPLE_RATE = 0.01;
export const TELEMETRY_OPT_IN_KEY = 'messageInputTelemetry';

export type Phase =
  | 'submit_start'
  | 'editor_update'
  | 'submit_slow'
  | 'submit_resolved'
  | 'submit_failed'
  | 'reset_requested'
  | 'reset_check_frame_1'
  | 'reset_check_frame_2'
  | 'reset_check_250'
  | 'reset_check_1000';

export type Outcome = 'submit_failed' | 'reset_repopulated' | 'reset_guarded' | 'reset_stable';

export interface SendTrace {
  correlationId: string;
  mode: 'chat' | 'ai';
  draftKind: DraftKind;
  slowThresholdMs: number;
  phases: { phase: Phase; atMs: number }[];
  outcome: Outcome | null;
}

export interface TelemetryEnvironment {
  now(): number;
  timers: Timers;
  nextFrame(fn: () => void): void;
  random(): number;
  optedIn(): boolean;
  send(trace: SendTrace): void;
  makeId(): string;
}

export function shouldReport(outcome: Outcome, random: number, optedIn: boolean): boolean {
  return outcome !== 'reset_stable' || optedIn || random < STABLE_SAMPLE_RATE;
}

// One send's recorder: the composer calls it as the send goes, and it
// reports the outcome once, when the send failed or its reset was checked.
export class SendRecorder {
  readonly trace: SendTrace;
  private started: number;
  private slowHandle: unknown = null;
  private ignoredUpdate = false;
  private repopulated = false;
  private finished = false;

  constructor(
    private env: TelemetryEnvironment,
    mode: 'chat' | 'ai',
    draftKind: DraftKind,
  ) {
    this.started = env.now();
    this.trace = { correlationId: env.makeId(), mode, draftKind, slowThresholdMs: SLOW_SUBMIT_MS, phases: [], outcome: null };
    this.mark('submit_start');
    this.slowHandle = env.timers.set(() => this.mark('submit_slow'), SLOW_SUBMIT_MS);
  }

  private mark(phase: Phase): void {
    this.trace.phases.push({ phase, atMs: this.env.now() - this.started });
  }

  // The field changed while the send ran; `ignored` when the change was
  // kept from replacing what was written.
  editorUpdate(ignored: boolean): void {
    if (this.finished) return;
    this.mark('editor_update');
    if (ignored) this.ignoredUpdate = true;
  }

  failed(): void {
    this.clearSlow();
    this.mark('submit_failed');
    this.finish('submit_failed');
  }

  // The send went out and the field was emptied; `hasContent` tells, at
  // each check, whether the field shows content without the writer typing.
  resolvedAndReset(hasContent: () => boolean, typedSince: () => boolean): void {
    this.clearSlow();
    this.mark('submit_resolved');
    this.mark('reset_requested');
    const check = (phase: Phase) => {
      if (this.finished) return;
      this.mark(phase);
      if (hasContent() && !typedSince()) this.repopulated = true;
    };
    this.env.nextFrame(() => {
      check('reset_check_frame_1');
      this.env.nextFrame(() => check('reset_check_frame_2'));
    });
    this.env.timers.set(() => check('reset_check_250'), RESET_CHECK_DELAYS_MS[0]);
    this.env.timers.set(() => {
      check('reset_check_1000');
      this.finish(this.repopulated ? 'reset_repopulated' : this.ignoredUpdate ? 'reset_guarded' : 'reset_stable');
    }, RESET_CHECK_DELAYS_MS[1]);
  }

  private clearSlow(): void {
    if (this.slowHandle !== null) this.env.timers.clear(this.slowHandle);
    this.slowHandle = null;
  }

  private finish(outcome: Outcome): void {
    if (this.finished) return;
    this.finished = true;
    this.trace.outcome = outcome;
    if (shouldReport(outcome, this.env.random(), this.env.optedIn())) this.env.send(this.trace);
  }
}

export interface TelemetryTransport {
  origin: string;
  release: string;
  getAccessToken(): Promise<string | null> | string | null;
  fetch?: typeof fetch;
}

export function telemetryBody(trace: SendTrace, release: string, viewport: { width: number; height: number }) {
  return { schemaVersion: 1, context: { platform: 'desktop', release: release.slice(0, 80), viewport }, trace };
}

// Failures of the report itself are of no interest to anyone.
export async function postTrace(transport: TelemetryTransport, trace: SendTrace, viewport: { width: number; height: number }): Promise<void> {
  try {
    const token = await transport.getAccessToken();
    const headers: Record<string, string> = { 'Content-Type': 'application/json' };
    if (token) headers.Authorization = 'Bearer ' + token;
    await (transport.fetch ?? fetch)(transport.origin + TELEMETRY_PATH, {
      method: 'POST',
      headers,
      body: JSON.stringify(telemetryBody(trace, transport.release, viewport)),
      credentials: 'omit',
      keepalive: true,
    });
  } catch {
    // ignored
  }
}

export function browserTelemetry(transport: TelemetryTransport): TelemetryEnvironment {
  return {
    now: () => performance.now(),
    timers: realTimers,
    nextFrame: (fn) => requestAnimationFrame(() => fn()),
    random: Math.random,
    optedIn: () => {
      try {
        return localStorage.getItem(TELEMETRY_OPT_IN_KEY) === '1';
      } catch {
        return false;
      }
    },
    send: (trace) => void postTrace(transport, trace, { width: window.innerWidth, height: window.innerHeight }),
    makeId: () => crypto.randomUUID(),
  };
}
