// Route analytics: a scope around each routed screen that reports its
// load time, page views and opened items, but only when product
// measurement is allowed. The provider here allows nothing; the
// measurement layer replaces it.
import { createContext, useContext, useEffect, useMemo, type ReactNode } from 'react';
import { isDesktop } from '@ground/platform/index.ts';

export interface RouteScope {
  surface: string;
  feature: string;
  tarvelId?: string | null;
  resolved: boolean;
  itemOpened?: { id: string; type: string } | null;
}

export type RouteEvent =
  | { name: 'load_under_1s' | 'load_1_to_3s' | 'load_3s_plus'; platform: string; surface: string; feature: string }
  | { name: 'page_view'; surface: string; feature: string; tarvelId: string | null }
  | { name: 'item_opened'; surface: string; feature: string; tarvelId: string | null; itemId: string; itemType: string }
  | { name: 'cta_exposed' | 'cta_clicked'; surface: string; feature: string; key: string }
  | { name: 'action_attempted'; surface: string; feature: string; attemptId: string };

export interface MeasurementProvider {
  isAllowed(): boolean;
  report(event: RouteEvent): void;
}

export const NO_MEASUREMENT: MeasurementProvider = { isAllowed: () => false, report: () => {} };

const MeasurementContext = createContext<MeasurementProvider>(NO_MEASUREMENT);
const ScopeContext = createContext<RouteScope | null>(null);

export function MeasurementProviderScope({ provider, children }: { provider: MeasurementProvider; children: ReactNode }) {
  return <MeasurementContext.Provider value={provider}>{children}</MeasurementContext.Provider>;
}

export function loadBucket(ms: number): 'load_under_1s' | 'load_1_to_3s' | 'load_3s_plus' {
  if (ms < 1000) return 'load_under_1s';
  if (ms < 3000) return 'load_1_to_3s';
  return 'load_3s_plus';
}

let loadReported = false;

function firstLoadMs(): number | null {
  try {
    const [entry] = performance.getEntriesByType('navigation') as PerformanceNavigationTiming[];
    if (!entry) return null;
    // Not finished loading yet: the time so far is the time to this screen.
    return entry.loadEventEnd > 0 ? null : performance.now() - entry.startTime;
  } catch {
    return null;
  }
}

export function RouteAnalyticsScope({ children, ...scope }: RouteScope & { children: ReactNode }) {
  const measurement = useContext(MeasurementContext);
  const { surface, feature, tarvelId = null, resolved, itemOpened = null } = scope;
  useEffect(() => {
    if (loadReported || !measurement.isAllowed()) return;
    const ms = firstLoadMs();
    if (ms === null) return;
    loadReported = true;
    measurement.report({ name: loadBucket(ms), platform: isDesktop() ? 'desktop' : 'web', surface, feature });
  }, [measurement, surface, feature]);
  useEffect(() => {
    if (!resolved || !measurement.isAllowed()) return;
    measurement.report({ name: 'page_view', surface, feature, tarvelId });
  }, [measurement, resolved, surface, feature, tarvelId]);
  const itemId = itemOpened?.id ?? null;
  const itemType = itemOpened?.type ?? null;
  useEffect(() => {
    if (!resolved || !itemId || !itemType || !measurement.isAllowed()) return;
    measurement.report({ name: 'item_opened', surface, feature, tarvelId, itemId, itemType });
  }, [measurement, resolved, surface, feature, tarvelId, itemId, itemType]);
  const value = useMemo(() => ({ surface, feature, tarvelId, resolved, itemOpened }), [surface, feature, tarvelId, resolved, itemOpened]);
  return <ScopeContext.Provider value={value}>{children}</ScopeContext.Provider>;
}

// Views and clicks of marked controls, and attempted actions, of the
// nearest scope.
export function useRouteTracker() {
  const measurement = useContext(MeasurementContext);
  const scope = useContext(ScopeContext);
  return useMemo(() => {
    const send = (event: RouteEvent) => {
      if (scope && measurement.isAllowed()) measurement.report(event);
    };
    const base = { surface: scope?.surface ?? '', feature: scope?.feature ?? '' };
    return {
      exposed: (key: string) => send({ name: 'cta_exposed', ...base, key }),
      clicked: (key: string) => send({ name: 'cta_clicked', ...base, key }),
      attempted: (attemptId: string) => send({ name: 'action_attempted', ...base, attemptId }),
    };
  }, [measurement, scope]);
}
