import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AiSessionCard, type AiSession } from './AiSessionCard.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  vi.useFakeTimers({ now: Date.parse('2026-07-14T10:00:00Z') });
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  host = document.createElement('div');
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const idle: AiSession = { id: 'ws_1', name: 'Pricing', status: 'idle' };
const advance = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));

describe('an AI session card', () => {
  it('refreshes an idle session every 5 minutes and shows what came back', async () => {
    const refresh = vi.fn(async () => ({ ...idle, latestCheckpoint: { id: 'c1', message: 'Drafted tiers', createdAt: null } }));
    act(() => root.render(<AiSessionCard session={idle} refresh={refresh} />));
    await advance(299_999);
    expect(refresh).not.toHaveBeenCalled();
    await advance(1);
    expect(refresh).toHaveBeenCalledWith('ws_1');
    expect(host.textContent).toContain('Drafted tiers');
    await advance(300_000);
    expect(refresh).toHaveBeenCalledTimes(2);
  });

  it('refreshes a working session just after its active-until time', async () => {
    const working = { ...idle, status: 'active', activeUntil: new Date(Date.now() + 60_000).toISOString() };
    const refresh = vi.fn(async () => idle);
    act(() => root.render(<AiSessionCard session={working} refresh={refresh} />));
    await advance(60_000);
    expect(refresh).not.toHaveBeenCalled();
    await advance(1);
    expect(refresh).toHaveBeenCalledTimes(1);
  });

  it('backs off after failures and keeps the session it showed', async () => {
    const refresh = vi.fn(async (): Promise<AiSession | null> => {
      throw new Error('down');
    });
    act(() => root.render(<AiSessionCard session={idle} refresh={refresh} />));
    await advance(300_000);
    await advance(30_000);
    await advance(60_000);
    expect(refresh).toHaveBeenCalledTimes(3);
    await advance(119_999);
    expect(refresh).toHaveBeenCalledTimes(3);
    await advance(1);
    expect(refresh).toHaveBeenCalledTimes(4);
    expect(host.textContent).toContain('Pricing');
  });

  it('stops refreshing when it goes', async () => {
    const refresh = vi.fn(async () => idle);
    act(() => root.render(<AiSessionCard session={idle} refresh={refresh} />));
    act(() => root.render(<></>));
    await advance(600_000);
    expect(refresh).not.toHaveBeenCalled();
  });
});
