import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useRouteReporting, type RouteReportingProps } from './route-reporting.ts';
import { advance, createTestNetwork, renderHook } from './signals.testkit.ts';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function setup(initial: Omit<RouteReportingProps, 'report'>) {
  const report = vi.fn();
  const { environment } = createTestNetwork();
  const view = renderHook(environment, (props: Omit<RouteReportingProps, 'report'>) => useRouteReporting({ ...props, report }), initial);
  const paths = () => report.mock.calls.map(([tarvelId, path]) => tarvelId + ' ' + path);
  return { report, view, paths };
}

describe('route reporting', () => {
  it('reports after 3 s in the foreground, then every minute', async () => {
    const { paths, view } = setup({ tarvelId: 't1', path: '/acme/t/one?tab=chat', foreground: true });
    await advance(2_999);
    expect(paths()).toEqual([]);
    await advance(1);
    expect(paths()).toEqual(['t1 /acme/t/one?tab=chat']);
    await advance(120_000);
    expect(paths()).toHaveLength(3);
    view.unmount();
  });

  it('says the old path once more when the path changes or the window leaves, if it had reported', async () => {
    const { paths, view } = setup({ tarvelId: 't1', path: '/a', foreground: true });
    await advance(3_000);
    view.rerender({ tarvelId: 't1', path: '/b', foreground: true });
    expect(paths()).toEqual(['t1 /a', 't1 /a']);
    await advance(3_000);
    view.rerender({ tarvelId: 't1', path: '/b', foreground: false });
    expect(paths()).toEqual(['t1 /a', 't1 /a', 't1 /b', 't1 /b']);
    await advance(120_000);
    expect(paths()).toHaveLength(4);
    view.unmount();
  });

  it.each([
    { name: 'a page left before 3 s', props: { tarvelId: 't1', path: '/a', foreground: true }, wait: 2_000 },
    { name: 'a background window', props: { tarvelId: 't1', path: '/a', foreground: false }, wait: 120_000 },
    { name: 'a page outside any tarvel', props: { tarvelId: null, path: '/acme/settings', foreground: true }, wait: 120_000 },
  ])('reports nothing for $name', async ({ props, wait }) => {
    const { paths, view } = setup(props);
    await advance(wait);
    view.rerender({ ...props, path: '/elsewhere' });
    view.unmount();
    expect(paths()).toEqual([]);
  });

  it('ignores a failing report and keeps going', async () => {
    const report = vi.fn().mockRejectedValue(new Error('offline'));
    const { environment } = createTestNetwork();
    const view = renderHook(environment, () => useRouteReporting({ tarvelId: 't1', path: '/a', foreground: true, report }), null);
    await advance(63_000);
    expect(report).toHaveBeenCalledTimes(2);
    view.unmount();
  });

  it('sends reportViewerRecentPageMutation with the tarvel and path', async () => {
    const network = createTestNetwork();
    const view = renderHook(network.environment, () => useRouteReporting({ tarvelId: 't1', path: '/acme/t/one?x=1', foreground: true }), null);
    await advance(3_000);
    expect(network.named('reportViewerRecentPageMutation').map((r) => r.variables)).toEqual([{ tarvelId: 't1', path: '/acme/t/one?x=1' }]);
    view.unmount();
  });
});
