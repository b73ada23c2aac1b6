// The meeting clock: what the header reads at a moment, and when it next
// needs reading again.

export interface ClockReading {
  text: string;
  // Past the end: the header shows it as a warning.
  overrun: boolean;
}

const MINUTE = 60_000;

const two = (n: number) => String(n).padStart(2, '0');

const instant = (iso: string | null | undefined): number | null => {
  if (!iso) return null;
  const t = Date.parse(iso);
  return Number.isNaN(t) ? null : t;
};

// Remaining time in whole minutes, rounded up.
export function durationText(ms: number): string {
  const minutes = Math.ceil(ms / MINUTE);
  if (minutes <= 0) return 'less than 1m';
  if (minutes < 60) return minutes + 'm';
  return Math.floor(minutes / 60) + 'h ' + two(minutes % 60) + 'm';
}

function overrunText(ms: number): string {
  const seconds = Math.floor(ms / 1000);
  const hours = Math.floor(seconds / 3600);
  const rest = two(Math.floor((seconds % 3600) / 60)) + 'm ' + two(seconds % 60) + 's';
  return 'Running over ' + (hours > 0 ? hours + 'h ' + rest : rest);
}

export function readClock(now: number, startAt: string | null | undefined, endAt: string | null | undefined): ClockReading | null {
  const start = instant(startAt);
  const end = instant(endAt);
  if (start === null && end === null) return null;
  if (start !== null && now < start) return { text: 'Starts in ' + durationText(start - now), overrun: false };
  if (end !== null && now > end) return { text: overrunText(now - end), overrun: true };
  if (end !== null) return { text: durationText(end - now) + ' left', overrun: false };
  return { text: 'In progress', overrun: false };
}

// Every minute, every second while running over, and just after the start
// and the end when those lie ahead; never sooner than a second.
export function nextTickIn(now: number, startAt: string | null | undefined, endAt: string | null | undefined): number {
  const start = instant(startAt);
  const end = instant(endAt);
  let delay = end !== null && now > end ? 1000 : MINUTE;
  for (const edge of [start, end]) {
    if (edge !== null && edge > now) delay = Math.min(delay, edge - now + 50);
  }
  return Math.max(1000, delay);
}

