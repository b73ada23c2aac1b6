// @vitest-environment jsdom
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TarvelSwitcher, type SwitcherTarvel, type TarvelSwitcherProps } from './TarvelSwitcher';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let container: HTMLDivElement;
let root: Root;
const written: string[] = [];

beforeEach(() => {
  container = document.createElement('div');
  document.body.appendChild(container);
  root = createRoot(container);
  Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: async (text: string) => void written.push(text) } });
});

afterEach(() => {
  act(() => root.unmount());
  container.remove();
  written.length = 0;
  vi.restoreAllMocks();
});

const tarvels: SwitcherTarvel[] = ['alpha', 'beta', 'gamma'].map((name) => ({ tarvelId: `tarvel_${name}`, title: name, href: `/acme/tarvels/${name}`, unreadCount: 0 }));

function render(over: Partial<TarvelSwitcherProps> = {}) {
  const props: TarvelSwitcherProps = { tarvels, currentTarvelId: 'tarvel_beta', onOpen: vi.fn(), open: true, ...over };
  act(() => root.render(<TarvelSwitcher {...props} />));
  return props;
}

const order = () => Array.from(document.querySelectorAll('[data-slot="tarvel-switcher-entry"]')).map((el) => el.getAttribute('data-tarvel-id'));
const settle = () => act(async () => void (await new Promise((resolve) => setTimeout(resolve, 0))));

async function pick(tarvelId: string, label: string) {
  const trigger = document.querySelector<HTMLElement>(`[data-tarvel-id="${tarvelId}"] [data-slot="tarvel-switcher-entry-menu"]`)!;
  act(() => {
    trigger.focus();
    trigger.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
  });
  const item = Array.from(document.querySelectorAll<HTMLElement>('[role="menuitem"]')).find((el) => el.textContent?.trim() === label);
  if (!item) throw new Error('no menu item ' + label);
  act(() => item.click());
  await settle();
}

describe('the tarvel switcher', () => {
  it('labels its trigger with the current tarvel and marks it in the grid', () => {
    render({ tarvels: tarvels.map((t) => (t.tarvelId === 'tarvel_beta' ? { ...t, isProtected: true } : t)) });
    expect(document.querySelector('[data-slot="tarvel-switcher-trigger"]')!.getAttribute('aria-label')).toBe(
      "Switch Tarvel. Current Tarvel: beta. Protected: AI in your other Tarvels can't see this Tarvel.",
    );
    expect(Array.from(document.querySelectorAll('[aria-current="true"]')).map((el) => el.closest('[data-tarvel-id]')!.getAttribute('data-tarvel-id'))).toEqual(['tarvel_beta']);
  });

  it.each([
    ['Move down', 'tarvel_alpha', ['tarvel_beta', 'tarvel_alpha', 'tarvel_gamma'], ['tarvel_alpha', 'tarvel_beta', 'tarvel_gamma']],
    ['Move up', 'tarvel_gamma', ['tarvel_alpha', 'tarvel_gamma', 'tarvel_beta'], ['tarvel_gamma', 'tarvel_alpha', 'tarvel_beta']],
  ])('%s sends the new neighbours and shows the new order at once', async (label, id, shownOrder, sent) => {
    const onReorder = vi.fn(() => new Promise<void>(() => undefined));
    render({ onReorder });
    await pick(id, label);
    expect(order()).toEqual(shownOrder);
    expect(onReorder).toHaveBeenCalledWith(...sent);
  });

  it('puts the order back and logs when the reorder fails', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    render({ onReorder: () => Promise.reject(new Error('refused')) });
    await pick('tarvel_alpha', 'Move down');
    expect(order()).toEqual(['tarvel_alpha', 'tarvel_beta', 'tarvel_gamma']);
    expect(logged).toHaveBeenCalledWith('Failed to reorder Tarvel', expect.any(Error));
  });

  it('keeps the moved order while the props bring the old one anew, with their latest entries', async () => {
    const props = render({ onReorder: () => new Promise<void>(() => undefined) });
    await pick('tarvel_alpha', 'Move down');
    act(() => root.render(<TarvelSwitcher {...props} tarvels={tarvels.map((t) => ({ ...t, title: t.title.toUpperCase() }))} />));
    expect(order()).toEqual(['tarvel_beta', 'tarvel_alpha', 'tarvel_gamma']);
    expect(document.querySelector('[data-tarvel-id="tarvel_alpha"] [data-slot="tarvel-switcher-name"]')!.textContent).toBe('ALPHA');
    act(() => root.render(<TarvelSwitcher {...props} tarvels={[tarvels[1], tarvels[0], tarvels[2]]} />));
    expect(order()).toEqual(['tarvel_beta', 'tarvel_alpha', 'tarvel_gamma']);
    act(() => root.render(<TarvelSwitcher {...props} tarvels={[tarvels[2], tarvels[0], tarvels[1]]} />));
    expect(order()).toEqual(['tarvel_gamma', 'tarvel_alpha', 'tarvel_beta']);
  });

  it('copies the share URL, the reference and the name', async () => {
    render({ shareUrlOf: (t) => 'https://tarvels.example' + t.href });
    await pick('tarvel_gamma', 'Copy share URL');
    await pick('tarvel_gamma', 'Copy reference');
    await pick('tarvel_gamma', 'Copy name');
    expect(written).toEqual(['https://tarvels.example/acme/tarvels/gamma', 'tarvel_gamma', 'gamma']);
  });

  it.each<[string, Partial<TarvelSwitcherProps>, string[]]>([
    ['a member who may do neither', { canCreate: false, canJoin: false }, []],
    ['one who may create and join', { canCreate: true, onCreate: () => undefined, canJoin: true, onJoin: () => undefined }, ['New', 'Join']],
    ['an admin', { isAdmin: true }, ['Administration']],
  ])('offers %s its footer actions', (_name, over, labels) => {
    render(over);
    const footer = document.querySelector('[data-slot="tarvel-switcher-footer"]');
    expect(Array.from(footer?.querySelectorAll('button, a') ?? []).map((el) => el.textContent?.trim())).toEqual(labels);
    if (over.isAdmin) expect(footer!.querySelector('a')!.getAttribute('href')).toBe('/account-portal');
  });

  it('lists the entry menu in its order, without what has no handler', async () => {
    render({ onMarkRead: vi.fn(), onOpenSettings: vi.fn(), onReorder: async () => undefined });
    const trigger = document.querySelector<HTMLElement>('[data-tarvel-id="tarvel_alpha"] [data-slot="tarvel-switcher-entry-menu"]')!;
    act(() => {
      trigger.focus();
      trigger.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    });
    const labels = Array.from(document.querySelectorAll<HTMLElement>('[role="menuitem"]')).map((el) => el.textContent?.trim() + (el.hasAttribute('data-disabled') ? ' (off)' : ''));
    expect(labels).toEqual(['Open', 'Copy share URL', 'Copy reference', 'Copy name', 'Mark as read (off)', 'Tarvel settings', 'Move up (off)', 'Move down']);
  });
});
