// @vitest-environment jsdom
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AutomationTab } from './AutomationTab.tsx';
import { fakeService, page } from './bots.testkit.ts';

const shown = vi.hoisted(() => ({ toasts: [] as [string, string | undefined][] }));
vi.mock('@ground/kit/toasts', () => ({
  toast: {
    error: (title: string, description?: string) => shown.toasts.push([title, description]),
    success: (title: string, description?: string) => shown.toasts.push([title, description]),
    message: () => undefined,
  },
  Toaster: () => null,
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const TRIGGER = { id: 'ftr_1', functionId: 'fn_1', functionTitle: 'Roll up', kind: 'schedule', description: null, status: 'ACTIVE', lastRunAt: null, lastRunStatus: null, viewerCanDelete: false };

let container: HTMLDivElement;
let root: Root;
beforeEach(() => {
  container = document.createElement('div');
  document.body.appendChild(container);
  root = createRoot(container);
});
afterEach(() => {
  act(() => root.unmount());
  container.remove();
  shown.toasts = [];
  vi.restoreAllMocks();
});

function mount(onStartTool?: () => void) {
  const fake = fakeService();
  act(() =>
    root.render(
      <MemoryRouter>
        <AutomationTab workspace="harbor-lab" tarvel={{ id: 'tarvel_launch', name: 'Launch plan', routeName: 'launch-plan' }} service={fake.service} onStartTool={onStartTool} />
      </MemoryRouter>,
    ),
  );
  return fake;
}

const text = () => container.textContent ?? '';

describe('the automation tab', () => {
  it.each([
    ['the tool triggers', 'loadToolTriggers'],
    ['the syncs and tools', 'loadAppsData'],
  ])('logs and says something went wrong when %s do not load', async (_name, read) => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const fake = mount();
    await fake.fail(read, new Error('offline'));
    expect(text()).toBe('Something went wrong');
    expect(logged.mock.calls).toEqual([['Tarvel Automation failed to load on desktop (offline)']]);
  });

  it('lists what bots may use, and asks for a first tool when there are none', async () => {
    const start = vi.fn();
    const fake = mount(start);
    await fake.answer('loadBots', page([]));
    await fake.answer('loadToolTriggers', []);
    await fake.answer('loadAppsData', { syncs: [], tools: [] });
    expect(text()).toContain('No tool triggers yet.');
    expect(text()).toContain('0 active · each keeps a table current from a Data adapter');
    expect(text()).toContain('No Tools yet. Start one from New, then copy its build prompt.');
    const groups = [...container.querySelectorAll('[aria-label="Tarvels tools"] li')].map((li) => [li.querySelector('span')?.textContent, li.querySelector('.bots-meta')?.textContent]);
    expect(groups).toHaveLength(11);
    expect(groups[0]).toEqual(['Memory and tasks', '30 operations']);
    expect(groups[10]).toEqual(['Tarvel and workspace', '47 operations']);
    const button = [...container.querySelectorAll('button')].find((b) => b.textContent === 'Start one from New')!;
    await act(async () => button.dispatchEvent(new MouseEvent('click', { bubbles: true })));
    expect(start).toHaveBeenCalledOnce();
  });

  it('pauses a tool trigger in place, and says when that fails', async () => {
    const fake = mount();
    await fake.answer('loadBots', page([]));
    await fake.answer('loadToolTriggers', [TRIGGER]);
    await fake.answer('loadAppsData', { syncs: [], tools: [] });
    const row = () => container.querySelector('li[data-tool-trigger-id="ftr_1"]')!;
    // the viewer may not delete this one
    expect([...row().querySelectorAll('button')].map((b) => b.textContent)).toEqual(['Pause']);
    const click = () => act(async () => row().querySelector('button')!.dispatchEvent(new MouseEvent('click', { bubbles: true })));
    await click();
    expect(await fake.answer('setToolTriggerPaused', undefined)).toEqual(['ftr_1', true]);
    expect(row().querySelector('[data-slot="badge"]')?.textContent).toBe('Paused');
    await click();
    await fake.fail('setToolTriggerPaused', new Error('The function is archived.'));
    expect(shown.toasts).toEqual([["Couldn't resume tool trigger", 'The function is archived.']]);
    expect(row().querySelector('[data-slot="badge"]')?.textContent).toBe('Paused');
  });
});
