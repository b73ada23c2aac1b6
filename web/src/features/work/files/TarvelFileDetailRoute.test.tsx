import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { FileContentContext, type FileContentIO } from './content.ts';
import type { FileLink } from './file-facts.ts';
import type { TarvelFilesServices } from './services.ts';
import { TarvelFileDetailRoute } from './TarvelFileDetailRoute.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  document.body.innerHTML = '';
});

const link = (extra: Partial<FileLink> = {}): FileLink => ({
  fileId: 'file_1',
  tarvelId: 'tarvel_1',
  displayName: 'Notes',
  sourceKind: 'direct',
  createdAt: '2026-01-01T00:00:00Z',
  viewerCanManage: true,
  viewerCanDelete: true,
  tags: ['q1'],
  // No preview request: an unknown type is a download only.
  file: { filename: 'notes.bin', contentType: 'application/x-thing', sizeBytes: 1234, purpose: null, status: 'ready', extractionStatus: null },
  source: null,
  uploader: null,
  ...extra,
});

function Where() {
  const location = useLocation();
  return <p data-testid="at">{location.pathname + location.search}</p>;
}

const flush = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
const io: FileContentIO = { apiBase: () => 'https://api.test', token: async () => 't', fetch: vi.fn() };

function services(overrides: Partial<TarvelFilesServices> = {}): TarvelFilesServices {
  return {
    list: vi.fn(),
    file: vi.fn(async () => link()),
    rename: vi.fn(async () => undefined),
    unlink: vi.fn(async () => undefined),
    remove: vi.fn(async () => undefined),
    addTag: vi.fn(async (_t, _f, tag) => ['q1', tag]),
    removeTag: vi.fn(async () => []),
    ...overrides,
  };
}

async function mount(calls: TarvelFilesServices) {
  const route = { workspace: 'acme', tarvel: { id: 'tarvel_1', routeName: 'launch' } } as unknown as TarvelRouteValue;
  const environment = new Environment({ network: Network.create(async () => ({ data: {} })), store: new Store(new RecordSource()) });
  const host = document.createElement('div');
  document.body.appendChild(host);
  await act(async () =>
    createRoot(host).render(
      <RelayEnvironmentProvider environment={environment}>
        <FileContentContext.Provider value={io}>
          <MemoryRouter initialEntries={['/acme/tarvels/launch/files/file_1']}>
            <TarvelRouteContext.Provider value={route}>
              <Routes>
                <Route path="/acme/tarvels/launch/files/:fileId" element={<TarvelFileDetailRoute services={calls} />} />
                <Route path="*" element={<Where />} />
              </Routes>
            </TarvelRouteContext.Provider>
          </MemoryRouter>
        </FileContentContext.Provider>
      </RelayEnvironmentProvider>,
    ),
  );
  await flush();
  return host;
}

const button = (label: string) => [...document.querySelectorAll('button')].find((b) => b.textContent === label || b.getAttribute('aria-label') === label)!;
const type = async (input: HTMLInputElement, value: string) =>
  act(async () => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });

describe('a file\'s page', () => {
  it('shows its details, a deleted uploader, and no preview for an unknown type', async () => {
    const host = await mount(services());
    const facts = [...host.querySelectorAll('[data-slot="file-details"] dd')].map((d) => d.textContent);
    expect(facts).toEqual(['notes.bin', 'application/x-thing', '1,234 bytes', 'Uploaded', 'Deleted user', 'Jan 1, 2026']);
    expect(host.textContent).toContain('No inline preview');
    expect(io.fetch).not.toHaveBeenCalled();
  });

  it.each([
    ['null', async () => null],
    ['a refusal', async () => Promise.reject(new Error('Not yours'))],
  ])('says the file is unavailable when the service answers %s', async (_name, file) => {
    const host = await mount(services({ file }));
    expect(host.textContent).toContain('File unavailable');
  });

  it('adds and removes tags with what the service answers', async () => {
    const calls = services();
    const host = await mount(calls);
    const field = host.querySelector<HTMLInputElement>('input[aria-label="Add tag"]')!;
    await type(field, '  launch  ');
    await act(async () => field.form!.requestSubmit());
    await flush();
    expect(vi.mocked(calls.addTag).mock.calls).toEqual([['tarvel_1', 'file_1', 'launch']]);
    expect([...host.querySelectorAll('[data-slot="file-tags"] li')].map((li) => li.textContent)).toEqual(['q1×', 'launch×']);
    await act(async () => button('Remove tag q1').click());
    await flush();
    expect(host.querySelectorAll('[data-slot="file-tags"] li').length).toBe(0);
  });

  it('hides the changes the viewer may not make', async () => {
    const host = await mount(services({ file: async () => link({ viewerCanManage: false, viewerCanDelete: false }) }));
    expect([button('File actions'), host.querySelector('input[aria-label="Add tag"]'), host.querySelector('[aria-label="Remove tag q1"]')]).toEqual([undefined, null, null]);
  });
});
