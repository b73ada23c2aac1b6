import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { PageRecord } from './data.ts';
import { ModuleBody, type ModuleContext, type ModuleDefinition } from './index.ts';

// The Memory board reads the tarvel itself; here only its place is checked.
vi.mock('@features/work/memory/index.ts', () => ({ MemoryBoard: ({ tarvelId, tarvelPath }: { tarvelId: string; tarvelPath: string }) => <div data-board={tarvelId}>{tarvelPath}</div> }));
// So does the App module: here only what it is handed.
vi.mock('@features/work/apps/index.ts', () => ({ AppPageModule: ({ appId, tarvelId, height }: { appId: string | null; tarvelId: string; height?: unknown }) => <div data-app-module={appId ?? ''}>{`${appId} in ${tarvelId} at ${String(height)}`}</div> }));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  document.body.innerHTML = '';
});

const rec = (id: string, title: string, values: Record<string, unknown> = {}): PageRecord => ({ id, title, revision: 1, values, url: `/acme/tarvels/launch/records/${id}` });
const ready = (rest: Record<string, unknown>) => ({ state: 'ready', ...rest });
const NOW = new Date('2026-12-17T10:00:00Z');

function contextWith(over: Partial<ModuleContext> = {}) {
  const actions: { module: string; record: string | null }[] = [];
  const context: ModuleContext = {
    tarvelId: 'tarvel_launch',
    tarvelSlug: 'launch-plan',
    workspace: 'harbor-lab',
    pageId: 'tpg_1',
    revisionId: 'tpgr_1',
    draftId: null,
    recordId: null,
    filter: null,
    timeZone: 'UTC',
    now: () => NOW,
    readMore: async () => ready({ records: [] }),
    renderActions: ({ module, record }) => {
      actions.push({ module: module.id, record: record?.id ?? null });
      return <button type="button">{record ? `Act on ${record.title}` : 'Module action'}</button>;
    },
    applied: true,
    ...over,
  };
  return { context, actions };
}

async function mount(module: Partial<ModuleDefinition> & { type: string }, data: unknown, over: Partial<ModuleContext> = {}) {
  const { context, actions } = contextWith(over);
  const host = document.createElement('div');
  document.body.appendChild(host);
  const root = createRoot(host);
  await act(async () => root.render(<ModuleBody module={{ id: 'm1', ...module }} data={data} context={context} />));
  return { host, actions, root };
}

const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
const texts = (host: HTMLElement, selector: string) => [...host.querySelectorAll(selector)].map((e) => e.textContent?.trim());
const button = (host: HTMLElement, label: string) => [...host.querySelectorAll('button')].find((b) => b.textContent === label)!;

const tasks = [rec('r1', 'Write brief', { status: 'Open', due: '2026-12-15', owner: { name: 'Ada' } }), rec('r2', 'Book venue', { status: 'Done', due: '2026-12-21', owner: { name: 'Bo' } })];

describe('each module type draws its answer', () => {
  it.each<[string, Partial<ModuleDefinition> & { type: string }, unknown, string, string[]]>([
    ['list', { type: 'list', source: 's', map: { meta: ['owner', 'due'] } }, ready({ records: tasks }), '.pm-row', ['Write briefAda · 15 Dec 2026', 'Book venueBo · 21 Dec 2026']],
    ['list by week', { type: 'list', source: 's', groupBy: 'due', bucket: 'week' }, ready({ records: tasks }), '.pm-group h4', ['Week of 14 Dec 2026 1', 'Week of 21 Dec 2026 1']],
    ['cards', { type: 'cards', source: 's', map: { title: 'status', stats: ['due'] } }, ready({ records: tasks, labels: { due: 'Due' } }), '.pm-card', ['OpenDue15 Dec 2026', 'DoneDue21 Dec 2026']],
    ['table', { type: 'table', source: 's', columns: ['title', 'status'] }, ready({ records: tasks, labels: { status: 'Status' } }), 'tr', ['TitleStatus', 'Write briefOpen', 'Book venueDone']],
    ['board', { type: 'board', source: 's', map: { column: 'status' }, columns: ['Open', 'Done', 'Later'] }, ready({ records: tasks }), '.pm-board-column', ['Open 1Write brief', 'Done 1Book venue', 'Later 0']],
    ['numbers', { type: 'numbers', metrics: [] }, ready({ metrics: [{ label: 'Open', value: 1200 }, { label: 'Spent', value: 5, display: '$5.00' }] }), '.pm-metric', ['Open1,200', 'Spent$5.00']],
    [
      'periods, net summed by sign',
      { type: 'periods', rows: [{ label: 'In' }, { label: 'Out', sign: -1 }], net: 'Net' },
      ready({ periods: [{ start: '2026-11-01', label: 'Nov' }, { start: '2026-12-01', label: 'Dec' }], rows: [{ label: 'In', values: [10, 4] }, { label: 'Out', values: [3, 9] }] }),
      'tr',
      ['NovDec', 'In104', 'Out39', 'Net7-5'],
    ],
    [
      'timeline',
      { type: 'timeline', range: 'week', lanes: [{ label: 'Design', map: { start: 'due', end: 'end' } }] },
      ready({ lanes: [{ records: [rec('t1', 'Mockups', { due: '2026-12-15', end: '2026-12-16' }), rec('t2', 'Later', { due: '2027-01-05' })] }] }),
      '.pm-lane-label, .pm-bar',
      ['Design', 'Mockups'],
    ],
    ['schedule', { type: 'schedule', days: 7, map: { lane: 'owner', start: 'due' } }, ready({ records: tasks }), '.pm-slot-item', ['Book venue']],
    ['fields', { type: 'fields', fields: ['status', 'due', 'missing'] }, ready({ record: tasks[0], labels: { status: 'Status' } }), '.pm-fields > div', ['StatusOpen', 'due15 Dec 2026', 'missing—']],
    ['attention', { type: 'attention' }, ready({ entries: [{ id: 'a1', title: 'Approve budget', reason: 'Asked of you' }] }), '.pm-row', ['Approve budgetAsked of you']],
    ['sessions', { type: 'sessions' }, ready({ entries: [{ id: 's1', title: 'Drafting plan', state: 'waiting' }] }), '.pm-row', ['Drafting planWaiting']],
    [
      'sessions in one state, up to the limit',
      { type: 'sessions', state: 'running', limit: 1 },
      ready({ entries: [{ id: 's1', title: 'A', state: 'waiting' }, { id: 's2', title: 'B', state: 'running' }, { id: 's3', title: 'C', state: 'running' }] }),
      '.pm-row-title',
      ['B'],
    ],
    ['feed', { type: 'feed' }, ready({ entries: [{ id: 'f1', actor: 'Ada', text: 'closed a task', at: '2026-12-16T09:00:00Z' }] }), '.pm-row', ['Ada closed a task16 Dec 2026, 09:00']],
    ['discussion', { type: 'discussion', item: 'art_1' }, ready({ thread: { id: 'art_1', title: 'Venue', replies: [{ id: 'x', author: 'Bo', text: 'Booked!', at: '2026-12-16' }] } }), '.pm-row', ['Bo 16 Dec 2026Booked!']],
    ['item', { type: 'item', item: 'art_9' }, ready({ item: { id: 'art_9', title: 'Budget sheet', kind: 'Table' } }), '.pm-link-card', ['Budget sheetTable']],
    ['app', { type: 'app', app: 'app_1', height: 'fill' }, undefined, '[data-app-module]', ['app_1 in tarvel_launch at fill']],
    ['text', { type: 'text', markdown: '**Read** this' }, undefined, '.pm-text', ['Read this']],
    ['work', { type: 'work' }, undefined, '[data-board]', ['/harbor-lab/tarvels/launch-plan']],
  ])('%s', async (_name, module, data, selector, shown) => {
    const { host } = await mount(module, data);
    expect(texts(host, selector)).toEqual(shown);
  });

  it('links a record title to its page, and an item to the artifact when no address is answered', async () => {
    const { host } = await mount({ type: 'list', source: 's' }, ready({ records: tasks }));
    expect(host.querySelector('.pm-row a')?.getAttribute('href')).toBe('/acme/tarvels/launch/records/r1');
    const item = await mount({ type: 'item', item: 'art_9' }, undefined);
    expect(item.host.querySelector('a')?.getAttribute('href')).toBe('/harbor-lab/tarvels/launch-plan/artifacts/art_9');
  });

  it('resolves the banner’s record tokens and shows an http image with its alt text; a script address shows none', async () => {
    const { host } = await mount(
      // A banner's title may be a token, beyond the common `title` text.
      { type: 'banner', title: { $: 'record.title' } as unknown as string, text: { $: 'record.owner' }, image: 'https://example.test/a.png', alt: 'A field', layout: 'left', height: 'tall' },
      ready({ record: tasks[0] }),
    );
    expect(texts(host, 'h2, .pm-banner-words p')).toEqual(['Write brief', 'Ada']);
    expect(host.querySelector('img')?.getAttribute('src')).toBe('https://example.test/a.png');
    expect(host.querySelector('img')?.getAttribute('alt')).toBe('A field');
    expect(host.querySelector('.pm-banner')?.getAttribute('data-layout')).toBe('left');
    const unsafe = await mount({ type: 'banner', title: 'Hello', image: 'javascript:alert(1)' }, undefined);
    expect(unsafe.host.querySelector('img')).toBeNull();
    expect(unsafe.host.textContent).toBe('Hello');
  });
});

describe('the page’s own record', () => {
  const page = { record: tasks[1] };
  it.each<[string, Partial<ModuleDefinition> & { type: string }, string, string[]]>([
    ['fields show it', { type: 'fields', fields: ['status'] }, '.pm-fields > div', ['statusDone']],
    ['a banner’s tokens read it', { type: 'banner', text: { $: 'record.owner' } }, '.pm-banner-words p', ['Bo']],
  ])('%s when the module’s answer carries none', async (_name, module, selector, shown) => {
    const { host } = await mount(module, undefined, page);
    expect(texts(host, selector)).toEqual(shown);
  });

  it.each<[string, Partial<ModuleDefinition> & { type: string }]>([
    ['a banner’s `action`', { type: 'banner', title: 'Hi', action: { id: 'close', kind: 'set', label: 'Close', set: { status: 'Done' } } }],
    ['an actions module', { type: 'actions', actions: [{ id: 'close', kind: 'set', label: 'Close', set: { status: 'Done' } }] }],
    ['fields with actions', { type: 'fields', actions: [{ id: 'close', kind: 'set', label: 'Close', set: { status: 'Done' } }] }],
  ])('%s acts on it, beside the module actions', async (_name, module) => {
    const { actions } = await mount(module, undefined, page);
    expect(actions).toEqual([
      { module: 'm1', record: null },
      { module: 'm1', record: 'r2' },
    ]);
  });

  it('hands a banner’s one `action` to the actions as one of its actions', async () => {
    const seen: unknown[] = [];
    await mount({ type: 'banner', action: { id: 'add', kind: 'create', label: 'Add' } }, undefined, {
      renderActions: ({ module }) => (seen.push(module.actions), null),
    });
    expect(seen).toEqual([[{ id: 'add', kind: 'create', label: 'Add' }]]);
  });
});

describe('an answer that does not fit', () => {
  const wrong = { state: 'ready', records: [{ id: 1 }], points: [{ x: 'a' }], metrics: 'x', lanes: [{ records: 'x' }], periods: [{ start: 1 }], rows: [], entries: [{ id: 'e' }], record: { id: 'r' }, thread: { id: 't' }, item: 7 };
  const types = ['list', 'cards', 'table', 'board', 'calendar', 'schedule', 'timeline', 'chart', 'numbers', 'periods', 'fields', 'attention', 'sessions', 'feed', 'discussion', 'item', 'banner', 'unknown-type'];

  it.each(types.flatMap((type) => [[type, wrong] as const, [type, 'nope'] as const]))('%s shows the error text for %j', async (type, data) => {
    const { host } = await mount({ type, map: { column: 'status' }, item: 'art_1' }, data);
    expect(host.textContent).toBe("Couldn't load this");
  });

  it('periods whose rows do not have a value for every period', async () => {
    const { host } = await mount({ type: 'periods' }, ready({ periods: [{ start: '2026-12-01', label: 'Dec' }], rows: [{ label: 'In', values: [1, 2] }] }));
    expect(host.textContent).toBe("Couldn't load this");
  });
});

describe('empty modules', () => {
  it.each<[Partial<ModuleDefinition> & { type: string }, unknown, string]>([
    [{ type: 'list', empty: 'No open tasks' }, ready({ records: [] }), 'No open tasks'],
    [{ type: 'table' }, ready({ records: [] }), 'Nothing here yet.'],
    [{ type: 'chart', empty: 'No sales yet' }, ready({ points: [] }), 'No sales yet'],
    [{ type: 'text', markdown: '  ' }, undefined, 'This note is empty.'],
    [{ type: 'text' }, undefined, 'This note is empty.'],
    [{ type: 'discussion', item: 'art_1' }, ready({ thread: { id: 'art_1', title: 'Venue', replies: [] } }), 'VenueNo replies yet.'],
    [{ type: 'feed' }, ready({ entries: [] }), 'Nothing here yet.'],
  ])('%j', async (module, data, shown) => {
    const { host } = await mount(module, data);
    expect(host.textContent).toBe(shown);
  });
});

describe('reading more', () => {
  it('"Show more" reads the next page with the search and chip in use and adds it', async () => {
    const readMore = vi.fn(async (args: { cursor?: string | null; search?: string | null; chip?: string | null }) =>
      args.cursor ? ready({ records: [rec('r3', 'Print badges')], nextCursor: null }) : ready({ records: [rec('r9', 'Only open')], nextCursor: 'c2', chips: [{ value: 'open', label: 'Open', count: 1 }] }),
    );
    const { host } = await mount({ type: 'list', chips: 'status' }, ready({ records: tasks, nextCursor: 'c1', total: 3, chips: [{ value: 'open', label: 'Open', count: 1 }] }), { readMore });
    expect(host.textContent).toContain('2 of 3');
    await act(async () => button(host, 'Open1').click());
    await settle();
    expect(readMore).toHaveBeenLastCalledWith({ cursor: null, search: null, chip: 'open' });
    expect(texts(host, '.pm-row-title')).toEqual(['Only open']);
    await act(async () => button(host, 'Show more').click());
    await settle();
    expect(readMore).toHaveBeenLastCalledWith({ cursor: 'c2', search: null, chip: 'open' });
    expect(texts(host, '.pm-row-title')).toEqual(['Only open', 'Print badges']);
    expect(host.textContent).not.toContain('Show more');
  });

  it('a search replaces the records; a failed read keeps them and says so', async () => {
    const readMore = vi.fn(async () => {
      throw new Error('offline');
    });
    const { host } = await mount({ type: 'table', search: true }, ready({ records: tasks }), { readMore });
    const input = host.querySelector('input[type="search"]') as HTMLInputElement;
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, 'venue');
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await act(async () => input.form!.requestSubmit());
    await settle();
    expect(readMore).toHaveBeenCalledWith({ cursor: null, search: 'venue', chip: null });
    expect(texts(host, 'tbody tr')).toEqual(['Write brief', 'Book venue']);
    expect(host.querySelector('.pm-error')?.textContent).toBe("Couldn't load this");
  });

  it('an answer of the wrong shape to "Show more" is an error too', async () => {
    const { host } = await mount({ type: 'list' }, ready({ records: tasks, nextCursor: 'c1' }), { readMore: async () => ({ state: 'ready', records: 'x' }) });
    await act(async () => button(host, 'Show more').click());
    await settle();
    expect(texts(host, '.pm-row-title')).toEqual(['Write brief', 'Book venue']);
    expect(host.querySelector('.pm-error')?.textContent).toBe("Couldn't load this");
  });
});

describe('actions', () => {
  it('asks for each record’s actions and the module’s own, only when the module has actions', async () => {
    const withActions = await mount({ type: 'cards', actions: [{ kind: 'set', id: 'done', label: 'Done' }] }, ready({ records: tasks }));
    expect(withActions.actions).toEqual(expect.arrayContaining([{ module: 'm1', record: null }, { module: 'm1', record: 'r1' }, { module: 'm1', record: 'r2' }]));
    expect(texts(withActions.host, '.pm-card button')).toEqual(['Act on Write brief', 'Act on Book venue']);
    const without = await mount({ type: 'cards' }, ready({ records: tasks }));
    expect(without.actions).toEqual([]);
  });

  it('a capture sends its text when the page is applied, and is off in a preview', async () => {
    const onCapture = vi.fn(async () => {});
    const { host } = await mount({ type: 'capture', into: 'task', placeholder: 'Add a task' }, undefined, { onCapture });
    const input = host.querySelector('input') as HTMLInputElement;
    expect(input.maxLength).toBe(500);
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, '  Call the venue ');
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await act(async () => button(host, 'Add').click());
    await settle();
    expect(onCapture).toHaveBeenCalledWith({ module: expect.objectContaining({ id: 'm1' }), text: 'Call the venue' });
    expect(input.value).toBe('');
    const preview = await mount({ type: 'capture', into: 'task', placeholder: 'Add a task' }, undefined, { onCapture, applied: false });
    expect((preview.host.querySelector('input') as HTMLInputElement).disabled).toBe(true);
    expect(preview.host.querySelector('form')?.getAttribute('title')).toBe('Actions run once this page is applied.');
  });

  it('a capture that fails keeps the text and shows why', async () => {
    const { host } = await mount({ type: 'capture', into: 'task', placeholder: 'Add' }, undefined, { onCapture: async () => Promise.reject(new Error('No such group')) });
    const input = host.querySelector('input') as HTMLInputElement;
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, 'x');
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await act(async () => button(host, 'Add').click());
    await settle();
    expect(host.querySelector('[role="alert"]')?.textContent).toBe('No such group');
    expect(input.value).toBe('x');
  });
});
