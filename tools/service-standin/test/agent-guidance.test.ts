// Agent guidance: computers with their folders and problems, times seeded
// relative to now, a forgotten computer gone from the answers, project
// answers that need a tarvel to record to, memory stores with their files'
// versions newest first and no text for binary files, skill grades and the
// draft's grade with or without replayed runs, scripted failures, and seeds
// that do not fit.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { useStandin } from './standin.testkit.ts';

const { standin, control, graphql: run } = useStandin();

const HEALTH =
  'query useViewerCliHealthQuery($tarvelId: ID) { viewerCliHealth(tarvelId: $tarvelId) { askNewProjects installations { id displayName lastSeenAt linkedFolders { folderKey lastSessionAt issues { id autoRepair } } problems { code } outdatedSkills } directApps { id connected } projects { id answer tarvelId } } }';
const FORGET = 'mutation useViewerCliHealthForgetMutation($installationId: ID!) { forgetViewerCliInstallation(installationId: $installationId) }';
const ASK = 'mutation useViewerCliHealthSetAskNewProjectsMutation($enabled: Boolean!) { setViewerCliAskNewProjects(enabled: $enabled) }';
const ANSWER =
  'mutation useViewerCliHealthSetFolderAnswerMutation($projectId: ID!, $answer: String!, $tarvelId: ID) { setViewerCliFolderAnswer(projectId: $projectId, answer: $answer, tarvelId: $tarvelId) { id answer tarvelId } }';
const STORES = 'query useViewerAgentMemoryQuery { viewerAgentMemory { id status missingFileCount skippedFiles { relativePath reason } lastBackupAt } }';
const VERSIONS =
  'query useViewerAgentMemoryFileVersionsQuery($storeId: ID!, $relativePath: String!, $first: Int!) { viewerAgentMemoryFileVersions(storeId: $storeId, relativePath: $relativePath, first: $first) { totalCount versions { id createdAt size } } }';
const CONTENT = 'query useViewerAgentMemoryVersionContentQuery($versionId: ID!) { viewerAgentMemoryVersionContent(versionId: $versionId) { id binary text masked } }';
const GRADE = 'query useSkillGradeQuery($skillId: ID!) { skillGrade(skillId: $skillId) { skillId health runCount excludedRuns draft runs { id } } }';
const DRAFT = 'mutation useSkillDraftGradeMutation($skillId: ID!, $replay: Boolean!) { gradeSkillDraft(skillId: $skillId, replay: $replay) { draft version publishedVersionId runCount runs { id } } }';

const SEED = {
  computers: [
    { id: 'inst_mac', displayName: 'Ana’s Mac', lastSeenAt: 'now-71h', linkedFolders: [{ folderKey: 'fk_site', name: 'launch-site', lastSessionAt: 'now-90m', issues: [{ id: 'i1', code: 'hooks_missing' }] }], problems: [{ id: 'p1', code: 'cli_quiet' }] },
    { id: 'inst_old', displayName: 'Old desktop', lastSeenAt: 'now-73h' },
  ],
  projects: [{ id: 'proj_api', name: 'api', computerName: 'Ana’s Mac' }],
  tarvels: [{ id: 'tarvel_launch', name: 'Launch plan' }],
  memoryStores: [
    { id: 'amst_global', installationKey: 'inst_mac', tool: 'claude', deviceName: 'Ana’s Mac', scope: 'GLOBAL', storeKey: 'claude:global', fileCount: 2, status: 'MASKING_SKIPPED', lastBackupAt: 'now-2d' },
  ],
  memoryFiles: {
    amst_global: [
      { relativePath: 'CLAUDE.md', size: 30, versions: [{ id: 'v1', createdAt: '2026-12-01T00:00:00Z', text: 'old' }, { id: 'v3', createdAt: '2026-12-03T00:00:00Z', text: 'newest' }, { id: 'v2', createdAt: '2026-12-02T00:00:00Z', text: 'mid' }] },
      { relativePath: 'db.sqlite', size: 9000, binary: true, versions: [{ id: 'vb', createdAt: '2026-12-03T00:00:00Z', text: 'never shown' }] },
    ],
  },
  grades: [{ skillId: 'skill_rel', skillTitle: 'Release notes', skillVersionId: 'skv_3', version: 3, health: 'not_enough_runs', runCount: 4, excludedRuns: 2, runs: [{ id: 'r1' }, { id: 'r2' }] }],
  draftGrades: { skill_rel: { skillTitle: 'Release notes', version: 4, health: 'healthy', runCount: 2, runs: [{ id: 'd1' }, { id: 'd2' }] } },
};

describe('agent guidance', () => {
  test('computers answer with their folders, problems and times made absolute', async () => {
    assert.deepEqual(await control('POST', 'agent-guidance/seed', SEED), { ok: true, value: null });
    const answer = await run(HEALTH, { tarvelId: null });
    const [mac, old] = answer.data?.viewerCliHealth.installations;
    const hoursAgo = (iso: string) => Math.round((Date.now() - Date.parse(iso)) / 3_600_000);
    assert.deepEqual([mac.displayName, hoursAgo(mac.lastSeenAt), hoursAgo(old.lastSeenAt)], ['Ana’s Mac', 71, 73]);
    assert.equal(Math.round((Date.now() - Date.parse(mac.linkedFolders[0].lastSessionAt)) / 60_000), 90);
    assert.deepEqual([mac.linkedFolders[0].issues, mac.problems, old.linkedFolders, answer.data?.viewerCliHealth.askNewProjects], [[{ id: 'i1', autoRepair: false }], [{ code: 'cli_quiet' }], [], true]);
  });

  test('a forgotten computer is gone; one forgotten twice is not found', async () => {
    await control('POST', 'agent-guidance/seed', SEED);
    assert.deepEqual((await run(FORGET, { installationId: 'inst_old' })).data, { forgetViewerCliInstallation: true });
    assert.deepEqual((await run(HEALTH, {})).data?.viewerCliHealth.installations.map((c: { id: string }) => c.id), ['inst_mac']);
    assert.equal((await run(FORGET, { installationId: 'inst_old' })).errors?.[0].message, 'This computer isn’t here any more.');
  });

  test('project answers and the ask switch', async () => {
    await control('POST', 'agent-guidance/seed', SEED);
    const cases: [Record<string, unknown>, unknown, string | undefined][] = [
      [{ projectId: 'proj_api', answer: 'record', tarvelId: 'tarvel_other' }, null, 'Choose a Tarvel to record to.'],
      [{ projectId: 'proj_api', answer: 'sometimes' }, null, 'Choose what to do with this project.'],
      [{ projectId: 'proj_gone', answer: 'ask_later' }, null, 'This project isn’t here any more.'],
      [{ projectId: 'proj_api', answer: 'record', tarvelId: 'tarvel_launch' }, { id: 'proj_api', answer: 'record', tarvelId: 'tarvel_launch' }, undefined],
      [{ projectId: 'proj_api', answer: 'dont_record', tarvelId: 'tarvel_launch' }, { id: 'proj_api', answer: 'dont_record', tarvelId: null }, undefined],
    ];
    for (const [variables, data, error] of cases) {
      const answer = await run(ANSWER, variables);
      assert.deepEqual([answer.data?.setViewerCliFolderAnswer ?? null, answer.errors?.[0].message], [data, error], JSON.stringify(variables));
    }
    await run(ASK, { enabled: false });
    const state = (await control('GET', 'agent-guidance/state')).value as { askNewProjects: boolean; calls: { operationName: string }[] };
    assert.equal(state.askNewProjects, false);
    assert.equal(state.calls.filter((c) => c.operationName === 'useViewerCliHealthSetFolderAnswerMutation').length, 5);
  });

  test('memory stores, versions newest first, and binary files without their text', async () => {
    await control('POST', 'agent-guidance/seed', SEED);
    const stores = (await run(STORES)).data?.viewerAgentMemory;
    assert.deepEqual(stores.map((s: { id: string; status: string; skippedFiles: unknown[] }) => [s.id, s.status, s.skippedFiles]), [['amst_global', 'MASKING_SKIPPED', []]]);
    const versions = (await run(VERSIONS, { storeId: 'amst_global', relativePath: 'CLAUDE.md', first: 2 })).data?.viewerAgentMemoryFileVersions;
    assert.deepEqual([versions.totalCount, versions.versions.map((v: { id: string }) => v.id)], [3, ['v3', 'v2']]);
    assert.deepEqual((await run(CONTENT, { versionId: 'v3' })).data?.viewerAgentMemoryVersionContent, { id: 'v3', binary: false, text: 'newest', masked: false });
    assert.deepEqual((await run(CONTENT, { versionId: 'vb' })).data?.viewerAgentMemoryVersionContent, { id: 'vb', binary: true, text: null, masked: false });
    assert.equal((await run(CONTENT, { versionId: 'v_none' })).data?.viewerAgentMemoryVersionContent, null);
  });

  test('a skill grade, and its draft graded with and without replays', async () => {
    await control('POST', 'agent-guidance/seed', SEED);
    assert.deepEqual((await run(GRADE, { skillId: 'skill_rel' })).data?.skillGrade, { skillId: 'skill_rel', health: 'not_enough_runs', runCount: 4, excludedRuns: 2, draft: false, runs: [{ id: 'r1' }, { id: 'r2' }] });
    assert.equal((await run(GRADE, { skillId: 'skill_none' })).data?.skillGrade, null);
    assert.deepEqual((await run(DRAFT, { skillId: 'skill_rel', replay: true })).data?.gradeSkillDraft, { draft: true, version: 4, publishedVersionId: 'skv_3', runCount: 2, runs: [{ id: 'd1' }, { id: 'd2' }] });
    assert.deepEqual((await run(DRAFT, { skillId: 'skill_rel', replay: false })).data?.gradeSkillDraft, { draft: true, version: 4, publishedVersionId: 'skv_3', runCount: 0, runs: [] });
  });

  test('a scripted failure answers once with its message', async () => {
    await control('POST', 'agent-guidance/seed', SEED);
    await control('POST', 'agent-guidance/fail', { operationName: 'useViewerCliHealthForgetMutation', message: 'Service busy' });
    assert.equal((await run(FORGET, { installationId: 'inst_old' })).errors?.[0].message, 'Service busy');
    assert.deepEqual((await run(FORGET, { installationId: 'inst_old' })).data, { forgetViewerCliInstallation: true });
  });

  test('seeds that do not fit are refused with their path', async () => {
    const checker = new FixtureChecker(standin.schema);
    const cases: [unknown, RegExp][] = [
      [{ memoryStores: [{ id: 'store_1' }] }, /memoryStores\[0\] needs an id \("amst_…"\)/],
      [{ computers: [{ id: 'inst_1' }] }, /computers\[0\] needs an id and a displayName/],
      [{ grades: [{ skillId: 's', skillTitle: 'T', health: 'healthy', runCount: 'four' }] }, /agentGuidance\.grades\[0\]/],
    ];
    for (const [section, problem] of cases) {
      const problems = checkSeed(checker, { accounts: [], fixtures: [], agentGuidance: section });
      assert.ok(problems.some((p) => problem.test(p)), JSON.stringify(problems));
    }
  });
});
