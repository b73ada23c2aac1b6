import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { MemoryRouter, Route, Routes } from 'react-router';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TooltipProvider } from '@ground/kit/index.ts';
import { ArtifactPage } from './ArtifactPage.tsx';
import { ArtifactServiceContext, type ArtifactChange, type ArtifactDetail, type ArtifactService, type RecoveryRecord } from './services.ts';
import { ArtifactViewsContext, type ArtifactViews } from './views.tsx';

vi.mock('@ground/kit/toasts', () => ({ toast: { success: () => undefined, error: () => undefined, message: () => undefined }, Toaster: () => null }));
(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const LOCATION = {
  id: 'tam_1',
  managedByUserId: null,
  viewerCanManage: true,
  copiedFrom: null,
  editorPolicy: { mode: 'members' },
  reference: null,
  webUrl: null,
  tarvel: { id: 'tarvel_launch', name: 'launch-plan', displayName: 'Launch plan', displayColor: null, visibility: 'ACCOUNT', isProtected: false, isMember: true, viewerRole: 'ADMIN' },
};
const found = (fields: Record<string, unknown>) => ({ artifactLocation: LOCATION, artifactChat: null, ...fields }) as unknown as ArtifactDetail;
const EMPTY = { artifactLocation: null, artifactChat: null } as unknown as ArtifactDetail;

function fakeService(over: Partial<ArtifactService> = {}) {
  const watchers: ((change: ArtifactChange) => void)[] = [];
  const service = {
    loadDetail: vi.fn(async () => EMPTY),
    watch: vi.fn((_kind, _id, _account, onChange: (change: ArtifactChange) => void) => {
      watchers.push(onChange);
      return () => undefined;
    }),
    loadRecovery: vi.fn(async () => null),
    restore: vi.fn(async () => true),
    searchTarvels: vi.fn(async () => []),
    ...over,
  } as unknown as ArtifactService & { loadDetail: ReturnType<typeof vi.fn>; restore: ReturnType<typeof vi.fn> };
  return { service, changed: (change: ArtifactChange) => act(() => watchers.forEach((w) => w(change))) };
}

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const environment = new Environment({ network: Network.create(() => Promise.reject(new Error('offline'))), store: new Store(new RecordSource()) });

async function show(id: string, service: ArtifactService, views: ArtifactViews = {}, search = '') {
  await act(async () =>
    root.render(
      <RelayEnvironmentProvider environment={environment}>
        <TooltipProvider>
          <ArtifactServiceContext.Provider value={service}>
            <ArtifactViewsContext.Provider value={views}>
              <MemoryRouter initialEntries={[`/harbor-lab/tarvels/launch-plan/artifacts/${id}${search}`]}>
                <Routes>
                  <Route path="/:workspace/tarvels/:slug/artifacts/:id" element={<ArtifactPage id={id} workspace="harbor-lab" accountId="acct_1" userId="user_1" tarvel={{ id: 'tarvel_launch', slug: 'launch-plan' }} />} />
                </Routes>
              </MemoryRouter>
            </ArtifactViewsContext.Provider>
          </ArtifactServiceContext.Provider>
        </TooltipProvider>
      </RelayEnvironmentProvider>,
    ),
  );
  await act(async () => undefined);
}

const text = () => host.textContent ?? '';
const button = (name: string) => [...host.querySelectorAll('button')].find((b) => b.textContent?.trim() === name)!;

describe('a missing or deleted artifact', () => {
  const recovery = (restoresDiscussion: boolean): RecoveryRecord =>
    ({ tarvelId: 'tarvel_launch', entry: { id: 'tre_1', itemKind: 'document', title: 'Old notes', removedAt: '2026-12-01T00:00:00Z', removal: 'deleted', restorable: true, unavailableReason: null, restoresDiscussion } }) as RecoveryRecord;

  it('reads as not found when nothing can be restored', async () => {
    const { service } = fakeService();
    await show('doc_gone', service);
    expect(text()).toBe("Document not found or you don't have access.");
  });

  it('offers the restore, says the discussion stays behind, and words a failed restore', async () => {
    const restore = vi.fn().mockRejectedValueOnce(new Error('busy')).mockResolvedValueOnce(true);
    const loadDetail = vi.fn().mockResolvedValueOnce(EMPTY).mockResolvedValue(found({ document: { id: 'doc_old', title: 'Old notes', content: 'Back.' } }));
    const { service } = fakeService({ restore, loadDetail, loadRecovery: vi.fn(async () => recovery(false)) });
    await show('doc_old', service);
    expect(text()).toContain('This document was deleted');
    expect(text()).toContain("Its discussion can't be brought back; it returns with an empty one.");
    await act(async () => button('Restore').click());
    expect(text()).toContain("Couldn't restore this document. Try again.");
    await act(async () => button('Restore').click());
    expect(restore).toHaveBeenLastCalledWith('tarvel_launch', 'tre_1');
    expect(host.querySelector('h1')?.textContent).toBe('Old notes');
    // The document's editor loads on its own.
    await act(async () => void (await import('@features/common/editor/index.ts')));
    await vi.waitFor(() => expect(text()).toContain('Back.'));
  });
});

describe('views of kinds', () => {
  const table = { id: 'dt_rows', name: 'Rows', description: 'Checklist rows', tags: [], columns: [{ id: 'c2', name: 'Owner', columnType: 'text', columnIndex: 1 }, { id: 'c1', name: 'Task', columnType: 'text', columnIndex: 0 }] };

  it('shows a table through the view handed in, else its name, description and columns in order', async () => {
    const { service } = fakeService({ loadDetail: vi.fn(async () => found({ datatable: table })) });
    await show('dt_rows', service, { datatable: ({ datatableId, tarvelId }) => <p data-testid="table">{`${datatableId} in ${tarvelId}`}</p> });
    expect(host.querySelector('[data-testid="table"]')?.textContent).toBe('dt_rows in tarvel_launch');
    await act(async () => root.unmount());
    root = createRoot(host);
    await show('dt_rows', service);
    expect(host.querySelector('h1')?.textContent).toBe('Rows');
    expect([...host.querySelectorAll('[aria-label="Columns"] li')].map((li) => li.textContent)).toEqual(['Task', 'Owner']);
    expect(text()).toContain('Checklist rows');
  });

  it('links only the web sources with http or https', async () => {
    const search = { id: 'wsch_1', title: 'Rivals', query: 'q', contentMarkdown: '', status: 'complete', searchedAt: null, model: null, origin: null, error: null, sources: [
      { type: 'web', title: 'Safe', url: 'https://example.com/a' },
      { type: 'web', title: 'Script', url: 'javascript:alert(1)' },
      { type: 'web', title: 'File', url: 'file:///etc/hosts' },
    ] };
    const { service } = fakeService({ loadDetail: vi.fn(async () => found({ webSearch: search })) });
    await show('wsch_1', service);
    const sources = host.querySelector('[aria-label="Sources"]')!;
    expect([...sources.querySelectorAll('a')].map((a) => [a.textContent, a.getAttribute('href')])).toEqual([['Safe', 'https://example.com/a']]);
    expect(sources.textContent).toContain('Script');
  });

  it("keeps an App's new version without a refetch, and refetches on a change without one", async () => {
    const { service, changed } = fakeService({ loadDetail: vi.fn(async () => found({ app: { id: 'app_1', title: 'Board', presentation: null, versionKey: 'v1' } })) });
    await show('app_1', service);
    const view = () => host.querySelector('.artifact-view[data-kind="app"]')!.getAttribute('data-version-key');
    expect(view()).toBe('v1');
    changed({ versionKey: 'v2' });
    expect(view()).toBe('v2');
    expect(service.loadDetail).toHaveBeenCalledTimes(1);
    await changed({ versionKey: null });
    expect(service.loadDetail).toHaveBeenCalledTimes(2);
  });
});

describe('full screen', () => {
  it('enters for this artifact and Escape leaves it', async () => {
    const { service } = fakeService({ loadDetail: vi.fn(async () => found({ document: { id: 'doc_1', title: 'Brief', content: '' } })) });
    await show('doc_1', service);
    const page = () => host.querySelector('.artifact-page')!;
    await act(async () => button('Enter full screen').click());
    expect(page().getAttribute('data-immersive')).toBe('true');
    expect(button('Exit full screen')).toBeTruthy();
    await act(async () => window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' })));
    expect(page().getAttribute('data-immersive')).toBeNull();
  });
});

describe('dialogs asked for by the address', () => {
  const dialogs = () => [...document.querySelectorAll('[role="dialog"], [role="alertdialog"]')].map((d) => d.querySelector('[data-slot="surface-title"]')?.textContent);
  it.each<[string, string, boolean, string[]]>([
    ['a delete by one who manages it', 'delete', true, ['Delete this document?']],
    ['a delete by one who does not', 'delete', false, []],
    ['a rename', 'rename', true, ['Rename']],
    ['sharing', 'share', false, ['Share / manage access']],
    ['an unknown action', 'publish', true, []],
  ])('%s', async (_name, action, manages, expected) => {
    const deleteArtifact = vi.fn();
    const detail = { ...found({ document: { id: 'doc_1', title: 'Brief', revision: 1, content: '' } }), artifactLocation: { ...LOCATION, viewerCanManage: manages } } as unknown as ArtifactDetail;
    const { service } = fakeService({ loadDetail: vi.fn(async () => detail), deleteArtifact });
    await show('doc_1', service, {}, `?tab=a&artifactAction=${action}`);
    expect(dialogs()).toEqual(expected);
    expect(deleteArtifact).not.toHaveBeenCalled();
  });
});
