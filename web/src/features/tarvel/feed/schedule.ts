// The tarvel's next scheduled bot run, as the pane shows it.

export interface ScheduledTrigger {
  name: string;
  active: boolean;
  nextRunAt: string | null;
}

export type LoadState = 'loading' | 'error' | 'ready';

export function whenText(at: number, now: number): string {
  const ms = at - now;
  if (ms <= 0) return 'now';
  const minutes = Math.ceil(ms / 60_000);
  if (ms < 3_600_000) return `in ${minutes}m`;
  const hours = Math.floor(minutes / 60);
  if (ms < 24 * 3_600_000) {
    const rest = minutes - hours * 60;
    return rest === 0 ? `in ${hours}h` : `in ${hours}h ${rest}m`;
  }
  return `in ${Math.ceil(ms / 3_600_000 / 24)}d`;
}

// "<name> <when>" for the active trigger that runs first, or null.
export function nextScheduledRun(triggers: readonly ScheduledTrigger[], now: number): string | null {
  let first: { name: string; at: number } | null = null;
  for (const t of triggers) {
    const at = t.active && t.nextRunAt ? Date.parse(t.nextRunAt) : Number.NaN;
    if (Number.isNaN(at)) continue;
    if (!first || at < first.at) first = { name: t.name, at };
  }
  return first ? first.name + ' ' + whenText(first.at, now) : null;
}

export function scheduleLoadState(integrations: LoadState, triggers: LoadState): LoadState {
  if (integrations === 'error' || triggers === 'error') return 'error';
  if (integrations === 'loading' || triggers === 'loading') return 'loading';
  return 'ready';
}
