// The build guide and the "New" menu's Page entry in chromium: the build
// pane's test page (e2e/build-pane-page) in the fake shell, so that this
// computer's coding folders come from the fake shell's folder commands, and
// its records from the stand-in.
import type { Page } from 'playwright-core';
import { afterEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { foldersOf } from './fake-shell-folders.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('build-pane-page');
const shells: FakeShell[] = [];

afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

const SEED = {
  data: [
    {
      tarvelId: 'tarvel_launch',
      guideSources: { connections: [{ kind: 'slack', names: ['#launch'] }], dataAdapters: [], tools: [] },
    },
  ],
};

async function open(at: string, roots: Record<string, unknown>[] = []): Promise<{ shell: FakeShell; page: Page }> {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'tarvel-build/seed', SEED);
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  await shell.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: shared.testPage.origin });
  foldersOf(shell).scenario.roots = roots;
  const page = await shell.open('main', '/index.html?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&at=' + encodeURIComponent(at));
  await page.waitForFunction(() => document.title === 'ready');
  return { shell, page };
}

const BOUND = { rootDir: '/home/tester/launch-site', displayName: 'launch-site', workspace: 'acme', tarvelId: 'tarvel_launch', bindingId: 'bind_1', enabledTools: ['claude'] };

describe('the build guide', () => {
  it('an App’s guide copies the build prompt and knows the connected folder', async () => {
    const { page } = await open('setup.guide.app', [BOUND]);
    await page.getByRole('heading', { name: 'Build it with your AI coder' }).waitFor();
    await page.getByText('A project folder on this device is connected to Launch.').waitFor();
    await page.getByText('#launch. Read and post in its channels.').waitFor();
    await page.getByRole('button', { name: 'Copy prompt' }).click();
    await page.getByText('Prompt copied').waitFor();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    expect(copied.startsWith('Use the Tarvels skill `tarvels-build` to build an app in ')).toBe(true);
    expect(copied).toContain('the Tarvel Launch (tarvel_launch)');
  });

  it('the New menu’s Page entry starts the build skill', async () => {
    const { page } = await open('setup');
    await page.getByRole('button', { name: 'New' }).click();
    await page.getByRole('menuitem', { name: /^Page/ }).click();
    const started = await page.evaluate(() => (window as unknown as { __build: { started: unknown[] } }).__build.started);
    expect(started).toEqual([{ slug: 'tarvels-build', description: 'Make a new page with your AI, through a draft you apply.', goal: '/tarvels-build' }]);
  });
});
