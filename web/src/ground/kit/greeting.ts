// The greeting of a tarvel's landing sheet, by the hour where the user is.

export function hourIn(timeZone: string | null | undefined, now: Date): number {
  if (timeZone) {
    try {
      const hour = new Intl.DateTimeFormat('en-US', { timeZone, hour: 'numeric', hourCycle: 'h23' })
        .formatToParts(now)
        .find((part) => part.type === 'hour');
      if (hour) return Number(hour.value) % 24;
    } catch {
      // an invalid zone reads as the local clock
    }
  }
  return now.getHours();
}

export function greeting(displayName: string | null | undefined, timeZone: string | null | undefined, now: Date): string {
  const hour = hourIn(timeZone, now);
  const part = hour < 12 ? 'Good morning' : hour < 17 ? 'Good afternoon' : 'Good evening';
  return displayName ? `${part}, ${displayName}` : part;
}

export const MASTHEAD_HEIGHT = { home: 380, page: 150 } as const;
