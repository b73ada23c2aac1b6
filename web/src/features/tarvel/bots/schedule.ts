// The simple schedule of a bot (every N days from a local start), as the
// edit dialog reads and writes it.

export const DEFAULT_TIME_ZONE = 'America/Los_Angeles';
export const MIN_INTERVAL_DAYS = 1;
export const MAX_INTERVAL_DAYS = 30;

export interface DailySchedule {
  dtStartLocal: string;
  timezone: string | null;
  intervalDays: number;
}

// A date-and-time field gives minutes only ("2026-03-04T09:30"); the
// service keeps seconds, so that form gets ":00".
export function withSeconds(local: string): string {
  const value = local.trim();
  return value.length === 16 ? value + ':00' : value;
}

// What the field shows: the stored start without its seconds.
export function fieldValueOf(dtStartLocal: string): string {
  return /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:00$/.test(dtStartLocal) ? dtStartLocal.slice(0, 16) : dtStartLocal;
}

export interface ScheduleDraft {
  intervalDays: string;
  startsAt: string;
  timezone: string;
}

export function scheduleDraftOf(schedule: DailySchedule): ScheduleDraft {
  return {
    intervalDays: String(schedule.intervalDays),
    startsAt: fieldValueOf(schedule.dtStartLocal),
    timezone: schedule.timezone?.trim() || DEFAULT_TIME_ZONE,
  };
}

const LOCAL = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}$/;

// The schedule to send, or what is wrong with the draft.
export function scheduleOfDraft(draft: ScheduleDraft): { ok: true; schedule: DailySchedule } | { ok: false; problem: string } {
  const days = Number(draft.intervalDays.trim());
  if (!Number.isInteger(days) || days < MIN_INTERVAL_DAYS || days > MAX_INTERVAL_DAYS) return { ok: false, problem: `Every (days) is a whole number from ${MIN_INTERVAL_DAYS} to ${MAX_INTERVAL_DAYS}.` };
  const dtStartLocal = withSeconds(draft.startsAt);
  if (!LOCAL.test(dtStartLocal)) return { ok: false, problem: 'Starting at needs a date and a time.' };
  const timezone = draft.timezone.trim() || DEFAULT_TIME_ZONE;
  return { ok: true, schedule: { dtStartLocal, timezone, intervalDays: days } };
}

// "Every 2 days from 2026-03-04 09:30 (America/Los_Angeles)".
export function scheduleLabel(schedule: DailySchedule): string {
  const every = schedule.intervalDays === 1 ? 'Every day' : `Every ${schedule.intervalDays} days`;
  const start = fieldValueOf(schedule.dtStartLocal).replace('T', ' ');
  return `${every} from ${start} (${schedule.timezone?.trim() || DEFAULT_TIME_ZONE})`;
}
