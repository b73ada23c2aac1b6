import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { keyboardOpen, useBackCloses } from './small-screen.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

describe('the on-screen keyboard', () => {
  it.each([
    [800, 800, false],
    [800, 660, false],
    [800, 659, true],
    [800, 420, true],
  ])('a viewport of %i px at its tallest and %i px now reads as open: %s', (tallest, height, open) => {
    expect(keyboardOpen(tallest, height)).toBe(open);
  });
});

let root: Root | null = null;
afterEach(() => {
  act(() => root?.unmount());
  root = null;
});

// jsdom moves through history asynchronously, as browsers do.
const popped = () => new Promise<void>((resolve) => window.addEventListener('popstate', () => setTimeout(resolve, 0), { once: true }));

function mount(onBack: () => void) {
  let leave!: (then: () => void) => void;
  function Probe({ active }: { active: boolean }) {
    leave = useBackCloses(active, onBack);
    return null;
  }
  const host = document.createElement('div');
  root = createRoot(host);
  return {
    show: (active: boolean) => act(() => root!.render(<Probe active={active} />)),
    leave: (then: () => void) => leave(then),
  };
}

describe('Back on a small screen', () => {
  it('closes the open dialog and leaves the history as it was', async () => {
    const onBack = vi.fn();
    const probe = mount(onBack);
    const length = history.length;
    probe.show(true);
    expect(history.length).toBe(length + 1);
    const back = popped();
    history.back();
    await back;
    expect(onBack).toHaveBeenCalledTimes(1);
    probe.show(false);
  });

  it('takes its entry back when the dialog closes another way', async () => {
    const onBack = vi.fn();
    const probe = mount(onBack);
    probe.show(true);
    expect(history.state?.tarvelsSearchOpen).toBe(true);
    const back = popped();
    probe.show(false);
    await back;
    expect(history.state?.tarvelsSearchOpen).toBeUndefined();
    expect(onBack).not.toHaveBeenCalled();
  });

  it('navigates for a chosen row only once its entry is gone', async () => {
    const onBack = vi.fn();
    const probe = mount(onBack);
    probe.show(true);
    const then = vi.fn(() => expect(history.state?.tarvelsSearchOpen).toBeUndefined());
    const back = popped();
    probe.leave(then);
    expect(then).not.toHaveBeenCalled();
    await back;
    expect(then).toHaveBeenCalledTimes(1);
    expect(onBack).not.toHaveBeenCalled();
    probe.show(false);
    // Nothing is left to take back.
    const closed = mount(onBack);
    closed.show(false);
    const direct = vi.fn();
    closed.leave(direct);
    expect(direct).toHaveBeenCalledTimes(1);
  });
});
