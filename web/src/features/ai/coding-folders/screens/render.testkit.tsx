// Rendering for the screens' tests: React into a detached host, queries over
// the whole document (dialogs render in portals), clicks by visible text.
import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, vi } from 'vitest';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
// A case walks several dialogs; on a busy shared machine that takes seconds,
// which is no fault of the screens.
vi.setConfig({ testTimeout: 30_000 });

let mounted: { root: Root; host: HTMLElement } | null = null;
afterEach(() => {
  if (!mounted) return;
  const { root, host } = mounted;
  act(() => root.unmount());
  host.remove();
  mounted = null;
});

export async function render(node: ReactNode) {
  const host = document.createElement('div');
  document.body.append(host);
  const root = createRoot(host);
  mounted = { root, host };
  await act(async () => root.render(node));
  return { rerender: (next: ReactNode) => act(async () => root.render(next)) };
}

export const text = () => document.body.textContent ?? '';

export async function settle() {
  await act(async () => {
    for (let i = 0; i < 5; i++) await Promise.resolve();
  });
}

export function button(label: string | RegExp): HTMLButtonElement {
  const all = [...document.body.querySelectorAll('button')];
  const found = all.find((b) => (typeof label === 'string' ? b.textContent?.trim() === label : label.test(b.textContent ?? '')));
  if (!found) throw new Error(`No button "${label}" among: ${all.map((b) => JSON.stringify(b.textContent?.trim())).join(', ')}`);
  return found;
}

export function maybeButton(label: string): HTMLButtonElement | undefined {
  return [...document.body.querySelectorAll('button')].find((b) => b.textContent?.trim() === label);
}

export async function click(label: string | RegExp | HTMLElement) {
  const target = label instanceof HTMLElement ? label : button(label);
  await act(async () => target.click());
  await settle();
}

// Radix checkboxes and switches are buttons named by aria-label.
export function control(name: string): HTMLButtonElement {
  const found = document.body.querySelector<HTMLButtonElement>(`button[aria-label="${name}"]`);
  if (!found) throw new Error(`No control "${name}"`);
  return found;
}
