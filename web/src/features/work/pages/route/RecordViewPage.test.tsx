import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { afterEach, expect, it, vi } from 'vitest';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { RecordViewPage } from './RecordViewPage.tsx';
import { PagesServiceContext, type PagesService } from './service.ts';
import type { TarvelPage } from './types.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  document.body.innerHTML = '';
});

const view = (id: string, recordType: TarvelPage['recordType'], applied = true): TarvelPage => ({
  id,
  tarvelId: 'tarvel_1',
  slug: null,
  kind: 'record',
  title: 'Task view',
  icon: null,
  purpose: null,
  recordType,
  isRecordView: true,
  appliedRevision: applied ? { id: 'r_' + id, number: 1, createdAt: '2026-12-01T00:00:00Z', createdBySessionId: null, revertsRevisionId: null, definition: { schemaVersion: 1, kind: 'record', for: recordType?.singular ?? 'Task', modules: [{ id: 'f', type: 'text', v: 1, markdown: 'Shown by ' + id }] } } : null,
  inBar: false,
  problems: [],
  updatedAt: null,
  webUrl: null,
});
const TASK = { id: 'rt_task', key: 'task', singular: 'Task', plural: 'Tasks' };
const OTHER = { id: 'rt_other', key: 'other', singular: 'Other', plural: 'Others' };

async function mount(recordViews: TarvelPage[], recordType: { id: string; key: string } | null, fails = false, record: unknown = null) {
  const service = {
    loadPages: vi.fn(async () => {
      if (fails) throw new Error('down');
      return { tarvelId: 'tarvel_1', viewerCanEdit: false, viewerCanBuild: false, bar: { tarvelId: 'tarvel_1', version: 1, entries: [] }, pages: [], recordViews, drafts: [] };
    }),
    loadData: vi.fn(async () => ({ modules: {}, record })),
  } as unknown as PagesService;
  const route = { workspace: 'acme', tarvel: { id: 'tarvel_1', routeName: 'launch' } } as unknown as TarvelRouteValue;
  const host = document.createElement('div');
  document.body.appendChild(host);
  await act(async () =>
    createRoot(host).render(
      <MemoryRouter>
        <PagesServiceContext.Provider value={service}>
          <TarvelRouteContext.Provider value={route}>
            <RecordViewPage recordId="dtrow_1" recordType={recordType} fallback={<p>As today</p>} />
          </TarvelRouteContext.Provider>
        </PagesServiceContext.Provider>
      </MemoryRouter>,
    ),
  );
  await act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
  return { text: host.textContent, service };
}

it.each([
  ['the view registered for the type, by id', [view('tpg_other', OTHER), view('tpg_task', TASK)], { id: 'rt_task', key: 'x' }, 'Shown by tpg_task'],
  ['the view registered for the type, by key', [view('tpg_task', TASK)], { id: 'rt_renamed', key: 'task' }, 'Shown by tpg_task'],
  ['the fallback when no view is registered for the type', [view('tpg_other', OTHER)], { id: 'rt_task', key: 'task' }, 'As today'],
  ['the fallback when the view was never applied', [view('tpg_task', TASK, false)], { id: 'rt_task', key: 'task' }, 'As today'],
  ['the fallback for a record of no type', [view('tpg_task', TASK)], null, 'As today'],
])('shows %s', async (_name, views, recordType, expected) => {
  const { text, service } = await mount(views, recordType);
  if (expected === 'As today') expect(text).toBe('As today');
  else expect(text).toContain(expected);
  if (expected !== 'As today') expect(service.loadData).toHaveBeenCalledWith({ tarvelId: 'tarvel_1', revisionId: 'r_tpg_task', draftId: null, recordId: 'dtrow_1', filter: null });
});

it('shows the fallback when the pages cannot be read', async () => {
  expect((await mount([view('tpg_task', TASK)], TASK, true)).text).toBe('As today');
});

it('hands the record it reads to the modules that show it', async () => {
  const withFields = view('tpg_task', TASK);
  withFields.appliedRevision!.definition = { schemaVersion: 1, kind: 'record', for: 'Task', modules: [{ id: 'f', type: 'fields', v: 1, fields: ['status'] }] };
  const { text } = await mount([withFields], TASK, false, { id: 'dtrow_1', title: 'Fix the login', revision: 2, values: { status: 'Open' } });
  expect(text).toContain('statusOpen');
});
