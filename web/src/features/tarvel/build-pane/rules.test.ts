// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { barSections, builtInNote, movedEntries, removable, withEntry, withoutEntry } from './bar.ts';
import { artifactPath, creationStep, runCreation, type CreationRequest } from './creation.ts';
import { newMenuEntries, type NewMenuInput } from './new-menu.ts';
import { attentionOf, connectionsDetail, healthScopesOf, shownLocation } from './sections.ts';
import type { BuildData, BuildPage, BuiltInPage, DecisionQueue, RecordType, RecordTypeSync } from './types.ts';
import { closesText, draftLines, fieldsText, keeperText, queueLines, scheduleText, syncHealth, waitingText } from './wording.ts';
import type { BuildLocation } from '@workspace/tarvel/index.ts';

const loc = (tab: BuildLocation['tab'], sub: string | null = null, detail: string | null = null): BuildLocation => ({ tab, sub, detail });

describe('attention dots', () => {
  it.each([
    [['pages'], true, ['build'], ['pages']],
    [['data', 'automation'], true, ['build'], ['data', 'automation']],
    [['connections'], true, ['build'], ['automation']],
    [['secrets'], true, ['build'], ['automation']],
    [['sharing'], true, ['sharing'], []],
    [['access'], true, ['sharing'], []],
    [['general', 'recovery'], true, ['settings'], []],
    [['skill'], true, [], []],
    [['guidance', 'unknown'], true, [], []],
    // The lock screen asks nothing of a viewer who cannot configure.
    [['pages', 'connections'], false, [], []],
    [['pages', 'sharing', 'recovery'], false, ['sharing', 'settings'], []],
    [[], true, [], []],
  ] as const)('%j (configure %s) marks tabs %j and subs %j', (scopes, canConfigure, tabs, subs) => {
    const attention = attentionOf(scopes, canConfigure);
    expect([...attention.tabs].sort()).toEqual([...tabs].sort());
    expect([...attention.subs].sort()).toEqual([...subs].sort());
  });
});

describe('health problems as scopes', () => {
  it.each([
    [[{ kind: 'page_binding' }, { kind: 'page_binding' }], ['pages']],
    [[{ kind: 'record_type_sync' }, { kind: 'adapter_secret' }], ['data', 'secrets']],
    [[{ kind: 'connection' }, { kind: 'folder_problem' }, { kind: 'bot_stalled' }], ['connections', 'automation']],
    [[{ kind: 'skill_unused' }], ['skill']],
    [[{ kind: 'delegation_failed', scope: 'viewer' }, { kind: 'memory_restore' }, { kind: 'app_failing' }], []],
    [[{ kind: 'page_binding', scope: 'viewer' }], []],
  ])('%j give %j', (problems, scopes) => expect(healthScopesOf(problems)).toEqual(scopes));
});

describe('the shown location', () => {
  it.each([
    [loc('build', 'pages'), loc('build', 'pages')],
    [loc('build', 'automation', 'functions.data-adapters'), loc('build', 'automation', 'functions.data-adapters')],
    [loc('build', null), loc('build', 'setup')],
    [loc('build', 'jobs', 'x'), loc('build', 'setup')],
    [loc('settings', null), loc('settings', 'general')],
    [loc('settings', 'recovery'), loc('settings', 'recovery')],
    [loc('settings', 'people'), loc('settings', 'general')],
    [loc('sharing', 'x', 'y'), loc('sharing')],
  ])('%j shows %j', (given, shown) => expect(shownLocation(given)).toEqual(shown));

  it.each([
    [loc('build', 'automation', 'functions'), 'functions'],
    [loc('build', 'automation', 'functions.data-adapters'), 'functions.data-adapters'],
    [loc('build', 'automation', 'functionsx'), null],
    [loc('build', 'automation'), null],
    [loc('build', 'data', 'functions'), null],
  ])('connections detail of %j is %s', (given, detail) => expect(connectionsDetail(given)).toBe(detail));
});

const builtIn = (key: string, patch: Partial<BuiltInPage> = {}): BuiltInPage => ({ key, title: key, alwaysInBar: false, reachableFrom: null, ...patch });
const page = (id: string, patch: Partial<BuildPage> = {}): BuildPage => ({ id, slug: id, title: id, icon: null, published: true, draft: null, waitingActions: [], ...patch });
const data = (patch: Partial<BuildData>): BuildData => ({ tarvelId: 't', bar: [], builtInPages: [], pages: [], recordTypes: [], admins: [], ...patch });

describe('the bar', () => {
  it('keeps the bar order, drops unknown and repeated entries, and lists the rest outside it', () => {
    const sections = barSections(
      data({
        bar: ['page:b', 'home', 'page:gone', 'home', 'page:a'],
        builtInPages: [builtIn('home', { alwaysInBar: true }), builtIn('files')],
        pages: [page('a'), page('b'), page('c'), page('draft', { published: false })],
      }),
    );
    expect(sections.inBar.map((i) => i.entry)).toEqual(['page:b', 'home', 'page:a']);
    expect(sections.notInBar.map((i) => i.entry)).toEqual(['files', 'page:c']);
  });

  it.each([
    [['a', 'b', 'c'], 'a', 'c', ['b', 'c', 'a']],
    [['a', 'b', 'c'], 'c', 'a', ['c', 'a', 'b']],
    [['a', 'b', 'c'], 'b', 'b', ['a', 'b', 'c']],
    [['a', 'b', 'c'], 'x', 'a', ['a', 'b', 'c']],
    [['a', 'b', 'c'], 'a', 'x', ['a', 'b', 'c']],
  ])('moving in %j: %s onto %s gives %j', (entries, active, over, expected) => expect(movedEntries(entries, active, over)).toEqual(expected));

  it('adds an entry once at the end and removes it', () => {
    expect(withEntry(['a'], 'b')).toEqual(['a', 'b']);
    expect(withEntry(['a', 'b'], 'a')).toEqual(['a', 'b']);
    expect(withoutEntry(['a', 'b'], 'a')).toEqual(['b']);
  });

  it.each([
    [builtIn('home', { alwaysInBar: true }), true, 'Built in. Always in the bar: drag it to move it.', false],
    [builtIn('files'), true, 'Built in. Drag it to move it, or remove it from the bar.', true],
    [builtIn('files', { reachableFrom: 'the sidebar' }), false, 'Built in. Out of the bar, people still reach it from the sidebar.', true],
    [builtIn('files'), false, 'Built in.', true],
  ])('%j in the bar %s says %s', (b, inBar, note, canRemove) => {
    expect(builtInNote(b, inBar)).toBe(note);
    expect(removable({ entry: b.key, kind: 'builtIn', builtIn: b })).toBe(canRemove);
  });
});

const sync = (patch: Partial<RecordTypeSync> = {}): RecordTypeSync => ({
  id: 's', adapterId: 'ad', adapterName: 'Bookings API', needsSecret: false, consecutiveFailures: 0, lastFailedAt: null, lastError: null, overdue: false, everyMinutes: 60, ...patch,
});
const at = (iso: string) => 'at ' + iso.slice(11, 16);

describe('data wording', () => {
  it.each([
    [1, 'every minute'], [15, 'every 15 minutes'], [60, 'every hour'], [180, 'every 3 hours'], [90, 'every 90 minutes'],
    [1440, 'every day'], [4320, 'every 3 days'], [0, null], [null, null], [-60, null],
  ])('every %s minutes reads %s', (minutes, text) => expect(scheduleText(minutes)).toBe(text));

  it.each([[0, 'No fields yet.'], [1, '1 field'], [7, '7 fields']])('%s fields read %s', (n, text) => expect(fieldsText(n)).toBe(text));

  const type = (patch: Partial<RecordType>): RecordType => ({
    id: 'rt', name: 'Booking', fieldCount: 3, storedIn: null, shownOn: [], keptBy: 'people', keeperName: null, viewPageId: null, sync: null, ...patch,
  });
  it.each([
    [type({ keptBy: 'sync', sync: sync() }), 'Synced from Bookings API'],
    [type({ keptBy: 'function', keeperName: 'importBookings' }), 'Written by importBookings'],
    [type({ keptBy: 'bots' }), "Written by this Tarvel's Bots"],
    [type({ keptBy: 'people' }), 'Kept by people and their AI'],
  ])('keeper of %#', (t, text) => expect(keeperText(t)).toBe(text));

  it.each([
    [sync(), null],
    [sync({ needsSecret: true, consecutiveFailures: 3 }), { text: "The sync can't sign in: its adapter needs its secret set again.", detail: null, action: { label: 'Set the secret', target: 'secret' } }],
    [sync({ consecutiveFailures: 1, lastFailedAt: '2026-03-01T09:30:00Z', lastError: 'HTTP 500.' }), { text: 'The last sync failed', detail: 'at 09:30: HTTP 500.', action: { label: "Open the adapter's runs", target: 'runs' } }],
    [sync({ consecutiveFailures: 4, lastFailedAt: '2026-03-01T09:30:00Z' }), { text: 'The last 4 syncs failed', detail: 'at 09:30 without an error message.', action: { label: "Open the adapter's runs", target: 'runs' } }],
    [sync({ overdue: true }), { text: "The sync hasn't run on schedule, so these records may be behind.", detail: null, action: { label: 'Open the adapter', target: 'adapter' } }],
  ])('sync health %#', (s, health) => expect(syncHealth(s, at)).toEqual(health));
});

describe('page wording', () => {
  const draft = { id: 'd', version: 3, authorName: 'Ada', outOfDate: false, problemCount: 0 };
  it.each([
    [page('p', { published: false, draft }), 'Review the draft and apply it to publish the page. Applying it adds it to the bar.', true, 'by Ada'],
    [page('p', { draft: { ...draft, outOfDate: true, problemCount: 2 } }), 'Its draft is out of date. Ask your AI to write it again, then apply it.', false, 'by Ada'],
    [page('p', { draft: { ...draft, problemCount: 1, authorName: null } }), 'Its draft has problems to fix before it can be applied. Open it to see them, then ask your AI to fix them.', false, null],
  ])('draft %#', (p, advice, notApplied, byline) => {
    expect(draftLines(p)).toMatchObject({ heading: 'Draft · v3', advice, notApplied, byline });
  });
  it('a page without a draft has no draft lines', () => expect(draftLines(page('p'))).toBeNull());

  it.each([
    ['republished', 'Book a room was republished. Its run buttons wait until someone who can edit this page keeps the new version.', true],
    ['operation_changed', 'Book a room changed its operation. Save the page again to use it.', false],
    ['turned_off', 'Book a room is turned off, so its run buttons are disabled.', false],
  ])('a %s action', (reason, text, canKeep) => expect(waitingText('Book a room', reason)).toEqual({ text, canKeep }));
  it('an unknown reason says nothing', () => expect(waitingText('x', 'other')).toBeNull());
});

describe('decision queue wording', () => {
  const queue = (patch: Partial<DecisionQueue>): DecisionQueue => ({
    id: 'q', name: 'Refunds', openCount: 2, deciders: 'tarvel_admins', deciderNames: [], raisers: [], reopenable: false, closesAfterHours: null, quiet: false, reasonPolicy: 'none', ...patch,
  });
  it.each([[1, 'Closes after 1 hour'], [5, 'Closes after 5 hours'], [24, 'Closes after 24 hours'], [72, 'Closes after 3 days'], [50, 'Closes after 50 hours'], [null, null], [0, null]])(
    '%s hours: %s',
    (hours, text) => expect(closesText(hours)).toBe(text),
  );
  it('spells out a queue without raisers', () => {
    expect(queueLines(queue({}))).toEqual({
      open: '2 open decisions',
      deciders: 'Tarvel admins',
      raisers: ['Nothing yet: add a raiser before anything can ask here'],
      answered: 'Final: an answer never changes',
      closes: null,
      notify: 'Each decision notifies its deciders',
      reason: 'No reason',
    });
  });
  it('spells out named deciders, raisers and its policies', () => {
    const lines = queueLines(
      queue({
        openCount: 1, deciders: 'people', deciderNames: ['Ada', 'Bob'], reopenable: true, closesAfterHours: 48, quiet: true, reasonPolicy: 'required',
        raisers: [{ kind: 'one_ai', name: null }, { kind: 'any_ai', name: null }, { kind: 'github', name: null }, { kind: 'tool', name: 'refundCheck' }, { kind: 'sync', name: null }],
      }),
    );
    expect(lines).toEqual({
      open: '1 open decision',
      deciders: 'Ada, Bob',
      raisers: ["One person's AI", "Any member's AI", 'GitHub connection', 'refundCheck', 'A sync'],
      answered: 'Can be reopened',
      closes: 'Closes after 2 days',
      notify: 'Quiet: each decision arrives read in Notifications, with no badge or push',
      reason: 'Reason required',
    });
    expect(queueLines(queue({ deciders: 'workspace_admins', reasonPolicy: 'optional' }))).toMatchObject({ deciders: 'Workspace admins', reason: 'Reason optional' });
    expect(queueLines(queue({ deciders: 'tarvel_writers', openCount: 0 }))).toMatchObject({ deciders: 'Tarvel writers', open: '0 open decisions' });
  });
});

const ADDRESS = { workspace: 'acme', routeName: 'launch day', tarvelId: 'tarvel_launch' };

describe('creating from the page', () => {
  it.each<[CreationRequest, string]>([
    [{ kind: 'event', startAt: '2026-03-01T09:00:00+01:00', endAt: '2026-03-01T10:00:00+01:00' },
      '/acme/tarvels/launch%20day/events/new?preset=event&tarvelId=tarvel_launch&startAt=2026-03-01T08%3A00%3A00.000Z&endAt=2026-03-01T09%3A00%3A00.000Z'],
    [{ kind: 'meeting' }, '/acme/tarvels/launch%20day/events/new?preset=meeting&tarvelId=tarvel_launch'],
    [{ kind: 'event', startAt: 'soon', endAt: '2026-03-01T10:00:00Z' }, '/acme/tarvels/launch%20day/events/new?preset=event&tarvelId=tarvel_launch&endAt=2026-03-01T10%3A00%3A00.000Z'],
    [{ kind: 'event', startAt: '2026-03-01T10:00:00Z', endAt: '2026-03-01T09:00:00Z' }, '/acme/tarvels/launch%20day/events/new?preset=event&tarvelId=tarvel_launch&startAt=2026-03-01T10%3A00%3A00.000Z'],
    [{ kind: 'artifact', artifactType: 'datatable' }, '/acme/artifacts/new?type=datatable&tarvelId=tarvel_launch'],
  ])('%j opens %s', (request, to) => expect(creationStep(request, ADDRESS)).toEqual({ kind: 'open', to }));

  it.each([
    ['app', 'Couldn’t create app'],
    ['data_adapter', 'Couldn’t create data adapter'],
    ['tool', 'Couldn’t create tool'],
  ] as const)('a new %s is made, then opened; a failure says %s', async (kind, failure) => {
    const opened: string[] = [];
    const failed: string[] = [];
    const deps = (create: () => Promise<{ id: string }>) => ({ create, navigate: (to: string) => opened.push(to), fail: (t: string, m: string) => failed.push(t + ' / ' + m) });
    expect(await runCreation({ kind }, ADDRESS, deps(async () => ({ id: 'new 1' })))).toBe(true);
    expect(opened).toEqual([artifactPath(ADDRESS, 'new 1')]);
    expect(opened[0]).toBe('/acme/tarvels/launch%20day/artifacts/new%201');
    expect(await runCreation({ kind }, ADDRESS, deps(() => Promise.reject(new Error('Quota reached'))))).toBe(false);
    expect(await runCreation({ kind }, ADDRESS, deps(() => Promise.reject(new Error(''))))).toBe(false);
    expect(failed).toEqual([failure + ' / Quota reached', failure + ' / Please try again.']);
    expect(opened).toHaveLength(1);
  });
});

describe('the New menu', () => {
  const input = (patch: Partial<NewMenuInput>): NewMenuInput => ({ isMember: true, isAdmin: true, archived: false, hasToolsDialog: false, canCreateFunction: false, canStartRun: false, ...patch });
  it.each([
    [input({}), ['table', 'bot'], null],
    [input({ canStartRun: true }), ['page', 'table', 'bot'], null],
    [input({ canStartRun: true, isAdmin: false }), ['bot'], null],
    [input({ canStartRun: true, archived: true }), [], null],
    [input({ hasToolsDialog: true, canCreateFunction: true }), ['table', 'bot', 'tool'], 'A Tool your AI writes, or a connection to a service.'],
    [input({ canCreateFunction: true }), ['table', 'bot', 'tool'], 'Server code that pages, Apps, and bots run.'],
    [input({ isAdmin: false, hasToolsDialog: true }), ['bot'], null],
    [input({ isMember: false }), [], null],
    [input({ archived: true }), [], null],
  ])('%j lists %j', (given, kinds, toolText) => {
    const entries = newMenuEntries(given);
    expect(entries.map((e) => e.kind)).toEqual(kinds);
    expect(entries.find((e) => e.kind === 'tool')?.description ?? null).toBe(toolText);
  });
});
