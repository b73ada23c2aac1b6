import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ThreadChip } from './ThreadChip.tsx';
import type { PaneTimers } from './ThreadPane.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

describe('the thread chip', () => {
  it('pulses for 600 ms when the unread count grows, not when it falls', () => {
    const pending: { fn: () => void; ms: number }[] = [];
    const timers: PaneTimers = { setTimeout: (fn, ms) => pending.push({ fn, ms }), clearTimeout: () => {} };
    const chip = () => host.querySelector('[data-slot="thread-chip"]')!;
    const render = (replyCount: number, unreadCount: number) => act(() => root.render(<ThreadChip replyCount={replyCount} unreadCount={unreadCount} onOpen={vi.fn()} timers={timers} />));
    render(2, 0);
    expect([chip().textContent, chip().getAttribute('data-pulsing')]).toEqual(['2 replies', null]);
    render(3, 1);
    expect([chip().textContent, chip().getAttribute('data-pulsing')]).toEqual(['3 replies · 1 new', 'true']);
    expect(pending.map((p) => p.ms)).toEqual([600]);
    act(() => pending[0]!.fn());
    expect(chip().getAttribute('data-pulsing')).toBeNull();
    render(3, 0);
    expect(pending).toHaveLength(1);
  });

  it('shows nothing for a root without replies, unless it sums up the thread', () => {
    act(() => root.render(<ThreadChip replyCount={0} onOpen={vi.fn()} />));
    expect(host.textContent).toBe('');
    act(() => root.render(<ThreadChip replyCount={0} summary onOpen={vi.fn()} />));
    expect(host.textContent).toBe('1 message');
  });
});
