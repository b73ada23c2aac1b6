import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { DesktopTarvelSetupRoute } from './DesktopTarvelSetupRoute.tsx';
import { intentView } from './fixtures.testkit.ts';
import { SetupIntentServiceContext, type SetupChecklist, type SetupConnection, type SetupIntentService } from './services.ts';
import { FINISH_SEEN_KEY, type SetupIntentView } from './setup-state.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  localStorage.clear();
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const settle = () => act(async () => void (await new Promise((resolve) => setTimeout(resolve, 0))));
const button = (label: string) => [...host.querySelectorAll('button')].find((b) => b.textContent?.trim() === label);
const text = () => host.textContent ?? '';

const ROUTE = {
  workspace: 'acme',
  accountId: 'acct_1',
  userId: 'user_1',
  tarvel: { id: 'tarvel_1', name: 'Launch', routeName: 'launch' },
  isMember: true,
  adminSource: null,
  isAdmin: true,
  memberCount: 2,
  refresh: () => {},
} as unknown as TarvelRouteValue;

const intent = intentView;

const CONNECTED = '2026-12-16T10:05:00.000Z';

function fake(value: SetupIntentView | null, over: Partial<SetupIntentService> = {}) {
  let listener: ((c: SetupConnection) => void) | null = null;
  let minted = 0;
  const service: SetupIntentService = {
    loadIntent: vi.fn(async () => value),
    chooseApp: vi.fn(async (_t, tool) => intent({ tool })),
    chooseFirstJob: vi.fn(async (_i, firstJob) => ({ ...value!, firstJob })),
    mintCode: vi.fn(async () => ({ code: 'tsc_' + String(++minted).padStart(4, '0'), expiresAt: new Date(Date.now() + 900_000).toISOString() })),
    abandon: vi.fn(async () => ({ ...value!, status: 'abandoned' })),
    loadItems: vi.fn(async () => [{ id: 'i1', kind: 'page', title: 'Launch board', url: null }]),
    loadChecklist: vi.fn(async (): Promise<SetupChecklist | null> => null),
    watchConnections: vi.fn((_id, onConnection) => {
      listener = onConnection;
      return () => (listener = null);
    }),
    ...over,
  };
  return { service, push: (c: Partial<SetupConnection>) => listener?.({ tool: 'chatgpt', host: null, surface: null, occurredAt: CONNECTED, ...c }) };
}

async function mount(service: SetupIntentService) {
  act(() =>
    root.render(
      <MemoryRouter initialEntries={['/acme/tarvels/launch/setup']}>
        <SetupIntentServiceContext.Provider value={service}>
          <TarvelRouteContext.Provider value={ROUTE}>
            <Routes>
              <Route path="/acme/tarvels/launch/setup" element={<DesktopTarvelSetupRoute />} />
              <Route path="/acme/tarvels/launch" element={<p>tarvel home</p>} />
            </Routes>
          </TarvelRouteContext.Provider>
        </SetupIntentServiceContext.Provider>
      </MemoryRouter>,
    ),
  );
  await settle();
  await settle();
}

describe("the tarvel's set-up page", () => {
  it.each([
    ['no intent', null, 'Where will you use Tarvels?', 'Set up your Tarvel · Tarvels'],
    ["another tarvel's intent", intent({ tarvelId: 'tarvel_2' }), 'Where will you use Tarvels?', 'Set up your Tarvel · Tarvels'],
    ['a coding app waiting', intent(), 'Paste this into Codex', 'Waiting for Codex · Tarvels'],
    ['a chat app before its connector', intent({ tool: 'chatgpt' }), 'Add Tarvels to ChatGPT', 'Waiting for ChatGPT to sign in · Tarvels'],
    ['connected', intent({ connectedAt: CONNECTED }), 'Codex connected', 'Connected · Tarvels'],
    ['a question', intent({ connectedAt: CONNECTED, questionText: 'Who signs off on launches?' }), 'Codex has a question for you · Go to Codex', 'Connected · Tarvels'],
    ['stopped', intent({ connectedAt: CONNECTED, stage: 'stopped' }), 'Codex stopped before setup finished', 'Connected · Tarvels'],
    ['finished', intent({ status: 'completed', connectedAt: CONNECTED }), 'Your Tarvel is set up', 'Tarvel ready · Tarvels'],
  ])('%s', async (_name, value, shown, title) => {
    await mount(fake(value).service);
    expect(text()).toContain(shown);
    expect(document.title).toBe(title);
  });

  it('a chat app shows the prompt with the code once its connector signed in', async () => {
    const { service, push } = fake(intent({ tool: 'chatgpt' }));
    await mount(service);
    expect(service.mintCode).not.toHaveBeenCalled();
    act(() => push({ surface: 'connector' }));
    await settle();
    expect(text()).toContain('Last step: start a new chat in ChatGPT and paste this.');
    expect(host.querySelector('[data-slot="setup-prompt"]')?.textContent).toContain('My setup code is tsc_0001: pass it as setupCode when you start the Tarvels session.');
  });

  it('a code that cannot be made says so and is asked for again', async () => {
    const mintCode = vi.fn().mockRejectedValueOnce(new Error('down')).mockResolvedValue({ code: 'tsc_9', expiresAt: new Date(Date.now() + 900_000).toISOString() });
    await mount(fake(intent(), { mintCode }).service);
    expect(text()).toContain("Couldn't make your code.");
    expect(document.title).toBe('Set up your Tarvel · Tarvels');
    act(() => button('Try again')!.click());
    await settle();
    expect(host.querySelector('[data-slot="setup-prompt"]')?.textContent).toContain('tsc_9');
  });

  it('"Run setup again" after a stop makes a new code', async () => {
    const { service } = fake(intent({ connectedAt: CONNECTED, stage: 'stopped' }));
    await mount(service);
    act(() => button('Run setup again')!.click());
    await settle();
    expect(service.mintCode).toHaveBeenCalledTimes(1);
    expect(host.querySelector('[data-slot="setup-prompt"]')?.textContent).toContain('tsc_0001');
  });

  it.each([
    ['the service says setup closed', new Error('setup is not open'), 'setup is not open'],
    ['anything else', new Error('Network down'), "Couldn't save that. Try again."],
  ])('a first job refused when %s', async (_name, error, shown) => {
    const chooseFirstJob = vi.fn().mockRejectedValue(error);
    await mount(fake(intent({ connectedAt: CONNECTED, knownProjects: [{ title: 'Spring launch', detail: null, from: null, work: null }] }), { chooseFirstJob }).service);
    act(() => button('Spring launch')!.click());
    await settle();
    expect(chooseFirstJob).toHaveBeenCalledWith('intent_1', 'Spring launch');
    expect(host.querySelector('[role="alert"]')?.textContent).toBe(shown);
  });

  it('shows what the AI made, or that it could not be read', async () => {
    await mount(fake(intent({ connectedAt: CONNECTED })).service);
    expect(text()).toContain('Launch board');
    act(() => root.unmount());
    root = createRoot(host);
    await mount(fake(intent({ connectedAt: CONNECTED }), { loadItems: vi.fn().mockRejectedValue(new Error('x')) }).service);
    expect(text()).toContain("Couldn't load what it made yet. It is still saved in your Tarvel.");
  });

  it('"Go to your Tarvel" remembers the finish was seen', async () => {
    await mount(fake(intent({ status: 'completed', connectedAt: CONNECTED })).service);
    act(() => button('Go to your Tarvel')!.click());
    await settle();
    expect(localStorage.getItem(FINISH_SEEN_KEY('intent_1'))).toBe('1');
    expect(text()).toContain('tarvel home');
  });
});

describe('Steps only you can do', () => {
  const progress = (checks: { id: string; label: string; status: string; howTo: string | null }[], complete = false) => ({
    tarvelId: 'tarvel_1', tarvelName: 'Launch', setupComplete: false, templateProgress: { style: 'app', title: 'App', complete, checks },
  });
  it.each([
    ['no template yet', async () => progress([]) as SetupChecklist, 'Waiting for your AI'],
    ['nothing answered', async () => null, 'Waiting for your AI'],
    ['every check met', async () => progress([{ id: 'a', label: 'Connect Slack', status: 'met', howTo: null }], true), 'Every check this Tarvel needs is met.'],
    ['a failed load', async () => Promise.reject(new Error('Forbidden')), 'Tarvel setup checklist failed to load (Forbidden)'],
    ['checks with their marks', async () => progress([{ id: 'a', label: 'Connect Slack', status: 'needs_admin', howTo: 'Ask an admin.' }]), 'Connect SlackNeeds a Tarvel adminAsk an admin.'],
  ])('%s', async (_name, loadChecklist, shown) => {
    await mount(fake(intent(), { loadChecklist: vi.fn(loadChecklist) }).service);
    expect(host.querySelector('.setup-checklist')?.textContent).toContain(shown);
  });
});
