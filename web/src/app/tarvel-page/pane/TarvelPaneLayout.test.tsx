import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { KeyValueStorage } from './layout-store.ts';
import { TarvelPaneLayout, openTarvelPaneForNow, useTarvelPane, type TarvelPaneLayoutProps } from './TarvelPaneLayout.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const FRAME = 1400;
const COLLAPSED = 'tarvels:agent-pane:collapsed:tarvel_a';
const RATIO = 'tarvels:agent-pane:ratio';

function memory(seed: Record<string, string> = {}): KeyValueStorage & { data: Map<string, string> } {
  const data = new Map(Object.entries(seed));
  return { data, getItem: (key) => data.get(key) ?? null, setItem: (key, value) => void data.set(key, value) };
}

let root: Root;
let host: HTMLDivElement;
let narrow = false;
beforeEach(() => {
  narrow = false;
  vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockImplementation(function (this: HTMLElement) {
    const width = this.classList.contains('tarvel-pane-frame') ? FRAME : 0;
    return { x: 0, y: 0, left: 0, top: 0, right: width, bottom: 800, width, height: 800, toJSON: () => ({}) } as DOMRect;
  });
  window.matchMedia = ((query: string) => ({
    matches: narrow,
    media: query,
    addEventListener: () => {},
    removeEventListener: () => {},
  })) as unknown as typeof window.matchMedia;
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  document.body.replaceChildren();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

function render(overrides: Partial<TarvelPaneLayoutProps> & { storage: KeyValueStorage }) {
  const props: TarvelPaneLayoutProps = {
    tarvelId: 'tarvel_a',
    mode: 'ai',
    focus: null,
    pane: <div id="pane-body">pane</div>,
    content: <div id="content">content</div>,
    onLeaveBuild: () => {},
    openQuestions: 0,
    ...overrides,
  };
  act(() => root.render(<TarvelPaneLayout {...props} />));
  return props;
}

const pane = () => document.querySelector<HTMLElement>('[data-slot="tarvel-pane"]')!;
const handle = () => document.querySelector<HTMLElement>('[data-slot="tarvel-pane-handle"]')!;
const width = () => pane().style.width;
const isCollapsed = () => pane().hasAttribute('data-collapsed');
const keyOnWindow = (key: string, init: KeyboardEventInit = {}, target: EventTarget = document.body) =>
  act(() => void target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...init })));
const ctrlJ = () => keyOnWindow('j', { ctrlKey: true });
const pointer = (type: string, clientX: number) =>
  act(() => void handle().dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, clientX, button: 0 })));
const keyOnHandle = (key: string, shiftKey = false) => keyOnWindow(key, { shiftKey }, handle());

describe('opening and collapsing', () => {
  it('starts a newly seen tarvel collapsed; Ctrl+J opens it and stores "0", again collapses and stores "1"', () => {
    const storage = memory();
    render({ storage });
    expect(isCollapsed()).toBe(true);
    expect(pane().hasAttribute('inert')).toBe(true);
    ctrlJ();
    expect([isCollapsed(), storage.data.get(COLLAPSED), width()]).toEqual([false, '0', '392px']);
    ctrlJ();
    expect([isCollapsed(), storage.data.get(COLLAPSED)]).toEqual([true, '1']);
  });

  it.each([
    ['"0" opens', '0', false],
    ['"1" collapses', '1', true],
    ['anything else collapses', 'open', true],
  ])('a stored flag %s', (_name, stored, collapsed) => {
    render({ storage: memory({ [COLLAPSED]: stored }) });
    expect(isCollapsed()).toBe(collapsed);
  });

  it('in build mode Ctrl+J leaves the build view instead of collapsing, and still opens a collapsed pane', () => {
    const onLeaveBuild = vi.fn();
    const storage = memory({ [COLLAPSED]: '0' });
    render({ storage, mode: 'build', onLeaveBuild });
    ctrlJ();
    expect([onLeaveBuild.mock.calls.length, isCollapsed(), storage.data.get(COLLAPSED)]).toEqual([1, false, '0']);
    act(() => root.unmount());
    root = createRoot(host);
    storage.data.set(COLLAPSED, '1');
    render({ storage, mode: 'build', onLeaveBuild });
    ctrlJ();
    expect([onLeaveBuild.mock.calls.length, isCollapsed()]).toEqual([1, false]);
  });

  it('leaves Ctrl+J alone while focus is in a dialog', () => {
    const storage = memory();
    render({ storage });
    const dialog = document.createElement('div');
    dialog.setAttribute('role', 'alertdialog');
    const button = document.createElement('button');
    dialog.append(button);
    document.body.append(dialog);
    button.focus();
    keyOnWindow('j', { ctrlKey: true }, button);
    expect(isCollapsed()).toBe(true);
  });

  it('opens for now on a page event for its tarvel, storing nothing', () => {
    const storage = memory();
    render({ storage });
    act(() => openTarvelPaneForNow('tarvel_other'));
    expect(isCollapsed()).toBe(true);
    act(() => openTarvelPaneForNow('tarvel_a'));
    expect(isCollapsed()).toBe(false);
    expect(storage.data.has(COLLAPSED)).toBe(false);
  });

  it('reads the next tarvel\'s own flag when the page moves to it', () => {
    const storage = memory({ [COLLAPSED]: '0' });
    render({ storage });
    expect(isCollapsed()).toBe(false);
    render({ storage, tarvelId: 'tarvel_b' });
    expect(isCollapsed()).toBe(true);
    render({ storage, tarvelId: 'tarvel_a' });
    expect(isCollapsed()).toBe(false);
  });

  it('hands open and collapse to what sits inside it', () => {
    const storage = memory();
    let controls: ReturnType<typeof useTarvelPane> = null;
    function Inside() {
      controls = useTarvelPane();
      return null;
    }
    render({ storage, content: <Inside /> });
    expect(controls!.collapsed).toBe(true);
    act(() => controls!.open());
    expect([isCollapsed(), controls!.collapsed, storage.data.get(COLLAPSED)]).toEqual([false, false, '0']);
  });
});

describe('Escape in the build view', () => {
  it.each([
    ['leaves from the page', 'build', '', 1],
    ['does nothing in Your AI', 'ai', '', 0],
    ['waits while a menu is open', 'build', '<div role="menu"></div>', 0],
  ] as const)('%s', (_name, mode, extra, leaves) => {
    const onLeaveBuild = vi.fn();
    render({ storage: memory({ [COLLAPSED]: '0' }), mode, onLeaveBuild });
    if (extra) document.body.insertAdjacentHTML('beforeend', extra);
    keyOnWindow('Escape');
    expect(onLeaveBuild).toHaveBeenCalledTimes(leaves);
  });

  it('leaves a field\'s Escape to the field', () => {
    const onLeaveBuild = vi.fn();
    render({ storage: memory({ [COLLAPSED]: '0' }), mode: 'build', onLeaveBuild, pane: <input id="name" /> });
    keyOnWindow('Escape', {}, document.getElementById('name')!);
    expect(onLeaveBuild).not.toHaveBeenCalled();
  });
});

describe('dragging the handle', () => {
  it('follows and snaps while dragging without animating, and stores the released width', () => {
    const storage = memory({ [COLLAPSED]: '0' });
    render({ storage });
    expect(pane().hasAttribute('data-animate')).toBe(true);
    pointer('pointerdown', 392);
    pointer('pointermove', 600);
    expect([width(), pane().hasAttribute('data-animate')]).toEqual(['600px', false]);
    pointer('pointermove', 690);
    expect(width()).toBe('700px');
    pointer('pointerup', 690);
    expect([width(), storage.data.get(RATIO), pane().hasAttribute('data-animate')]).toEqual(['700px', '0.5', true]);
    expect(handle().getAttribute('aria-valuenow')).toBe('50');
  });

  it('dims in the collapse zone and collapses on release there, keeping the chosen width', () => {
    const storage = memory({ [COLLAPSED]: '0', [RATIO]: '0.5' });
    render({ storage });
    pointer('pointerdown', 700);
    pointer('pointermove', 150);
    expect(pane().hasAttribute('data-dimmed')).toBe(true);
    pointer('pointermove', 260);
    expect(pane().hasAttribute('data-dimmed')).toBe(false);
    pointer('pointermove', 150);
    pointer('pointerup', 150);
    expect([isCollapsed(), storage.data.get(COLLAPSED), storage.data.get(RATIO)]).toEqual([true, '1', '0.5']);
    ctrlJ();
    expect(width()).toBe('700px');
  });

  it.each([
    ['a drop inside the zone stays collapsed', 150, true, undefined],
    ['a drop beyond it opens at the drop', 500, false, '0.3571'],
    ['a drop near a stop opens at the stop', 960, false, '0.68'],
  ])('on the collapsed rail, %s', (_name, x, collapsed, ratio) => {
    const storage = memory();
    render({ storage });
    pointer('pointerdown', 4);
    const preview = document.querySelector<HTMLElement>('[data-slot="tarvel-pane-preview"]')!;
    expect(preview.style.width).toBe('64px');
    pointer('pointermove', x);
    expect(preview.style.width).toBe(`${x}px`);
    pointer('pointerup', x);
    expect(document.querySelector('[data-slot="tarvel-pane-preview"]')).toBeNull();
    expect([isCollapsed(), storage.data.get(RATIO)]).toEqual([collapsed, ratio]);
  });
});

describe('keys on the handle', () => {
  it('steps the ratio, stores it and reports a percentage', () => {
    const storage = memory({ [COLLAPSED]: '0' });
    render({ storage });
    expect(handle().getAttribute('aria-valuenow')).toBe('28');
    keyOnHandle('ArrowRight');
    expect([storage.data.get(RATIO), width(), handle().getAttribute('aria-valuenow')]).toEqual(['0.31', '434px', '31']);
    keyOnHandle('ArrowLeft', true);
    expect(storage.data.get(RATIO)).toBe('0.2143');
    keyOnHandle('Enter');
    expect([storage.data.get(RATIO), width()]).toEqual(['0.28', '392px']);
  });

  it.each(['ArrowRight', 'Enter'])('%s on the collapsed rail opens the pane', (key) => {
    const storage = memory();
    render({ storage });
    keyOnHandle(key);
    expect([isCollapsed(), storage.data.get(COLLAPSED)]).toEqual([false, '0']);
  });
});

describe('focus widening', () => {
  it('widens to half for a focus, keeps a width chosen during it for that focus only', () => {
    const storage = memory({ [COLLAPSED]: '0', 'tarvels:agent-pane:collapsed:tarvel_b': '0' });
    const props = render({ storage });
    render({ ...props, storage, focus: 'setup_wizard' });
    expect(width()).toBe('700px');
    keyOnHandle('ArrowRight');
    expect(width()).toBe('742px');
    expect([storage.data.get('tarvels:agent-pane:focus-ratio:tarvel_a:setup_wizard'), storage.data.get(RATIO)]).toEqual(['0.53', undefined]);
    render({ ...props, storage, focus: null });
    expect(width()).toBe('392px');
    render({ ...props, storage, focus: 'page_details' });
    expect(width()).toBe('700px');
    render({ ...props, storage, focus: 'setup_wizard' });
    expect(width()).toBe('742px');
    render({ ...props, storage, tarvelId: 'tarvel_b', focus: 'setup_wizard' });
    expect(width()).toBe('700px');
  });

  it('pulses the handle from 300 ms to 1,700 ms after a widening, three times in a profile at most', () => {
    vi.useFakeTimers();
    const storage = memory({ [COLLAPSED]: '0' });
    const props = render({ storage });
    const pulsing = () => handle().hasAttribute('data-pulsing');
    for (let widening = 1; widening <= 4; widening += 1) {
      render({ ...props, storage, focus: 'page_details' });
      act(() => void vi.advanceTimersByTime(299));
      expect(pulsing()).toBe(false);
      act(() => void vi.advanceTimersByTime(1));
      expect(pulsing()).toBe(widening <= 3);
      act(() => void vi.advanceTimersByTime(1_400));
      expect(pulsing()).toBe(false);
      render({ ...props, storage, focus: null });
    }
    expect(storage.data.get('tarvels:agent-pane:focus-pulses')).toBe('3');
  });

  it('does not pulse when the person\'s width is already wide enough', () => {
    vi.useFakeTimers();
    const storage = memory({ [COLLAPSED]: '0', [RATIO]: '0.6' });
    const props = render({ storage });
    render({ ...props, storage, focus: 'setup_wizard' });
    act(() => void vi.advanceTimersByTime(500));
    expect(handle().hasAttribute('data-pulsing')).toBe(false);
    expect(storage.data.has('tarvels:agent-pane:focus-pulses')).toBe(false);
  });
});

describe('on a narrow screen', () => {
  it.each([
    ['Your AI with its open questions', 'ai', 2, 'Your AI2 open questions'],
    ['Build with one question', 'build', 1, 'Build1 open question'],
    ['Your AI with none', 'ai', 0, 'Your AI'],
  ] as const)('a floating button reads %s and opens the pane as a sheet', (_name, mode, openQuestions, text) => {
    narrow = true;
    const storage = memory();
    render({ storage, mode, openQuestions });
    expect(document.getElementById('pane-body')).toBeNull();
    const launcher = document.querySelector<HTMLElement>('[data-slot="tarvel-pane-launcher"]')!;
    expect(launcher.textContent).toBe(text);
    act(() => launcher.click());
    const sheet = document.querySelector('.tarvel-pane-sheet')!;
    expect(sheet.getAttribute('data-side')).toBe('left');
    expect(sheet.querySelector('#pane-body')).not.toBeNull();
    expect(storage.data.size).toBe(0);
  });

  it('opens the sheet for a page event and for Ctrl+J, storing nothing', () => {
    narrow = true;
    const storage = memory();
    render({ storage });
    act(() => openTarvelPaneForNow('tarvel_a'));
    expect(document.querySelector('.tarvel-pane-sheet #pane-body')).not.toBeNull();
    keyOnWindow('Escape');
    expect(document.querySelector('.tarvel-pane-sheet')).toBeNull();
    ctrlJ();
    expect(document.querySelector('.tarvel-pane-sheet #pane-body')).not.toBeNull();
    expect(storage.data.size).toBe(0);
  });
});
