import { act, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import { Checkbox, Switch } from './selection.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

async function render(node: ReactNode) {
  const host = document.createElement('div');
  const root = createRoot(host);
  await act(async () => root.render(node));
  return { host, unmount: () => act(() => root.unmount()) };
}

// The style sheet draws on and off from these attributes alone: a state that
// stops reaching them shows every control the same.
describe('the state a check box or a switch shows', () => {
  it.each([
    [true, 'checked', 'checked'],
    [false, 'unchecked', null],
    ['indeterminate', 'indeterminate', 'indeterminate'],
  ] as const)('a check box %s: data-state %s, mark %s', async (checked, state, mark) => {
    const { host, unmount } = await render(<Checkbox checked={checked} onCheckedChange={() => {}} label="Done" />);
    const box = host.querySelector('[data-slot="checkbox"]')!;
    expect(box.getAttribute('data-state')).toBe(state);
    expect(host.querySelector('[data-slot="checkbox-indicator"] svg')?.getAttribute('data-mark') ?? null).toBe(mark);
    unmount();
  });

  it.each([
    [true, 'checked'],
    [false, 'unchecked'],
  ] as const)('a switch %s: data-state %s on the track and the thumb', async (checked, state) => {
    const { host, unmount } = await render(<Switch checked={checked} onCheckedChange={() => {}} label="Password sign-in" />);
    expect(host.querySelector('[data-slot="switch"]')!.getAttribute('data-state')).toBe(state);
    expect(host.querySelector('[data-slot="switch-thumb"]')!.getAttribute('data-state')).toBe(state);
    expect(host.querySelector('[data-slot="switch"]')!.getAttribute('aria-checked')).toBe(String(checked));
    unmount();
  });
});
