// Tasks in chromium against the stand-in, through the fake shell: a deferred
// task sorting back in place on the page clock, the property-name check, a
// save answered with a conflict, and "Send to…" with the clipboard granted.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { agentOf } from './fake-shell-agent.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('tasks-page');
const shells: FakeShell[] = [];
const NOW = Date.parse('2026-05-04T09:00:00Z');

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

type Logged = { operationName?: string; variables?: Record<string, any> };
const sent = async (name: string): Promise<Logged[]> => ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName === name);

async function seed(items: Record<string, unknown>[]) {
  await shared.standin.control('POST', 'tasks/seed', {
    tarvels: [{ tarvelId: 'tarvel_launch', lists: [{ id: 'tdl_launch', title: 'Launch checklist', sections: [], items }], workGroups: [] }],
  });
}

async function open(path: string, options: { clock?: boolean } = {}): Promise<{ shell: FakeShell; page: Page }> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  await shell.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: shared.testPage.origin });
  if (options.clock) await shell.context.clock.install({ time: NOW });
  const page = await shell.open('main', '/harbor-lab/tarvels/launch-plan/' + path + '?api=' + encodeURIComponent(shared.standin.url));
  await page.waitForFunction(() => document.title === 'ready');
  return { shell, page };
}

const toast = (page: Page, text: string) => page.locator('[data-sonner-toast]', { hasText: text });
const rowOrder = (page: Page) => page.locator('section[aria-label="Tasks"] li.todo-row').evaluateAll((rows) => rows.map((r) => r.getAttribute('data-item-id')));

describe('the todo list', () => {
  it('sorts a task deferred one minute after the open ones, and back in place a minute later without a reload', async () => {
    await seed([
      { id: 'tdi_later', title: 'Send the press kit', itemIndex: 0, deferredUntil: new Date(NOW + 60_000).toISOString() },
      { id: 'tdi_now', title: 'Set up redirects', itemIndex: 1 },
    ]);
    const { page } = await open('types/todolist', { clock: true });
    await page.locator('li.todo-row').nth(1).waitFor();
    expect(await rowOrder(page)).toEqual(['tdi_now', 'tdi_later']);
    const loads = (await sent('todoListEditorOperationsQuery')).length;
    await page.clock.runFor(61_000);
    await page.waitForFunction(() => document.querySelector('li.todo-row')?.getAttribute('data-item-id') === 'tdi_later');
    expect(await rowOrder(page)).toEqual(['tdi_later', 'tdi_now']);
    expect(await sent('todoListEditorOperationsQuery')).toHaveLength(loads);
  });
});

describe('the task page', () => {
  it('refuses two properties "Owner" and "owner" without sending anything', async () => {
    await seed([{ id: 'tdi_copy', title: 'Final pass on the copy', version: 3 }]);
    const { page } = await open('tasks/tdi_copy');
    for (const [i, name] of ['Owner', 'owner'].entries()) {
      await page.getByRole('button', { name: 'Add property' }).click();
      await page.getByLabel(`Property ${i + 1} name`).fill(name);
    }
    await page.getByRole('button', { name: 'Save' }).click();
    await page.locator('li[data-property="1"]', { hasText: 'Property names must be unique.' }).waitFor();
    expect(await page.locator('li[data-property="0"]').innerText()).not.toContain('Property names must be unique.');
    expect(await sent('todoListEditorOperationsUpdateItemMutation')).toHaveLength(0);
  });

  it('keeps the draft when a save is answered with a conflict, and offers the latest task', async () => {
    await seed([{ id: 'tdi_copy', title: 'Final pass on the copy', version: 3 }]);
    const { page } = await open('tasks/tdi_copy');
    await page.getByLabel('Notes').fill('Check the plan names');
    await shared.standin.control('POST', 'tasks/change', { id: 'tdi_copy', fields: { title: 'Renamed elsewhere' } });
    await page.getByRole('button', { name: 'Save' }).click();
    await page.getByRole('alert').filter({ hasText: 'This task changed elsewhere' }).waitFor();
    expect(await page.getByLabel('Notes').inputValue()).toBe('Check the plan names');
    const [update] = await sent('todoListEditorOperationsUpdateItemMutation');
    expect(update.variables?.input).toMatchObject({ expectedVersion: 3, description: 'Check the plan names' });
    await page.getByRole('button', { name: 'Reload latest task' }).click();
    await page.waitForFunction(() => (document.querySelector('input[aria-label="Title"]') as HTMLInputElement | null)?.value === 'Renamed elsewhere');
  });
});

describe('Send to…', () => {
  const sendTo = async (page: Page, entry: string) => {
    await page.getByRole('button', { name: 'Send to…' }).click();
    await page.getByRole('menuitem').filter({ hasText: entry }).first().click();
  };

  it('copies the prompt, opens a Claude Code draft in the linked folder, and tells the service', async () => {
    await seed([{ id: 'tdi_smoke', title: 'Run the smoke tests' }]);
    const { shell, page } = await open('tasks/tdi_smoke');
    await sendTo(page, 'Claude Code');
    await toast(page, 'Draft opened in Claude Code').waitFor();
    const clipboard = await page.evaluate(() => navigator.clipboard.readText());
    expect(clipboard).toContain('tdi_smoke');
    const opened = agentOf(shell).opened;
    expect(opened).toHaveLength(1);
    expect(opened[0]).toMatch(/^claude:\/\/code\/new\?q=[^&]+&folder=%2Fhome%2Fme%2FCode%2Flaunch-site$/);
    expect(decodeURIComponent(opened[0].slice('claude://code/new?q='.length, opened[0].indexOf('&folder=')))).toBe(clipboard);
    const [send] = await sent('useAiTaskMutationsSendMutation');
    expect(send.variables).toEqual({ item: 'tdi_smoke', target: { kind: 'tool', tool: 'claude-code' } });
    const marks = await sent('useAiTaskMutationsMarkLaunchedMutation');
    expect(marks.map((m) => m.variables)).toEqual([{ itemId: 'tdi_smoke', tool: 'claude-code' }]);
    const order = ((await shared.standin.requests()) as Logged[]).map((r) => r.operationName).filter((n) => n?.startsWith('useAiTask'));
    expect(order).toEqual(['useAiTaskMutationsSendMutation', 'useAiTaskMutationsMarkLaunchedMutation']);
  });

  it('copies a title holding a bearer token instead of opening anything', async () => {
    await seed([{ id: 'tdi_token', title: 'Rotate Bearer abcdefghijklmnopqrstuvwxyz0123456789' }]);
    const { shell, page } = await open('tasks/tdi_token');
    await sendTo(page, 'Claude Code');
    await toast(page, 'Copied instead').waitFor();
    expect(shell.callsOf('open_ai_tool_url')).toHaveLength(0);
    expect(await sent('useAiTaskMutationsMarkLaunchedMutation')).toHaveLength(0);
  });

  it('offers sending disabled for a completed task', async () => {
    await seed([{ id: 'tdi_done', title: 'Lower the DNS time to live', status: 'completed', completed: true }]);
    const { page } = await open('tasks/tdi_done');
    await page.getByText('This task is done').waitFor();
    expect(await page.getByRole('button', { name: 'Send to…' }).isDisabled()).toBe(true);
  });
});
