import { BUILD_ID } from './config.ts';
import { getGraphQLApiUrl } from './endpoints.ts';

export interface RestReporterOptions {
  apiBase?: () => string;
  getAccessToken: () => string | null | undefined | Promise<string | null | undefined>;
  fetch?: typeof fetch;
}

function bearerHeaders(token: string | null | undefined): Record<string, string> {
  const headers: Record<string, string> = { 'Content-Type': 'application/json' };
  if (token) headers.Authorization = 'Bearer ' + token;
  return headers;
}

export function createPushFocusReporter(options: RestReporterOptions & { getConnectionId: () => string | null | undefined }) {
  return async function reportPushFocus(tarvelId: string | null): Promise<void> {
    try {
      const token = await options.getAccessToken();
      if (!token) return;
      const base = options.apiBase?.() ?? getGraphQLApiUrl();
      await (options.fetch ?? fetch)(base + '/api/push/focus', {
        method: 'PUT',
        headers: bearerHeaders(token),
        body: JSON.stringify({ connectionId: options.getConnectionId() ?? null, tarvelId }),
        credentials: 'omit',
      });
    } catch {
      // Focus is a hint for holding back notifications; losing one is harmless.
    }
  };
}

export type SyncLane = 'sidebar' | 'chat' | 'activity';

export interface SyncLatencyObservation {
  lane: SyncLane;
  deliveryMode: 'push';
  serverTime: string | null | undefined;
  sources: { id: string | null | undefined; sourceFreshnessAt: string | null | undefined }[];
}

export interface SyncLatencyReporterOptions extends RestReporterOptions {
  now?: () => number;
  random?: () => number;
  buildId?: string;
}

const MIN_MS = -300_000;
const MAX_MS = 604_800_000;
const WINDOW_MS = 60_000;
const PER_WINDOW = 6;

const clampMs = (ms: number) => Math.min(MAX_MS, Math.max(MIN_MS, Math.round(ms)));

export function createSyncLatencyReporter(options: SyncLatencyReporterOptions) {
  const now = options.now ?? Date.now;
  const random = options.random ?? Math.random;
  const windows = new Map<SyncLane, { start: number; count: number }>();

  function admit(lane: SyncLane, at: number): boolean {
    const current = windows.get(lane);
    if (!current || at >= current.start + WINDOW_MS || at < current.start) {
      windows.set(lane, { start: at, count: 1 });
      return true;
    }
    if (current.count >= PER_WINDOW) return false;
    current.count += 1;
    return true;
  }

  return async function reportSyncLatency(observation: SyncLatencyObservation): Promise<void> {
    try {
      const serverTime = Date.parse(observation.serverTime ?? '');
      if (Number.isNaN(serverTime)) return;
      const sources = observation.sources
        .map((s) => ({ id: (s.id ?? '').trim().slice(0, 160), freshnessText: s.sourceFreshnessAt ?? '', freshness: Date.parse(s.sourceFreshnessAt ?? '') }))
        .filter((s) => s.id !== '' && !Number.isNaN(s.freshness))
        .sort((a, b) => b.freshness - a.freshness || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
      if (sources.length === 0) return;
      const at = now();
      const sourceToApply = clampMs(at - sources[0].freshness);
      const publishToApply = clampMs(at - serverTime);
      const sampleRate = sourceToApply >= 1000 || publishToApply >= 1000 ? 1 : 0.1;
      if (random() >= sampleRate) return;
      if (!admit(observation.lane, at)) return;
      const release = (options.buildId ?? BUILD_ID).trim().slice(0, 80);
      const token = await options.getAccessToken();
      const base = options.apiBase?.() ?? getGraphQLApiUrl();
      await (options.fetch ?? fetch)(base + '/api/client-telemetry/sync-latency', {
        method: 'POST',
        headers: bearerHeaders(token),
        credentials: 'omit',
        keepalive: true,
        body: JSON.stringify({
          schemaVersion: 1,
          context: { platform: 'desktop', release: release === '' ? null : release },
          observation: {
            lane: observation.lane,
            deliveryMode: observation.deliveryMode,
            sourceId: sources[0].id,
            sourceFreshnessAt: sources[0].freshnessText,
            serverTime: observation.serverTime,
            clientAppliedAt: new Date(at).toISOString(),
            rowCount: sources.length,
            clientObservedSourceToApplyMs: sourceToApply,
            clientObservedPublishToApplyMs: publishToApply,
            sampleRate,
          },
        }),
      });
    } catch {
      // Telemetry never disturbs the lane that reports it.
    }
  };
}
