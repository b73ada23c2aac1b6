// @vitest-environment jsdom
import { act, StrictMode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { RunsServices } from './controller.ts';
import { run } from './fixtures.testkit.ts';
import { useAgentRunsController, useAgentRunsState, useFollowRun } from './useAgentPaneRuns.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let container: HTMLDivElement;
let root: Root;
let visibility: DocumentVisibilityState = 'visible';
beforeEach(() => {
  vi.useFakeTimers();
  visibility = 'visible';
  vi.spyOn(document, 'visibilityState', 'get').mockImplementation(() => visibility);
  container = document.createElement('div');
  document.body.appendChild(container);
  root = createRoot(container);
});
afterEach(() => {
  act(() => root.unmount());
  container.remove();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

function services() {
  const closed: string[] = [];
  const s = {
    load: vi.fn(async (tarvelId: string) => ({ runs: [run('aprun_' + tarvelId, { tarvelId, status: 'COMPLETED' })], computers: [], recorded: [] })),
    detail: vi.fn(async () => ({ run: null, events: [], questions: [] })),
    subscribe: vi.fn((runId: string) => () => void closed.push(runId)),
  } as unknown as RunsServices;
  return { services: s, closed };
}

function Harness({ tarvelId, follow, s }: { tarvelId: string; follow: string | null; s: RunsServices }) {
  const controller = useAgentRunsController(tarvelId, () => ({ services: s, storage: localStorage }));
  useFollowRun(controller, follow);
  const state = useAgentRunsState(controller);
  return <p>{state.runs.map((r) => r.id).join(',')}</p>;
}

const loads = (s: RunsServices) => vi.mocked(s.load).mock.calls.map((c) => c[0]);

describe('the runs hook on a page', () => {
  it('loads the tarvel, again on window focus, on becoming visible and every 30 s while visible; follows while mounted', async () => {
    const { services: s, closed } = services();
    await act(async () => root.render(<StrictMode><Harness tarvelId="t1" follow="aprun_t1" s={s} /></StrictMode>));
    expect(container.textContent).toBe('aprun_t1');
    const afterMount = loads(s).length;
    expect(afterMount).toBeGreaterThan(0);
    expect(vi.mocked(s.subscribe).mock.calls.at(-1)?.[0]).toBe('aprun_t1');
    await act(async () => window.dispatchEvent(new Event('focus')));
    expect(loads(s).length).toBe(afterMount + 1);
    visibility = 'hidden';
    await act(async () => document.dispatchEvent(new Event('visibilitychange')));
    await act(async () => vi.advanceTimersByTimeAsync(90_000));
    expect(loads(s).length).toBe(afterMount + 1);
    visibility = 'visible';
    await act(async () => document.dispatchEvent(new Event('visibilitychange')));
    expect(loads(s).length).toBe(afterMount + 2);
    await act(async () => vi.advanceTimersByTimeAsync(30_000));
    expect(loads(s).length).toBe(afterMount + 3);
    await act(async () => root.render(<StrictMode><Harness tarvelId="t2" follow={null} s={s} /></StrictMode>));
    expect(loads(s).at(-1)).toBe('t2');
    expect(container.textContent).toBe('aprun_t2');
    expect(closed).toContain('aprun_t1');
  });
});
