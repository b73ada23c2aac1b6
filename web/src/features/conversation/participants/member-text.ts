// The member view's lines that depend on the clock: presence and the
// person's local time beside the viewer's own.
import { relativeTime, type Instant } from '@ground/kit/index.ts';

export function presenceLine(presenceStatus: string | null | undefined, lastLoginAt: Instant, now: number): string {
  if (presenceStatus === 'online') return 'Active now';
  if (presenceStatus === 'away') return 'Away';
  const since = relativeTime(lastLoginAt, now);
  return since ? 'Last online ' + since : 'Offline';
}

function formatter(timeZone: string, options: Intl.DateTimeFormatOptions): Intl.DateTimeFormat | null {
  try {
    return new Intl.DateTimeFormat('en-US', { timeZone, ...options });
  } catch {
    return null;
  }
}

const TIME: Intl.DateTimeFormatOptions = { hour: 'numeric', minute: '2-digit', hour12: true };

function part(format: Intl.DateTimeFormat, at: number, type: Intl.DateTimeFormatPartTypes): string {
  return format.formatToParts(at).find((p) => p.type === type)?.value ?? '';
}

// Minutes east of UTC at `at`; zones with one clock compare equal whatever
// their names.
function offsetMinutes(timeZone: string, at: number): number | null {
  const format = formatter(timeZone, { year: 'numeric', month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric', hourCycle: 'h23' });
  if (!format) return null;
  const n = (type: Intl.DateTimeFormatPartTypes) => Number(part(format, at, type));
  const wall = Date.UTC(n('year'), n('month') - 1, n('day'), n('hour'), n('minute'));
  return Math.round((wall - Math.floor(at / 60_000) * 60_000) / 60_000);
}

export interface LocalTimeInput {
  personZone: string | null | undefined;
  viewerZone: string | null | undefined;
  ownProfile: boolean;
  now: number;
}

export const NO_TIMEZONE = 'Timezone not set';

export function localTimeLine({ personZone, viewerZone, ownProfile, now }: LocalTimeInput): string {
  const zone = (personZone ?? '').trim();
  const time = zone ? formatter(zone, TIME) : null;
  const named = zone ? formatter(zone, { timeZoneName: 'short' }) : null;
  if (!time || !named) return NO_TIMEZONE;
  const line = time.format(now) + ' · ' + part(named, now, 'timeZoneName');
  const viewer = (viewerZone ?? '').trim();
  const viewerTime = viewer ? formatter(viewer, TIME) : null;
  if (ownProfile || !viewerTime || offsetMinutes(viewer, now) === offsetMinutes(zone, now)) return line;
  return line + ' (your ' + viewerTime.format(now) + ')';
}

export function deviceTimeZone(): string | null {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || null;
  } catch {
    return null;
  }
}
