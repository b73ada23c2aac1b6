import { act } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import type { BuildLocation } from '@workspace/tarvel/index.ts';
import {
  buildData, builtIn, byRole, choose, click, itemOf, mountPane, page, queryRole, queue, recordType, routeValue, type Mounted,
} from './pane.testkit.tsx';

let mounted: Mounted | null = null;
afterEach(() => {
  mounted?.unmount();
  mounted = null;
  document.body.innerHTML = '';
});

async function mount(...args: Parameters<typeof mountPane>) {
  mounted = await mountPane(...args);
  return mounted;
}

const loc = (tab: BuildLocation['tab'], sub: string | null = null, detail: string | null = null): BuildLocation => ({ tab, sub, detail });
const NOT_ADMIN = routeValue({ isAdmin: false, adminSource: null });

describe('the lock screen', () => {
  it.each([
    [[{ id: 'u1', displayName: 'Ada Lovelace', avatarUrl: 'data:image/png;base64,AA==' }], 'Admin', ['Ada Lovelace']],
    [[{ id: 'u1', displayName: 'Ada Lovelace', avatarUrl: null }, { id: 'u2', displayName: 'Bob Stone', avatarUrl: null }], 'Admins', ['Ada Lovelace', 'Bob Stone']],
  ])('names the admins under the right heading (%#)', async (admins, heading, names) => {
    const m = await mount({ route: NOT_ADMIN, healthScopes: ['pages'] });
    expect(m.host.textContent).toContain("You're not an admin of Launch");
    expect(m.host.textContent).toContain('Only Tarvel admins and workspace admins build here: its pages, data, and automation.');
    await m.script.answer('loadBuildData', buildData({ admins }));
    expect(m.host.querySelector('.build-lock h3')?.textContent).toBe(heading);
    expect([...m.host.querySelectorAll('.build-admins li > span:last-child')].map((name) => name.textContent)).toEqual(names);
    // Nothing under Build is theirs to fix, so Build asks for nothing.
    expect(byRole(m.host, 'tab', /^Build/).textContent).toBe('Build');
    expect(queryRole(m.host, 'tablist', 'Build sections')).toBeNull();
  });

  it('says when the tarvel has no admins of its own', async () => {
    const m = await mount({ route: NOT_ADMIN });
    await m.script.answer('loadBuildData', buildData({ admins: [] }));
    expect(m.host.textContent).toContain('This Tarvel has no admins of its own. Ask a workspace admin.');
  });
});

describe('tabs and attention', () => {
  it.each([
    [['pages'], { Build: true, Sharing: false, Settings: false }, ['Pages']],
    [['connections', 'secrets'], { Build: true, Sharing: false, Settings: false }, ['Automation']],
    [['access', 'recovery'], { Build: false, Sharing: true, Settings: true }, []],
    [['skill'], { Build: false, Sharing: false, Settings: false }, []],
  ])('scopes %j mark tabs %j and build sections %j', async (scopes, tabs, subs) => {
    const m = await mount({ healthScopes: scopes });
    for (const [label, marked] of Object.entries(tabs)) {
      expect(byRole(byRole(m.host, 'tablist', 'Build pane'), 'tab', new RegExp('^' + label)).textContent).toBe(marked ? label + ', needs attention' : label);
    }
    const markedSubs = [...byRole(m.host, 'tablist', 'Build sections').querySelectorAll('[role="tab"]')].filter((t) => t.textContent!.endsWith(', needs attention'));
    expect(markedSubs.map((t) => t.textContent!.replace(', needs attention', ''))).toEqual(subs);
  });

  it.each([
    ['Sharing', loc('sharing')],
    ['Settings', loc('settings', 'general')],
    ['Build', loc('build', 'setup')],
  ])('the %s tab starts at its first section', async (label, expected) => {
    const m = await mount({ location: loc('settings', 'recovery') });
    await click(byRole(byRole(m.host, 'tablist', 'Build pane'), 'tab', label));
    expect(m.locations).toEqual([expected]);
  });

  it('sub-tabs move within their tab', async () => {
    const m = await mount({ location: loc('settings', 'general') });
    await click(byRole(byRole(m.host, 'tablist', 'Settings sections'), 'tab', 'Recovery'));
    await m.rerender({ location: loc('build', 'setup') });
    await click(byRole(byRole(m.host, 'tablist', 'Build sections'), 'tab', 'Data'));
    expect(m.locations).toEqual([loc('settings', 'recovery'), loc('build', 'data')]);
  });

  it.each([
    [loc('sharing'), 'SHARING'],
    [loc('settings', null), 'GENERAL'],
    [loc('settings', 'recovery'), 'RECOVERY'],
    [loc('build', 'automation', 'functions.data-adapters'), 'CONNECTIONS'],
    [loc('build', 'automation', 'functions'), 'CONNECTIONS'],
    [loc('build', 'nonsense'), 'SETUP'],
  ])('%j shows the %s slot', async (location, text) => {
    const slots = { sharing: 'SHARING', general: 'GENERAL', recovery: 'RECOVERY', connections: 'CONNECTIONS', setup: 'SETUP' };
    const m = await mount({ location, slots });
    expect(byRole(m.host, 'tabpanel', /./).textContent).toBe(text);
  });
});

describe('the New menu', () => {
  it.each([
    [routeValue(), ['Table', 'Bot']],
    [NOT_ADMIN, ['Bot']],
    [routeValue({ isMember: false }), null],
    [routeValue({ tarvel: { archivedAt: '2026-01-01T00:00:00Z' } }), null],
  ])('lists what the viewer may add (%#)', async (route, labels) => {
    const m = await mount({ route });
    const trigger = queryRole(m.host, 'button', 'New');
    if (labels === null) return expect(trigger).toBeNull();
    await click(trigger!);
    const menu = byRole(document.body, 'menu', 'New');
    expect([...menu.querySelectorAll('.build-new-label')].map((e) => e.textContent)).toEqual(labels);
  });

  it.each([
    [['ArrowDown'], 'Bot'],
    [['ArrowDown', 'ArrowDown'], 'Table'],
    [['ArrowUp'], 'Bot'],
    [['End', 'Home'], 'Table'],
  ])('keys %j move to %s', async (keys, label) => {
    const m = await mount();
    await click(byRole(m.host, 'button', 'New'));
    const menu = byRole(document.body, 'menu', 'New');
    act(() => byRole(menu, 'menuitem', /^Table/).focus());
    for (const key of keys) await act(async () => void document.activeElement!.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true })));
    expect(document.activeElement?.querySelector('.build-new-label')?.textContent).toBe(label);
  });

  it('opens a new Bot, and makes a table and opens it', async () => {
    const m = await mount();
    await click(byRole(m.host, 'button', 'New'));
    await click(byRole(document.body, 'menuitem', /^Bot/));
    await click(byRole(m.host, 'button', 'New'));
    await click(byRole(document.body, 'menuitem', /^Table/));
    expect(m.script.last('createTable').args).toEqual(['tarvel_launch', 'Untitled table']);
    await m.script.answer('createTable', { id: 'dt_9' });
    expect(m.opened).toEqual(['/acme/tarvels/launch/triggers/new', '/acme/tarvels/launch/artifacts/dt_9']);
  });

  it.each([
    ['Table storage is full', 'Table storage is full'],
    ['', 'Please try again.'],
  ])('a table that cannot be made says so (%s)', async (message, shown) => {
    const m = await mount();
    await click(byRole(m.host, 'button', 'New'));
    await click(byRole(document.body, 'menuitem', /^Table/));
    await m.script.fail('createTable', message);
    expect(byRole(m.host, 'alert', /Couldn’t create table/).textContent).toBe('Couldn’t create table' + shown);
    expect(m.opened).toEqual([]);
  });

  it('a Tool opens the tools dialog when there is one, else makes a server function', async () => {
    let dialogs = 0;
    const m = await mount({ onOpenToolsDialog: () => void (dialogs += 1) });
    await click(byRole(m.host, 'button', 'New'));
    expect(byRole(document.body, 'menuitem', /^Tool/).textContent).toContain('A Tool your AI writes, or a connection to a service.');
    await click(byRole(document.body, 'menuitem', /^Tool/));
    expect(dialogs).toBe(1);
    await m.rerender({ onOpenToolsDialog: undefined, createFunction: async () => ({ id: 'fn_1' }) });
    await click(byRole(m.host, 'button', 'New'));
    expect(byRole(document.body, 'menuitem', /^Tool/).textContent).toContain('Server code that pages, Apps, and bots run.');
    await click(byRole(document.body, 'menuitem', /^Tool/));
    expect(m.opened).toEqual(['/acme/tarvels/launch/artifacts/fn_1']);
  });
});

const PAGES = buildData({
  bar: ['home', 'page:board', 'files'],
  builtInPages: [builtIn('home', { alwaysInBar: true }), builtIn('files', { reachableFrom: 'the sidebar' }), builtIn('activity')],
  pages: [
    page('board', { title: 'Board', waitingActions: [{ id: 'a1', label: 'Book a slot', reason: 'republished' }] }),
    page('calendar', { title: 'Calendar', draft: { id: 'd1', version: 2, authorName: 'Ada', outOfDate: true, problemCount: 0 } }),
    page('status', { title: 'Status', published: false, draft: { id: 'd2', version: 1, authorName: null, outOfDate: false, problemCount: 0 } }),
  ],
  recordTypes: [recordType('rt_booking', { name: 'Booking', viewPageId: 'calendar' }), recordType('rt_task', { name: 'Task' })],
});

const barTitles = (m: Mounted) => [...byRole(m.host, 'region', 'In the bar').querySelectorAll('li')].map((li) => li.getAttribute('aria-label'));

describe('pages', () => {
  it('without pages of its own, points to Build', async () => {
    const m = await mount();
    await m.script.answer('loadBuildData', buildData({ builtInPages: [builtIn('home')] }));
    expect(m.host.textContent).toContain('No pages of its own yet');
    expect(m.host.textContent).toContain("Pages show this Tarvel's records your way: a board, a calendar, a dashboard.");
    await click(byRole(m.host, 'button', 'Open Build'));
    expect(m.locations).toEqual([loc('build', 'setup')]);
  });

  it('shows the bar in order with what each built-in says, and the pages out of it', async () => {
    const m = await mount();
    await m.script.answer('loadBuildData', PAGES);
    expect(barTitles(m)).toEqual(['Home', 'Board', 'Files']);
    expect(itemOf(m.host, 'Home').textContent).toContain('Built in. Always in the bar: drag it to move it.');
    expect(queryRole(itemOf(m.host, 'Home'), 'button', 'Remove from the bar')).toBeNull();
    expect(itemOf(m.host, 'Files').textContent).toContain('Built in. Drag it to move it, or remove it from the bar.');
    const outside = byRole(m.host, 'region', 'Not in the bar');
    expect([...outside.querySelectorAll('li')].map((li) => li.getAttribute('aria-label'))).toEqual(['Activity', 'Calendar']);
    expect(itemOf(outside, 'Activity').textContent).toContain('Built in.');
  });

  it('a bar change is shown at once, sent, and taken back with a retry when refused', async () => {
    const m = await mount();
    await m.script.answer('loadBuildData', PAGES);
    await click(byRole(itemOf(m.host, 'Files'), 'button', 'Remove from the bar'));
    expect(m.script.last('setBar').args).toEqual(['tarvel_launch', ['home', 'page:board']]);
    expect(barTitles(m)).toEqual(['Home', 'Board']);
    await m.script.fail('setBar', 'Read only');
    expect(barTitles(m)).toEqual(['Home', 'Board', 'Files']);
    const alert = byRole(m.host, 'alert', /Couldn’t change the bar\./);
    await click(byRole(alert, 'button', 'Try again.'));
    expect(m.script.calls.filter((c) => c.method === 'setBar').map((c) => c.args)).toEqual([
      ['tarvel_launch', ['home', 'page:board']],
      ['tarvel_launch', ['home', 'page:board']],
    ]);
    await m.script.answer('setBar', { ...PAGES, bar: ['home', 'page:board'] });
    expect(barTitles(m)).toEqual(['Home', 'Board']);
    expect(queryRole(m.host, 'alert', /Couldn’t change the bar/)).toBeNull();
  });

  it('adds a page to the end of the bar', async () => {
    const m = await mount();
    await m.script.answer('loadBuildData', PAGES);
    await click(byRole(itemOf(byRole(m.host, 'region', 'Not in the bar'), 'Calendar'), 'button', 'Add to the bar'));
    expect(m.script.last('setBar').args).toEqual(['tarvel_launch', ['home', 'page:board', 'files', 'page:calendar']]);
  });

  it('record views: what each type opens as, changed and refused', async () => {
    const m = await mount();
    await m.script.answer('loadBuildData', PAGES);
    const views = byRole(m.host, 'region', 'Record views');
    expect(itemOf(views, 'Booking').textContent).toContain('Custom record view');
    expect(itemOf(views, 'Task').textContent).toContain('Every field, generated from this type');
    await choose(byRole(itemOf(views, 'Task'), 'combobox', 'Task opens as'), 'Board');
    expect(m.script.last('setRecordTypeView').args).toEqual(['tarvel_launch', 'rt_task', 'board']);
    await m.script.answer('setRecordTypeView', recordType('rt_task', { name: 'Task', viewPageId: 'board' }));
    expect(itemOf(views, 'Task').textContent).toContain('Custom record view');
    await choose(byRole(itemOf(views, 'Booking'), 'combobox', 'Booking opens as'), 'Standard view');
    expect(m.script.last('setRecordTypeView').args).toEqual(['tarvel_launch', 'rt_booking', null]);
    await m.script.fail('setRecordTypeView', 'nope');
    expect(byRole(views, 'alert', /Couldn’t change the view\./).textContent).toContain('Try again.');
  });

  it('lists open drafts with their state and advice', async () => {
    const m = await mount();
    await m.script.answer('loadBuildData', PAGES);
    const drafts = byRole(m.host, 'region', 'Drafts');
    const calendar = itemOf(drafts, 'Calendar').textContent!;
    expect(calendar).toContain('Draft · v2');
    expect(calendar).toContain('by Ada');
    expect(calendar).toContain('out of date');
    expect(calendar).not.toContain('Not applied yet');
    expect(itemOf(drafts, 'Status').textContent).toContain('Not applied yet');
    expect(itemOf(drafts, 'Status').textContent).toContain('Review the draft and apply it to publish the page. Applying it adds it to the bar.');
  });

  it('"Review and keep" keeps a republished action; a refusal shows its text', async () => {
    const m = await mount();
    await m.script.answer('loadBuildData', PAGES);
    const run = byRole(m.host, 'region', 'Run buttons');
    expect(itemOf(run, 'Board').textContent).toContain('Book a slot was republished. Its run buttons wait until someone who can edit this page keeps the new version.');
    await click(byRole(itemOf(run, 'Board'), 'button', 'Review and keep'));
    await m.script.fail('keepAuthority', 'Only editors of this page can keep it');
    expect(byRole(itemOf(run, 'Board'), 'alert', /./).textContent).toBe('Only editors of this page can keep it' + 'Try again.');
    await click(byRole(itemOf(run, 'Board'), 'button', 'Try again.'));
    expect(m.script.last('keepAuthority').args).toEqual(['board']);
    await m.script.answer('keepAuthority', page('board', { title: 'Board' }));
    expect(byRole(m.host, 'status', /./).textContent).toBe('Kept. The run buttons work again.');
    expect(queryRole(m.host, 'button', 'Review and keep')).toBeNull();
  });

  it('loads again when the page asks for fresh data, and keeps what it showed until the answer', async () => {
    const m = await mount({ refreshKey: 1 });
    await m.script.answer('loadBuildData', PAGES);
    await m.rerender({ location: loc('build', 'data') });
    expect(m.script.calls.filter((c) => c.method === 'loadBuildData')).toHaveLength(1);
    await m.rerender({ location: loc('build', 'pages'), refreshKey: 2 });
    expect(m.script.calls.filter((c) => c.method === 'loadBuildData')).toHaveLength(2);
    expect(barTitles(m)).toEqual(['Home', 'Board', 'Files']);
    // A refresh that fails leaves the bar as it was.
    await m.script.fail('loadBuildData', 'Service unavailable');
    expect(barTitles(m)).toEqual(['Home', 'Board', 'Files']);
    await m.rerender({ refreshKey: 3 });
    await m.script.answer('loadBuildData', { ...PAGES, bar: ['home'] });
    expect(barTitles(m)).toEqual(['Home']);
  });

  it('another tarvel starts over, and a late answer for the first is dropped', async () => {
    const m = await mount();
    await m.rerender({}, routeValue({ tarvel: { id: 'tarvel_other', name: 'Other' } }));
    expect(m.script.calls.map((c) => c.args)).toEqual([['tarvel_launch'], ['tarvel_other']]);
    await act(async () => m.script.calls[0].resolve(PAGES));
    expect(queryRole(m.host, 'region', 'In the bar')).toBeNull();
    await m.script.answer('loadBuildData', { ...PAGES, tarvelId: 'tarvel_other', bar: ['home'] });
    expect(barTitles(m)).toEqual(['Home']);
    await m.rerender({}, routeValue());
    expect(queryRole(m.host, 'region', 'In the bar')).toBeNull();
  });

  it('a failed load says why and loads again on request', async () => {
    const m = await mount();
    await m.script.fail('loadBuildData', 'Service unavailable');
    await click(byRole(byRole(m.host, 'alert', /Service unavailable/), 'button', 'Try again.'));
    expect(m.script.calls.filter((c) => c.method === 'loadBuildData')).toHaveLength(2);
    await m.script.answer('loadBuildData', PAGES);
    expect(barTitles(m)).toEqual(['Home', 'Board', 'Files']);
  });
});

describe('data', () => {
  it('without record types, points to Build', async () => {
    const m = await mount({ location: loc('build', 'data') });
    await m.script.answer('loadBuildData', buildData());
    expect(m.host.textContent).toContain('No data yet');
    expect(m.host.textContent).toContain('The lists this Tarvel keeps, like bookings or bugs, show up here. Build makes them from what this Tarvel is for.');
  });

  it('shows where each type lives, who keeps it and how its sync fares', async () => {
    const m = await mount({ location: loc('build', 'data') });
    const sync = { id: 's', adapterId: 'ad_press', adapterName: 'Press monitor', needsSecret: false, consecutiveFailures: 2, lastFailedAt: '2026-03-01T07:40:00Z', lastError: 'HTTP 503', overdue: false, everyMinutes: 180 };
    await m.script.answer(
      'loadBuildData',
      buildData({
        recordTypes: [
          recordType('rt_press', { name: 'Press mention', fieldCount: 5, storedIn: { id: 'dt', name: 'Press mentions' }, shownOn: ['Press', 'Home'], keptBy: 'sync', sync }),
          recordType('rt_empty', { name: 'Idea', fieldCount: 0, keptBy: 'bots' }),
        ],
      }),
    );
    const press = itemOf(m.host, 'Press mention').textContent!;
    for (const text of ['5 fields', 'Stored in Press mentions', 'Shown on Press, Home', 'Synced from Press monitor · every 3 hours', 'The last 2 syncs failed', 'at 07:40: HTTP 503.']) {
      expect(press).toContain(text);
    }
    expect(itemOf(m.host, 'Idea').textContent).toContain('No fields yet.');
    expect(itemOf(m.host, 'Idea').textContent).toContain("Written by this Tarvel's Bots");
    await click(byRole(itemOf(m.host, 'Press mention'), 'button', "Open the adapter's runs"));
    expect(m.locations).toEqual([loc('build', 'automation', 'functions.data-adapters')]);
  });
});

describe('decision queues', () => {
  it('lists each queue and notes an archived tarvel', async () => {
    const m = await mount({ location: loc('build', 'automation'), route: routeValue({ tarvel: { archivedAt: '2026-01-01T00:00:00Z' } }) });
    await m.script.answer('loadBuildData', buildData());
    await m.script.answer('loadDecisionQueues', [queue('q1', { name: 'Refunds', openCount: 1, closesAfterHours: 72, raisers: [{ kind: 'github', name: null }] })]);
    const text = itemOf(m.host, 'Refunds').textContent!;
    for (const line of ['1 open decision', 'Tarvel admins', 'Only a person in the Tarvels app answers, never an AI', 'GitHub connection', 'Final: an answer never changes', 'Closes after 3 days', 'No reason']) {
      expect(text).toContain(line);
    }
    expect(m.host.textContent).toContain('Archived: no new decisions can be raised here. Open ones can still be answered.');
  });

  it('says when there are none, and leads to tools and connections', async () => {
    const m = await mount({ location: loc('build', 'automation'), slots: { connections: 'CONNECTIONS' } });
    await m.script.answer('loadDecisionQueues', []);
    expect(m.host.textContent).toContain('None yet. Your AI builds one when a Bot, Tool, or check needs a person to decide.');
    expect(m.host.textContent).not.toContain('Archived:');
    await click(byRole(m.host, 'button', 'Tools and connections'));
    expect(m.locations).toEqual([loc('build', 'automation', 'functions')]);
  });
});
