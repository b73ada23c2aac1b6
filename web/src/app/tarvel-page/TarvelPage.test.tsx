// @vitest-environment jsdom
// The tarvel page hands the Your AI pane's runs to its content as AI
// session events, while the pane shows.
import { act, useContext } from 'react';
import { createRoot } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { afterEach, expect, it, vi } from 'vitest';
import { AiSessionEventsContext, type AiSessionEventSource } from '@features/work/pages/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import type { AiPaneProps } from './TarvelLayoutRoute.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

type State = { details: Record<string, { events: { seq: number; text: string | null; summary: string | null; target: string | null }[] }> };
const runs = vi.hoisted(() => {
  let state: State = { details: { run_1: { events: [{ seq: 1, text: 'Earlier', summary: null, target: null }] } } };
  const listeners = new Set<() => void>();
  return {
    getState: () => state,
    subscribe: (listener: () => void) => (listeners.add(listener), () => void listeners.delete(listener)),
    push(text: string) {
      const events = state.details.run_1!.events;
      state = { details: { run_1: { events: [...events, { seq: events.length + 1, text, summary: null, target: null }] } } };
      for (const l of listeners) l();
    },
  };
});
const pane = vi.hoisted(() => ({ shown: true }));

vi.mock('react-relay', async (original) => ({ ...(await original<typeof import('react-relay')>()), useRelayEnvironment: () => ({}) }));
vi.mock('@features/ai/your-ai/runs/index.ts', () => ({ useAgentRunsController: () => runs, relayRunsServices: () => ({}), desktopAnnouncer: () => null }));
vi.mock('@features/ai/your-ai/pane/index.ts', () => ({ YourAiPane: () => null, relayDeclineStore: () => ({}) }));
vi.mock('@features/ai/coding-folders/index.ts', async (original) => ({ ...(await original<typeof import('@features/ai/coding-folders/index.ts')>()), useCodingFolders: () => null }));
vi.mock('@features/ai/needs-you/index.ts', () => ({ useNeedsYou: () => null }));

let seen: AiSessionEventSource | null = null;
function Content() {
  seen = useContext(AiSessionEventsContext);
  return null;
}
vi.mock('./TarvelLayoutRoute.tsx', () => ({
  TarvelLayoutRoute: ({ aiPane: Pane }: { aiPane: (props: AiPaneProps) => null }) => (
    <>
      {pane.shown && <Pane openSessionId={null} />}
      <Content />
    </>
  ),
}));

afterEach(() => {
  document.body.innerHTML = '';
});

it('gives its content the pane’s run events that come after it listens, and none once the pane is gone', async () => {
  const { TarvelPage } = await import('./TarvelPage.tsx');
  const route = { workspace: 'acme', userId: 'usr_1', tarvel: { id: 'tarvel_1', name: 'Launch', routeName: 'launch', codeSources: [], intentProfile: null } } as unknown as TarvelRouteValue;
  const host = document.createElement('div');
  document.body.appendChild(host);
  const root = createRoot(host);
  const render = () =>
    root.render(
      <MemoryRouter>
        <TarvelRouteContext.Provider value={route}>
          <TarvelPage />
        </TarvelRouteContext.Provider>
      </MemoryRouter>,
    );
  await act(async () => render());
  const heard: string[] = [];
  seen!.subscribe((event) => heard.push(event.text));
  act(() => runs.push('Made /tarvels/launch/pages/new?draft=cpgd_7'));
  expect(heard).toEqual(['Made /tarvels/launch/pages/new?draft=cpgd_7']);
  pane.shown = false;
  await act(async () => render());
  expect(seen).toBeNull();
});
