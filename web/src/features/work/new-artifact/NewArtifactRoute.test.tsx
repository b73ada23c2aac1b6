import { act, StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { Environment, Network, RecordSource, Store, type RequestParameters, type Variables } from 'relay-runtime';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createArtifactShell, SHELL_FAILURE } from './artifactShellCreation.ts';
import { NewArtifactRoute } from './NewArtifactRoute.tsx';
import type { NewArtifactServices } from './services.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  document.body.innerHTML = '';
});

function environment(answer: (name: string, variables: Variables) => unknown) {
  return new Environment({
    network: Network.create(async (request: RequestParameters, variables: Variables) => answer(request.name, variables) as never),
    store: new Store(new RecordSource()),
  });
}

function Where() {
  const location = useLocation();
  return <p data-testid="at">{location.pathname + location.search}</p>;
}

const flush = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));

async function mount(entry: string | { pathname: string; search: string; state: unknown }, services: NewArtifactServices) {
  const host = document.createElement('div');
  document.body.appendChild(host);
  await act(async () =>
    createRoot(host).render(
      <StrictMode>
        <RelayEnvironmentProvider environment={environment(() => ({ data: null }))}>
          <MemoryRouter initialEntries={[entry]}>
            <Routes>
              <Route path="/:workspace/artifacts/new" element={<NewArtifactRoute services={services} />} />
              <Route path="*" element={<Where />} />
            </Routes>
          </MemoryRouter>
        </RelayEnvironmentProvider>
      </StrictMode>,
    ),
  );
  await flush();
  return host;
}

const at = (host: HTMLElement) => host.querySelector('[data-testid="at"]')?.textContent ?? null;
const made = { id: 'rsh_1', tarvelId: 't', tarvelName: 'launch-plan' };

function services(overrides: Partial<NewArtifactServices> = {}): NewArtifactServices & { create: ReturnType<typeof vi.fn>; startWebSearch: ReturnType<typeof vi.fn> } {
  return { create: vi.fn(async () => ({ id: 'doc_1', tarvelId: 't', tarvelName: 'launch-plan' })), startWebSearch: vi.fn(async () => made), ...overrides } as never;
}

describe('the new-artifact page', () => {
  it('makes a document once even when drawn twice, and replaces itself with it', async () => {
    const calls = services();
    const host = await mount('/ws/artifacts/new?type=document&draft=A&tarvelId=t', calls);
    expect(calls.create.mock.calls).toEqual([[{ type: 'document', tarvelId: 't', title: 'Untitled document', requestId: null }]]);
    expect(at(host)).toBe('/ws/tarvels/launch-plan/artifacts/doc_1');
  });

  it.each([
    ['theme', '/ws/themes/new?tarvelId=t'],
    ['app', '/ws'],
  ])('hands %s elsewhere without making anything', async (type, target) => {
    const calls = services();
    const host = await mount(`/ws/artifacts/new?type=${type}&draft=A&tarvelId=t`, calls);
    expect([at(host), calls.create.mock.calls.length, calls.startWebSearch.mock.calls.length]).toEqual([target, 0, 0]);
  });

  it('asks a web search\'s question, and starts it once however often it is asked', async () => {
    let finish: (value: typeof made) => void = () => {};
    const calls = services({ startWebSearch: vi.fn(() => new Promise<typeof made>((resolve) => (finish = resolve))) });
    const host = await mount('/ws/artifacts/new?type=research&draft=W&tarvelId=t', calls);
    expect(host.textContent).toContain('What should this Tarvel learn?');
    expect(host.textContent).toContain('Adds a dated, cited public-web snapshot to this Tarvel.');
    const field = host.querySelector('textarea')!;
    await act(async () => {
      const set = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!;
      set.call(field, 'Who ships first?');
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
    const button = [...host.querySelectorAll('button')].find((b) => b.textContent === 'Search the web')!;
    await act(async () => {
      button.click();
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    });
    expect(calls.startWebSearch.mock.calls).toEqual([[{ tarvelId: 't', query: 'Who ships first?', clientRequestId: 'web-search-draft-W' }]]);
    await act(async () => finish(made));
    expect(at(host)).toBe('/ws/tarvels/launch-plan/artifacts/rsh_1');
  });

  it('starts a question handed over at once, and says when the search could not start', async () => {
    const calls = services({ startWebSearch: vi.fn(async (): Promise<typeof made> => Promise.reject(new Error('Could not start web search'))) });
    const host = await mount({ pathname: '/ws/artifacts/new', search: '?type=web_search&draft=Q&tarvelId=t', state: { question: 'Prices?' } }, calls);
    expect(calls.startWebSearch.mock.calls).toEqual([[{ tarvelId: 't', query: 'Prices?', clientRequestId: 'web-search-draft-Q' }]]);
    expect(host.textContent).toContain('Could not start web search');
    const button = [...host.querySelectorAll('button')].find((b) => b.textContent === 'Search the web')!;
    expect(button.disabled).toBe(false);
  });

  it('says what it could not make, with the service\'s reason, and tries again with the same request id', async () => {
    const create = vi.fn().mockRejectedValueOnce(new Error('No Tarvel t')).mockResolvedValue({ id: 'dt_1', tarvelId: 't', tarvelName: 'launch-plan' });
    const host = await mount('/ws/artifacts/new?type=datatable&draft=D&tarvelId=t', services({ create }));
    expect(host.textContent).toContain('Couldn’t create table');
    expect(host.textContent).toContain('No Tarvel t');
    await act(async () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Try again')!.click());
    await flush();
    expect(create.mock.calls.map(([request]) => request.requestId)).toEqual(['artifact-new-D', 'artifact-new-D']);
    expect(at(host)).toBe('/ws/tarvels/launch-plan/artifacts/dt_1?tab=schema');
  });
});

describe('an empty shell', () => {
  it.each([
    ['the kind asked', { data: { createArtifactShell: { artifactId: 'app_1', kind: 'app', tarvel: { id: 't', name: 'launch-plan' } } } }, { artifactId: 'app_1', kind: 'app', tarvel: { id: 't', name: 'launch-plan' } }],
    ['another kind it has a page for', { data: { createArtifactShell: { artifactId: 'fn_1', kind: 'function', tarvel: null } } }, { artifactId: 'fn_1', kind: 'function', tarvel: null }],
    ['a kind it has no page for', { data: { createArtifactShell: { artifactId: 'theme_1', kind: 'theme', tarvel: null } } }, SHELL_FAILURE],
    ['an error', { data: null, errors: [{ message: 'Not allowed' }] }, SHELL_FAILURE],
  ])('answered with %s', async (_name, answer, expected) => {
    const shell = createArtifactShell(environment(() => answer), 'app', 't');
    if (typeof expected === 'string') await expect(shell).rejects.toThrow(expected);
    else await expect(shell).resolves.toEqual(expected);
  });
});
