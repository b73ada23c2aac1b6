// A tarvel's AI sessions in chromium against the stand-in, on a test page of
// its own (e2e/agent-runs-page): the pane's load listing a waiting and a
// running session, and a pushed change that skips sequence numbers fetching
// the run's details after the last one known.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('agent-runs-page');
let page: Page;

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  page = await shared.testPage.browser.newPage();
});
afterEach(async () => {
  await page?.context().close();
});

interface Logged {
  channel: string;
  operationName?: string;
  variables?: Record<string, unknown>;
}

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const requests = async (name: string) => (await shared.standin.control<Logged[]>('GET', 'requests')).filter((r) => r.operationName === name);
const rows = () =>
  page.locator('button.your-ai-session').evaluateAll((buttons) =>
    buttons.map((b) => ['name', 'badge', 'line'].map((part) => b.querySelector('.your-ai-session__' + part)?.textContent ?? '')),
  );

const minutesAgo = (m: number) => new Date(Date.now() - m * 60_000).toISOString();

async function open(): Promise<void> {
  await shared.standin.control('POST', 'agent-pane/seed', {
    runs: [
      { id: 'aprun_running', tarvelId: 'tarvel_launch', installationKey: 'inst_here', goal: 'Tidy the docs', status: 'RUNNING', createdAt: minutesAgo(1), updatedAt: minutesAgo(1) },
      {
        id: 'aprun_waiting',
        tarvelId: 'tarvel_launch',
        installationKey: 'inst_here',
        goal: 'Fix the build',
        status: 'WAITING',
        createdAt: minutesAgo(5),
        updatedAt: minutesAgo(2),
        questions: [{ id: 'q1', text: 'Which branch?', options: [{ id: 'main', label: 'main' }] }],
      },
    ],
    computers: [{ id: 'cli_1', displayName: 'Laptop', delegationService: { installationKey: 'inst_here', live: true, toolStates: [{ tool: 'claude_code', state: 'READY' }] } }],
    events: {
      aprun_running: [
        { seq: 1, kind: 'TOOL_CALL', toolName: 'Read', target: 'README.md' },
        { seq: 2, kind: 'PROGRESS', summary: 'Reading files' },
      ],
    },
  });
  const query = '?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl) + '&device=inst_here';
  await page.goto(shared.testPage.origin + '/index.html' + query);
  await page.waitForFunction(() => document.title === 'ready');
}

describe('the Your AI sessions', () => {
  it('lists the waiting session first, the running one with its progress, and reads "1 waiting on you"', async () => {
    await open();
    await eventually('both sessions', async () => (await rows()).length === 2 && (await rows())[1][2] === 'Reading files');
    expect(await rows()).toEqual([
      ['Fix the build', 'Needs you', 'Waiting on you'],
      ['Tidy the docs', 'Working', 'Reading files'],
    ]);
    expect(await page.getByRole('status').textContent()).toBe('1 waiting on you');
    const loads = await requests('useAgentPaneQuery');
    expect(loads[0].variables).toEqual({ tarvelId: 'tarvel_launch', first: 30 });
  });

  it('a pushed change that skips sequence numbers fetches the details after the last known one', async () => {
    await open();
    await eventually('the live runs', async () => (await shared.standin.control<{ operationName: string }[]>('GET', 'subscriptions')).filter((s) => s.operationName === 'useAgentPaneRunChangedSubscription').length === 2);
    await eventually('the first details', async () => (await requests('useAgentPaneRunDetailQuery')).some((r) => r.variables?.runId === 'aprun_running'));
    await eventually('the progress', async () => (await rows())[1]?.[2] === 'Reading files');
    // The runner reported 3 and 4 to the service; the push brings only 5.
    await shared.standin.control('POST', 'agent-pane/seed', { events: { aprun_running: [{ seq: 3, kind: 'TOOL_CALL', toolName: 'Edit', target: 'a.ts' }, { seq: 4, kind: 'TOOL_RESULT', ok: true }] } });
    const before = (await requests('useAgentPaneRunDetailQuery')).length;
    await shared.standin.control('POST', 'agent-pane/push', { runId: 'aprun_running', events: [{ seq: 5, kind: 'PROGRESS', summary: 'Writing the summary' }] });
    const fetched = await eventually('the gap fetch', async () => (await requests('useAgentPaneRunDetailQuery')).slice(before).find((r) => r.variables?.runId === 'aprun_running'));
    expect(fetched.variables).toEqual({ runId: 'aprun_running', afterSeq: 2, first: 200 });
    await eventually('the newest progress', async () => (await rows())[1]?.[2] === 'Writing the summary');
  });
});
