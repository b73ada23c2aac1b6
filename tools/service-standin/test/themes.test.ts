// Themes: drafts and versions against the working revision (a stale change
// is refused and changes nothing), restore against the current version too,
// archive freezing the Apps that follow, Apps' assignments and duplicates,
// generations that finish after the seeded polls, and the seed's check.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { Standin } from '../src/service.ts';
import { SCHEMA, useStandin } from './standin.testkit.ts';

const { control, graphql: run } = useStandin();

const THEME = 'id name definition workingRevision archived currentVersionId currentVersion { id version definition } versions { id version } isWorkspaceDefault';
const PAYLOAD = `ok theme { ${THEME} } error { code message }`;
const APPEARANCE = 'appId canManageTheme theme { themeId themeVersionId themeVersion themeName assignmentRevision followState definition canEditSource }';
const APP_PAYLOAD = `ok appearance { ${APPEARANCE} } theme { id name } error { code message }`;
const GENERATION = 'id themeId status definition';
const DOC = {
  create: `mutation themeOperationsCreateMutation($input: ThemeCreateInput!) { createTheme(input: $input) { ${PAYLOAD} } }`,
  draft: `mutation themeOperationsUpdateDraftMutation($input: ThemeUpdateDraftInput!) { updateThemeDraft(input: $input) { ${PAYLOAD} } }`,
  save: `mutation themeOperationsSaveMutation($input: ThemeSaveInput!) { saveTheme(input: $input) { ${PAYLOAD} } }`,
  restore: `mutation themeOperationsRestoreMutation($input: ThemeRestoreInput!) { restoreTheme(input: $input) { ${PAYLOAD} } }`,
  archive: `mutation themeOperationsArchiveMutation($input: ThemeArchiveInput!) { archiveTheme(input: $input) { ${PAYLOAD} } }`,
  remove: 'mutation themeOperationsDeleteMutation($themeId: ID!) { deleteTheme(themeId: $themeId) { ok themeId error { code message } } }',
  readable: `query themeOperationsReadableQuery($includeArchived: Boolean) { readableThemes(includeArchived: $includeArchived) { ${THEME} } }`,
  detail: `query themeOperationsDetailQuery($id: ID!) { theme(id: $id) { ${THEME} } }`,
  setApp: `mutation themeOperationsSetAppThemeMutation($input: AppThemeSetInput!) { setAppTheme(input: $input) { ${APP_PAYLOAD} } }`,
  duplicate: `mutation themeOperationsDuplicateAppThemeMutation($input: AppThemeDuplicateInput!) { duplicateAppTheme(input: $input) { ${APP_PAYLOAD} } }`,
  appearance: `query appThemeAppearanceQuery($appId: ID!) { appThemeAppearance(appId: $appId) { ${APPEARANCE} } }`,
  workspaceDefault: 'mutation themeOperationsSetWorkspaceDefaultMutation($themeId: ID) { setWorkspaceDefaultTheme(themeId: $themeId) { ok theme { id isWorkspaceDefault } error { code message } } }',
  start: `mutation themeOperationsStartGenerationMutation($input: ThemeGenerationStartInput!) { startThemeGeneration(input: $input) { ok generation { ${GENERATION} } error { code message } } }`,
  poll: `query themeOperationsGenerationQuery($id: ID!) { themeGeneration(id: $id) { ${GENERATION} } }`,
  cancel: `mutation themeOperationsCancelGenerationMutation($id: ID!) { cancelThemeGeneration(id: $id) { ok generation { ${GENERATION} } error { code message } } }`,
  chat: 'mutation themeOperationsCreateChatMessageMutation($input: ThemeChatMessageInput!) { createThemeChatMessage(input: $input) { ok messageId error { code message } } }',
};

const BLUE = { light: { accent: '#2244AA' } };
const SEED = {
  themes: [
    { id: 'theme_acme', name: 'Acme', definition: BLUE, workingRevision: 3, currentVersionId: 'themever_a1', versions: [{ id: 'themever_a1', version: 1, definition: BLUE }] },
    { id: 'theme_draft', name: 'Draft only', definition: {}, workingRevision: 1 },
  ],
  apps: [{ appId: 'app_board', themeId: 'theme_acme' }, { appId: 'app_viewer', canManageTheme: false }],
  generationPolls: 2,
  generatedDefinition: { light: { accent: '#AA2244' } },
};

async function ask<T = any>(doc: string, variables: Record<string, unknown>): Promise<T> {
  const answer = await run(doc, variables);
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return Object.values(answer.data!)[0] as T;
}
async function seed() {
  const answer = await control('POST', 'themes/seed', SEED);
  assert.ok(answer.ok, answer.error);
}
const detail = (id: string) => ask(DOC.detail, { id });

describe('drafts and versions', () => {
  test('a draft change and a save each move the working revision; a save makes the current version', async () => {
    await seed();
    const drafted = await ask(DOC.draft, { input: { themeId: 'theme_acme', definition: { light: { accent: '#111111' } }, expectedWorkingRevision: 3 } });
    assert.equal(drafted.ok, true);
    assert.equal(drafted.theme.workingRevision, 4);
    const saved = await ask(DOC.save, { input: { themeId: 'theme_acme', expectedWorkingRevision: 4, requestId: 'r-save' } });
    assert.deepEqual([saved.theme.workingRevision, saved.theme.currentVersion.version, saved.theme.currentVersion.definition], [5, 2, { light: { accent: '#111111' } }]);
    // the same request again answers what it answered, adding no version
    const again = await ask(DOC.save, { input: { themeId: 'theme_acme', expectedWorkingRevision: 4, requestId: 'r-save' } });
    assert.deepEqual(again, saved);
    assert.equal((await detail('theme_acme')).versions.length, 2);
  });

  for (const [name, doc, input] of [
    ['a draft change', DOC.draft, { themeId: 'theme_acme', definition: { light: {} }, expectedWorkingRevision: 2 }],
    ['a save', DOC.save, { themeId: 'theme_acme', expectedWorkingRevision: 2, requestId: 'r-stale-save' }],
    ['a restore', DOC.restore, { themeId: 'theme_acme', versionId: 'themever_a1', expectedWorkingRevision: 2, expectedCurrentVersionId: 'themever_a1', requestId: 'r-stale-restore' }],
    ['a restore naming another current version', DOC.restore, { themeId: 'theme_acme', versionId: 'themever_a1', expectedWorkingRevision: 3, expectedCurrentVersionId: null, requestId: 'r-stale-current' }],
    ['an archive', DOC.archive, { themeId: 'theme_acme', archived: true, expectedWorkingRevision: 4 }],
  ] as const) {
    test(`${name} against an older revision is refused and changes nothing`, async () => {
      await seed();
      const before = await detail('theme_acme');
      const answer = await ask(doc, { input });
      assert.equal(answer.ok, false);
      assert.equal(answer.error.code, 'STALE_REVISION');
      assert.match(answer.error.message, /Your draft was kept/);
      assert.deepEqual(await detail('theme_acme'), before);
    });
  }

  test('a restore brings a saved version back as the draft', async () => {
    await seed();
    await ask(DOC.draft, { input: { themeId: 'theme_acme', definition: { light: { accent: '#999999' } }, expectedWorkingRevision: 3 } });
    const restored = await ask(DOC.restore, { input: { themeId: 'theme_acme', versionId: 'themever_a1', expectedWorkingRevision: 4, expectedCurrentVersionId: 'themever_a1', requestId: 'r-restore' } });
    assert.deepEqual([restored.ok, restored.theme.definition, restored.theme.workingRevision], [true, BLUE, 5]);
  });

  test('a created theme starts at revision 1 with no version, once per request id', async () => {
    const first = await ask(DOC.create, { input: { name: 'Night', requestId: 'r-new' } });
    const second = await ask(DOC.create, { input: { name: 'Night', requestId: 'r-new' } });
    assert.equal(second.theme.id, first.theme.id);
    assert.deepEqual([first.theme.workingRevision, first.theme.currentVersionId, first.theme.versions], [1, null, []]);
    assert.equal((await ask(DOC.create, { input: { name: '  ', requestId: 'r-blank' } })).error.code, 'INVALID_INPUT');
  });
});

describe('archive and the Apps that follow', () => {
  test('archiving hides the theme, refuses drafts and freezes its Apps on the version they show', async () => {
    await seed();
    const archived = await ask(DOC.archive, { input: { themeId: 'theme_acme', archived: true, expectedWorkingRevision: 3 } });
    assert.equal(archived.theme.archived, true);
    assert.deepEqual((await ask(DOC.readable, {})).map((t: { id: string }) => t.id), ['theme_draft']);
    assert.equal((await ask(DOC.readable, { includeArchived: true })).length, 2);
    const refused = await ask(DOC.draft, { input: { themeId: 'theme_acme', definition: {}, expectedWorkingRevision: 4 } });
    assert.equal(refused.error.code, 'THEME_ARCHIVED');
    const appearance = await ask(DOC.appearance, { appId: 'app_board' });
    assert.deepEqual([appearance.theme.followState, appearance.theme.definition, appearance.theme.canEditSource], ['frozen', BLUE, false]);
    // reconnecting fails while the source stays archived
    assert.equal((await ask(DOC.setApp, { input: { appId: 'app_board', themeId: 'theme_acme' } })).ok, false);
    const restored = await ask(DOC.archive, { input: { themeId: 'theme_acme', archived: false, expectedWorkingRevision: 4 } });
    assert.equal(restored.theme.archived, false);
    const reconnected = await ask(DOC.setApp, { input: { appId: 'app_board', themeId: 'theme_acme', expectedAssignmentRevision: 1 } });
    assert.equal(reconnected.appearance.theme.followState, 'active');
  });

  test('a frozen App duplicates its published version into a theme of its own', async () => {
    await seed();
    await ask(DOC.remove, { themeId: 'theme_acme' });
    const duplicated = await ask(DOC.duplicate, { input: { appId: 'app_board', requestId: 'r-dup' } });
    assert.equal(duplicated.ok, true);
    assert.equal(duplicated.theme.name, 'Acme copy');
    assert.deepEqual([duplicated.appearance.theme.themeId, duplicated.appearance.theme.followState, duplicated.appearance.theme.definition], [duplicated.theme.id, 'active', BLUE]);
    assert.equal((await detail(duplicated.theme.id)).currentVersion.version, 1);
  });

  test('Apps move to a new version of the theme they follow', async () => {
    await seed();
    await ask(DOC.draft, { input: { themeId: 'theme_acme', definition: { light: { accent: '#333333' } }, expectedWorkingRevision: 3 } });
    await ask(DOC.save, { input: { themeId: 'theme_acme', expectedWorkingRevision: 4, requestId: 'r-v2' } });
    const appearance = await ask(DOC.appearance, { appId: 'app_board' });
    assert.deepEqual([appearance.theme.themeVersion, appearance.theme.assignmentRevision, appearance.theme.definition], [2, 2, { light: { accent: '#333333' } }]);
  });

  for (const [name, input, code] of [
    ['a theme never published', { appId: 'app_board', themeId: 'theme_draft' }, 'NOT_FOUND'],
    ['an older assignment revision', { appId: 'app_board', themeId: 'theme_acme', expectedAssignmentRevision: 7 }, 'STALE_REVISION'],
    ['an App the viewer cannot manage', { appId: 'app_viewer', themeId: 'theme_acme' }, 'FORBIDDEN'],
  ] as const) {
    test(`applying ${name} is refused`, async () => {
      await seed();
      const answer = await ask(DOC.setApp, { input });
      assert.deepEqual([answer.ok, answer.error.code], [false, code]);
    });
  }

  test('the workspace default is one published theme', async () => {
    await seed();
    assert.equal((await ask(DOC.workspaceDefault, { themeId: 'theme_draft' })).ok, false);
    assert.equal((await ask(DOC.workspaceDefault, { themeId: 'theme_acme' })).theme.isWorkspaceDefault, true);
    assert.deepEqual((await ask(DOC.readable, {})).map((t: { isWorkspaceDefault: boolean }) => t.isWorkspaceDefault).sort(), [false, true]);
  });
});

describe('generation', () => {
  test('a generation finishes after the seeded polls; a finished one cannot be cancelled', async () => {
    await seed();
    const started = await ask(DOC.start, { input: { themeId: 'theme_acme', prompt: 'Warm and calm', requestId: 'r-gen' } });
    assert.equal(started.generation.status, 'running');
    assert.equal((await ask(DOC.poll, { id: started.generation.id })).status, 'running');
    const done = await ask(DOC.poll, { id: started.generation.id });
    assert.deepEqual([done.status, done.definition], ['completed', SEED.generatedDefinition]);
    assert.equal((await ask(DOC.cancel, { id: started.generation.id })).error.code, 'FAILED_PRECONDITION');
  });

  test('a cancelled generation stays cancelled', async () => {
    await seed();
    const { generation } = await ask(DOC.start, { input: { themeId: 'theme_acme', prompt: 'Bold', requestId: 'r-gen2' } });
    assert.equal((await ask(DOC.cancel, { id: generation.id })).generation.status, 'cancelled');
    for (let i = 0; i < 3; i++) assert.equal((await ask(DOC.poll, { id: generation.id })).status, 'cancelled');
  });

  test('chat messages about a theme are kept', async () => {
    await seed();
    const answer = await ask(DOC.chat, { input: { themeId: 'theme_acme', body: 'Make it darker' } });
    assert.equal(answer.ok, true);
    const state = (await control<{ messages: { body: string }[] }>('GET', 'themes/state')).value!;
    assert.deepEqual(state.messages.map((m) => m.body), ['Make it darker']);
  });
});

test('a refusal set for a root field answers the next call only', async () => {
  await seed();
  assert.ok((await control('POST', 'themes/refuse', { field: 'setAppTheme', code: 'UNAVAILABLE' })).ok);
  assert.equal((await ask(DOC.setApp, { input: { appId: 'app_board', themeId: 'theme_acme' } })).error.code, 'UNAVAILABLE');
  assert.equal((await ask(DOC.setApp, { input: { appId: 'app_board', themeId: 'theme_acme' } })).ok, true);
  assert.ok((await control('POST', 'themes/refuse', { field: 'readableThemes' })).ok);
  assert.ok((await run(DOC.readable, {})).errors);
});

test('a seed section is held to the schema', () => {
  const checker = new FixtureChecker(new Standin({ schemaSdl: SCHEMA }).schema);
  assert.deepEqual(checkSeed(checker, { themes: SEED }), []);
  const problems = checkSeed(checker, { themes: { themes: [{ id: 'theme_x', name: 5, workingRevision: 'one' }], apps: [{}] } });
  assert.equal(problems.length, 3, problems.join('\n'));
});
