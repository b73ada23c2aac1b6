// Route reporting: the page a viewer looks at inside a tarvel, reported once
// it has held the foreground for a while and then every minute; when the
// viewer leaves (another path, another tarvel, the background) a reporter
// that has spoken says the old path once more.
import { useEffect, useRef } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { systemClock, type Clock } from '@data/desktop/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { reportViewerRecentPageMutation as ReportMutation } from './__generated__/reportViewerRecentPageMutation.graphql';
import { useForeground } from './foreground.ts';
import { reportViewerRecentPageMutation } from './reportViewer.ts';

export const ROUTE_REPORT_FIRST_MS = 3_000;
export const ROUTE_REPORT_EVERY_MS = 60_000;

export type ReportPage = (tarvelId: string, path: string) => unknown;

export interface RouteReporter {
  stop(): void;
}

// Reports `path` for `tarvelId` while it runs; `stop()` is the departure.
export function startRouteReporter(
  tarvelId: string,
  path: string,
  report: ReportPage,
  clock: Pick<Clock, 'setTimeout' | 'clearTimeout' | 'setInterval' | 'clearInterval'> = systemClock,
): RouteReporter {
  let reported = false;
  let interval: unknown;
  const send = () => {
    reported = true;
    try {
      void Promise.resolve(report(tarvelId, path)).catch(() => undefined);
    } catch {
      // Reports are hints; a failed one is not retried.
    }
  };
  const first = clock.setTimeout(() => {
    send();
    interval = clock.setInterval(send, ROUTE_REPORT_EVERY_MS);
  }, ROUTE_REPORT_FIRST_MS);
  let stopped = false;
  return {
    stop() {
      if (stopped) return;
      stopped = true;
      clock.clearTimeout(first);
      if (interval !== undefined) clock.clearInterval(interval);
      if (reported) send();
    },
  };
}

export interface RouteReportingProps {
  // The current tarvel; null when the page is not inside one.
  tarvelId: string | null | undefined;
  // The path and query of the page ("/acme/t/x?tab=chat").
  path: string;
  // Overrides the window's own foreground state.
  foreground?: boolean;
  // Replaces the service call (tests).
  report?: ReportPage;
}

export function useRouteReporting({ tarvelId, path, foreground, report }: RouteReportingProps): void {
  const environment = useRelayEnvironment();
  const windowForeground = useForeground();
  const active = foreground ?? windowForeground;
  const send = useRef<ReportPage>(() => undefined);
  send.current =
    report ?? ((id, page) => commitMutationAsync<ReportMutation>(environment, reportViewerRecentPageMutation, { tarvelId: id, path: page }));
  useEffect(() => {
    if (!tarvelId || !active) return undefined;
    const reporter = startRouteReporter(tarvelId, path, (id, page) => send.current(id, page));
    return () => reporter.stop();
  }, [tarvelId, path, active]);
}
