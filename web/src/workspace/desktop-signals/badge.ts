// The needs-you count on the Dock icon. The native side takes a 32-bit
// whole number only, so the count is made one here.
import { useEffect } from 'react';
import { invoke, isDesktop } from '@ground/platform/index.ts';

export const MAX_BADGE_COUNT = 4_294_967_295;
export const BADGE_REPORT_FAILED = 'Failed to report dock badge count:';

export function badgeCountOf(count: number): number {
  if (!Number.isFinite(count) || count <= 0) return 0;
  return Math.min(MAX_BADGE_COUNT, Math.floor(count));
}

export function reportBadgeCount(count: number): void {
  if (!isDesktop()) return;
  invoke('report_app_badge_count', { count }).catch((error: unknown) => console.warn(BADGE_REPORT_FAILED, error));
}

// Reports every change, and 0 once the workspace is left, so a closed
// layout no longer holds the Dock's number up.
export function useDockBadge(count: number, report: (count: number) => void = reportBadgeCount): void {
  const value = badgeCountOf(count);
  useEffect(() => {
    report(value);
  }, [value, report]);
  useEffect(() => () => report(0), [report]);
}
