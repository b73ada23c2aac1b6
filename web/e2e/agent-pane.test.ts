// The "Your AI" pane in chromium against the stand-in and the fake shell, on
// a test page of its own (e2e/agent-pane-page): "/tarvels-work" started on
// this computer's ready Claude Code in its linked folder, announced to the
// runner, and its failure text; and "Clone it" through the repository gate,
// waiting on a fake clock for the computer to report the cloned folder.
import { createHash } from 'node:crypto';
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { agentOf } from './fake-shell-agent.ts';
import { desktopOf } from './fake-shell-desktop.ts';
import { foldersOf } from './fake-shell-folders.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('agent-pane-page');
const shells: FakeShell[] = [];

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

interface Logged {
  operationName?: string;
  variables?: Record<string, unknown>;
}
const requests = async (name: string) => (await shared.standin.control<Logged[]>('GET', 'requests')).filter((r) => r.operationName === name);

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const keyOf = (path: string) => createHash('sha256').update(path).digest('hex');
const SITE_KEY = keyOf('/home/tester/Code/launch-site');

function thisComputer(folders: unknown[]) {
  return {
    id: 'cli_here',
    displayName: 'Ada’s MacBook Pro',
    delegationService: { installationKey: 'inst_this_mac', live: true, toolStates: [{ tool: 'claude_code', state: 'READY', version: '2.1.320' }] },
    folders,
  };
}
const siteFolder = (folderKey: string) => ({ folderKey, displayName: 'launch-site', tarvelId: 'tarvel_launch', protectedLocation: false, broken: false });

async function open(query: string, options: { clock?: boolean } = {}): Promise<{ shell: FakeShell; page: Page }> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  if (options.clock) await shell.context.clock.install();
  const api = '?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl);
  const page = await shell.open('main', '/index.html' + api + query);
  await page.waitForFunction(() => document.title === 'ready');
  // From here on the page's time moves only when the case moves it.
  // (The clock runs on until then, so a busy machine may pass the chosen moment: choose again.)
  for (let tries = 0; options.clock; tries++) {
    const at = (await page.evaluate(() => Date.now())) + 1_000;
    if (await page.clock.pauseAt(at).then(() => true, (e: unknown) => (tries < 3 ? false : Promise.reject(e)))) break;
  }
  return { shell, page };
}

describe('starting a run from the pane', () => {
  it('sends "/tarvels-work" with this computer\'s key, "CLAUDE", the folder key and a request id, announces it, and says when it fails', async () => {
    await shared.standin.control('POST', 'agent-pane/seed', { computers: [thisComputer([siteFolder(SITE_KEY)])] });
    const { shell, page } = await open('');
    await page.locator('[data-slot="folder-menu"]', { hasText: 'launch-site' }).waitFor();
    await page.getByRole('button', { name: 'Run /tarvels-work' }).click();

    const [start] = await eventually('the start', async () => {
      const sent = await requests('useAgentPaneStartMutation');
      return sent.length === 1 && sent;
    });
    expect(start.variables?.input).toEqual({
      tarvelId: 'tarvel_launch',
      installationKey: 'inst_this_mac',
      tool: 'CLAUDE',
      folderKey: SITE_KEY,
      goal: '/tarvels-work',
      requestId: expect.stringMatching(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/),
    });
    const agent = agentOf(shell);
    await shell.until(() => agent.announcements.length === 1, 'the announcement');
    expect(agent.announcements).toEqual([{ runId: 'aprun_0001', instructionSeq: 1 }]);
    await page.getByRole('region', { name: 'AI session' }).getByRole('heading', { name: '/tarvels-work' }).waitFor();

    await shared.standin.control('POST', 'agent-pane/fail', { operationName: 'useAgentPaneStartMutation', message: 'The runner is busy' });
    await page.getByRole('region', { name: 'AI session' }).getByRole('button', { name: 'Back' }).click();
    await page.getByRole('button', { name: 'Run /tarvels-work' }).click();
    await page.getByText("Couldn't start /tarvels-work").waitFor();
    await page.getByText('The runner is busy').waitFor();
    expect(agent.announcements).toHaveLength(1);

    // Made the default, the runner is remembered with the name Running Skills shows.
    await page.getByRole('button', { name: 'Make Claude Code on Ada’s MacBook Pro the default' }).click();
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem('tarvels:agent-pane:default-runner')))!)).toEqual({
      user_ada: { id: 'inst_this_mac:claude_code', label: 'Claude Code on Ada’s MacBook Pro' },
    });
  });
});

describe('the next steps in a narrow pane', () => {
  it('run in the member\'s own AI tool, each step keeps its text across the row and puts its buttons under it', async () => {
    await shared.standin.control('POST', 'agent-pane/seed', { computers: [] });
    const { page } = await open('&width=300');
    await page.getByRole('button', { name: 'Run it in your Claude Code' }).first().waitFor();
    const rows = await page.$$eval('.your-ai-steps > .your-ai-step', (steps) =>
      steps.map((step) => {
        const text = step.querySelector('.your-ai-step__text')!.getBoundingClientRect();
        const actions = step.querySelector('.your-ai-step__actions')!.getBoundingClientRect();
        return { slug: step.getAttribute('data-slug'), share: text.width / step.getBoundingClientRect().width, below: actions.top >= text.bottom };
      }),
    );
    expect(rows.length).toBeGreaterThan(0);
    for (const row of rows) expect(row, row.slug ?? '').toMatchObject({ below: true });
    for (const row of rows) expect(row.share, row.slug ?? '').toBeGreaterThan(0.9);
  });
});

describe('the background runner', () => {
  it('"Use the desktop account" on a sign-in request that expired says so under its title, and approves nothing', async () => {
    await shared.standin.control('POST', 'agent-pane/seed', { computers: [thisComputer([])] });
    await shared.standin.control('POST', 'fixtures', {
      operationName: 'useTerminalCliSignInRequestQuery',
      data: { cliDeviceAuthorization: { userCode: 'QW12-ER34', status: 'EXPIRED', consentCatalogDigest: null } },
    });
    const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
    shells.push(shell);
    desktopOf(shell).cliSignIn = { state: 'pending', userCode: 'QW12-ER34' };
    const api = '?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl);
    const page = await shell.open('main', '/index.html' + api + '&background=1');
    await page.waitForFunction(() => document.title === 'ready');
    await page.getByRole('button', { name: 'Use the desktop account' }).click();
    const toast = page.locator('[data-sonner-toast]', { hasText: "Couldn't sign the background runner in" });
    await toast.waitFor();
    await toast.getByText('sign-in request is EXPIRED').waitFor();
    expect(shell.callsOf('start_cli_desktop_sign_in')[0]?.args).toMatchObject({ userId: 'user_ada', replace: true });
    expect(await requests('useTerminalCliSignInApproveMutation')).toEqual([]);
  });
});

describe('the repository gate', () => {
  it('clones, links, refreshes the runs up to 6 times 1,500 ms apart, and shows "Linked <path>" once the key is reported', async () => {
    await shared.standin.control('POST', 'agent-pane/seed', { computers: [thisComputer([])] });
    const { shell, page } = await open('&repo=1', { clock: true });
    const gate = page.getByRole('region', { name: 'Choose where your AI runs in this Tarvel' });
    await gate.getByText("It isn't on this computer yet.").waitFor();
    await gate.getByText('Clones to ~/Tarvels/launch-site.').waitFor();
    expect(shell.calls.filter((c) => c.command === 'setup_folder_suggestions').map((c) => c.args.folderName)).toContain('launch-site');

    await gate.getByRole('button', { name: 'Clone it' }).click();
    await shell.until(() => shell.calls.some((c) => c.command === 'agent_tool_check_again'), 'the check after linking');
    const clone = shell.calls.find((c) => c.command === 'prepare_tarvel_repository');
    expect(clone?.args.input).toMatchObject({ destinationDir: '/home/tester/Tarvels/launch-site', cloneUrl: 'https://github.com/acme/launch-site.git', repositoryFingerprint: 'github.com/acme/launch-site' });
    expect(shell.calls.find((c) => c.command === 'link_tarvel_folder')?.args).toMatchObject({ rootDir: '/home/tester/Tarvels/launch-site', tarvelId: 'tarvel_launch', repository: 'cs_site' });
    expect(foldersOf(shell).scenario.roots.map((r) => r.rootDir)).toEqual(['/home/tester/Tarvels/launch-site']);

    const before = (await requests('useAgentPaneQuery')).length;
    // The next refresh is timed from the answer, so the clock moves on only
    // once the page has the answer, not when the stand-in saw the request.
    const answered = () => page.waitForResponse((r) => r.request().postDataJSON()?.operationName === 'useAgentPaneQuery').then((r) => r.finished());
    const loads = async (n: number, answer: Promise<unknown>) => {
      await eventually(`${n} refreshes`, async () => (await requests('useAgentPaneQuery')).length === before + n);
      await answer;
      await new Promise((resolve) => setTimeout(resolve, 100));
    };
    let answer = answered();
    await page.clock.runFor(50);
    await loads(1, answer);
    for (let n = 2; n <= 6; n++) {
      await page.clock.runFor(1_499);
      await new Promise((resolve) => setTimeout(resolve, 100));
      expect((await requests('useAgentPaneQuery')).length).toBe(before + n - 1);
      // The computer reports the new folder just before the last look.
      if (n === 6) await shared.standin.control('POST', 'agent-pane/seed', { computers: [thisComputer([siteFolder(keyOf('/home/tester/Tarvels/launch-site'))])] });
      answer = answered();
      await page.clock.runFor(1);
      await loads(n, answer);
    }
    await page.locator('[data-slot="pane-notice"]', { hasText: 'Linked ~/Tarvels/launch-site' }).waitFor({ timeout: 10_000 });
    await page.clock.runFor(5_000);
    expect((await requests('useAgentPaneQuery')).length).toBe(before + 6);
    await page.locator('[data-slot="folder-menu"]', { hasText: 'launch-site' }).waitFor();
  });
});
