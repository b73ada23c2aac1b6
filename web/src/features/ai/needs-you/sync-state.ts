// A record type's sync: its state, the label the tarvel page shows, and the
// problem it makes when it needs a look.
export interface RecordTypeSync {
  id: string;
  recordTypeId: string;
  recordTypeName: string;
  adapterName: string;
  createdAt: string;
  intervalMinutes: number;
  paused: boolean;
  pauseReason: string | null;
  pauseDetail: string | null;
  healthy: boolean;
  consecutiveFailures: number;
  lastSuccessAt: string | null;
  lastErrorCode: string | null;
  lastErrorMessage: string | null;
}

export type SyncStateKind = 'none' | 'paused' | 'failing' | 'never' | 'stale' | 'fresh';

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;

export function ageLabel(since: number, now: number): string {
  const ms = Math.max(0, now - since);
  if (ms < MINUTE) return 'just now';
  if (ms < HOUR) return `${Math.floor(ms / MINUTE)} min ago`;
  if (ms < 48 * HOUR) return `${Math.floor(ms / HOUR)} h ago`;
  return `${Math.floor(ms / (24 * HOUR))} d ago`;
}

export function isOverdue(sync: RecordTypeSync, now: number): boolean {
  const since = Date.parse(sync.lastSuccessAt ?? sync.createdAt);
  return now - since > Math.max(60 * MINUTE, 4 * sync.intervalMinutes * MINUTE);
}

export function syncStateOf(sync: RecordTypeSync | null, now: number): { kind: SyncStateKind; label: string } {
  if (!sync) return { kind: 'none', label: 'No sync set up' };
  const success = sync.lastSuccessAt ? Date.parse(sync.lastSuccessAt) : null;
  const age = success !== null ? ageLabel(success, now) : null;
  if (sync.paused) return { kind: 'paused', label: 'Sync paused' + (age ? ` · last synced ${age}` : '') };
  if (!sync.healthy || sync.consecutiveFailures >= 3) return { kind: 'failing', label: age ? `Sync failing · last synced ${age}` : 'Sync failing · never synced' };
  if (age === null) return { kind: isOverdue(sync, now) ? 'stale' : 'never', label: 'Not synced yet' };
  return { kind: isOverdue(sync, now) ? 'stale' : 'fresh', label: `Synced ${age}` };
}

const SECRET_CODES = new Set(['REAUTHORIZATION_REQUIRED', 'REQUIRED_SECRET_UNBOUND', 'SECRET_VERSION_INVALID', 'ADAPTER_OAUTH_UNAVAILABLE']);

export interface SyncProblemText {
  severity: 'error' | 'warning';
  problem: string;
  detail: string;
  nextStep: string;
  // False when another problem (the adapter's secret) already shows it.
  surfaced: boolean;
}

export function syncProblemOf(sync: RecordTypeSync, now: number): SyncProblemText | null {
  const state = syncStateOf(sync, now);
  const adapter = sync.adapterName;
  if (state.kind === 'paused') {
    const paused: Record<string, [string, string, string]> = {
      drift: ['Sync paused: the fields changed', sync.pauseDetail ?? `${adapter} no longer sends what the field map names, or a mapped column changed. Nothing was guessed.`, 'Fix the field map'],
      adapter_authority_changed: ['Sync paused: the adapter changed', `${adapter} was republished with a different sync operation. Set the sync again to approve it.`, 'Review the sync'],
      adapter_unavailable: ['Sync paused: adapter unavailable', `${adapter} is turned off, unpublished, or no longer in this Tarvel.`, 'Review the sync'],
      connector_left: ['Sync paused: its owner left', 'The person who set up this sync can no longer write in this Tarvel.', 'Set the sync again'],
    };
    const found = sync.pauseReason && Object.hasOwn(paused, sync.pauseReason) ? paused[sync.pauseReason] : null;
    return found ? { severity: 'warning', problem: found[0], detail: found[1], nextStep: found[2], surfaced: true } : null;
  }
  if (state.kind !== 'failing' && state.kind !== 'stale') return null;
  const secret = sync.lastErrorCode !== null && SECRET_CODES.has(sync.lastErrorCode);
  const cause = secret ? `${adapter} needs its secret set again.` : sync.lastErrorMessage ? `Last error: ${sync.lastErrorMessage}` : `${adapter} has not answered recently.`;
  return {
    severity: state.kind === 'failing' ? 'error' : 'warning',
    problem: state.kind === 'failing' ? 'Sync failing' : 'Sync missed its runs',
    detail: `${state.label}. ${cause}`,
    nextStep: 'Check the sync',
    surfaced: !secret,
  };
}
