// Build › setup mounted over a scripted service: the summary and its rerun,
// "Not now", an answer that arrives after the text changed, and pages built
// one at a time.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { routeValue } from '@features/tarvel/build-pane/pane.testkit.tsx';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { TarvelSettingsServiceContext, type TarvelSettingsService } from '@features/tarvel/settings/index.ts';
import type { ServiceStep } from './flow.ts';
import { notNowKey, runKey } from './run.ts';
import type { SetupWizardService } from './service.ts';
import { locked, memory } from './testkit.ts';
import { TarvelSetup, type TarvelSetupProps } from './TarvelSetup.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
const environment = new Environment({ network: Network.create(() => Promise.reject(new Error('no network'))), store: new Store(new RecordSource()) });

interface Asked {
  step: ServiceStep;
  input: Record<string, unknown>;
  answer(result: unknown): Promise<void>;
}

function scripted() {
  const asked: Asked[] = [];
  const service: SetupWizardService = {
    runStep: (_tarvelId, step, input) =>
      new Promise((resolve) => {
        asked.push({ step, input, answer: (result) => act(async () => resolve(result)) });
      }),
    apply: () => new Promise(() => undefined),
  };
  return { asked, service };
}

let root: Root | null = null;
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = '';
});

async function mount(props: TarvelSetupProps, route: TarvelRouteValue = routeValue({ tarvel: { id: 'tarvel_new', name: 'Studio' } })) {
  const host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  await act(async () =>
    root!.render(
      <RelayEnvironmentProvider environment={environment}>
        <TarvelRouteContext.Provider value={route}>
          <TarvelSetup {...props} />
        </TarvelRouteContext.Provider>
      </RelayEnvironmentProvider>,
    ),
  );
  return host;
}

const button = (host: HTMLElement, name: string) => {
  const found = [...host.querySelectorAll('button')].find((b) => b.textContent?.trim() === name);
  if (!found) throw new Error('no button ' + name + ' in ' + host.textContent);
  return found;
};
const click = (el: HTMLElement) => act(async () => el.click());
async function type(el: HTMLTextAreaElement, value: string) {
  await act(async () => {
    const setter = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!;
    setter.call(el, value);
    el.dispatchEvent(new Event('input', { bubbles: true }));
  });
}
const heading = (host: HTMLElement) => host.querySelector('h2')?.textContent;

describe('build › setup', () => {
  it('shows a summary for a tarvel with a purpose, and "Rerun setup" asks what it is for now', async () => {
    const storage = memory();
    const host = await mount({ storage, service: scripted().service }, routeValue({ tarvel: { id: 'tarvel_new', name: 'Studio', intentProfile: 'Client projects' } }));
    expect(heading(host)).toBe('Studio setup');
    expect(host.textContent).toContain('Rerun to change what it\'s for or add what\'s missing. What it has stays.');
    await click(button(host, 'Rerun setup'));
    expect(heading(host)).toBe('What\'s this Tarvel for now?');
    expect(host.textContent).toContain('Change it in your own words. Setup adds what\'s new and keeps what\'s here.');
  });

  it('"Not now" sets set-up aside for the tarvel and closes the pane', async () => {
    const storage = memory();
    const onClose = vi.fn();
    const host = await mount({ storage, service: scripted().service, onClose });
    await click(button(host, 'Not now'));
    expect(storage.items.get(notNowKey('tarvel_new'))).toBe('1');
    expect(onClose).toHaveBeenCalledOnce();
  });

  it('drops a reading that arrives after the text changed', async () => {
    const { asked, service } = scripted();
    const host = await mount({ storage: memory(), service });
    const text = host.querySelector('textarea')!;
    await type(text, 'Client projects');
    await click(button(host, 'Continue'));
    await type(text, 'Hiring');
    await asked[0]!.answer({ decision: { paths: [{ key: 'client_work', confidence: 0.9 }], entities: {}, outcomes: [], audiences: [] }, purpose: { statement: 'Client projects', paths: ['client_work'] } });
    expect(heading(host)).toBe('What\'s this Tarvel for?');
    expect(host.textContent).toContain('What it\'s for, step 1 of 9');
  });

  it('builds the pages one at a time, in order', async () => {
    const { asked, service } = scripted();
    const storage = memory();
    storage.setItem(runKey('user_me', 'tarvel_new'), JSON.stringify(locked(['Projects', 'Calendar'], { step: 'page:0' })));
    const host = await mount({ storage, service });
    expect(heading(host)).toBe('Projects');
    expect(asked.map((a) => [a.step, (a.input.page as { name: string }).name])).toEqual([['build-page', 'Projects']]);
    await asked[0]!.answer({ definition: { module: 'list' }, samples: [{ title: 'Acme rebrand' }] });
    expect(host.textContent).toContain('Acme rebrand');
    expect(asked.map((a) => (a.input.page as { name: string }).name)).toEqual(['Projects', 'Calendar']);
  });
});

describe('the People step', () => {
  const users = [
    { id: 'user_me', displayName: 'Me', avatarUrl: null },
    { id: 'user_ada', displayName: 'Ada Lovelace', avatarUrl: null },
  ];
  it.each([
    ['offers the workspace’s people but the viewer', () => Promise.resolve(users), ['Ada Lovelace'], 'Pick people from'],
    ['says so when they cannot be read, and still takes names', () => Promise.reject(new Error('offline')), [], 'Couldn’t load the people of'],
  ])('%s', async (_case, loadUsers, offered, text) => {
    const storage = memory();
    storage.setItem(runKey('user_me', 'tarvel_new'), JSON.stringify(locked(['Projects'], { step: 'people' })));
    const settings = { loadUsers } as unknown as TarvelSettingsService;
    const host = document.createElement('div');
    document.body.append(host);
    root = createRoot(host);
    await act(async () =>
      root!.render(
        <RelayEnvironmentProvider environment={environment}>
          <TarvelSettingsServiceContext.Provider value={settings}>
            <TarvelRouteContext.Provider value={routeValue({ userId: 'user_me', tarvel: { id: 'tarvel_new', name: 'Studio' } })}>
              <TarvelSetup storage={storage} service={scripted().service} />
            </TarvelRouteContext.Provider>
          </TarvelSettingsServiceContext.Provider>
        </RelayEnvironmentProvider>,
      ),
    );
    expect(heading(host)).toBe('People');
    expect([...host.querySelectorAll('li')].map((li) => li.textContent?.trim())).toEqual(offered);
    expect(host.textContent).toContain(text);
    expect(host.querySelector('textarea[aria-label="Names and emails"]')).not.toBeNull();
  });
});
