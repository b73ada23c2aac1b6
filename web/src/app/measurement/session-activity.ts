// Session activity: one session per member across their windows, kept in a
// shared record so that a key press in any window extends the same session.
// Updates run under a lock named after the record's key, because two windows
// reading and writing it at once would each start a session of their own.
import { TZDate } from '@date-fns/tz';
import type { Platform } from './events.ts';

export const SESSION_IDLE_MS = 1_800_000;
export const RESEND_AFTER_MS = 2_000;
const SERVICE_DAY_ZONE = 'America/Los_Angeles';

export type SessionRecord = { id: string; lastActivityAt: number; generation: number } | { generation: number; withdrawn: true };

export interface ActivityBody {
  eventId: string;
  sessionId: string;
  occurredAt: string;
  observedStart: boolean;
  generation: number;
  tarvelId: string | null;
  platform: Platform;
}

export interface SessionLocks {
  request<T>(name: string, callback: () => Promise<T>): Promise<T>;
}

export interface SessionTrackerOptions {
  key: string;
  storage: Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;
  // Absent where the platform has no locks; updates then run directly.
  locks?: SessionLocks;
  now: () => number;
  uuid: () => string;
  platform: Platform;
  send: (body: ActivityBody) => Promise<unknown>;
}

export function sessionRecordKey(platform: Platform, scopeKind: string, accountId: string, userId: string): string {
  return 'tarvels:analytics:foreground:' + platform + ':' + JSON.stringify([scopeKind, accountId, userId]);
}

export function serviceDay(ms: number): string {
  const day = new TZDate(ms, SERVICE_DAY_ZONE);
  return day.getFullYear() + '-' + (day.getMonth() + 1) + '-' + day.getDate();
}

export function readSessionRecord(storage: Pick<Storage, 'getItem'>, key: string): SessionRecord | null {
  let value: unknown;
  try {
    value = JSON.parse(storage.getItem(key) ?? 'null');
  } catch {
    return null;
  }
  if (typeof value !== 'object' || value === null) return null;
  const record = value as Record<string, unknown>;
  if (typeof record.generation !== 'number') return null;
  if (record.withdrawn === true) return { generation: record.generation, withdrawn: true };
  if (typeof record.id !== 'string' || typeof record.lastActivityAt !== 'number') return null;
  return { id: record.id, lastActivityAt: record.lastActivityAt, generation: record.generation };
}

export class SessionTracker {
  private busy = false;
  private stoppedFlag = false;
  private lastSent: { at: number; tarvelId: string | null; day: string } | null = null;

  constructor(private options: SessionTrackerOptions) {}

  get stopped(): boolean {
    return this.stoppedFlag;
  }

  private locked<T>(work: () => Promise<T>): Promise<T> {
    return this.options.locks ? this.options.locks.request(this.options.key, work) : work();
  }

  // One trusted press. Presses that arrive while one is being recorded are
  // the same moment of activity and are dropped.
  async activity(generation: number, tarvelId: string | null): Promise<void> {
    if (this.busy || this.stoppedFlag) return;
    this.busy = true;
    try {
      const body = await this.locked(async () => this.record(generation, tarvelId));
      if (body) await this.options.send(body).catch(() => undefined);
    } finally {
      this.busy = false;
    }
  }

  private record(generation: number, tarvelId: string | null): ActivityBody | null {
    const { storage, key, now } = this.options;
    const at = now();
    const stored = readSessionRecord(storage, key);
    if (stored && (stored.generation > generation || ('withdrawn' in stored && stored.generation === generation))) {
      this.stoppedFlag = true;
      return null;
    }
    const live = stored && !('withdrawn' in stored) && stored.generation === generation ? stored : null;
    const startsAnew = !live || at < live.lastActivityAt || at - live.lastActivityAt >= SESSION_IDLE_MS;
    const sessionId = startsAnew ? this.options.uuid() : live.id;
    storage.setItem(key, JSON.stringify({ id: sessionId, lastActivityAt: at, generation }));
    const day = serviceDay(at);
    const last = this.lastSent;
    if (!startsAnew && last && last.tarvelId === tarvelId && last.day === day && at - last.at < RESEND_AFTER_MS) return null;
    this.lastSent = { at, tarvelId, day };
    return {
      eventId: this.options.uuid(),
      sessionId,
      occurredAt: new Date(at).toISOString(),
      observedStart: startsAnew,
      generation,
      tarvelId,
      platform: this.options.platform,
    };
  }

  // A session idle for the full timeout is over; its record goes.
  async sweep(): Promise<void> {
    await this.locked(async () => {
      const stored = readSessionRecord(this.options.storage, this.options.key);
      if (stored && !('withdrawn' in stored) && this.options.now() - stored.lastActivityAt >= SESSION_IDLE_MS) this.options.storage.removeItem(this.options.key);
    });
  }

  // Permission taken back: every window's tracker must stop, so the record
  // itself says so, unless a newer permission already replaced it.
  async withdraw(generation: number): Promise<void> {
    this.stoppedFlag = true;
    await this.locked(async () => {
      const stored = readSessionRecord(this.options.storage, this.options.key);
      if (stored && stored.generation > generation) return;
      this.options.storage.setItem(this.options.key, JSON.stringify({ generation, withdrawn: true }));
    });
  }
}
