// One verification check while it waits for a client: polls one at a time
// and only while the page is visible and online, counts failures in a row,
// and spends its time-out only on visible, online time.
import { CHECK_FAILURE_LIMIT, CHECK_TIMEOUT_MS, type CheckAnswer, type CheckState } from './setup-rules.ts';

export interface CheckClock {
  now(): number;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export interface CheckRunDeps {
  // The service's answer for the check; null while nobody has answered.
  poll(): Promise<CheckAnswer | null>;
  judge(answer: CheckAnswer): 'connected' | 'mismatch';
  onState(state: CheckState): void;
  // An answer arrived (either outcome): the connections may have changed.
  onAnswered(): void;
  clock?: CheckClock;
}

const realClock: CheckClock = {
  now: () => Date.now(),
  setTimeout: (run, ms) => setTimeout(run, ms),
  clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export class CheckRun {
  state: CheckState = 'waiting';
  private visible = true;
  private online = true;
  private remaining = CHECK_TIMEOUT_MS;
  private activeSince: number | null = null;
  private timer: unknown = null;
  private polling = false;
  private failures = 0;
  private disposed = false;
  private readonly clock: CheckClock;

  constructor(private deps: CheckRunDeps) {
    this.clock = deps.clock ?? realClock;
  }

  start(conditions: { visible: boolean; online: boolean }): void {
    this.visible = conditions.visible;
    this.online = conditions.online;
    this.resume();
    void this.poll();
  }

  setConditions(conditions: { visible?: boolean; online?: boolean }): void {
    const was = this.active();
    this.visible = conditions.visible ?? this.visible;
    this.online = conditions.online ?? this.online;
    if (was && !this.active()) this.pause();
    if (!was && this.active()) {
      this.resume();
      void this.poll();
    }
  }

  // The service said something changed for this check.
  signal(): void {
    void this.poll();
  }

  subscriptionFailed(): void {
    this.failed();
  }

  dispose(): void {
    this.stopTimer();
    this.activeSince = null;
    this.disposed = true;
  }

  private active(): boolean {
    return this.visible && this.online;
  }

  private resume(): void {
    if (!this.active() || this.state !== 'waiting' || this.activeSince !== null) return;
    this.activeSince = this.clock.now();
    this.timer = this.clock.setTimeout(() => this.finish('timeout'), this.remaining);
  }

  private pause(): void {
    if (this.activeSince === null) return;
    this.remaining = Math.max(0, this.remaining - (this.clock.now() - this.activeSince));
    this.activeSince = null;
    this.stopTimer();
  }

  private stopTimer(): void {
    if (this.timer !== null) this.clock.clearTimeout(this.timer);
    this.timer = null;
  }

  private async poll(): Promise<void> {
    if (this.disposed || this.state !== 'waiting' || !this.active() || this.polling) return;
    this.polling = true;
    let answer: CheckAnswer | null;
    try {
      answer = await this.deps.poll();
    } catch {
      this.polling = false;
      this.failed();
      return;
    }
    this.polling = false;
    if (this.disposed || this.state !== 'waiting') return;
    this.failures = 0;
    if (answer) {
      this.finish(this.deps.judge(answer));
      this.deps.onAnswered();
    }
  }

  private failed(): void {
    if (this.disposed || this.state !== 'waiting') return;
    this.failures += 1;
    if (this.failures >= CHECK_FAILURE_LIMIT) this.finish('unavailable');
  }

  private finish(state: CheckState): void {
    if (this.disposed || this.state !== 'waiting') return;
    this.pause();
    this.state = state;
    this.deps.onState(state);
  }
}
