// Page actions in chromium against the stand-in, on a test page of their own
// (e2e/page-actions-page): a set action whose `when` does not match is not
// drawn, two identical clicks while the first runs share one key, and
// "Point my AI here" reaches a waiting run.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('page-actions-page');
const shells: FakeShell[] = [];

const SEED = {
  revisions: [
    {
      id: 'tpr_1',
      modules: [
        {
          id: 'm1',
          actions: [
            { id: 'close', kind: 'set', set: { status: 'Closed' } },
            { id: 'reopen', kind: 'set', set: { status: 'Open' } },
          ],
          records: [{ id: 'dtrow_1', title: 'Fix the login', revision: 3, values: { status: 'Open' } }],
        },
      ],
    },
  ],
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'page-actions/seed', SEED);
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(query = ''): Promise<{ page: Page; shell: FakeShell }> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', '/?api=' + encodeURIComponent(shared.standin.url) + query);
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return { page, shell };
}

type State = { requests: { idempotencyKey: string; actionId: string }[]; held: string[] };
const state = () => shared.standin.control<State>('GET', 'page-actions/state');

describe('actions', () => {
  it('draws only the set action whose `when` matches the record', async () => {
    const { page } = await open();
    await page.getByRole('button', { name: 'Close', exact: true }).waitFor();
    expect(await page.getByRole('button', { name: 'Reopen' }).count()).toBe(0);
  });

  it('sends one key for two identical clicks while the first runs', async () => {
    await shared.standin.control('POST', 'page-actions/hold');
    const { page } = await open();
    const close = page.getByRole('button', { name: 'Close', exact: true });
    await close.click();
    await expect.poll(async () => (await state()).held.length).toBe(1);
    await close.click();
    await page.getByRole('status').getByText('Still on its way. Try again in a moment.').waitFor();
    await shared.standin.control('POST', 'page-actions/release');
    await page.getByRole('status').getByText('Close: Fix the login').waitFor();
    const keys = (await state()).requests.map((r) => r.idempotencyKey);
    expect(keys).toHaveLength(2);
    expect(keys[0]).toMatch(/^cpa-[0-9a-f-]{36}$/);
    expect(keys[1]).toBe(keys[0]);
  });
});

it('"Point my AI here" sends the sentence to a waiting run', async () => {
  await shared.standin.control('POST', 'agent-pane/seed', {
    runs: [{ id: 'aprun_waiting', tarvelId: 'tarvel_launch', installationKey: 'inst_here', goal: 'Tidy the docs', status: 'WAITING' }],
  });
  const { page, shell } = await open('&run=aprun_waiting');
  await page.getByRole('button', { name: 'Point my AI here' }).click();
  await page.getByText('Sent to your AI').waitFor();
  const redirects = ((await shared.standin.requests()) as { operationName?: string; variables?: { id?: string; text?: string } }[]).filter((r) => r.operationName === 'useAgentPaneRedirectMutation');
  expect(redirects.map((r) => [r.variables?.id, r.variables?.text])).toEqual([
    ['aprun_waiting', "I'm pointing at the module `m1` on the page Ops board (`tpg_1#module=m1`; read the page with `tarvels get --id tpg_1 --json`). What I say next is about that module."],
  ]);
  expect(shell.callsOf('announce_agent_pane_run').map((c) => c.args.runId)).toEqual(['aprun_waiting']);
});
