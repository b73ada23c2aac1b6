// Live data for an App: a watch re-reads its query when something may have
// changed and hands the frame a snapshot only when the answer did change.
import { Aborted, isAuthorisationCode, isRevocationCode } from './errors.ts';
import { INVALIDATION_DEBOUNCE_MS } from './limits.ts';
import type { Answer, BridgeClock, BridgeError, Json, QueryResult } from './types.ts';

export type WatchFrame =
  | { kind: 'snapshot'; value: Json }
  | { kind: 'event'; event: Json; asOf: string | null; revision: string | number | null }
  | { kind: 'error'; error: BridgeError; recoverable: boolean }
  | { kind: 'revoked'; error: BridgeError }
  | { kind: 'complete'; reason: string };

export interface WatchDeps {
  clock: BridgeClock;
  heartbeatMs: number;
  visible(): boolean;
  query(signal: AbortSignal): Promise<Answer<QueryResult>>;
  // Sends a frame; false when it could not be sent (the watch is over).
  emit(frame: WatchFrame): boolean;
  // The watch ended on its own (revoked, or a frame too large).
  ended(error: BridgeError | null): void;
}

// An authorisation error ends a watch for good; anything else may pass.
export function endsWatch(code: string): boolean {
  return isAuthorisationCode(code) || isRevocationCode(code);
}

export function resultJson(result: QueryResult): Json {
  const value: { [key: string]: Json } = {
    name: result.name,
    params: result.params ?? null,
    data: result.data ?? null,
    asOf: result.asOf ?? null,
    revision: result.revision ?? null,
  };
  if (result.pageInfo !== undefined) value.pageInfo = result.pageInfo;
  if (result.table !== undefined) value.table = result.table;
  return value;
}

// Answers with one revision are one snapshot; without a revision the data
// itself tells.
function versionOf(result: QueryResult): string {
  return result.revision === null || result.revision === undefined ? 'data:' + JSON.stringify(result.data ?? null) : 'revision:' + JSON.stringify(result.revision);
}

export class Watch {
  private stopped = false;
  private running: AbortController | null = null;
  private again = false;
  private last: string | null = null;
  private debounce: unknown = null;
  private heartbeat: unknown = null;

  constructor(private readonly deps: WatchDeps) {}

  start(): void {
    void this.run();
  }

  // Something the watch reads may have changed: re-read now.
  wake(): void {
    void this.run();
  }

  // A lane reported changes: re-read once they settle.
  invalidate(): void {
    if (this.stopped) return;
    if (this.debounce !== null) this.deps.clock.clearTimeout(this.debounce);
    this.debounce = this.deps.clock.setTimeout(() => {
      this.debounce = null;
      void this.run();
    }, INVALIDATION_DEBOUNCE_MS);
  }

  stop(): void {
    this.stopped = true;
    this.running?.abort();
    this.running = null;
    if (this.debounce !== null) this.deps.clock.clearTimeout(this.debounce);
    if (this.heartbeat !== null) this.deps.clock.clearTimeout(this.heartbeat);
    this.debounce = this.heartbeat = null;
  }

  private async run(): Promise<void> {
    if (this.stopped) return;
    if (this.running) {
      this.again = true;
      return;
    }
    if (this.heartbeat !== null) this.deps.clock.clearTimeout(this.heartbeat);
    this.heartbeat = null;
    const controller = new AbortController();
    this.running = controller;
    let answer: Answer<QueryResult>;
    try {
      answer = await this.deps.query(controller.signal);
    } catch (failure) {
      if (failure instanceof Aborted || this.stopped) return;
      answer = { ok: false, error: { code: 'HOST_ERROR', message: 'The app host could not complete the request' } };
    }
    if (this.stopped) return;
    this.running = null;
    if (!this.deliver(answer)) return;
    if (this.again) {
      this.again = false;
      void this.run();
    } else {
      this.heartbeat = this.deps.clock.setTimeout(() => {
        this.heartbeat = null;
        if (this.deps.visible()) void this.run();
      }, this.deps.heartbeatMs);
    }
  }

  private deliver(answer: Answer<QueryResult>): boolean {
    if (answer.ok) {
      const version = versionOf(answer.result);
      if (version === this.last) return true;
      if (!this.deps.emit({ kind: 'snapshot', value: resultJson(answer.result) })) return this.finish(null);
      this.last = version;
      return true;
    }
    if (endsWatch(answer.error.code)) {
      this.deps.emit({ kind: 'revoked', error: answer.error });
      return this.finish(answer.error);
    }
    if (!this.deps.emit({ kind: 'error', error: answer.error, recoverable: true })) return this.finish(null);
    return true;
  }

  private finish(error: BridgeError | null): false {
    this.stop();
    this.deps.ended(error);
    return false;
  }
}
