// App properties and the Apps & Themes home in chromium against the
// stand-in, on a test page of their own (e2e/app-properties-page): the
// page's sections from seeded data, a style preset change that asks first
// and publishes, a change refused because the App moved on meanwhile,
// workflow outcomes and repairs, and the home's filter, search, sort and
// sections.
import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('app-properties-page');
const shells: FakeShell[] = [];

const BOARD = {
  id: 'app_board',
  tarvelId: 'tarvel_launch',
  title: 'Launch board',
  properties: {
    revision: 4,
    manifestVersion: 3,
    activePublicationId: 'apppub_a',
    authorityDigest: 'ab12cd34ef56aa77bb88',
    publication: { releaseId: 'apprel_a', audience: 'TARVEL', publishedAt: null, capabilities: ['datatable.rows.read', 'commands.execute'] },
    appearance: { preset: 'NONE', canManageTheme: true, blockedReason: null, theme: null },
    permissionGroups: [{ id: 'pg_1', label: 'Launch tasks', risk: 'WRITE', scopeSummary: 'Rows of Launch tasks', guestReadWhenShared: true, audienceLabels: ['Members'], notes: [] }],
    accessSummary: {
      connections: [{ itemType: 'datatable', itemId: 'dt_tasks', kind: null, details: 'Launch tasks', verbs: ['reads', 'edits'], outside: false, live: true, ownOnly: false, asksFirst: false }],
      creates: [{ what: 'Documents', where: 'Launch plan' }],
      sendsOutside: false,
      workspaceOnlyReason: null,
      assistants: [],
    },
    externalAccess: { enabled: false, shareUrl: null, generalAccess: 'RESTRICTED', recipients: [] },
    workflows: [
      {
        id: 'wf_1',
        name: 'Send the launch note',
        reviewedAt: null,
        runs: [
          { id: 'run_repair', status: 'NEEDS_REPAIR', startedAt: null, error: 'The mail provider refused the key', effects: [] },
          { id: 'run_wait', status: 'AWAITING_OUTCOME', startedAt: null, error: null, effects: [{ id: 'eff_1', provider: 'Mail', summary: 'Sent the note', outcome: 'UNKNOWN' }] },
        ],
      },
    ],
  },
};
const LOCKED = { id: 'app_payroll', title: 'Payroll', properties: { accessSummary: { workspaceOnlyReason: 'It reads payroll rows.' } } };

const item = (id: string, kind: string, title: string, extra: Record<string, unknown> = {}) => ({ id, kind, title, isDraft: false, runs7d: 0, failures7d: 0, useCount: 0, ...extra });
const HOME = {
  tarvelId: 'tarvel_launch',
  items: [
    item('app_board', 'app', 'Launch board', { runs7d: 12, failures7d: 3, useCount: 40, updatedAt: '2026-12-10T00:00:00Z', lastRunAt: '2026-12-17T10:00:00Z' }),
    item('app_intake', 'app', 'Intake form', { isDraft: true, updatedAt: '2026-12-16T00:00:00Z' }),
    item('app_poster', 'canvas', 'Launch poster', { useCount: 2, updatedAt: '2026-12-01T00:00:00Z', runs7d: 1, lastRunAt: '2026-12-14T12:00:00Z' }),
    item('thm_brand', 'theme', 'Brand colours', { updatedAt: '2026-12-12T00:00:00Z' }),
  ],
  entries: [
    { id: 'adp_crm', section: 'dataAdapters', title: 'CRM', description: null, needsSecret: true },
    { id: 'bot_digest', section: 'bots', title: 'Morning digest', description: null, needsSecret: false },
  ],
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'app-properties/seed', { apps: [BOARD, LOCKED], homes: [HOME] });
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(query: string): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', '/?api=' + encodeURIComponent(shared.standin.url) + query);
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

type Logged = { operation: string; [key: string]: unknown };
const changes = async () => (await shared.standin.control<{ requests: Logged[] }>('GET', 'app-properties/state')).requests;
const MANIFEST = JSON.parse(readFileSync(new URL('../src/data/graphql/operations.json', import.meta.url), 'utf8')) as { operations: { name: string; text: string }[] };
const catalogued = (name: string) => MANIFEST.operations.find((o) => o.name === name)!.text;
const section = (page: Page, name: string) => page.getByRole('region', { name, exact: true });

describe('the properties page', () => {
  it('shows each section from the App’s properties', async () => {
    const page = await open('&app=app_board');
    await page.getByText('What Launch board is connected to and who can open it.').waitFor();
    expect(await section(page, 'At a glance').innerText()).toMatch(/Reads Launch tasks[\s\S]*Edits Launch tasks[\s\S]*Makes new things Documents in Launch plan/);
    await section(page, 'Who can open it').getByText('People in this Tarvel').waitFor();
    await section(page, 'Who can open it').getByRole('button', { name: 'Share…' }).waitFor();
    await section(page, 'Connected to').getByText('Reads and edits').waitFor();
    await section(page, 'Technical details').getByText('Manifest v3 · Authority ab12cd34ef56…').waitFor();
    await section(page, 'Technical details').getByText('commands.execute').waitFor();
    await section(page, 'Sharing').getByText('Restricted').waitFor();
    await section(page, 'Permissions').getByText('Changes things').waitFor();
    await section(page, 'Workflows').getByText('The mail provider refused the key').waitFor();
  });

  it('says plainly what an unconnected workspace-only App reaches and offers no share', async () => {
    const page = await open('&app=app_payroll');
    await page.getByText("Isn't connected to anything, so it can't read or change anything in Tarvels.").waitFor();
    await section(page, 'Who can open it').getByText("Can't be shared outside the workspace.").waitFor();
    expect(await page.getByRole('button', { name: 'Share…' }).count()).toBe(0);
    expect(await section(page, 'At a glance').count()).toBe(0);
  });

  it('asks before a style preset change publishes, and sends nothing when declined', async () => {
    const page = await open('&app=app_board');
    const styles = page.getByRole('switch', { name: 'Use Tarvels styles' });
    await styles.click();
    const dialog = page.getByRole('alertdialog', { name: 'Use Tarvels styles?' });
    await dialog.getByText('This publishes a new version of Launch board with Tarvels styles v6.').waitFor();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'hidden' });
    expect(await changes()).toEqual([]);
    await styles.click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Publish new version' }).click();
    await page.getByText('Published a new version of Launch board').waitFor();
    await page.getByText('Tarvels styles v6').waitFor();
    expect(await styles.getAttribute('aria-checked')).toBe('true');
    expect(await changes()).toEqual([{ operation: 'setAppStylePreset', appId: 'app_board', expectedRevision: 4, preset: 'TARVELS_V6' }]);
  });

  it('refuses a change made against a revision that moved on, and shows the App as it is now', async () => {
    const page = await open('&app=app_board');
    await page.getByRole('switch', { name: 'Use Tarvels styles' }).waitFor();
    // Someone else publishes a style in the meantime.
    const operationName = 'artifactGraphqlSetAppStylePresetMutation';
    const elsewhere = await fetch(shared.standin.url + '/graphql', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ operationName, query: catalogued(operationName), variables: { appId: 'app_board', expectedRevision: 4, preset: 'TARVELS_V2' } }),
    });
    expect(((await elsewhere.json()) as { errors?: unknown }).errors).toBeUndefined();
    await section(page, 'Sharing').getByRole('button', { name: 'Manage sharing' }).click();
    await page.getByRole('switch', { name: 'Share outside the workspace' }).click();
    await page.getByText('This App changed since you opened it. Reload to see the latest.').waitFor();
    expect(await page.getByRole('switch', { name: 'Share outside the workspace' }).getAttribute('aria-checked')).toBe('false');
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: 'Upgrade to v6' }).waitFor();
  });

  it('confirms a provider outcome and resumes a repaired run', async () => {
    const page = await open('&app=app_board');
    const workflows = section(page, 'Workflows');
    await workflows.getByRole('button', { name: 'Mark applied', exact: true }).click();
    await workflows.getByText('Succeeded').waitFor();
    await workflows.getByText('Applied', { exact: true }).waitFor();
    expect(await workflows.getByRole('button', { name: 'Mark not applied' }).count()).toBe(0);
    await workflows.getByRole('button', { name: 'Resume after repair' }).click();
    await workflows.getByText('Running').waitFor();
    expect((await changes()).map((c) => [c.operation, c.effectId ?? c.runId, c.outcome ?? null])).toEqual([
      ['reconcileAppWorkflowEffect', 'eff_1', 'APPLIED'],
      ['resumeAppWorkflowRun', 'run_repair', null],
    ]);
  });
});

describe('the Apps & Themes home', () => {
  const cards = async (page: Page) => page.locator('.apps-home-card .apps-home-card-title').allInnerTexts();
  const choose = async (page: Page, label: string, option: string) => {
    await page.getByRole('combobox', { name: label }).click();
    await page.getByRole('option', { name: option, exact: true }).click();
  };

  it('sorts, filters and searches the cards in their sections', async () => {
    const page = await open('&tarvel=tarvel_launch');
    await page.getByRole('region', { name: 'Canvases' }).waitFor();
    expect(await cards(page)).toEqual(['Intake form', 'Launch board', 'Launch poster', 'Brand colours']);
    const board = page.locator('.apps-home-card', { hasText: 'Launch board' });
    expect(await board.locator('.apps-home-card-facts').innerText()).toMatch(/12 runs · 7d\s*3 failed\s*Last run 2 hours ago/);
    await page.locator('.apps-home-card', { hasText: 'Intake form' }).getByText('Open to try it').waitFor();
    await page.locator('.apps-home-card', { hasText: 'Intake form' }).getByText('Draft').waitFor();
    await choose(page, 'Sort apps', 'Most used');
    await expect.poll(() => cards(page)).toEqual(['Launch board', 'Intake form', 'Launch poster', 'Brand colours']);
    await choose(page, 'Filter apps by type', 'Themes');
    await expect.poll(() => cards(page)).toEqual(['Brand colours']);
    await choose(page, 'Filter apps by type', 'All types');
    await page.getByRole('searchbox', { name: 'Find apps and themes' }).fill('launch');
    await expect.poll(() => cards(page)).toEqual(['Launch board', 'Launch poster']);
    await page.getByRole('link', { name: 'Launch poster' }).click();
    await expect.poll(() => page.locator('output').innerText()).toBe('/acme/artifacts/app_poster');
  });

  it('opens a theme in its editor and shows the other sections from the section menu', async () => {
    const page = await open('&tarvel=tarvel_launch&type=theme');
    await expect.poll(() => cards(page)).toEqual(['Brand colours']);
    await page.getByRole('button', { name: 'Apps sections: Apps & Themes' }).click();
    await page.getByRole('menuitemcheckbox', { name: 'All sections' }).click();
    const adapters = page.getByRole('region', { name: 'Data adapters' });
    await adapters.getByText("Queries and actions Apps and AI can call. Each one's secrets are set on its page.").waitFor();
    await adapters.getByText('Needs a secret').waitFor();
    await adapters.getByRole('link', { name: 'Set secrets' }).waitFor();
    await page.getByRole('region', { name: 'Bots' }).getByText('Morning digest').waitFor();
    await page.getByRole('region', { name: 'Tools' }).getByText('Server code Apps and Bots run.').waitFor();
    await page.getByRole('link', { name: 'Brand colours' }).click();
    await expect.poll(() => page.locator('output').innerText()).toBe('/acme/themes/thm_brand');
  });
});
