// A time as the bot screens word it, next to "Next run", "Last ran",
// "Synced" or "Failed": relative to now, as people say it.
import { formatDistanceStrict } from 'date-fns';

export function when(iso: string | null | undefined, now: number = Date.now()): string | null {
  if (!iso) return null;
  const at = Date.parse(iso);
  if (Number.isNaN(at)) return null;
  if (Math.abs(at - now) < 60_000) return 'just now';
  return formatDistanceStrict(at, now, { addSuffix: true, roundingMethod: 'floor' });
}
