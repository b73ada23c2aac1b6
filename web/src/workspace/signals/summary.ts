// The sidebar's activity summary: unread total, today's events and
// tomorrow's first one.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { fetchQuery } from 'relay-runtime';
import type {
  layoutSidebarActivitySummaryQuery as SummaryQuery,
  layoutSidebarActivitySummaryQuery$data as SummaryData,
} from './__generated__/layoutSidebarActivitySummaryQuery.graphql';
import { layoutSidebarActivitySummaryQuery } from './layout.ts';

export type SidebarActivitySummary = NonNullable<SummaryData['sidebarActivitySummary']>;

export interface SidebarActivitySummaryState {
  summary: SidebarActivitySummary | null;
  error: unknown;
  reload: () => void;
}

export function useSidebarActivitySummary(timeZone: string | null = null): SidebarActivitySummaryState {
  const environment = useRelayEnvironment();
  const [summary, setSummary] = useState<SidebarActivitySummary | null>(null);
  const [error, setError] = useState<unknown>(null);
  const generation = useRef(0);
  const reload = useCallback(() => {
    const mine = ++generation.current;
    fetchQuery<SummaryQuery>(environment, layoutSidebarActivitySummaryQuery, { timeZone }, { fetchPolicy: 'network-only' })
      .toPromise()
      .then(
        (data) => {
          if (mine !== generation.current) return;
          setSummary(data?.sidebarActivitySummary ?? null);
          setError(null);
        },
        (failure: unknown) => {
          if (mine !== generation.current) return;
          console.warn('[sidebar] activity summary failed', failure);
          setError(failure);
        },
      );
  }, [environment, timeZone]);
  useEffect(() => {
    reload();
    return () => {
      generation.current += 1;
    };
  }, [reload]);
  return { summary, error, reload };
}
