// How long ago something happened, in the words every page of the interface
// uses for it.
const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

export type Instant = string | number | Date | null | undefined;

// Milliseconds since the epoch, or null for a missing or unreadable time.
export function instantOf(at: Instant): number | null {
  if (at === null || at === undefined || at === '') return null;
  const ms = at instanceof Date ? at.getTime() : typeof at === 'number' ? at : Date.parse(at);
  return Number.isFinite(ms) ? ms : null;
}

// null when the time is missing or unreadable; a time ahead of `now` (a
// computer whose clock runs fast) reads as just now.
export function relativeTime(at: Instant, now: number): string | null {
  const ms = instantOf(at);
  if (ms === null) return null;
  const ago = Math.max(0, now - ms);
  if (ago < 2 * MINUTE) return 'just now';
  // Rounding keeps each count inside its own band: 59.7 minutes is not "60 minutes ago".
  if (ago < HOUR) return `${Math.min(59, Math.round(ago / MINUTE))} minutes ago`;
  if (ago < DAY) {
    const hours = Math.max(1, Math.min(23, Math.round(ago / HOUR)));
    return hours === 1 ? 'an hour ago' : `${hours} hours ago`;
  }
  const days = Math.max(1, Math.round(ago / DAY));
  return days === 1 ? 'yesterday' : `${days} days ago`;
}
