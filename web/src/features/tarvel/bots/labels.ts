// How bots, their runs and table syncs read: fixed labels by the service's
// values, with a readable form for values this build does not know yet.
import { when } from './when.ts';

const RUN_STATUS: Readonly<Record<string, string>> = {
  succeeded: 'Succeeded',
  failed: 'Failed',
  authorization_required: 'Needs reauthorization',
  needs_reconciliation: 'Needs a person',
  suppressed: 'Skipped',
  cancelled: 'Cancelled',
  queued: 'Queued',
  evaluating: 'Starting',
  running: 'Running',
  awaiting_confirmation: 'Waiting for confirmation',
  waiting: 'Waiting',
};

export function runStatusLabel(status: string): string {
  return Object.hasOwn(RUN_STATUS, status) ? RUN_STATUS[status]! : status.replaceAll('_', ' ');
}

const FAILURE_KIND: Readonly<Record<string, string>> = {
  internal: 'Tarvels error',
  tool: 'Tool failed',
  setup: 'Needs setup',
  run: 'Run failed',
};

// Null for no failure, or one this build has no words for.
export function failureKindLabel(kind: string | null | undefined): string | null {
  return kind && Object.hasOwn(FAILURE_KIND, kind) ? FAILURE_KIND[kind]! : null;
}

export interface BotEvent {
  label?: string | null;
  detail?: string | null;
}

// Blank parts count as missing, so a bare detail reads on its own.
export function eventDescription(event: BotEvent | null | undefined): string {
  const parts = [event?.label, event?.detail].map((part) => part?.trim() ?? '').filter((part) => part !== '');
  return parts.join(' · ');
}

export const botStatusLabel = (status: string): string => (status === 'PAUSED' ? 'Paused' : 'Active');
export const isPaused = (status: string): boolean => status === 'PAUSED';

const PAUSE_REASON: Readonly<Record<string, string>> = {
  member: 'Paused',
  drift: 'Paused: the table no longer matches',
  adapter_authority_changed: 'Paused: the adapter changed',
  adapter_unavailable: 'Paused: the adapter is unavailable',
  connector_left: 'Paused: whoever set it up left',
};

export function pauseReasonLabel(reason: string | null | undefined): string {
  return reason && Object.hasOwn(PAUSE_REASON, reason) ? PAUSE_REASON[reason]! : 'Paused';
}

const DAY = 1_440;
const HOUR = 60;

// Null for an interval that is not a positive whole number of minutes.
export function intervalLabel(minutes: number | null | undefined): string | null {
  if (typeof minutes !== 'number' || !Number.isInteger(minutes) || minutes <= 0) return null;
  if (minutes % DAY === 0) return minutes === DAY ? 'Every day' : `Every ${minutes / DAY} days`;
  if (minutes % HOUR === 0) return minutes === HOUR ? 'Every hour' : `Every ${minutes / HOUR} hours`;
  return `Every ${minutes} min`;
}

export interface SyncHealth {
  status: string;
  healthy: boolean;
}

// A sync that runs but does not succeed is failing; a paused one is not.
export const isFailing = (sync: SyncHealth): boolean => sync.status === 'active' && !sync.healthy;
export const isActiveSync = (sync: SyncHealth): boolean => sync.status === 'active';

export function syncsHeading(syncs: readonly SyncHealth[]): string {
  const active = syncs.filter(isActiveSync).length;
  const failing = syncs.filter(isFailing).length;
  return `${active} active · each keeps a table current from a Data adapter` + (failing > 0 ? ` · ${failing} failing` : '');
}

// The sync's state line: why it is paused, when it failed or synced.
export function syncStateLine(sync: SyncHealth & { pauseReason: string | null; lastFailedAt: string | null; lastSyncedAt: string | null }, now: number): string {
  if (sync.status !== 'active') return pauseReasonLabel(sync.pauseReason);
  if (isFailing(sync)) {
    const failed = when(sync.lastFailedAt, now);
    return failed ? `Failed ${failed}` : 'Failed';
  }
  const synced = when(sync.lastSyncedAt, now);
  return synced ? `Synced ${synced}` : 'Not synced yet';
}
