// The service words its statuses loosely ("No-Content", " READY"); every
// reader goes through these so one spelling reaches the screens.

export type RecordStatus = 'recording' | 'processing' | 'ready' | 'failed' | 'no_content';
export type SummaryStatus = 'pending' | 'generating' | 'ready' | 'failed';
export type EnrichmentStatus = 'pending' | 'running' | 'ready' | 'failed' | 'skipped';

export function normalizeStatus(value: string | null | undefined): string {
  return (value ?? '').trim().toLowerCase().replace(/-/g, '_');
}

function oneOf<T extends string>(value: string | null | undefined, known: readonly T[]): T | null {
  const v = normalizeStatus(value);
  return (known as readonly string[]).includes(v) ? (v as T) : null;
}

export const recordStatus = (value: string | null | undefined): RecordStatus =>
  oneOf(value, ['recording', 'processing', 'ready', 'failed', 'no_content'] as const) ?? 'ready';

export const summaryStatus = (value: string | null | undefined): SummaryStatus =>
  oneOf(value, ['pending', 'generating', 'ready', 'failed'] as const) ?? 'pending';

export const enrichmentStatus = (value: string | null | undefined): EnrichmentStatus | null =>
  oneOf(value, ['pending', 'running', 'ready', 'failed', 'skipped'] as const);

export const isLive = (status: RecordStatus): boolean => status === 'recording' || status === 'processing';

export type BadgeTone = 'live' | 'warning' | 'success' | 'error' | 'muted';

export const RECORD_BADGES: Readonly<Record<RecordStatus, { label: string; tone: BadgeTone }>> = {
  recording: { label: 'Recording', tone: 'live' },
  processing: { label: 'Processing', tone: 'warning' },
  ready: { label: 'Ready', tone: 'success' },
  failed: { label: 'Failed', tone: 'error' },
  no_content: { label: 'No content', tone: 'muted' },
};

export type JoinStatus = 'ready' | 'waiting' | 'preparing' | 'unavailable';
export const joinStatus = (value: string | null | undefined): JoinStatus =>
  oneOf(value, ['ready', 'waiting', 'preparing', 'unavailable'] as const) ?? 'unavailable';
