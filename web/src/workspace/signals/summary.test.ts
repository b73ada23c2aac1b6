import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useSidebarActivitySummary, type SidebarActivitySummaryState } from './summary.ts';
import { advance, createTestNetwork, renderHook } from './signals.testkit.ts';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('useSidebarActivitySummary', () => {
  it('loads the summary for the time zone and keeps a failure as its error', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const network = createTestNetwork();
    let state: SidebarActivitySummaryState | null = null;
    const view = renderHook(network.environment, () => void (state = useSidebarActivitySummary('Europe/Paris')), null);
    const [first] = network.named('layoutSidebarActivitySummaryQuery');
    expect(first.variables).toEqual({ timeZone: 'Europe/Paris' });
    first.resolve({ sidebarActivitySummary: { unreadTotal: 4, todayEvents: [], tomorrowFirstEvent: null } });
    await advance(0);
    expect(state!.summary?.unreadTotal).toBe(4);
    await advance(0);
    state!.reload();
    network.named('layoutSidebarActivitySummaryQuery')[1].reject(new Error('offline'));
    await advance(0);
    expect(state!.error).toEqual(new Error('offline'));
    expect(state!.summary?.unreadTotal).toBe(4);
    view.unmount();
  });
});
