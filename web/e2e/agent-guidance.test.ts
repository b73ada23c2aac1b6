// Agent guidance in chromium against the stand-in, on a test page of its
// own (e2e/agent-guidance-page): the agents page at the workspace's
// settings address with computers heard from lately and those folded away,
// their problems with the fix prompt and command copied, a computer
// forgotten (and one that could not be), a project recorded to a tarvel
// and the ask switch put back after a failed save, memory stores with their status
// and a store opened from the address with its versions; and a skill's
// grade: too few runs, one that needs improvement with its prompt copied,
// and a draft graded against an older published version.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('agent-guidance-page');
const shells: FakeShell[] = [];

const SITE_PROBLEM = { id: 'iss_cfg', code: 'config_conflict', tool: 'codex', title: 'Review Codex configuration', detail: 'Codex settings disagree with the Tarvels hooks.' };
const HOOKS = { id: 'iss_hooks', code: 'hooks_missing', tool: 'claude', title: 'Claude Code hook files are missing', command: 'tarvels hooks install' };
const COMPUTERS = [
  {
    id: 'inst_mac',
    displayName: 'Ana’s Mac',
    platform: 'darwin',
    lastSeenAt: 'now-71h',
    cliVersion: '2.4.0',
    deviceKey: 'dk_9f3',
    linkedFolders: [
      { folderKey: 'fk_site', name: 'launch-site', tarvelId: 'tarvel_launch', tools: ['claude', 'codex'], lastSessionAt: 'now-2h', issues: [SITE_PROBLEM, HOOKS, { id: 'iss_auto', code: 'hooks_outdated', tool: 'claude', autoRepair: true }] },
    ],
  },
  { id: 'inst_old', displayName: 'Old desktop', platform: 'linux', lastSeenAt: 'now-73h' },
];
const STORES = [
  { id: 'amst_masked', installationKey: 'inst_mac', tool: 'codex', deviceName: 'Ana’s Mac', scope: 'GLOBAL', storeKey: 'codex:global', fileCount: 4, status: 'MASKING_SKIPPED', lastBackupAt: 'now-3h' },
  { id: 'amst_site', installationKey: 'inst_mac', tool: 'claude', deviceName: 'Ana’s Mac', scope: 'FOLDER', tarvelId: 'tarvel_launch', folderKey: 'fk_site', storeKey: 'claude:-Users-ana-Code-launch-site', fileCount: 2, status: 'HEALTHY', lastBackupAt: 'now-1h' },
];
const FILES = {
  amst_site: [
    { relativePath: 'CLAUDE.md', size: 2048, masked: true, versions: [{ id: 'ver_1', createdAt: 'now-50h', text: 'older notes' }, { id: 'ver_2', createdAt: 'now-1h', text: '# Launch site\nUse pnpm.' }] },
    { relativePath: 'state.db', size: 3 * 1024 * 1024, binary: true, versions: [{ id: 'ver_db', createdAt: 'now-1h' }] },
  ],
};
const axis = (name: string, kind: string, score: number) => ({ axis: name, kind, score });
const GRADES = [
  { skillId: 'skill_rel', skillTitle: 'Release notes', skillVersionId: 'skv_3', version: 3, health: 'not_enough_runs', score: 0.8, runCount: 4, excludedRuns: 2, axes: [axis('purpose', 'written', 0.9)] },
  {
    skillId: 'skill_digest',
    skillTitle: 'Morning digest',
    skillVersionId: 'skv_7',
    version: 7,
    health: 'needs_improvement',
    needsImprovement: true,
    score: 0.482,
    runCount: 9,
    axes: [axis('cost', 'run', 0.7), axis('examples', 'written', 0.3), axis('purpose', 'written', 0.8)],
    weakestAxes: ['examples'],
    runs: [{ id: 'run_1', outcome: 'failed', ranAt: 'now-1h', tools: ['Bash'] }],
  },
];

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'agent-guidance/seed', {
    computers: COMPUTERS,
    memoryStores: STORES,
    memoryFiles: FILES,
    grades: GRADES,
    draftGrades: {
      skill_rel: { skillTitle: 'Release notes', version: 4, health: 'healthy', runCount: 5, publishedVersionId: 'skv_2' },
      skill_digest: { skillTitle: 'Morning digest', version: 8, health: 'healthy', score: 0.61, runCount: 5, runs: [{ id: 'run_replayed', outcome: 'done', ranAt: 'now-5m' }] },
    },
    tarvels: [{ id: 'tarvel_launch', name: 'Launch plan' }],
    projects: [{ id: 'proj_api', name: 'api', computerName: 'Ana’s Mac' }],
  });
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(path: string, query = ''): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  await shell.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: shared.testPage.origin });
  const page = await shell.open('main', path + '?api=' + encodeURIComponent(shared.standin.url) + query);
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

const clipboard = (page: Page) => page.evaluate(() => navigator.clipboard.readText());
const calls = async (operationName: string) =>
  (await shared.standin.control<{ calls: { operationName: string }[] }>('GET', 'agent-guidance/state')).calls.filter((c) => c.operationName === operationName).length;

describe('your agents', () => {
  it('lists a computer heard from 71 hours ago and folds away one at 73 hours', async () => {
    const page = await open('/acme/settings/agents');
    const listed = page.getByRole('list', { name: 'Computers' });
    await listed.getByRole('article', { name: 'Ana’s Mac' }).waitFor();
    expect(await listed.getByRole('article', { name: 'Ana’s Mac' }).getByText('Checked in 3 days ago').count()).toBe(1);
    expect(await page.getByRole('article', { name: 'Old desktop' }).count()).toBe(0);
    await page.getByRole('button', { name: '1 computer not heard from recently' }).click();
    const quiet = page.getByRole('list', { name: '1 computer not heard from recently' });
    await quiet.getByRole('article', { name: 'Old desktop' }).getByText(/^Not heard from since /).waitFor();
    expect(await listed.getByRole('article', { name: 'Old desktop' }).count()).toBe(0);
  });

  it('copies a folder problem’s fix prompt and a problem’s command, and hides what repairs itself', async () => {
    const page = await open('/acme/settings/agents');
    const problems = page.getByRole('region', { name: 'Problems on Ana’s Mac' });
    await problems.getByText('2 problems').waitFor();
    expect(await problems.getByText('Claude Code hook files need an update').count()).toBe(0);
    await problems.getByRole('button', { name: 'Copy fix prompt' }).click();
    await page.getByText('Prompt copied').waitFor();
    expect(await clipboard(page)).toBe(
      'On my computer "Ana’s Mac" in the folder "launch-site", Tarvels reports a setup problem: Codex settings disagree with the Tarvels hooks. Run `tarvels doctor` in that folder to see the details, explain what you find, and ask before changing anything.',
    );
    await problems.getByText('Fix: tarvels hooks install').waitFor();
    await problems.getByRole('button', { name: 'Copy command' }).click();
    await page.getByText('Command copied').waitFor();
    expect(await clipboard(page)).toBe('tarvels hooks install');
  });

  it('forgets a computer, and keeps it when the service refuses', async () => {
    const page = await open('/acme/settings/agents');
    await shared.standin.control('POST', 'agent-guidance/fail', { operationName: 'useViewerCliHealthForgetMutation', times: 1 });
    const mac = page.getByRole('article', { name: 'Ana’s Mac', exact: true });
    const forget = async () => {
      await mac.getByRole('button', { name: 'Forget Ana’s Mac' }).click();
      await page.getByText('Removes Ana’s Mac here until its CLI checks in again').waitFor();
      await page.getByRole('button', { name: 'Forget', exact: true }).click();
    };
    await forget();
    await page.getByText('Couldn’t forget it').waitFor();
    expect(await mac.count()).toBe(1);
    await forget();
    await mac.waitFor({ state: 'detached' });
    expect((await shared.standin.control<{ computers: string[] }>('GET', 'agent-guidance/state')).computers).toEqual(['inst_old']);
  });

  it('counts one skipped file for a store that skipped masking without naming files, and names folder stores by their folder', async () => {
    const page = await open('/acme/settings/agents');
    const masked = page.getByRole('article', { name: 'Codex · Ana’s Mac · Global' });
    await masked.getByText('1 file skipped').waitFor();
    await page.getByRole('article', { name: 'Claude Code · Ana’s Mac · launch-site' }).getByText('Healthy').waitFor();
  });

  it('opens the store the address names, with the latest version and the binary file’s note', async () => {
    const page = await open('/acme/settings/agents', '&store=amst_site');
    const site = page.getByRole('article', { name: 'Claude Code · Ana’s Mac · launch-site' });
    const files = site.getByRole('list', { name: 'Files of amst_site' });
    await files.getByText('CLAUDE.md').waitFor();
    await files.getByRole('listitem').filter({ hasText: 'CLAUDE.md' }).getByRole('button', { name: 'Versions' }).click();
    await site.getByRole('button', { name: 'Latest · an hour ago' }).waitFor();
    expect(await site.getByLabel('Version content').innerText()).toBe('# Launch site\nUse pnpm.');
    await site.getByText('Secrets were masked before upload, so a restored file carries the masks.').waitFor();
    await site.getByRole('button', { name: '2 days ago' }).click();
    await expect.poll(() => site.getByLabel('Version content').innerText()).toBe('older notes');
    await files.getByRole('listitem').filter({ hasText: 'state.db' }).getByRole('button', { name: 'Versions' }).click();
    await site.getByText('Binary file (3 MB). Restore it with the command above to read it.').waitFor();
    // Closing the store takes it out of the address.
    await site.getByRole('button', { name: 'Hide files' }).click();
    await expect.poll(() => page.getByLabel('Address').innerText()).not.toContain('store=');
  });

  it('records a project to a tarvel, and puts the ask switch back when its save fails', async () => {
    const page = await open('/acme/settings/agents');
    const project = page.getByRole('listitem', { name: 'api' });
    await project.getByRole('button', { name: 'Record to Launch plan' }).click();
    await project.getByText('Applies on Ana’s Mac next session').waitFor();
    expect((await shared.standin.control<{ projects: unknown[] }>('GET', 'agent-guidance/state')).projects).toEqual([{ id: 'proj_api', name: 'api', computerName: 'Ana’s Mac', answer: 'record', tarvelId: 'tarvel_launch' }]);
    await shared.standin.control('POST', 'agent-guidance/fail', { operationName: 'useViewerCliHealthSetAskNewProjectsMutation', times: 1 });
    const ask = page.getByRole('switch', { name: 'Ask about new projects' });
    await ask.click();
    await page.getByText('Couldn’t save').waitFor();
    await expect.poll(() => ask.getAttribute('aria-checked')).toBe('true');
    await page.getByText('When your AI starts in a project that isn’t connected, it asks once which Tarvel its sessions go to.').waitFor();
  });

  it.each([['&store=amst_gone'], ['&store=../amst_site'], ['&store=site']])('opens no store for %s', async (query) => {
    const page = await open('/acme/settings/agents', query);
    await page.getByRole('article', { name: 'Claude Code · Ana’s Mac · launch-site' }).waitFor();
    expect(await page.getByRole('button', { name: 'Hide files' }).count()).toBe(0);
  });
});

describe('skill grades', () => {
  it('a skill with 4 graded runs and 2 left out has no overall score', async () => {
    const page = await open('/', '&skill=skill_rel');
    await page.getByLabel('Runs graded').getByText('4 of 5 runs needed, 2 left out').waitFor();
    await page.getByText('Not enough runs yet').waitFor();
    expect(await page.getByLabel('Overall score').count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Copy prompt' }).count()).toBe(0);
  });

  it('a skill that needs improvement names its weakness and copies the improve prompt', async () => {
    const page = await open('/', '&skill=skill_digest&admin=1');
    expect(await page.getByLabel('Overall score').innerText()).toBe('48');
    await page.getByText('Needs improvement', { exact: true }).first().waitFor();
    await page.getByText(' · it has no worked example').waitFor();
    await page.getByRole('button', { name: 'Copy prompt' }).click();
    await page.getByText('Paste it into your AI.').waitFor();
    expect(await clipboard(page)).toBe(
      'Improve the Tarvels Skill "Morning digest" (skill_digest). Run /tarvels-improve on it: read its grades with `tarvels skills grade --skill skill_digest --json`, fix the weakest axes, check the draft with `tarvels skills grade --skill skill_digest --draft --replay --json`, then publish.',
    );
    expect(await page.getByRole('link', { name: 'Make it run on its own' }).getAttribute('href')).toBe('/acme/tarvels/launch-plan/triggers/new?skill=skill_digest');
  });

  it('grades the draft with or without replayed runs and shows how far it moved the score', async () => {
    const page = await open('/', '&skill=skill_digest');
    await page.getByRole('button', { name: 'Grade the draft' }).click();
    const draft = page.getByRole('region', { name: 'Draft grade' });
    expect(await draft.getByLabel('Change from the published version').innerText()).toBe('+13');
    await draft.getByText('Version 8').waitFor();
    await draft.getByText('5 graded').waitFor();
    await page.getByRole('checkbox', { name: 'Replay recent runs' }).click();
    await page.getByRole('button', { name: 'Grade the draft' }).click();
    await draft.getByText('Not run yet').first().waitFor();
  });

  it('drops a draft graded against an older published version and reads the grade again', async () => {
    const page = await open('/', '&skill=skill_rel');
    await page.getByText('4 of 5 runs needed, 2 left out').waitFor();
    expect(await calls('useSkillGradeQuery')).toBe(1);
    await page.getByRole('button', { name: 'Grade the draft' }).click();
    await expect.poll(() => calls('useSkillGradeQuery')).toBe(2);
    expect(await calls('useSkillDraftGradeMutation')).toBe(1);
    expect(await page.getByRole('region', { name: 'Draft grade' }).count()).toBe(0);
  });
});
