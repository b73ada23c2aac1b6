// Connecting AI apps in chromium against the stand-in and the fake shell, on
// a test page of its own (e2e/ai-setup-page): ChatGPT / Codex Desktop
// inspected at the stand-in's MCP address, connected with a new operation id
// and cancelled when the page is left; an authorised answer raising
// "ai-connections-updated" and counted by the set-up telemetry; the
// detected Claude Desktop chosen and restarted; verification checks answered
// by another tool, timed out on visible time only and given up after three
// failed polls; and the remembered run choices of Running Skills forgotten.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { agentOf, HOLD, SETUP_TEXTS } from './fake-shell-agent.ts';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('ai-setup-page');
const shells: FakeShell[] = [];
const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;
const MINUTE = 60_000;

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null> | T | undefined | false | null, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

interface Opened {
  shell: FakeShell;
  page: Page;
  telemetry(): Promise<unknown[]>;
}

async function open(path: string, options: { sessions?: unknown[]; clock?: boolean; before?: (shell: FakeShell) => void; storage?: Record<string, string> } = {}): Promise<Opened> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const agent = agentOf(shell);
  agent.mcpEndpoint = shared.standin.url + '/mcp';
  options.before?.(shell);
  await shell.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: shared.testPage.origin });
  if (options.clock) await shell.context.clock.install();
  if (options.storage) {
    const entries = options.storage;
    await shell.context.addInitScript((seed: Record<string, string>) => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      for (const [key, value] of Object.entries(seed)) localStorage.setItem(key, value);
    }, entries);
  }
  const query = new URLSearchParams({ api: shared.standin.url, ws: shared.standin.streamUrl, sessions: JSON.stringify(options.sessions ?? []) });
  const page = await shell.open('main', path + (path.includes('?') ? '&' : '?') + query.toString());
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  const telemetry = () => page.evaluate(() => (window as unknown as { setupReports: unknown[] }).setupReports);
  return { shell, page, telemetry };
}

const updates = async (page: Page) => Number(await page.getByLabel('Connections updated').textContent());
const checkStatus = (page: Page) => page.getByRole('status', { name: 'Check status' });
const hidden = (page: Page, value: boolean) =>
  page.evaluate((hide) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hide ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, value);

// ChatGPT web with a session of its own counts as authorised without any
// local set-up, so its check starts when the page opens.
const WEB_SESSION = { id: 'mcps_web', tool: 'chatgpt', surface: 'chatgpt_web', transport: 'streamable_http', usable: true, hostName: 'ChatGPT', lastUsedAt: '2026-12-17T15:07:00Z' };

describe('setting up an app on this computer', () => {
  it('inspects ChatGPT / Codex Desktop at the MCP address, connects with a new operation id, and cancels it when the page is left', async () => {
    const { shell, page } = await open('/alpha/settings/agents/chatgpt?client=chatgpt-desktop', {
      before: (s) => agentOf(s).runAnswers.set('codex-desktop/configure', HOLD),
    });
    const agent = agentOf(shell);
    const card = page.getByRole('region', { name: 'Connect ChatGPT / Codex Desktop' });
    await card.getByText(SETUP_TEXTS.ready).waitFor();
    expect(agent.inspected.at(-1)).toEqual({ tool: 'codex-desktop', mcpUrl: shared.standin.url + '/mcp', accountId: 'acct_alpha', userId: 'user_ana' });

    await card.getByRole('button', { name: 'Connect', exact: true }).click();
    await card.getByText('Configuring your assistant…').waitFor();
    const run = await eventually('the run', () => agent.setupRuns[0]);
    expect([run.tool, run.action, run.replace, run.mcpUrl]).toEqual(['codex-desktop', 'configure', false, shared.standin.url + '/mcp']);
    expect(run.operationId).toMatch(UUID);
    await card.getByRole('button', { name: 'Cancel setup' }).waitFor();

    await page.getByRole('link', { name: 'Leave' }).click();
    await page.getByText('Elsewhere', { exact: true }).waitFor();
    await eventually('the cancel', () => agent.setupCancels.length === 1);
    expect(agent.setupCancels).toEqual([run.operationId]);
  });

  it('raises ai-connections-updated on an authorised answer, shows the checklist and counts the outcome', async () => {
    const { shell, page, telemetry } = await open('/alpha/settings/agents/claude?client=claude_code');
    const card = page.getByRole('region', { name: 'Connect Claude Code' });
    await card.getByText(SETUP_TEXTS.ready).waitFor();
    expect(await updates(page)).toBe(0);
    await card.getByRole('button', { name: 'Connect', exact: true }).click();
    await card.getByText(SETUP_TEXTS.authorized).waitFor();
    await eventually('the event', async () => (await updates(page)) === 1);
    const checklist = card.getByRole('list', { name: 'Connection checklist' });
    expect(await checklist.getByRole('listitem').allTextContents()).toEqual([
      'Authorized',
      'Not connected yet. Restart Claude Code so it loads Tarvels. This updates when you come back here.',
    ]);
    await eventually('the count', async () => (await telemetry()).length === 1);
    expect(await telemetry()).toEqual([{ event: 'authorized', tool: 'claude_code', platform: 'desktop' }]);
    // The check is offered once the client is authorised.
    await page.getByRole('region', { name: 'Verify in the AI client' }).getByText(/^Use the Tarvels MCP tool check_connection with checkId "/).waitFor();
    expect(agentOf(shell).setupRuns[0].action).toBe('configure');
  });

  it('chooses the detected Claude Desktop, restarts it once authorised and shows what the restart said', async () => {
    const { shell, page } = await open('/alpha/settings/agents/claude', {
      before: (s) => (agentOf(s).mcpApps = [{ client: 'claude-desktop', displayName: 'Claude Desktop', configurationGroup: 'claude-desktop', toolKey: 'claude_ai', connectionId: null }]),
    });
    const card = page.getByRole('region', { name: 'Connect Claude Desktop' });
    await card.waitFor();
    const choices = page.getByRole('group', { name: 'Choose an app' });
    expect(await choices.getByRole('button').allTextContents()).toEqual(['Claude web', 'Claude Desktop · Installed', 'Claude Code']);
    await choices.getByRole('button', { name: 'Claude Code' }).click();
    await page.getByRole('region', { name: 'Connect Claude Code' }).waitFor();
    const address = new URL((await page.getByLabel('Address').textContent()) ?? '', 'http://page.test');
    expect([address.pathname, address.searchParams.get('client')]).toEqual(['/alpha/settings/agents/claude', 'claude-code']);
    await choices.getByRole('button', { name: 'Claude Desktop · Installed' }).click();
    await card.getByRole('button', { name: 'Connect', exact: true }).click();
    await card.getByText(SETUP_TEXTS.authorized + SETUP_TEXTS.restartClaude).waitFor();
    await card.getByText('Save your current work before restarting Claude Desktop to load the connection.').waitFor();
    expect(await page.getByRole('region', { name: 'Hosted setup' }).count()).toBe(0);
    agentOf(shell).restartAnswer = { error: 'Claude Desktop could not quit.' };
    await card.getByRole('button', { name: 'I’ve saved my work — restart Claude Desktop' }).click();
    await card.getByText('Save your work, then quit and reopen Claude Desktop to load Tarvels.').waitFor();
    agentOf(shell).restartAnswer = SETUP_TEXTS.restarted;
    await card.getByRole('button', { name: 'I’ve saved my work — restart Claude Desktop' }).click();
    await card.getByText(SETUP_TEXTS.restarted).waitFor();
    expect(agentOf(shell).restarts).toEqual(['claude-desktop', 'claude-desktop']);
  });
});

describe('verification', () => {
  it('shows a mismatch when another tool answers the check', async () => {
    const { page } = await open('/alpha/settings/agents/chatgpt?client=chatgpt', { sessions: [WEB_SESSION] });
    const prompt = await page.getByText(/^Use the Tarvels MCP tool check_connection with checkId "/).textContent();
    const checkId = /checkId "([^"]+)"/.exec(prompt ?? '')![1];
    expect(checkId).toMatch(UUID);
    await eventually('the subscription', async () =>
      (await shared.standin.control<{ operationName: string; variables: { checkId?: string } }[]>('GET', 'subscriptions')).some(
        (s) => s.operationName === 'useIntegrationSetupCheckChangedSubscription' && s.variables.checkId === checkId,
      ),
    );
    await shared.standin.control('POST', 'ai-setup/answer', { checkId, tool: 'claude_ai', sessionId: 'mcps_other' });
    await checkStatus(page).getByText('A different connection answered. Choose the intended app and start a new check.').waitFor();
    expect(await updates(page)).toBe(1);
  });

  it('does not spend the ten minutes while the page is hidden', async () => {
    const { page } = await open('/alpha/settings/agents/chatgpt?client=chatgpt', { sessions: [WEB_SESSION], clock: true });
    await checkStatus(page).getByText('Waiting for a check from the AI client.').waitFor();
    await page.clock.runFor(6 * MINUTE);
    await hidden(page, true);
    await page.clock.runFor(5 * MINUTE);
    await hidden(page, false);
    await page.clock.runFor(4 * MINUTE - 20_000);
    expect(await checkStatus(page).getAttribute('data-state')).toBe('waiting');
    await page.clock.runFor(40_000);
    await checkStatus(page).getByText('No client check arrived. Enable Tarvels in your conversation and start a new check.').waitFor();
  });

  it('gives up after three failed polls in a row', async () => {
    await shared.standin.control('POST', 'failures', { kind: 'empty', operationName: 'useIntegrationSetupCheckQuery', times: 3 });
    const { page } = await open('/alpha/settings/agents/chatgpt?client=chatgpt', { sessions: [WEB_SESSION] });
    const polls = async () => (await shared.standin.control<{ operationName?: string }[]>('GET', 'requests')).filter((r) => r.operationName === 'useIntegrationSetupCheckQuery').length;
    await eventually('the first poll', async () => (await polls()) === 1);
    for (const n of [2, 3]) {
      await hidden(page, true);
      await hidden(page, false);
      await eventually('poll ' + n, async () => (await polls()) === n);
    }
    await checkStatus(page).getByText('Verification could not be checked. Confirm your network connection and retry.').waitFor();
    // A new check starts over, and the service answers again.
    await page.getByRole('button', { name: 'New check' }).click();
    await checkStatus(page).getByText('Waiting for a check from the AI client.').waitFor();
    await eventually('the new check’s poll', async () => (await polls()) === 4);
  });
});

describe('running skills', () => {
  it('shows the remembered choices and forgets them', async () => {
    const { page } = await open('/alpha/settings/ai-runs', {
      storage: { 'tarvels.ai-run-choice': 'claude_code', 'tarvels.ai-run-folders': '{"t":"/x"}', 'tarvels:agent-pane:default-runner': '{"user_ana":"runner_1"}' },
    });
    const skill = page.getByRole('region', { name: 'When you run a Skill' });
    const pane = page.getByRole('region', { name: 'When you run something in the agent pane' });
    await skill.getByText('Open in Claude Code').waitFor();
    await pane.getByText('An AI app you chose').waitFor();
    await skill.getByRole('button', { name: 'Forget' }).click();
    await skill.getByText('Ask each time').waitFor();
    await pane.getByRole('button', { name: 'Forget' }).click();
    await pane.getByText('Ask each time').waitFor();
    expect(await page.evaluate(() => [localStorage.getItem('tarvels.ai-run-choice'), localStorage.getItem('tarvels.ai-run-folders'), localStorage.getItem('tarvels:agent-pane:default-runner')])).toEqual([
      null,
      null,
      null,
    ]);
  });

  it('names the agent pane\'s default runner as the pane remembered it', async () => {
    const { page } = await open('/alpha/settings/ai-runs', {
      storage: { 'tarvels:agent-pane:default-runner': '{"user_ana":{"id":"inst_demo_laptop:claude_code","label":"Claude Code on Demo laptop"}}' },
    });
    const pane = page.getByRole('region', { name: 'When you run something in the agent pane' });
    await pane.getByText('Claude Code on Demo laptop').waitFor();
    expect(await pane.getByText('An AI app you chose').count()).toBe(0);
  });
});
