// What went wrong inside an App during one load, kept for its page and
// sent to the service in batches so the App's author (often an AI) can fix it.
import type { BridgeClock, RuntimeErrorKind, RuntimeErrorRecord } from './types.ts';

export const RUNTIME_ERROR_LABELS: Record<RuntimeErrorKind, string> = {
  capability_refused: 'Refused',
  capability_failed: 'Call failed',
  table_write_failed: 'Table write failed',
  uncaught_error: 'Uncaught error',
  unhandled_rejection: 'Unhandled rejection',
  csp_violation: 'Blocked by sandbox',
};

export const MAX_RUNTIME_ERRORS_PER_LOAD = 25;
export const RUNTIME_ERROR_BATCH_MS = 1_000;

// The frame's own address carries its access token, and an App's error
// texts and stacks quote addresses freely; no token may travel on to the
// service's error list or the App's page.
const TOKEN_PARAMETER = /([?&](?:token|meetingBootstrap|access_token)=)[^&#\s"')]*/gi;
const JWT_SHAPED = /\beyJ[A-Za-z0-9_-]{4,}\.[A-Za-z0-9_-]{4,}\.[A-Za-z0-9_-]*/g;

export function redactText(text: string): string {
  return text.replace(TOKEN_PARAMETER, '$1[redacted]').replace(JWT_SHAPED, '[redacted]');
}

function redactRecord(record: RuntimeErrorRecord): RuntimeErrorRecord {
  const copy = { ...record, message: redactText(record.message) };
  for (const key of ['source', 'stack', 'blockedUri'] as const) {
    const value = copy[key];
    if (typeof value === 'string') copy[key] = redactText(value);
  }
  return copy;
}

export class RuntimeErrorLog {
  private records: RuntimeErrorRecord[] = [];
  private batch: RuntimeErrorRecord[] = [];
  private timer: unknown = null;

  constructor(
    private readonly clock: BridgeClock,
    private readonly send: (errors: RuntimeErrorRecord[]) => Promise<void>,
    private readonly changed: (errors: readonly RuntimeErrorRecord[]) => void,
  ) {}

  add(record: RuntimeErrorRecord): void {
    if (this.records.length >= MAX_RUNTIME_ERRORS_PER_LOAD) return;
    record = redactRecord(record);
    this.records = [...this.records, record];
    this.batch.push(record);
    this.changed(this.records);
    if (this.timer === null) this.timer = this.clock.setTimeout(() => this.flush(), RUNTIME_ERROR_BATCH_MS);
  }

  list(): readonly RuntimeErrorRecord[] {
    return this.records;
  }

  // A new load of the frame starts a fresh count; what was recorded is
  // still sent.
  newLoad(): void {
    this.flush();
    this.records = [];
    this.changed(this.records);
  }

  flush(): void {
    if (this.timer !== null) this.clock.clearTimeout(this.timer);
    this.timer = null;
    if (this.batch.length === 0) return;
    const errors = this.batch;
    this.batch = [];
    // Reporting is best effort: the page still lists what it has.
    try {
      this.send(errors).catch(() => undefined);
    } catch {
      // as above
    }
  }
}
