// When the composer says its writer is typing: at most once every 2,500 ms
// while they write, and "stopped" 3,000 ms after the last change or when the
// composer is sent, emptied or goes away.
import { realTimers, type Timers } from './drafts.ts';

export const TYPING_REPEAT_MS = 2_500;
export const TYPING_STOP_MS = 3_000;

export class TypingSignal {
  private lastTyping: number | null = null;
  private stopHandle: unknown = null;

  constructor(
    private report: (isTyping: boolean) => void,
    private now: () => number = Date.now,
    private timers: Timers = realTimers,
  ) {}

  changed(): void {
    const now = this.now();
    if (this.lastTyping === null || now - this.lastTyping >= TYPING_REPEAT_MS) {
      this.lastTyping = now;
      this.report(true);
    }
    if (this.stopHandle !== null) this.timers.clear(this.stopHandle);
    this.stopHandle = this.timers.set(() => this.stop(), TYPING_STOP_MS);
  }

  stop(): void {
    if (this.stopHandle !== null) this.timers.clear(this.stopHandle);
    this.stopHandle = null;
    if (this.lastTyping === null) return;
    this.lastTyping = null;
    this.report(false);
  }
}
