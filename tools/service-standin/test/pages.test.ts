// The pages model: a tarvel's pages, drafts and versioned bar as the
// interface's documents read them; applying, out-of-date drafts, reverts,
// removal and the module data answered as seeded.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run } = useStandin();

const PAGE = 'id slug title inBar isRecordView appliedRevision { id number revertsRevisionId }';
const PAGES = `query tarvelPagesQuery($tarvelId: ID!) { tarvelPages(tarvelId: $tarvelId) { viewerCanBuild bar { version entries } pages { ${PAGE} } recordViews { id } drafts { id status outOfDate problemCount baseRevisionId } } }`;
const DATA = 'query tarvelPagesDataQuery($tarvelId: ID!, $revisionId: ID, $draftId: ID, $recordId: ID) { tarvelPageData(tarvelId: $tarvelId, revisionId: $revisionId, draftId: $draftId, recordId: $recordId) }';
const MODULE = 'query tarvelPagesModuleDataQuery($tarvelId: ID!, $revisionId: ID, $draftId: ID, $moduleId: String!, $cursor: String) { tarvelPageModuleData(tarvelId: $tarvelId, revisionId: $revisionId, draftId: $draftId, moduleId: $moduleId, cursor: $cursor) }';
const APPLY = `mutation tarvelPagesApplyMutation($input: ApplyTarvelPageDraftInput!) { applyTarvelPageDraft(input: $input) { stale undoRevisionId page { ${PAGE} } bar { version entries } } }`;
const DRAFT = 'mutation tarvelPagesDraftMutation($input: DraftTarvelPageInput!) { draftTarvelPage(input: $input) { draft { id pageId baseRevisionId status version title } } }';
const DISCARD = 'mutation tarvelPagesDiscardMutation($draftId: ID!) { discardTarvelPageDraft(draftId: $draftId) { id status } }';
const REVERT = `mutation tarvelPagesRevertMutation($pageId: ID!, $revisionId: ID!) { revertTarvelPage(pageId: $pageId, revisionId: $revisionId) { ${PAGE} } }`;
const REMOVE = 'mutation tarvelPagesRemoveMutation($pageId: ID!) { removeTarvelPage(pageId: $pageId) { pageId bar { version entries } } }';
const SET_BAR = 'mutation tarvelPagesSetPageBarMutation($tarvelId: ID!, $expectedVersion: Int!, $entries: [ID!]!) { setTarvelPageBar(tarvelId: $tarvelId, expectedVersion: $expectedVersion, entries: $entries) { version entries } }';

const T = 'tarvel_launch';
const definition = (title: string, modules: string[]) => ({ schemaVersion: 1, id: title.toLowerCase().replace(/ /g, '-'), title, modules: modules.map((id) => ({ id, type: 'text', markdown: id })) });
const SEED = {
  tarvels: [
    {
      tarvelId: T,
      bar: { version: 4, entries: ['tpg_plan'] },
      pages: [
        {
          id: 'tpg_plan',
          slug: 'plan',
          title: 'Plan',
          revisions: [
            { id: 'tpgr_1', number: 1, createdAt: '2026-12-01T09:00:00Z', definition: definition('Plan', ['a']) },
            { id: 'tpgr_2', number: 2, createdAt: '2026-12-02T09:00:00Z', definition: definition('Plan', ['a', 'b']) },
          ],
          appliedRevisionId: 'tpgr_2',
        },
        { id: 'tpg_view', slug: null, title: 'Task view', kind: 'record', isRecordView: true, revisions: [{ id: 'tpgr_v', number: 1, createdAt: '2026-12-01T09:00:00Z', definition: {} }] },
      ],
      drafts: [
        { id: 'cpgd_fresh', pageId: 'tpg_plan', baseRevisionId: 'tpgr_2', version: 2, status: 'open', kind: 'route', title: 'Plan', definition: definition('Plan', ['a', 'c']), findings: [], valid: true },
        { id: 'cpgd_old', pageId: 'tpg_plan', baseRevisionId: 'tpgr_1', version: 1, status: 'open', kind: 'route', title: 'Plan', definition: definition('Plan', ['z']), findings: [{ path: 'modules[0]', code: 'SCHEMA', message: 'No.', severity: 'error' }], valid: false },
        { id: 'cpgd_new', pageId: null, version: 1, status: 'open', kind: 'route', title: 'Hiring', definition: definition('Hiring', ['h']), findings: [], valid: true },
        { id: 'cpgd_gone', pageId: 'tpg_plan', baseRevisionId: 'tpgr_2', version: 1, status: 'discarded', kind: 'route', title: 'Plan', findings: [], valid: true },
      ],
      moduleData: { tpgr_2: { a: { state: 'ready', records: [] }, b: { state: 'too_large' } }, cpgd_new: { h: { state: 'ready', markdown: 'hi' } } },
      records: { dtrow_1: { id: 'dtrow_1', title: 'Task one', revision: 3, values: {} } },
    },
  ],
};

async function seeded() {
  const answer = await control('POST', 'pages/seed', SEED);
  assert.ok(answer.ok, answer.error);
}
const pages = async () => (await run(PAGES, { tarvelId: T })).data!.tarvelPages;
const apply = async (draftId: string, version: number, extra: Record<string, unknown> = {}) => (await run(APPLY, { input: { draftId, version, ...extra } })).data!.applyTarvelPageDraft;

test('answers the pages, record views, bar and the drafts still open, each draft out of date when its base moved on', async () => {
  await seeded();
  const answer = await pages();
  assert.deepEqual(answer.bar, { version: 4, entries: ['tpg_plan'] });
  assert.deepEqual(answer.pages, [{ id: 'tpg_plan', slug: 'plan', title: 'Plan', inBar: true, isRecordView: false, appliedRevision: { id: 'tpgr_2', number: 2, revertsRevisionId: null } }]);
  assert.deepEqual(answer.recordViews, [{ id: 'tpg_view' }]);
  assert.deepEqual(
    answer.drafts.map((d: any) => [d.id, d.outOfDate, d.problemCount]),
    [['cpgd_fresh', false, 0], ['cpgd_old', true, 1], ['cpgd_new', false, 0]],
  );
});

test('answers module data as seeded per revision or draft, and nothing for what the tarvel does not have', async () => {
  await seeded();
  const cases: [Record<string, unknown>, unknown][] = [
    [{ revisionId: 'tpgr_2', recordId: 'dtrow_1' }, { modules: SEED.tarvels[0]!.moduleData.tpgr_2, record: SEED.tarvels[0]!.records.dtrow_1 }],
    [{ draftId: 'cpgd_fresh' }, { modules: {}, record: null }],
    [{ revisionId: 'tpgr_missing' }, null],
    [{}, null],
  ];
  for (const [variables, expected] of cases) assert.deepEqual((await run(DATA, { tarvelId: T, ...variables })).data!.tarvelPageData, expected, JSON.stringify(variables));
  assert.deepEqual((await run(MODULE, { tarvelId: T, revisionId: 'tpgr_2', moduleId: 'b', cursor: 'c1' })).data!.tarvelPageModuleData, { state: 'too_large' });
  assert.equal((await run(MODULE, { tarvelId: T, revisionId: 'tpgr_2', moduleId: 'nope' })).data!.tarvelPageModuleData, null);
});

test('applies a new page into the bar at the bar’s version, carrying the draft’s data to the new revision', async () => {
  await seeded();
  const answer = await apply('cpgd_new', 1, { addToBar: true, expectedBarVersion: 4 });
  assert.equal(answer.stale, false);
  assert.equal(answer.undoRevisionId, null);
  assert.equal(answer.page.title, 'Hiring');
  assert.equal(answer.page.slug, 'hiring');
  assert.equal(answer.page.inBar, true);
  assert.deepEqual(answer.bar, { version: 5, entries: ['tpg_plan', answer.page.id] });
  const data = (await run(DATA, { tarvelId: T, revisionId: answer.page.appliedRevision.id })).data!.tarvelPageData;
  assert.deepEqual(data.modules, { h: { state: 'ready', markdown: 'hi' } });
  // Applied once: the draft is no longer open.
  assert.equal(await apply('cpgd_new', 1), null);
});

test('applies into a bar that moved on without placing the page there', async () => {
  await seeded();
  const answer = await apply('cpgd_new', 1, { addToBar: true, expectedBarVersion: 3 });
  assert.equal(answer.page.inBar, false);
  assert.deepEqual(answer.bar, { version: 4, entries: ['tpg_plan'] });
});

test('refuses an out-of-date draft as stale, and a draft version or status that does not match', async () => {
  await seeded();
  const cases: [string, number, 'stale' | 'refused'][] = [
    ['cpgd_old', 1, 'stale'],
    ['cpgd_fresh', 1, 'refused'],
    ['cpgd_gone', 1, 'refused'],
    ['cpgd_unknown', 1, 'refused'],
  ];
  for (const [draftId, version, outcome] of cases) {
    const answer = await apply(draftId, version);
    if (outcome === 'stale') assert.deepEqual([answer.stale, answer.page], [true, null], draftId);
    else assert.equal(answer, null, draftId);
  }
  const state = (await control<any>('GET', 'pages/state')).value;
  assert.equal(state.tarvels[0].drafts.find((d: any) => d.id === 'cpgd_old').status, 'stale');
  assert.equal(state.tarvels[0].pages[0].appliedRevisionId, 'tpgr_2');
});

test('an edit applied after a draft was made leaves that draft out of date; undoing it reverts as a new revision', async () => {
  await seeded();
  const { draftTarvelPage } = (await run(DRAFT, { input: { tarvelId: T, pageId: 'tpg_plan', definition: definition('Plan', ['d']) } })).data!;
  assert.deepEqual([draftTarvelPage.draft.baseRevisionId, draftTarvelPage.draft.status], ['tpgr_2', 'open']);
  const applied = await apply('cpgd_fresh', 2);
  assert.equal(applied.undoRevisionId, 'tpgr_2');
  assert.equal(applied.page.appliedRevision.number, 3);
  assert.equal((await apply(draftTarvelPage.draft.id, 1)).stale, true);
  const reverted = (await run(REVERT, { pageId: 'tpg_plan', revisionId: 'tpgr_2' })).data!.revertTarvelPage;
  assert.deepEqual(reverted.appliedRevision, { id: reverted.appliedRevision.id, number: 4, revertsRevisionId: applied.page.appliedRevision.id });
  const data = (await run(DATA, { tarvelId: T, revisionId: reverted.appliedRevision.id })).data!.tarvelPageData;
  assert.deepEqual(Object.keys(data.modules), ['a', 'b']);
  assert.equal((await run(REVERT, { pageId: 'tpg_plan', revisionId: 'tpgr_nope' })).data!.revertTarvelPage, null);
});

test('writes the bar only at the version it was read at, with known pages once each', async () => {
  await seeded();
  const cases: [number, string[], unknown][] = [
    [3, ['tpg_plan'], null],
    [4, ['tpg_plan', 'tpg_nope'], null],
    [4, ['tpg_plan', 'tpg_plan'], null],
    [4, ['tpg_view', 'tpg_plan'], { version: 5, entries: ['tpg_view', 'tpg_plan'] }],
    [4, [], null],
  ];
  for (const [expectedVersion, entries, expected] of cases) {
    assert.deepEqual((await run(SET_BAR, { tarvelId: T, expectedVersion, entries })).data!.setTarvelPageBar, expected, `${expectedVersion} ${entries}`);
  }
});

test('discards an open draft once, and removes a page with its place in the bar', async () => {
  await seeded();
  assert.deepEqual((await run(DISCARD, { draftId: 'cpgd_fresh' })).data!.discardTarvelPageDraft, { id: 'cpgd_fresh', status: 'discarded' });
  assert.equal((await run(DISCARD, { draftId: 'cpgd_fresh' })).data!.discardTarvelPageDraft, null);
  assert.deepEqual((await run(REMOVE, { pageId: 'tpg_plan' })).data!.removeTarvelPage, { pageId: 'tpg_plan', bar: { version: 5, entries: [] } });
  const answer = await pages();
  assert.deepEqual([answer.pages, answer.drafts.map((d: any) => d.id)], [[], ['cpgd_new']]);
  const writes = (await control<any>('GET', 'pages/state')).value.writes.map((w: any) => w.operation);
  assert.deepEqual(writes, ['tarvelPagesDiscardMutation', 'tarvelPagesRemoveMutation']);
});
