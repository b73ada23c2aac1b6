// The "Instant meeting" dialog's choices: its lengths, its starts, and the
// time a "specific time" pick names.
export const LENGTH_CHOICES = [15, 30, 45, 60, 90, 120] as const;
export const PAST_TIME = 'That time has already passed — pick a later one';

export type StartChoice = 'now' | 'in-15' | 'in-30' | 'in-60' | 'at';
export const START_CHOICES: readonly { value: StartChoice; label: string }[] = [
  { value: 'now', label: 'Now' },
  { value: 'in-15', label: 'In 15 minutes' },
  { value: 'in-30', label: 'In 30 minutes' },
  { value: 'in-60', label: 'In 1 hour' },
  { value: 'at', label: 'At a specific time…' },
];

// The hours as the picker lists them: 12 first, then 1 to 11.
export const HOUR_CHOICES = [12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11] as const;
export const MINUTE_CHOICES = Array.from({ length: 12 }, (_, i) => i * 5);

export interface SpecificTime {
  day: 'today' | 'tomorrow';
  hour: number; // 1 to 12
  minute: number; // steps of 5
  meridiem: 'AM' | 'PM';
}

// The lengths offered: the fixed ones plus whatever the meeting has now.
export function lengthChoices(current: number): number[] {
  const all = new Set<number>([...LENGTH_CHOICES, current]);
  return [...all].sort((a, b) => a - b);
}

// "At a specific time…" starts half an hour from now, rounded to 5 minutes.
export function defaultSpecificTime(now: Date): SpecificTime {
  const at = new Date(now.getTime() + 30 * 60_000);
  let minutes = Math.round((at.getHours() * 60 + at.getMinutes()) / 5) * 5;
  const sameDay = at.getDate() === now.getDate();
  let day: SpecificTime['day'] = sameDay ? 'today' : 'tomorrow';
  if (minutes >= 24 * 60) {
    minutes -= 24 * 60;
    day = 'tomorrow';
  }
  return specificTimeAt(day, Math.floor(minutes / 60), minutes % 60);
}

// A time of the 24-hour clock as the picker shows it.
function specificTimeAt(day: SpecificTime['day'], hour24: number, minute: number): SpecificTime {
  return { day, hour: hour24 % 12 === 0 ? 12 : hour24 % 12, minute, meridiem: hour24 < 12 ? 'AM' : 'PM' };
}

export function specificDate(time: SpecificTime, now: Date): Date {
  const hour24 = (time.hour % 12) + (time.meridiem === 'PM' ? 12 : 0);
  const date = new Date(now.getFullYear(), now.getMonth(), now.getDate(), hour24, time.minute, 0, 0);
  if (time.day === 'tomorrow') date.setDate(date.getDate() + 1);
  return date;
}

// When the meeting starts (null: now), or why it cannot.
export function chosenStart(choice: StartChoice, time: SpecificTime, now: Date): { startAt: Date | null; error: string | null } {
  switch (choice) {
    case 'now':
      return { startAt: null, error: null };
    case 'in-15':
    case 'in-30':
    case 'in-60': {
      const minutes = Number(choice.slice(3));
      return { startAt: new Date(now.getTime() + minutes * 60_000), error: null };
    }
    case 'at': {
      const date = specificDate(time, now);
      return date.getTime() <= now.getTime() ? { startAt: null, error: PAST_TIME } : { startAt: date, error: null };
    }
  }
}

// The start a typed meeting brings with it, as the dialog's choice.
export function startChoiceOf(startAt: Date | null, now: Date): { choice: StartChoice; time: SpecificTime } {
  if (!startAt || startAt.getTime() <= now.getTime()) return { choice: 'now', time: defaultSpecificTime(now) };
  const day: SpecificTime['day'] = startAt.toDateString() === now.toDateString() ? 'today' : 'tomorrow';
  return { choice: 'at', time: specificTimeAt(day, startAt.getHours(), Math.floor(startAt.getMinutes() / 5) * 5) };
}

export const submitLabelOf = (startAt: Date | null) => (startAt === null ? 'Start meeting' : 'Schedule meeting');
