// The Your AI pane's pieces in chromium over the fake shell: a missing
// Claude Code installed from this computer (700 ms polling, "Installing…"
// with the last lines, the failure's default text), and "Pick your AI"
// opening a Codex draft or copying a prompt that holds a token instead.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { agentOf } from './fake-shell-agent.ts';
import { openTestPage, type TestPage } from './test-page.ts';

let testPage: TestPage;
const shells: FakeShell[] = [];

beforeAll(async () => {
  testPage = await openTestPage('your-ai-page');
}, 120_000);
afterAll(async () => testPage?.close());
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(query = '', before?: (shell: FakeShell) => void): Promise<{ shell: FakeShell; page: Page }> {
  const shell = await FakeShell.start(testPage.browser, testPage.origin);
  shells.push(shell);
  await shell.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: testPage.origin });
  before?.(shell);
  const page = await shell.open('main', '/index.html' + query);
  await page.waitForFunction(() => document.title === 'ready');
  return { shell, page };
}

const running = (lines: string[]) => ({ status: 'running' as const, lines, signInUrl: null, message: null, endedAtMs: null });

describe('installing Claude Code from this computer', () => {
  it('starts with a UUID, polls every 700 ms, shows "Installing…" with the last 6 lines, then "The install didn\'t finish."', async () => {
    const lines = Array.from({ length: 9 }, (_, i) => `step ${i + 1}`);
    const polledAt: number[] = [];
    const { shell, page } = await open('', (s) => {
      const agent = agentOf(s);
      agent.scripts.set('claude_code/install', [running(lines.slice(0, 3)), running(lines), running(lines), running(lines), { ...running(lines), status: 'failed' }]);
      s.intercept('agent_tool_setup_status', (_call, next) => {
        polledAt.push(Date.now());
        return next();
      });
    });
    await page.getByRole('button', { name: 'Install' }).click();
    const agent = agentOf(shell);
    await shell.until(() => agent.starts.length === 1, 'the start');
    expect(agent.starts[0]).toMatchObject({ tool: 'claude_code', step: 'install' });
    expect(agent.starts[0].operationId).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    await page.locator('[data-slot="runner-state"]', { hasText: 'Installing…' }).waitFor();
    await page.locator('[data-slot="runner-lines"]', { hasText: 'step 9' }).waitFor();
    expect(await page.locator('[data-slot="runner-lines"]').innerText()).toBe(lines.slice(3).join('\n'));
    await page.locator('[data-slot="runner-problem"]', { hasText: "The install didn't finish." }).waitFor();
    expect(await page.locator('[data-slot="runner-state"]').innerText()).toBe('Not installed');
    expect(polledAt).toHaveLength(5);
    // Every 700 ms; a busy machine only ever makes the gaps longer.
    for (let i = 1; i < polledAt.length; i++) expect(polledAt[i] - polledAt[i - 1]).toBeGreaterThanOrEqual(690);
  });
});

describe('Pick your AI', () => {
  it('copies the prompt and opens it as a Codex draft, every reserved character encoded', async () => {
    const prompt = "Ship it! Don't (ever) skip *tests*";
    const { shell, page } = await open('?prompt=' + encodeURIComponent(prompt));
    await page.getByRole('button', { name: 'Codex', exact: true }).click();
    await page.locator('[data-slot="run-dialog-outcome"]', { hasText: 'Draft opened in Codex' }).waitFor();
    const opened = agentOf(shell).opened;
    expect(opened).toHaveLength(1);
    expect(opened[0].startsWith('codex://new?prompt=')).toBe(true);
    for (const encoded of ['%21', '%27', '%28', '%29', '%2A']) expect(opened[0]).toContain(encoded);
    expect(opened[0]).not.toMatch(/[!'()*]/);
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(prompt);
  });

  it('copies a prompt holding a JSON Web Token instead, and opens nothing', async () => {
    const jwt = ['eyJhbGciOiJIUzI1NiJ9', 'eyJzdWIiOiJ1c2VyXzEifQ', 'c2lnbmF0dXJlX3BhcnQ'].join('.');
    const { shell, page } = await open('?prompt=' + encodeURIComponent('Call the API with ' + jwt));
    await page.getByRole('button', { name: 'Codex', exact: true }).click();
    await page.locator('[data-slot="run-dialog-outcome"]', { hasText: 'Copied instead' }).waitFor();
    expect(shell.callsOf('open_ai_tool_url')).toHaveLength(0);
  });
});
