import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { Environment, Network, RecordSource, Store, type RequestParameters } from 'relay-runtime';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { PageActionsServiceContext, type PageActionsService } from '../actions/index.ts';
import { AiSessionEventsContext, type AiSessionEventSource } from './ai-events.ts';
import { PagesServiceContext, type PagesService } from './service.ts';
import { TarvelPageRouteDesktop } from './TarvelPageRouteDesktop.tsx';
import type { PageDraft, TarvelPage, TarvelPages } from './types.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  document.body.innerHTML = '';
  localStorage.clear();
});

const T = 'tarvel_1';
const modules = [
  { id: 'intro', type: 'text', v: 1, markdown: 'Hello' },
  { id: 'empty', type: 'text', v: 1, markdown: ' ' },
  { id: 'wait', type: 'attention', v: 1, span: 6 },
  { id: 'gone', type: 'list', v: 1, title: 'Gone', source: 'Tasks' },
  { id: 'big', type: 'table', v: 1, title: 'Big', source: 'Tasks' },
  { id: 'shut', type: 'list', v: 1, title: 'Shut', source: 'Tasks' },
  { id: 'odd', type: 'list', v: 1, title: 'Odd', source: 'Tasks' },
];
const page = (over: Partial<TarvelPage> = {}): TarvelPage => ({
  id: 'tpg_1',
  tarvelId: T,
  slug: 'plan',
  kind: 'route',
  title: 'Plan',
  icon: null,
  purpose: null,
  recordType: null,
  isRecordView: false,
  appliedRevision: { id: 'r1', number: 1, createdAt: '2026-12-01T00:00:00Z', createdBySessionId: null, revertsRevisionId: null, definition: { schemaVersion: 1, modules } },
  inBar: true,
  problems: [],
  updatedAt: null,
  webUrl: null,
  ...over,
});
const draft = (over: Partial<PageDraft> = {}): PageDraft => ({
  id: 'cpgd_1',
  pageId: null,
  baseRevisionId: null,
  version: 2,
  status: 'open',
  kind: 'route',
  title: 'Hiring',
  definition: { schemaVersion: 1, id: 'hiring', title: 'Hiring', modules: [{ id: 'roles', type: 'text', v: 1, markdown: 'Who' }] },
  findings: [],
  valid: true,
  requestedBy: null,
  createdBySessionId: null,
  previewUrl: null,
  changeSummary: null,
  expiresAt: null,
  ...over,
});
const pages = (over: Partial<TarvelPages> = {}): TarvelPages => ({
  tarvelId: T,
  viewerCanEdit: true,
  viewerCanBuild: true,
  bar: { tarvelId: T, version: 7, entries: ['tpg_1'] },
  pages: [page()],
  recordViews: [],
  drafts: [],
  ...over,
});
const MODULE_DATA = { gone: { state: 'broken' }, big: { state: 'too_large' }, shut: { state: 'no_access' }, odd: { state: 'error' }, wait: { state: 'ready', entries: [] } };

function service(over: Partial<PagesService> = {}): PagesService {
  return {
    loadPages: vi.fn(async () => pages()),
    loadData: vi.fn(async () => ({ modules: MODULE_DATA, record: null })),
    loadModuleData: vi.fn(async () => ({ state: 'ready', records: [] })),
    apply: vi.fn(async () => null),
    discard: vi.fn(async () => true),
    revert: vi.fn(async () => null),
    remove: vi.fn(async () => true),
    setBar: vi.fn(async () => null),
    ...over,
  };
}

// The checker reads the tarvel through the interface's own queries: a
// tarvel with no record types, Skills or Functions.
const TARVEL_ANSWERS: Record<string, unknown> = {
  tarvelBuildDataQuery: { tarvelBuildData: { tarvelId: T, bar: [], builtInPages: [], pages: [], recordTypes: [], admins: [], guideSources: null } },
  tarvelTypeHomeOperationsQuery: { tarvelTypeHome: { artifacts: [] } },
};
const relayEnvironment = () =>
  new Environment({
    network: Network.create(async (request: RequestParameters) => {
      const data = TARVEL_ANSWERS[request.name];
      if (data === undefined) throw new Error('No answer for ' + request.name);
      return { data } as never;
    }),
    store: new Store(new RecordSource()),
  });

function Where() {
  const location = useLocation();
  return <p id="where">{location.pathname + location.search}</p>;
}

const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));

async function mount(pagesService: PagesService, at: string, events?: AiSessionEventSource, actions: PageActionsService | null = null) {
  const route = { workspace: 'acme', tarvel: { id: T, routeName: 'launch' } } as unknown as TarvelRouteValue;
  const host = document.createElement('div');
  document.body.appendChild(host);
  await act(async () =>
    createRoot(host).render(
      <RelayEnvironmentProvider environment={relayEnvironment()}>
        <MemoryRouter initialEntries={[at]}>
          <PagesServiceContext.Provider value={pagesService}>
            <PageActionsServiceContext.Provider value={actions}>
              <AiSessionEventsContext.Provider value={events ?? null}>
                <TarvelRouteContext.Provider value={route}>
                  <Routes>
                    <Route path="/:workspace/tarvels/:tarvelSlug/pages/:pageSlug" element={<TarvelPageRouteDesktop />} />
                    <Route path="*" element={null} />
                  </Routes>
                  <Where />
                </TarvelRouteContext.Provider>
              </AiSessionEventsContext.Provider>
            </PageActionsServiceContext.Provider>
          </PagesServiceContext.Provider>
        </MemoryRouter>
      </RelayEnvironmentProvider>,
    ),
  );
  await settle();
  await settle();
  const text = () => host.textContent ?? '';
  const button = (name: string) => [...host.querySelectorAll('button')].find((b) => b.textContent === name) ?? null;
  const frame = (id: string) => host.querySelector(`[data-module-id="${id}"]`)?.textContent ?? null;
  const where = () => host.querySelector('#where')!.textContent;
  return { host, text, button, frame, where };
}

describe('the page route', () => {
  it.each([
    ['the pages cannot be read', service({ loadPages: vi.fn(async () => Promise.reject(new Error('down'))) }), 'plan', ['Couldn’t load this Tarvel’s pages', 'Retry']],
    ['no page has the slug', service(), 'renamed', ['This page isn’t here', 'It was removed or renamed. Build lists this Tarvel’s pages.']],
    ['the draft is not open', service(), 'plan?draft=cpgd_9', ['This draft isn’t open', 'It was applied, discarded, or it expired.']],
    ['the page data answers nothing', service({ loadData: vi.fn(async () => null) }), 'plan', ['This page isn’t here', 'It was removed, or you can’t open what it reads.']],
    [
      'the definition is refused',
      service({ loadPages: vi.fn(async () => pages({ pages: [page({ appliedRevision: { ...page().appliedRevision!, definition: { modules: [] } } })] })) }),
      'plan',
      ['Couldn’t load this page'],
    ],
  ])('shows its failure when %s', async (_name, pagesService, at, texts) => {
    const { text } = await mount(pagesService, '/acme/tarvels/launch/pages/' + at);
    for (const t of texts) expect(text()).toContain(t);
  });

  it.each([
    [true, 'Fix with my AI'],
    [false, 'Ask whoever edits this page.'],
  ])('draws each module in its state (editor: %s)', async (editor, help) => {
    const { frame } = await mount(service({ loadPages: vi.fn(async () => pages({ viewerCanEdit: editor })) }), '/acme/tarvels/launch/pages/tpg_1');
    expect(frame('intro')).toContain('Hello');
    expect(frame('empty')).toContain('This note is empty.');
    expect(frame('wait')).toContain('Waiting on you');
    expect(frame('wait')).toContain('What waits on you in this Tarvel.');
    expect(frame('gone')).toContain('The table this reads changed, so it can\'t show.' + help);
    expect(frame('big')).toContain('Too many records to show here. Narrow what it reads.' + help);
    expect(frame('shut')).toContain('You can\'t open what this shows.' + help);
    expect(frame('odd')).toContain('Couldn\'t load thisRetry');
  });

  it('retries a module that could not load with its own read', async () => {
    const pagesService = service();
    const { host, frame } = await mount(pagesService, '/acme/tarvels/launch/pages/plan');
    const retry = [...host.querySelectorAll('[data-module-id="odd"] button')].find((b) => b.textContent === 'Retry') as HTMLElement;
    await act(async () => retry.click());
    await settle();
    expect(pagesService.loadModuleData).toHaveBeenCalledWith({ tarvelId: T, revisionId: 'r1', draftId: null, recordId: null, filter: null }, { moduleId: 'odd' });
    expect(frame('odd')).not.toContain('Couldn\'t load this');
  });

  it('keeps an action’s answer and its Undo in sight while the page is read again', async () => {
    const task = { id: 'dtrow_1', title: 'Fix the login', revision: 3, values: { status: 'Todo' } };
    const start = { id: 'start', kind: 'set', label: 'Start', set: { status: 'Doing' } };
    const withAction = page({ appliedRevision: { ...page().appliedRevision!, definition: { schemaVersion: 1, modules: [{ id: 'todo', type: 'list', v: 1, source: 'Tasks', actions: [start] }] } } });
    let release: () => void = () => undefined;
    const pagesService = service({
      loadPages: vi.fn(async () => pages({ pages: [withAction] })),
      loadData: vi
        .fn()
        .mockResolvedValueOnce({ modules: { todo: { state: 'ready', records: [task] } }, record: null })
        .mockImplementationOnce(() => new Promise((resolve) => (release = () => resolve({ modules: { todo: { state: 'ready', records: [{ ...task, revision: 4 }] } }, record: null })))),
    });
    const actions = { run: vi.fn(async () => ({ status: 'DONE', record: { id: 'dtrow_1', title: 'Fix the login' }, undoReceiptId: 'tpar_1', message: null })), undo: vi.fn(), refOptions: vi.fn(), startSkill: () => false, copy: vi.fn() };
    const { button, frame } = await mount(pagesService, '/acme/tarvels/launch/pages/plan', undefined, actions as unknown as PageActionsService);
    await act(async () => button('Start')!.click());
    await settle();
    expect(pagesService.loadData).toHaveBeenCalledTimes(2);
    expect(frame('todo')).toContain('Fix the login');
    expect(button('Undo')).not.toBeNull();
    await act(async () => release());
    await settle();
    expect(button('Undo')).not.toBeNull();
  });

  it('keeps the page-wide filter under the page id and reads the page with it', async () => {
    const withFilter = page({ appliedRevision: { ...page().appliedRevision!, definition: { schemaVersion: 1, modules: [modules[0]], filter: { field: 'Owner', label: 'Owner' } } } });
    const pagesService = service({ loadPages: vi.fn(async () => pages({ pages: [withFilter] })) });
    localStorage.setItem('tarvels.pageFilter.tpg_1', 'Mara');
    const { host } = await mount(pagesService, '/acme/tarvels/launch/pages/plan');
    expect((host.querySelector('input[aria-label="Owner"]') as HTMLInputElement).value).toBe('Mara');
    expect(pagesService.loadData).toHaveBeenLastCalledWith({ tarvelId: T, revisionId: 'r1', draftId: null, recordId: null, filter: 'Mara' });
  });

  it('marks what a draft changed and keeps "Apply" off while the draft has problems', async () => {
    const edit = draft({
      pageId: 'tpg_1',
      baseRevisionId: 'r1',
      valid: false,
      findings: [{ path: 'modules[0].markdown', code: 'SCHEMA', message: 'Too long.', severity: 'error' }],
      definition: { schemaVersion: 1, modules: [{ ...modules[0], markdown: 'Hello again' }, modules[2]] },
    });
    const { frame, button, text } = await mount(service({ loadPages: vi.fn(async () => pages({ drafts: [edit] })) }), '/acme/tarvels/launch/pages/plan?draft=cpgd_1');
    expect(frame('intro')).toContain('Changed in this draft');
    expect(frame('wait')).not.toContain('Changed in this draft');
    expect(text()).toContain('Too long.');
    expect(button('Apply')).toBeNull();
    expect(button('Fix the problems first')!.disabled).toBe(true);
  });

  it('after an automatic apply of a new page, adds it to the bar at the bar’s version, and its Undo removes it', async () => {
    const applied = page({ id: 'tpg_2', slug: 'hiring', title: 'Hiring', inBar: false });
    let current = pages({ drafts: [draft()] });
    const pagesService = service({
      loadPages: vi.fn(async () => current),
      apply: vi.fn(async () => {
        current = pages({ pages: [page(), applied] });
        return { stale: false, undoRevisionId: null, page: applied, bar: current.bar };
      }),
      setBar: vi.fn(async () => ({ tarvelId: T, version: 8, entries: ['tpg_1', 'tpg_2'] })),
    });
    const { button, where, text } = await mount(pagesService, '/acme/tarvels/launch/pages/new?draft=cpgd_1&autoApply=1');
    await settle();
    expect(pagesService.apply).toHaveBeenCalledTimes(1);
    expect(pagesService.apply).toHaveBeenCalledWith({ draftId: 'cpgd_1', version: 2 });
    expect(where()).toBe('/acme/tarvels/launch/pages/hiring');
    expect(text()).toContain('Applied to Hiring');
    await act(async () => button('Add to the bar')!.click());
    await settle();
    expect(pagesService.setBar).toHaveBeenCalledWith(T, 7, ['tpg_1', 'tpg_2']);
    expect(button('Add to the bar')).toBeNull();
    await act(async () => button('Undo')!.click());
    await settle();
    expect(pagesService.remove).toHaveBeenCalledWith('tpg_2');
    expect(where()).toBe('/acme/tarvels/launch/build/pages');
  });

  it('marks a draft out of date when applying answers stale', async () => {
    const edit = draft({ pageId: 'tpg_1', baseRevisionId: 'r1' });
    const pagesService = service({ loadPages: vi.fn(async () => pages({ drafts: [edit] })), apply: vi.fn(async () => ({ stale: true, undoRevisionId: null, page: null, bar: null })) });
    const { button, text } = await mount(pagesService, '/acme/tarvels/launch/pages/plan?draft=cpgd_1');
    await act(async () => button('Apply')!.click());
    await settle();
    expect(text()).toContain('This draft is out of date. The page changed after it was drafted; ask your AI to redo it.');
    expect(button('Apply')).toBeNull();
  });

  it('opens a draft an AI session mentions after the page opened, once', async () => {
    let listener: ((event: { at: string; text: string }) => void) | null = null;
    const events: AiSessionEventSource = { subscribe: (l) => ((listener = l), () => (listener = null)) };
    const { where } = await mount(service(), '/acme/tarvels/launch/pages/plan', events);
    const later = new Date(Date.now() + 60_000).toISOString();
    await act(async () => listener!({ at: '2000-01-01T00:00:00Z', text: '/tarvels/launch/pages/new?draft=cpgd_old' }));
    expect(where()).toBe('/acme/tarvels/launch/pages/plan');
    await act(async () => listener!({ at: later, text: 'Made /tarvels/launch/pages/new?draft=cpgd_7 for you' }));
    expect(where()).toBe('/acme/tarvels/launch/pages/new?draft=cpgd_7');
  });
});
