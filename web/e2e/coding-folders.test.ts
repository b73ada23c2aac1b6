// The coding-folders controller in chromium over the fake shell's folder
// commands (e2e/coding-folders-page): an automatic Claude Code repair is
// claimed and run once, also across a reload of the page, and a person's
// Codex issue is listed and ignored through the health memory.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { foldersOf } from './fake-shell-folders.ts';
import { openTestPage, type TestPage } from './test-page.ts';

let testPage: TestPage;
const shells: FakeShell[] = [];

beforeAll(async () => {
  testPage = await openTestPage('coding-folders-page');
}, 120_000);
afterAll(async () => {
  await testPage?.close();
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

const NAMESPACE = JSON.stringify(['http://localhost:9', 'acme', 'acct_1']);

const issue = (over: Record<string, unknown>) => ({
  scope: 'folder',
  scopeRoot: '/home/tester/site',
  fingerprint: 'fp-1',
  autoRepair: false,
  actions: ['repair'],
  detail: null,
  affectedFolders: ['/home/tester/site'],
  observedAt: '2026-12-16T10:00:00Z',
  ...over,
});

async function open(healthIssues: unknown[], query = ''): Promise<{ shell: FakeShell; page: Page }> {
  const shell = await FakeShell.start(testPage.browser, testPage.origin);
  shells.push(shell);
  foldersOf(shell).scenario.roots = [
    {
      rootDir: '/home/tester/site',
      displayName: 'site',
      workspace: 'acme',
      tarvelId: 'tarvel_site',
      bindingId: 'bind_1',
      enabledTools: ['claude', 'codex'],
      integrationsExplicit: true,
      healthIssues,
    },
  ];
  const page = await shell.open('main', '/index.html' + query);
  await page.waitForFunction(() => document.title === 'ready');
  return { shell, page };
}

const health = (shell: FakeShell, operation: string) =>
  shell.callsOf('coding_folder_health_state').filter((c) => c.args.operation === operation).map((c) => c.args.key);

describe('coding folders over the shell', () => {
  it('an automatic Claude Code hooks issue is claimed once and repaired with one call; later loads repair nothing', async () => {
    const { shell, page } = await open([issue({ tool: 'claude', code: 'hooks_missing', autoRepair: true })]);
    expect(health(shell, 'claim')).toEqual(['repair:1:/home/tester/site:fp-1']);
    expect(shell.callsOf('repair_tarvels_folder_issue').map((c) => c.args)).toEqual([{ rootDirs: ['/home/tester/site'], tool: 'claude', code: 'hooks_missing' }]);
    await expect.poll(() => page.getByRole('list', { name: 'Folders' }).textContent()).toBe('site — OK');

    // The folder reports the issue again, as a program that could not mend it would.
    foldersOf(shell).scenario.roots[0].healthIssues = [issue({ tool: 'claude', code: 'hooks_missing', autoRepair: true })];
    await page.evaluate(() => (window as unknown as { __folders: { reload(): Promise<void> } }).__folders.reload());
    await page.reload();
    await page.waitForFunction(() => document.title === 'ready');
    expect(shell.callsOf('repair_tarvels_folder_issue')).toHaveLength(1);
    expect(foldersOf(shell).health.get(NAMESPACE)?.get('repair:1:/home/tester/site:fp-1')).toBe(true);
  });

  it('a person’s Codex conflict is listed, and ignoring it writes its mark and shows it ignored', async () => {
    const conflict = issue({ tool: 'codex', code: 'config_conflict', fingerprint: 'fp-c' });
    const { shell, page } = await open([conflict]);
    const issues = page.getByRole('list', { name: 'Issues' });
    await expect.poll(() => issues.textContent()).toBe('Review Codex configuration');
    expect(shell.callsOf('repair_tarvels_codex_hooks')).toEqual([]);
    await page.evaluate(() => (window as unknown as { __folders: { ignoreFirst(): Promise<void> } }).__folders.ignoreFirst());
    await expect.poll(() => issues.textContent()).toBe('Review Codex configuration (ignored)');
    const key = 'ignored:' + JSON.stringify(['folder', '/home/tester/site', 'codex', 'config_conflict']);
    expect(foldersOf(shell).health.get(NAMESPACE)?.get(key)).toBe(true);
    // A new page life reads the mark back.
    await page.reload();
    await page.waitForFunction(() => document.title === 'ready');
    await expect.poll(() => issues.textContent()).toBe('Review Codex configuration (ignored)');
  });
});

describe('the folder list a person sees', () => {
  it('an issue of 130 folders opens a dialog that fits the window, lists them inside it under a count, and repairs them 64 at a time', async () => {
    const many = Array.from({ length: 130 }, (_, i) => `/home/tester/site/packages/p${i + 1}`);
    const { shell, page } = await open([issue({ tool: 'claude', code: 'hooks_outdated', affectedFolders: many })], '?screen=list');
    foldersOf(shell).scenario.folders = many;
    await page.getByRole('list', { name: 'Issues' }).getByRole('button').first().click();
    const dialog = page.getByRole('dialog');
    await dialog.waitFor();
    const viewport = page.viewportSize()!;
    const box = (await dialog.boundingBox())!;
    expect(box.y).toBeGreaterThanOrEqual(0);
    expect(box.y + box.height).toBeLessThanOrEqual(viewport.height);
    await dialog.getByText('130 affected folders').waitFor();
    const folders = dialog.getByRole('list', { name: 'Affected folders' });
    expect(await folders.evaluate((el) => el.scrollHeight > el.clientHeight && getComputedStyle(el).overflowY === 'auto')).toBe(true);

    // The repair button is where the pointer reaches it.
    await dialog.getByRole('button', { name: /Repair/ }).click({ trial: true, timeout: 2_000 });
    await dialog.getByRole('button', { name: /Repair/ }).click();
    await shell.until(() => shell.callsOf('repair_tarvels_folder_issue').length === 3, 'three repairs');
    expect(shell.callsOf('repair_tarvels_folder_issue').map((c) => (c.args.rootDirs as string[]).length)).toEqual([64, 64, 2]);
  });

  it('a remembered Codex hook review is listed with when it was last seen once a check cannot see Codex, and is never repaired on its own', async () => {
    const review = issue({ tool: 'codex', code: 'hook_review', fingerprint: 'fp-r' });
    const { shell, page } = await open([review], '?screen=list');
    const issues = page.getByRole('list', { name: 'Issues' });
    await expect.poll(() => issues.getByRole('button').count()).toBe(1);
    const title = await issues.getByRole('button').first().locator('strong').textContent();

    // The next check cannot see Codex: what it saw before stays in the list.
    foldersOf(shell).scenario.roots[0].healthIssues = [issue({ tool: 'codex', code: 'diagnostics_unavailable', fingerprint: 'fp-d', actions: [] })];
    await page.evaluate(() => (window as unknown as { __folders: { reload(): Promise<void> } }).__folders.reload());
    const remembered = issues.getByRole('button').filter({ hasText: title! });
    await remembered.waitFor();
    // The folder's own line says it too.
    await page.getByRole('list', { name: 'Folders' }).locator('[data-slot="folder-status"]', { hasText: title! }).waitFor();
    await remembered.click();
    await page.getByRole('dialog').getByText(/^Last observed .+\. The latest check couldn’t confirm its status\.$/).waitFor();
    expect(shell.callsOf('repair_tarvels_codex_hooks')).toEqual([]);
  });
});
