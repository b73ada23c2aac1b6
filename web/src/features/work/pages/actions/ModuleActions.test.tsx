import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ActionKeys } from './keys.ts';
import { fieldLabel, ModuleActions, type ModuleActionsProps } from './ModuleActions.tsx';
import { ActionKeysContext, PageActionsServiceContext, type PageActionsService } from './service.ts';
import type { ActionAnswer } from './rules.ts';
import type { ModuleDefinition, PageRecord } from './types.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  document.body.innerHTML = '';
});

const record: PageRecord = { id: 'dtrow_1', title: 'Fix the login', revision: 4, values: { status: 'Open', owner: { id: 'dtrow_p1', title: 'Ada' }, points: 3 } };
const MODULE: ModuleDefinition = {
  id: 'm1',
  type: 'list',
  actions: [
    { kind: 'edit', id: 'edit', label: 'Edit', fields: ['status', 'owner'] },
    { kind: 'set', id: 'close', label: 'Close', set: { status: 'Closed' }, when: { status: 'Open' } },
    { kind: 'set', id: 'reopen', label: 'Reopen', set: { status: 'Open' }, when: { status: 'Closed' } },
    { kind: 'create', id: 'add', label: 'New task' },
    { kind: 'run', id: 'notify', label: 'Notify', function: 'fn_notify', input: { row: { $: 'record' } } },
    { kind: 'run', id: 'triage', label: 'Triage', skill: 'triage' },
  ],
};
const PAGE = { id: 'tpg_1', title: 'Ops', revisionId: 'tpr_1', applied: true };
const done = (extra: Partial<ActionAnswer> = {}): ActionAnswer => ({ status: 'DONE', record: null, undoReceiptId: null, message: null, ...extra });

function fakeService(answers: (request: Parameters<PageActionsService['run']>[0]) => Promise<ActionAnswer>, overrides: Partial<PageActionsService> = {}) {
  const sent: Parameters<PageActionsService['run']>[0][] = [];
  const service: PageActionsService = {
    run: (request) => {
      sent.push(request);
      return answers(request);
    },
    undo: vi.fn(async () => ({ undone: true, message: null })),
    refOptions: async () => ({ owner: [{ id: 'dtrow_p1', title: 'Ada' }, { id: 'dtrow_p2', title: 'Grace' }] }),
    startSkill: vi.fn(() => false),
    copy: vi.fn(async () => undefined),
    ...overrides,
  };
  return { service, sent };
}

async function mount(service: PageActionsService, props: Partial<ModuleActionsProps> = {}) {
  const onChanged = vi.fn();
  const host = document.createElement('div');
  document.body.appendChild(host);
  let n = 0;
  const keys = new ActionKeys(() => 'uuid-' + ++n);
  await act(async () =>
    createRoot(host).render(
      <PageActionsServiceContext.Provider value={service}>
        <ActionKeysContext.Provider value={keys}>
          <ModuleActions module={MODULE} record={record} page={PAGE} onChanged={onChanged} {...props} />
        </ActionKeysContext.Provider>
      </PageActionsServiceContext.Provider>,
    ),
  );
  return { host, onChanged };
}

const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
const button = (label: string) => [...document.body.querySelectorAll('button')].find((b) => b.textContent === label) as HTMLButtonElement | undefined;
const click = (label: string) => act(async () => button(label)!.click());
const status = () => document.body.querySelector('[role="status"]')?.textContent ?? null;
const buttons = (host: HTMLElement) => [...host.querySelectorAll('.page-actions-buttons button')].map((b) => b.textContent);

function type(element: HTMLInputElement, value: string) {
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(element, value);
  element.dispatchEvent(new Event('input', { bubbles: true }));
}

describe('buttons', () => {
  it.each([
    ['a record', record, ['Edit', 'Close', 'Notify', 'Triage']],
    ['the module', null, ['New task', 'Triage']],
  ])('on %s show only the actions that apply', async (_, rec, labels) => {
    const { host } = await mount(fakeService(async () => done()).service, { record: rec });
    expect(buttons(host)).toEqual(labels);
  });

  it('are off with a note on a page that is not applied', async () => {
    const { host } = await mount(fakeService(async () => done()).service, { page: { ...PAGE, applied: false } });
    expect([...host.querySelectorAll('.page-actions-buttons button')].every((b) => (b as HTMLButtonElement).disabled)).toBe(true);
    expect(host.textContent).toContain('Actions run once this page is applied.');
  });
});

describe('set', () => {
  it('shares one key between identical clicks while the first is on its way', async () => {
    let land: (a: ActionAnswer) => void = () => undefined;
    const { service, sent } = fakeService(() => (sent.length === 1 ? new Promise((resolve) => (land = resolve)) : Promise.resolve({ ...done(), status: 'IN_PROGRESS' })));
    const { onChanged } = await mount(service);
    await click('Close');
    await click('Close');
    expect(sent.map((r) => r.idempotencyKey)).toEqual(['cpa-uuid-1', 'cpa-uuid-1']);
    expect(sent[0]).toEqual({ revisionId: 'tpr_1', moduleId: 'm1', actionId: 'close', recordId: 'dtrow_1', expectedRevision: 4, values: null, idempotencyKey: 'cpa-uuid-1' });
    expect(status()).toBe('Still on its way. Try again in a moment.');
    await act(async () => land(done({ record: { id: 'dtrow_1', title: 'Fix the login' } })));
    expect(status()).toBe('Close: Fix the login');
    expect(onChanged).toHaveBeenCalledTimes(1);
    await click('Close');
    expect(sent[2]!.idempotencyKey).toBe('cpa-uuid-2');
  });

  it('keeps "Undo" ten seconds and undoes by the receipt', async () => {
    vi.useFakeTimers();
    try {
      const { service } = fakeService(async () => done({ record: { id: 'dtrow_1', title: 'Fix the login' }, undoReceiptId: 'tpar_1' }));
      const { onChanged } = await mount(service);
      await click('Close');
      expect(status()).toBe('Close: Fix the loginUndo');
      await act(async () => vi.advanceTimersByTime(9_999));
      await click('Undo');
      expect(service.undo).toHaveBeenCalledWith('tpar_1');
      expect(status()).toBe('Undone');
      expect(onChanged).toHaveBeenCalledTimes(2);
      await click('Close');
      await act(async () => vi.advanceTimersByTime(10_000));
      expect(button('Undo')).toBeUndefined();
    } finally {
      vi.useRealTimers();
    }
  });
});

describe('forms', () => {
  // The select's list scrolls its chosen entry into view, which the simulated document cannot.
  Element.prototype.scrollIntoView ??= () => {};

  it('edit: titled by the record, reference choices, saved against its revision', async () => {
    const { service, sent } = fakeService(async () => (sent.length === 1 ? { ...done(), status: 'STALE' } : done({ undoReceiptId: 'tpar_2' })));
    const { onChanged } = await mount(service);
    await click('Edit');
    await settle();
    expect(document.body.querySelector('[data-slot="surface-title"]')?.textContent).toBe('Edit: Fix the login');
    const owner = document.body.querySelector('#page-action-field-owner') as HTMLButtonElement;
    expect(owner.textContent).toBe('Ada');
    await act(async () => type(document.body.querySelector('#page-action-field-status') as HTMLInputElement, 'Blocked'));
    await act(async () => void owner.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
    const choices = [...document.body.querySelectorAll('[role="option"]')] as HTMLElement[];
    expect(choices.map((o) => o.textContent)).toEqual(['—', 'Ada', 'Grace']);
    await act(async () => choices[2]!.click());
    expect(owner.textContent).toBe('Grace');
    await click('Save');
    expect(sent[0]).toMatchObject({ actionId: 'edit', expectedRevision: 4, values: { status: 'Blocked', owner: 'dtrow_p2' } });
    // A stale answer keeps the form and what was typed, and refreshes the record.
    expect(document.body.querySelector('[role="alert"]')?.textContent).toBe('Someone changed this since you opened it.');
    expect(onChanged).toHaveBeenCalledTimes(1);
    expect((document.body.querySelector('#page-action-field-status') as HTMLInputElement).value).toBe('Blocked');
    await click('Save');
    expect(document.body.querySelector('[data-slot="surface-title"]')).toBeNull();
    expect(status()).toBe('SavedUndo');
  });

  it('create: titled by the label, no record, "Added <title>"', async () => {
    const { service, sent } = fakeService(async () => done({ record: { id: 'dtrow_9', title: 'Write docs' } }));
    await mount(service, { record: null });
    await click('New task');
    await settle();
    expect(document.body.querySelector('[data-slot="surface-title"]')?.textContent).toBe('New task');
    await act(async () => type(document.body.querySelector('#page-action-field-title') as HTMLInputElement, 'Write docs'));
    await click('Create');
    expect(sent[0]).toMatchObject({ actionId: 'add', recordId: null, expectedRevision: null, values: { title: 'Write docs', owner: null } });
    expect(status()).toBe('Added Write docs');
  });
});

describe('run', () => {
  it.each([
    [new Set<string>(), 'On Fix the login. This runs as you and changes things outside this page.'],
    [new Set(['fn_notify']), 'On Fix the login. This runs as you and changes things outside this page. It then waits for your confirmation in Notifications.'],
  ])('asks first, then answers "<label> is running."', async (confirmed, text) => {
    const { service, sent } = fakeService(async () => ({ ...done(), status: 'AWAITING_CONFIRMATION' }));
    await mount(service, { confirmedFunctions: confirmed });
    await click('Notify');
    expect(document.body.querySelector('[data-slot="surface-title"]')?.textContent).toBe('Notify?');
    expect(document.body.querySelector('[data-slot="surface-description"]')?.textContent).toBe(text);
    expect(sent).toHaveLength(0);
    await click('Run');
    expect(sent[0]).toMatchObject({ actionId: 'notify', expectedRevision: null });
    expect(status()).toBe('Notify is running.');
  });

  it.each([
    [true, null],
    [false, 'Copied. Paste it into your AI.'],
  ])('with a skill starts it with the AI (pane %s) or copies it', async (pane, shown) => {
    const { service, sent } = fakeService(async () => done(), { startSkill: vi.fn(() => pane) });
    await mount(service, { record: { ...record, url: 'https://app.example/r/1' } });
    await click('Triage');
    const goal = '/triage\n\nThis is about Fix the login (https://app.example/r/1).';
    expect(service.startSkill).toHaveBeenCalledWith('triage', goal);
    expect(service.copy).toHaveBeenCalledTimes(pane ? 0 : 1);
    expect(status()).toBe(shown);
    expect(sent).toHaveLength(0);
  });
});

it.each([
  ['dueDate', 'Due date'],
  ['owner_id', 'Owner id'],
  ['status', 'Status'],
])('labels the field %s as %s', (key, label) => {
  expect(fieldLabel(key)).toBe(label);
});
