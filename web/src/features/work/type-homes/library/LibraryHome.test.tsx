import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { MemoryRouter } from 'react-router';
import { Environment, Network, RecordSource, Store, type RequestParameters, type Variables } from 'relay-runtime';
import { afterEach, expect, test } from 'vitest';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { VISIBLE_COLUMNS_KEY } from './columns.ts';
import { LibraryHome } from './LibraryHome.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  document.body.innerHTML = '';
  localStorage.clear();
});

const artifact = (id: string, type: string, title: string) => ({ id, type, title, slug: null, updatedAt: '2026-12-01T10:00:00Z', ownerName: 'Ada', activityCount: 3, details: '12 rows' });

async function mount(answer: (name: string, variables: Variables) => Promise<unknown>, at = '/acme/tarvels/launch/types/artifact') {
  const sent: Variables[] = [];
  const environment = new Environment({
    network: Network.create(async (request: RequestParameters, variables: Variables) => {
      sent.push(variables);
      return (await answer(request.name, variables)) as never;
    }),
    store: new Store(new RecordSource()),
  });
  const route = { workspace: 'acme', tarvel: { id: 'tarvel_1', routeName: 'launch' } } as unknown as TarvelRouteValue;
  const host = document.createElement('div');
  document.body.appendChild(host);
  await act(async () =>
    createRoot(host).render(
      <RelayEnvironmentProvider environment={environment}>
        <MemoryRouter initialEntries={[at]}>
          <TarvelRouteContext.Provider value={route}>
            <LibraryHome />
          </TarvelRouteContext.Provider>
        </MemoryRouter>
      </RelayEnvironmentProvider>,
    ),
  );
  await act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
  return { host, sent };
}

test('lists the tarvel\'s artifacts in the columns last chosen, and selects them all', async () => {
  localStorage.setItem(VISIBLE_COLUMNS_KEY, '["type","owner"]');
  const { host, sent } = await mount(async () => ({ data: { tarvelTypeHome: { artifacts: [artifact('a1', 'datatable', 'Rows'), artifact('a2', 'skill', 'Release steps')] } } }));
  expect(sent).toEqual([{ tarvelId: 'tarvel_1', withTodoLists: false, withArtifacts: true }]);
  expect([...host.querySelectorAll('th')].map((th) => th.textContent)).toEqual(['', 'Title', 'Owner', 'Type']);
  expect([...host.querySelectorAll('tbody tr')].map((tr) => [...tr.querySelectorAll('td')].slice(1).map((td) => td.textContent))).toEqual([
    ['Rows', 'Ada', 'Datatable'],
    ['Release steps', 'Ada', 'Skill'],
  ]);
  expect(host.querySelector('a')?.getAttribute('href')).toBe('/acme/tarvels/launch/artifacts/a1');
  await act(async () => (host.querySelector('[aria-label="Select all artifacts"]') as HTMLElement).click());
  expect(host.querySelectorAll('tbody tr[data-selected]')).toHaveLength(2);
  await act(async () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Clear selection')!.click());
  expect(host.querySelectorAll('tbody tr[data-selected]')).toHaveLength(0);
});

test('a failed read offers "Retry", which reads again', async () => {
  let calls = 0;
  const { host, sent } = await mount(async () => {
    calls += 1;
    if (calls === 1) throw new Error('offline');
    return { data: { tarvelTypeHome: { artifacts: [] } } };
  });
  expect(host.textContent).toContain('Couldn’t load the Library');
  await act(async () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Retry')!.click());
  await act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
  expect(sent).toHaveLength(2);
  expect(host.textContent).toContain('Nothing in the Library yet');
});

test('"?type=" narrows the Library to one kind', async () => {
  const { host } = await mount(async () => ({ data: { tarvelTypeHome: { artifacts: [artifact('a1', 'datatable', 'Rows'), artifact('a2', 'skill', 'Release steps')] } } }), '/acme/tarvels/launch/types/artifact?type=skill');
  expect([...host.querySelectorAll('tbody a')].map((a) => a.textContent)).toEqual(['Release steps']);
});

test('"Delete" deletes the selected kinds it can, after the confirmation, and reads the Library again', async () => {
  const names: string[] = [];
  let artifacts = [artifact('d1', 'document', 'Plan'), artifact('s1', 'skill', 'Release steps')];
  const { host } = await mount(async (name, variables) => {
    names.push(name);
    if (name === 'tarvelTypeHomeOperationsDeleteDocumentMutation') {
      artifacts = artifacts.filter((a) => a.id !== variables.id);
      return { data: { deleteTarvelDocument: { id: variables.id, kind: 'document' } } };
    }
    return { data: { tarvelTypeHome: { artifacts } } };
  });
  await act(async () => (host.querySelector('[aria-label="Select all artifacts"]') as HTMLElement).click());
  await act(async () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Delete')!.click());
  const dialog = document.querySelector('[role="alertdialog"]')!;
  expect(dialog.textContent).toContain('This permanently deletes the selected artifacts and can’t be undone.');
  await act(async () => [...dialog.querySelectorAll('button')].find((b) => b.textContent === 'Delete')!.click());
  await act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
  expect(names).toEqual(['tarvelTypeHomeOperationsQuery', 'tarvelTypeHomeOperationsDeleteDocumentMutation', 'tarvelTypeHomeOperationsQuery']);
  expect([...host.querySelectorAll('tbody a')].map((a) => a.textContent)).toEqual(['Release steps']);
});

const GROUPS = [
  { id: 'wg_later', name: 'Later', position: 1 },
  { id: 'wg_site', name: 'Site', position: 0 },
];
const button = (name: string, within: ParentNode = document) => [...within.querySelectorAll('button, [role="menuitem"]')].find((b) => b.textContent?.trim() === name) as HTMLElement | undefined;

test('"Move" files the selected artifacts, never its files, into the group chosen', async () => {
  const moves: Variables[] = [];
  const artifacts = [artifact('d1', 'document', 'Plan'), artifact('a1', 'app', 'Status'), { ...artifact('f1', 'file', 'Brand.pdf') }];
  const { host } = await mount(async (name, variables) => {
    if (name === 'tarvelWorkSetItemsGroupMutation') {
      moves.push(variables);
      return { data: { setTarvelItemsWorkGroup: { movedItems: [{ kind: 'ARTIFACT', id: 'd1' }], skippedCount: 1 } } };
    }
    return { data: { tarvelTypeHome: { artifacts }, tarvelWorkGroups: GROUPS } };
  });
  await act(async () => (host.querySelector('[aria-label="Select all artifacts"]') as HTMLElement).click());
  await act(async () => button('Move', host)!.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
  expect([...document.querySelectorAll('[role="menuitem"]')].map((m) => m.textContent)).toEqual(['Inbox', 'Site', 'Later']);
  await act(async () => button('Site')!.click());
  expect(moves).toEqual([{ tarvelId: 'tarvel_1', items: [{ kind: 'ARTIFACT', id: 'd1' }, { kind: 'ARTIFACT', id: 'a1' }], workGroupId: 'wg_site' }]);
});

test('the files section deletes files, and a selection hidden by the search is neither moved nor deleted', async () => {
  const names: string[] = [];
  let artifacts = [artifact('f1', 'file', 'Brand.pdf'), artifact('f2', 'file', 'Logo.png'), artifact('d1', 'document', 'Plan')];
  const { host } = await mount(async (name, variables) => {
    names.push(name);
    if (name === 'tarvelTypeHomeOperationsDeleteFileMutation') {
      artifacts = artifacts.filter((a) => a.id !== variables.fileId);
      return { data: { deleteTarvelFile: { fileId: variables.fileId } } };
    }
    return { data: { tarvelTypeHome: { artifacts }, tarvelWorkGroups: GROUPS } };
  }, '/acme/tarvels/launch/types/artifact?view=files');
  expect([...host.querySelectorAll('tbody a')].map((a) => a.textContent)).toEqual(['Brand.pdf', 'Logo.png']);
  await act(async () => (host.querySelector('[aria-label="Select all artifacts"]') as HTMLElement).click());
  const search = host.querySelector<HTMLInputElement>('input[aria-label="Search the Library"]')!;
  await act(async () => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(search, 'logo');
    search.dispatchEvent(new Event('input', { bubbles: true }));
  });
  expect([...host.querySelectorAll('tbody a')].map((a) => a.textContent)).toEqual(['Logo.png']);
  expect(button('Move', host)?.hasAttribute('disabled')).toBe(true);
  await act(async () => button('Delete', host)!.click());
  const dialog = document.querySelector('[role="alertdialog"]')!;
  await act(async () => button('Delete', dialog)!.click());
  await act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
  expect(names.filter((n) => n.includes('Delete'))).toEqual(['tarvelTypeHomeOperationsDeleteFileMutation']);
  expect(artifacts.map((a) => a.id)).toEqual(['f1', 'd1']);
});

test('a section and a search chosen before the page renders again both stay in the address', async () => {
  const artifacts = [artifact('f1', 'file', 'Brand.pdf'), artifact('d1', 'document', 'Press kit')];
  const { host } = await mount(async () => ({ data: { tarvelTypeHome: { artifacts }, tarvelWorkGroups: GROUPS } }), '/acme/tarvels/launch/types/artifact?q=press');
  expect([...host.querySelectorAll('tbody a')].map((a) => a.textContent)).toEqual(['Press kit']);
  const search = host.querySelector<HTMLInputElement>('input[aria-label="Search the Library"]')!;
  await act(async () => {
    button('Files', host)!.click();
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(search, '');
    search.dispatchEvent(new Event('input', { bubbles: true }));
  });
  expect([...host.querySelectorAll('tbody a')].map((a) => a.textContent)).toEqual(['Brand.pdf']);
});
