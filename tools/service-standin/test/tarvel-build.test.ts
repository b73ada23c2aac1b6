// The build pane's model: seeded pages and record types read back, the bar
// changes the service takes and the ones it refuses, record views, kept
// page actions, new tables, and a seeded refusal that wins.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { controlModels, useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });

const PAGE = 'id title published waitingActions { id reason }';
const DATA = `query tarvelBuildDataQuery($tarvelId: ID!) { tarvelBuildData(tarvelId: $tarvelId) { tarvelId bar pages { ${PAGE} } recordTypes { id viewPageId } admins { displayName } } }`;
const QUEUES = `query tarvelBuildDataDecisionQueuesQuery($tarvelId: ID!) { tarvelDecisionQueues(tarvelId: $tarvelId) { id name openCount raisers { kind name } } }`;
const SET_BAR = `mutation tarvelPagesSetBarMutation($tarvelId: ID!, $entries: [String!]!) { setTarvelPagesBar(tarvelId: $tarvelId, entries: $entries) { bar } }`;
const SET_VIEW = `mutation tarvelPagesSetRecordTypeViewMutation($tarvelId: ID!, $recordTypeId: ID!, $pageId: ID) { setTarvelRecordTypeView(tarvelId: $tarvelId, recordTypeId: $recordTypeId, pageId: $pageId) { id viewPageId } }`;
const KEEP = `mutation tarvelPageActionsKeepAuthorityMutation($pageId: ID!) { keepTarvelPageActionAuthority(pageId: $pageId) { ${PAGE} } }`;
const CREATE = `mutation tarvelDataTableActionsCreateMutation($tarvelId: ID!, $name: String!) { createTarvelDatatable(tarvelId: $tarvelId, name: $name) { id name } }`;

const plain = (value: unknown): any => JSON.parse(JSON.stringify(value));
const answer = (name: string, query: string, variables: Record<string, unknown>) => plain(standin.answer(name, query, variables).body);
const data = (name: string, query: string, variables: Record<string, unknown>) => answer(name, query, variables).data;

const page = (id: string, patch: Record<string, unknown> = {}) => ({ id, slug: id, title: id, icon: null, published: true, draft: null, waitingActions: [], ...patch });

function seed() {
  standin.tarvelBuild.seed({
    data: [
      {
        tarvelId: 'tarvel_launch',
        bar: ['home', 'page:board'],
        builtInPages: [
          { key: 'home', title: 'Home', alwaysInBar: true, reachableFrom: null },
          { key: 'files', title: 'Files', alwaysInBar: false, reachableFrom: 'the sidebar' },
        ],
        pages: [
          page('board', { waitingActions: [{ id: 'a1', label: 'Book', reason: 'republished' }, { id: 'a2', label: 'Cancel', reason: 'turned_off' }] }),
          page('calendar'),
          page('draft_only', { published: false }),
        ],
        recordTypes: [{ id: 'rt_booking', name: 'Booking', fieldCount: 4, storedIn: null, shownOn: [], keptBy: 'people', keeperName: null, viewPageId: null, sync: null }],
        admins: [{ id: 'user_ada', displayName: 'Ada', avatarUrl: null }],
      },
      { tarvelId: 'tarvel_other', pages: [page('other_page')] },
    ],
    decisionQueues: { tarvel_launch: [{ id: 'q1', name: 'Refunds', openCount: 2, deciders: 'tarvel_admins', deciderNames: [], raisers: [{ kind: 'tool', name: 'refundCheck' }], reopenable: false, closesAfterHours: 24, quiet: true, reasonPolicy: 'optional' }] },
  });
}

describe('reading', () => {
  test('a seeded tarvel answers its pages, record types, admins and queues', () => {
    seed();
    const got = data('tarvelBuildDataQuery', DATA, { tarvelId: 'tarvel_launch' }).tarvelBuildData;
    assert.deepEqual(got.bar, ['home', 'page:board']);
    assert.deepEqual(got.pages.map((p: { id: string }) => p.id), ['board', 'calendar', 'draft_only']);
    assert.deepEqual(got.admins, [{ displayName: 'Ada' }]);
    assert.deepEqual(data('tarvelBuildDataDecisionQueuesQuery', QUEUES, { tarvelId: 'tarvel_launch' }).tarvelDecisionQueues, [
      { id: 'q1', name: 'Refunds', openCount: 2, raisers: [{ kind: 'tool', name: 'refundCheck' }] },
    ]);
  });

  test('a tarvel never seeded has nothing yet', () => {
    assert.deepEqual(data('tarvelBuildDataQuery', DATA, { tarvelId: 'tarvel_new' }).tarvelBuildData, { tarvelId: 'tarvel_new', bar: [], pages: [], recordTypes: [], admins: [] });
    assert.deepEqual(data('tarvelBuildDataDecisionQueuesQuery', QUEUES, { tarvelId: 'tarvel_new' }).tarvelDecisionQueues, []);
  });
});

describe('the bar', () => {
  const cases: [string, string[], string[] | null][] = [
    ['a reorder', ['page:board', 'home'], ['page:board', 'home']],
    ['adding a built-in and a published page', ['home', 'page:board', 'files', 'page:calendar'], ['home', 'page:board', 'files', 'page:calendar']],
    ['removing a page', ['home'], ['home']],
    ['dropping a built-in that must stay', ['page:board'], null],
    ['an unpublished page', ['home', 'page:draft_only'], null],
    ["another tarvel's page", ['home', 'page:other_page'], null],
    ['an unknown entry', ['home', 'chat'], null],
    ['an entry twice', ['home', 'page:board', 'page:board'], null],
  ];
  for (const [name, entries, bar] of cases) {
    test(name + (bar ? ' is taken' : ' is refused and leaves the bar'), () => {
      seed();
      const got = data('tarvelPagesSetBarMutation', SET_BAR, { tarvelId: 'tarvel_launch', entries }).setTarvelPagesBar;
      assert.deepEqual(got, bar ? { bar } : null);
      assert.deepEqual(data('tarvelBuildDataQuery', DATA, { tarvelId: 'tarvel_launch' }).tarvelBuildData.bar, bar ?? ['home', 'page:board']);
    });
  }

  test('the writes taken are listed for tests, refusals are not', () => {
    seed();
    data('tarvelPagesSetBarMutation', SET_BAR, { tarvelId: 'tarvel_launch', entries: ['page:board', 'home'] });
    data('tarvelPagesSetBarMutation', SET_BAR, { tarvelId: 'tarvel_launch', entries: [] });
    const value = controlModels(standin, 'GET tarvel-build').value as { writes: unknown[] };
    assert.deepEqual(value.writes, [{ operation: 'tarvelPagesSetBarMutation', variables: { tarvelId: 'tarvel_launch', entries: ['page:board', 'home'] } }]);
  });
});

describe('record views, kept actions and new tables', () => {
  const views: [string, string, string | null, unknown][] = [
    ['a custom view on a page of the tarvel', 'rt_booking', 'calendar', { id: 'rt_booking', viewPageId: 'calendar' }],
    ['back to the standard view', 'rt_booking', null, { id: 'rt_booking', viewPageId: null }],
    ["a page of another tarvel", 'rt_booking', 'other_page', null],
    ['an unknown record type', 'rt_nope', null, null],
  ];
  for (const [name, recordTypeId, pageId, expected] of views) {
    test('record view: ' + name, () => {
      seed();
      assert.deepEqual(data('tarvelPagesSetRecordTypeViewMutation', SET_VIEW, { tarvelId: 'tarvel_launch', recordTypeId, pageId }).setTarvelRecordTypeView, expected);
    });
  }

  test('keeping a page clears its republished actions only, and a second keep is refused', () => {
    seed();
    const kept = data('tarvelPageActionsKeepAuthorityMutation', KEEP, { pageId: 'board' }).keepTarvelPageActionAuthority;
    assert.deepEqual(kept.waitingActions, [{ id: 'a2', reason: 'turned_off' }]);
    assert.equal(data('tarvelPageActionsKeepAuthorityMutation', KEEP, { pageId: 'board' }).keepTarvelPageActionAuthority, null);
    assert.equal(data('tarvelPageActionsKeepAuthorityMutation', KEEP, { pageId: 'nope' }).keepTarvelPageActionAuthority, null);
  });

  test('a new table takes a trimmed name; a blank one is refused', () => {
    assert.deepEqual(data('tarvelDataTableActionsCreateMutation', CREATE, { tarvelId: 'tarvel_launch', name: ' Bookings ' }).createTarvelDatatable, { id: 'dt_build_1', name: 'Bookings' });
    assert.equal(data('tarvelDataTableActionsCreateMutation', CREATE, { tarvelId: 'tarvel_launch', name: '  ' }).createTarvelDatatable, null);
  });

  test('a seeded refusal wins over the model', () => {
    seed();
    standin.seedFixture('tarvelPagesSetBarMutation', { data: null, errors: [{ message: 'Read only' }] });
    assert.deepEqual(answer('tarvelPagesSetBarMutation', SET_BAR, { tarvelId: 'tarvel_launch', entries: ['home'] }), { data: null, errors: [{ message: 'Read only' }] });
  });
});

describe('the seed file section', () => {
  const checker = new FixtureChecker(standin.schema);
  const cases: [string, unknown, RegExp | null][] = [
    ['a fitting section', { data: [{ tarvelId: 't', bar: [], builtInPages: [], pages: [], recordTypes: [], admins: [] }], decisionQueues: { t: [] } }, null],
    ['an unknown key', { pages: [] }, /^build\.pages: not part of the section/],
    ['a record off the schema', { data: [{ tarvelId: 't', bar: 'home' }] }, /^build\.data\[0\]/],
    ['queues as a list', { decisionQueues: [] }, /^build\.decisionQueues: expected an object/],
  ];
  for (const [name, build, problem] of cases) {
    test(name, () => {
      const problems = checkSeed(checker, { accounts: [], fixtures: [], build });
      if (problem === null) assert.deepEqual(problems, []);
      else assert.ok(problems.some((p) => problem.test(p)), problems.join('\n'));
    });
  }
});
