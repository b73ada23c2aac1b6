// The record page over a fake service: its states, the save answers with
// the key they carry, and the undo's ten seconds on a fake clock.
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { RecordsServiceContext, type RecordsService } from './services.ts';
import { TarvelRecordRoute } from './TarvelRecordRoute.tsx';
import type { SaveAnswer, SaveRequest, TarvelRecord } from './types.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const route = {
  workspace: 'harbor-lab',
  accountId: 'acct_1',
  userId: 'user_me',
  tarvel: { id: 'tarvel_launch', name: 'Launch plan', routeName: 'launch-plan' },
  isMember: true,
  adminSource: null,
  isAdmin: false,
  memberCount: 3,
  refresh: () => {},
} as unknown as TarvelRouteValue;

function record(revision = 4, title = 'Book the venue'): TarvelRecord {
  return {
    id: 'dtr_venue',
    title,
    webUrl: null,
    tarvelName: 'Launch plan',
    datatableId: 'dt_launch_tasks',
    datatable: { id: 'dt_launch_tasks', name: 'Launch tasks' },
    recordType: { id: 'rt_launch_task', key: 'launch_task', singular: 'Launch task', plural: 'Launch tasks', keptBy: 'people', freshness: null },
    fields: [
      { columnId: 'col_title', name: 'Title', fieldKey: 'title', columnType: 'text', roles: ['title'], display: title, readable: true, targetUrl: null },
      { columnId: 'col_owner', name: 'Owner', fieldKey: 'owner', columnType: 'user', roles: ['owner'], display: 'Robin Vale', readable: true, targetUrl: null },
      { columnId: 'col_notes', name: 'Notes', fieldKey: 'notes', columnType: 'text', roles: [], display: null, readable: true, targetUrl: null },
    ],
    discussionRootId: null,
    replies: [],
    reverseRelations: [],
    recordViewRevisionId: null,
    editForm: {
      recordTypeId: 'rt_launch_task',
      record: { id: 'dtr_venue', title, revision },
      fields: [
        { columnId: 'col_title', name: 'Title', columnType: 'text', required: true, value: title, options: [] },
        { columnId: 'col_notes', name: 'Notes', columnType: 'text', required: false, value: null, options: [] },
      ],
    },
  };
}

type Sent = SaveRequest & { idempotencyKey: string };

function deferred<T>() {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

const answer = (patch: Partial<SaveAnswer>): SaveAnswer => ({ status: 'SAVED', record: null, undoReceiptId: null, targetId: null, webUrl: null, message: null, ...patch });

function fakeService(overrides: Partial<RecordsService> = {}): RecordsService & { sent: Sent[] } {
  const sent: Sent[] = [];
  const service: RecordsService = {
    loadRecord: vi.fn(async () => record()),
    saveRecord: vi.fn(async (input: Sent) => (sent.push(input), answer({}))),
    undo: vi.fn(async () => ({ undone: true, message: null })),
    reply: vi.fn(async (_rowId: string, text: string) => ({ id: 'msg_1', authorName: 'Me', text, createdAt: '2026-05-04T09:00:00Z' })),
    loadSyncs: vi.fn(async () => []),
    pauseSync: vi.fn(),
    resumeSync: vi.fn(),
    ...overrides,
  };
  if (overrides.saveRecord) service.saveRecord = vi.fn((input: Sent) => (sent.push(input), overrides.saveRecord!(input)));
  return Object.assign(service, { sent });
}

let container: HTMLDivElement;
let unmount: () => void = () => {};

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
});
afterEach(() => {
  unmount();
  container?.remove();
  vi.useRealTimers();
});

async function mount(service: RecordsService, path = '/harbor-lab/tarvels/launch-plan/records/dtr_venue') {
  container = document.createElement('div');
  document.body.append(container);
  const root = createRoot(container);
  await act(async () =>
    root.render(
      <RecordsServiceContext.Provider value={service}>
        <TarvelRouteContext.Provider value={route}>
          <MemoryRouter initialEntries={[path]}>
            <Routes>
              <Route path="/:workspace/tarvels/:tarvelSlug/records/:rowId" element={<TarvelRecordRoute />} />
            </Routes>
          </MemoryRouter>
        </TarvelRouteContext.Provider>
      </RecordsServiceContext.Provider>,
    ),
  );
  unmount = () => act(() => root.unmount());
}

const button = (name: string) => [...container.querySelectorAll('button')].find((b) => b.textContent === name) ?? null;
const text = () => container.textContent ?? '';
const notice = () => container.querySelector('form [role="alert"]')?.textContent ?? null;
const status = () => container.querySelector('[role="status"]')?.textContent ?? null;
const click = (name: string) => act(async () => button(name)!.click());
const submit = () => act(async () => container.querySelector('form')!.requestSubmit());
function type(label: string, value: string) {
  const input = [...container.querySelectorAll('form label')].find((l) => l.firstChild?.textContent === label)!.querySelector('input')!;
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
  act(() => {
    setter.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

describe('the states of the page', () => {
  it('says the record is not here, and leads back to the tarvel’s Memory', async () => {
    await mount(fakeService({ loadRecord: vi.fn(async () => null) }));
    expect(text()).toContain('This record isn’t here');
    expect(text()).toContain('It was deleted, or it’s in a table you can’t open. Memory has everything you can see in this Tarvel.');
    const back = [...container.querySelectorAll('a')].find((a) => a.textContent === 'Back to Memory');
    expect(back?.getAttribute('href')).toBe('/harbor-lab/tarvels/launch-plan/types/work');
  });

  it('shows "Loading record" until the record comes, and a failure with a way to try again', async () => {
    const first = deferred<TarvelRecord | null>();
    const load = vi.fn().mockReturnValueOnce(first.promise).mockResolvedValue(record());
    await mount(fakeService({ loadRecord: load }));
    expect(text()).toBe('Loading record');
    await act(async () => first.reject(new Error('down')));
    expect(text()).toContain('Couldn’t load this record.');
    await click('Try again');
    expect(container.querySelector('h1')?.textContent).toBe('Book the venue');
  });
});

describe('the views', () => {
  it.each<[string, string | null, string, string | null]>([
    // [case, the type's view, the address's query, the view pressed and its line]
    ['the type’s own view first', 'tpr_1', '', 'This type\'s registered view'],
    ['the standard view when asked', 'tpr_1', '?view=fields', 'All fields'],
    ['the standard view when the type has no view of its own', null, '?view=registered', 'All fields'],
  ])('%s', async (_, revision, query, pressed) => {
    await mount(fakeService({ loadRecord: vi.fn(async () => ({ ...record(), recordViewRevisionId: revision })) }), '/harbor-lab/tarvels/launch-plan/records/dtr_venue' + query);
    const on = [...container.querySelectorAll('[aria-label="Views"] button')].filter((b) => b.getAttribute('aria-pressed') === 'true').map((b) => b.textContent);
    expect(on).toEqual([pressed]);
    const registered = pressed !== 'All fields';
    expect(text().includes('This view opens with the Tarvel’s pages.')).toBe(registered);
    expect(text().includes('The standard view, generated from the type. Always available.')).toBe(!registered);
    expect(button('This type\'s registered view') !== null).toBe(revision !== null);
  });

  it('switches from the type’s view to all fields', async () => {
    await mount(fakeService({ loadRecord: vi.fn(async () => ({ ...record(), recordViewRevisionId: 'tpr_1' })) }));
    await click('All fields');
    expect(text()).toContain('Generated from the type, in its order');
    expect(container.querySelector('[data-column-id="col_notes"]')?.textContent).toBe('NotesNULL');
  });
});

describe('saving the record', () => {
  it('sends the same key for the same values while the first save is on its way, and keeps the form on "in progress"', async () => {
    const first = deferred<SaveAnswer>();
    const answers = [first.promise, Promise.resolve(answer({ status: 'IN_PROGRESS' }))];
    const service = fakeService({ saveRecord: () => answers.shift()! });
    await mount(service);
    await click('Edit Book the venue');
    type('Notes', 'Deposit paid');
    await submit();
    await submit();
    expect(service.sent).toHaveLength(2);
    expect(service.sent[0].idempotencyKey).toMatch(/^cpf-/);
    expect(service.sent[1].idempotencyKey).toBe(service.sent[0].idempotencyKey);
    expect(service.sent[0]).toMatchObject({ recordTypeId: 'rt_launch_task', recordId: 'dtr_venue', expectedRevision: 4, values: { col_title: 'Book the venue', col_notes: 'Deposit paid' } });
    expect(notice()).toBe('Still on its way. Try again in a moment.');
    expect(container.querySelector('form')).not.toBeNull();
    // The first save lands: the form closes, and the late answer wins.
    await act(async () => first.resolve(answer({ undoReceiptId: 'rcpt_1' })));
    expect(container.querySelector('form')).toBeNull();
    expect(status()).toBe('SavedUndo');
  });

  it.each<[string, Partial<SaveAnswer>, string]>([
    ['the service’s words', { status: 'IN_PROGRESS', message: 'Another save of this record is running.' }, 'Another save of this record is running.'],
    ['the page’s words', { status: 'IN_PROGRESS' }, 'Still on its way. Try again in a moment.'],
  ])('"in progress" shows %s and the retry carries the same key', async (_, inProgress, shown) => {
    const answers = [answer(inProgress), answer({})];
    const service = fakeService({ saveRecord: async () => answers.shift()! });
    await mount(service);
    await click('Edit Book the venue');
    await submit();
    expect(notice()).toBe(shown);
    await submit();
    expect(service.sent[1].idempotencyKey).toBe(service.sent[0].idempotencyKey);
    expect(status()).toBe('Saved');
  });

  it('gives a new key to the next save once one has landed', async () => {
    const service = fakeService();
    await mount(service);
    await click('Edit Book the venue');
    await submit();
    await click('Edit Book the venue');
    await submit();
    expect(service.sent[1].idempotencyKey).not.toBe(service.sent[0].idempotencyKey);
  });

  it.each<[string, string | null, string]>([
    ['the service’s words', 'Robin changed the owner.', 'Robin changed the owner.'],
    ['the page’s words', null, 'Someone changed this since you opened it.'],
  ])('a stale save reloads the record and warns with %s', async (_, message, shown) => {
    const load = vi.fn().mockResolvedValueOnce(record(4)).mockResolvedValue(record(5, 'Book the hall'));
    const service = fakeService({ loadRecord: load, saveRecord: async () => answer({ status: 'STALE', message }) });
    await mount(service);
    await click('Edit Book the venue');
    type('Title', 'Mine');
    await submit();
    expect(load).toHaveBeenCalledTimes(2);
    expect(notice()).toBe(shown);
    // The form now holds what is stored, to be saved against its revision.
    const title = container.querySelector('form input') as HTMLInputElement;
    expect(title.value).toBe('Book the hall');
    await submit();
    expect(service.sent[1].expectedRevision).toBe(5);
  });

  it('keeps "Undo" for ten seconds after a save with a receipt', async () => {
    await mount(fakeService({ saveRecord: async () => answer({ undoReceiptId: 'rcpt_1' }) }));
    await click('Edit Book the venue');
    await submit();
    expect(button('Undo')).not.toBeNull();
    await act(async () => vi.advanceTimersByTime(9_999));
    expect(button('Undo')).not.toBeNull();
    await act(async () => vi.advanceTimersByTime(1));
    expect(button('Undo')).toBeNull();
  });

  it('offers no "Undo" without a receipt', async () => {
    await mount(fakeService({ saveRecord: async () => answer({}) }));
    await click('Edit Book the venue');
    await submit();
    expect(status()).toBe('Saved');
    expect(button('Undo')).toBeNull();
  });

  it('sends one undo for two quick presses', async () => {
    const pending = deferred<{ undone: boolean; message: string | null }>();
    const service = fakeService({ saveRecord: async () => answer({ undoReceiptId: 'rcpt_1' }), undo: vi.fn(() => pending.promise) });
    await mount(service);
    await click('Edit Book the venue');
    await submit();
    await click('Undo');
    await click('Undo');
    await act(async () => pending.resolve({ undone: true, message: null }));
    expect(service.undo).toHaveBeenCalledTimes(1);
    expect(status()).toBe('Undone');
  });

  it.each<[string, RecordsService['undo'], string, boolean]>([
    ['an undo', async () => ({ undone: true, message: null }), 'Undone', false],
    ['a refused undo with its reason', async () => ({ undone: false, message: 'Too late to undo.' }), 'Too late to undo.Undo', true],
    ['a refused undo without one', async () => ({ undone: false, message: null }), 'Try again.Undo', true],
    ['an undo that never reached the service', async () => Promise.reject(new TypeError('Failed to fetch')), 'Try again.Undo', true],
  ])('%s', async (_, undo, shown, retryable) => {
    const service = fakeService({ saveRecord: async () => answer({ undoReceiptId: 'rcpt_1' }), undo: vi.fn(undo) });
    await mount(service);
    await click('Edit Book the venue');
    await submit();
    await click('Undo');
    expect(service.undo).toHaveBeenCalledWith('rcpt_1');
    expect(status()).toBe(shown);
    expect(button('Undo') !== null).toBe(retryable);
  });
});
