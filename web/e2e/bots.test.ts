// The bots in chromium against the stand-in: the automation tab's table
// syncs by interval and its bots a page at a time, a bot started by an event
// described on its page, the new-bot page's skill sentence, and an edit that
// meets a newer revision keeping the draft until "Use my edits" saves it
// over the current values.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('bots-page');
const shells: FakeShell[] = [];
const UPDATE = 'useTarvelAiTriggersUpdateSettingsMutation';
const TARVEL = 'tarvel_launch';

const bot = (id: string, name: string, extra: Record<string, unknown> = {}) => ({
  id,
  tarvelId: TARVEL,
  tarvel: { id: TARVEL, name: 'launch-plan', displayName: 'Launch plan' },
  name,
  ...extra,
});

const DIGEST = bot('tat_digest', 'Daily digest', {
  summary: 'Sums up the day',
  actionPrompt: 'Summarize the last 24 hours in a new document.',
  revision: 4,
  editableDailySchedule: { dtStartLocal: '2026-03-04T09:00:00', timezone: null, intervalDays: 1 },
});
const SLACK = bot('tat_slack', 'Slack triage', { event: { kind: 'slack_message', label: '', detail: '#general' }, actionPrompt: 'File what people ask for.' });
const SYNC = { tarvelId: TARVEL, status: 'active', healthy: true, adapterId: 'adp_press', adapterName: 'Press monitor', operationName: 'mentions', tableId: 'dt_press', tableName: 'Press mentions' };

async function seed(section: Record<string, unknown>): Promise<void> {
  await shared.standin.control('POST', 'bots/seed', section);
}

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(path: string): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', `/harbor-lab/tarvels/launch-plan/${path}${path.includes('?') ? '&' : '?'}api=` + encodeURIComponent(shared.standin.url));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

type Logged = { operationName?: string; variables?: Record<string, any> };
const sent = async (name: string): Promise<Logged[]> => ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName === name);

describe('the automation tab', () => {
  it('reads each table sync’s interval in days, hours or minutes', async () => {
    await seed({
      tableSyncs: [
        { ...SYNC, id: 'tsync_days', intervalMinutes: 2_880 },
        { ...SYNC, id: 'tsync_minutes', intervalMinutes: 90, healthy: false },
        { ...SYNC, id: 'tsync_paused', intervalMinutes: 60, status: 'paused', pauseReason: 'adapter_unavailable' },
      ],
    });
    const page = await open('automation');
    const sync = (id: string) => page.locator(`li[data-sync-id="${id}"]`);
    await sync('tsync_days').waitFor();
    expect(await sync('tsync_days').locator('.bots-interval').textContent()).toBe('Every 2 days');
    expect(await sync('tsync_minutes').locator('.bots-interval').textContent()).toBe('Every 90 min');
    expect(await sync('tsync_paused').locator('.bots-interval').textContent()).toBe('Every hour');
    expect(await sync('tsync_paused').getByText('Paused: the adapter is unavailable').isVisible()).toBe(true);
    expect(await sync('tsync_days').locator('.bots-row-head').textContent()).toBe('Press monitor from mentions → Press mentions table');
    expect(await page.getByText('2 active · each keeps a table current from a Data adapter · 1 failing').isVisible()).toBe(true);
    expect(await sync('tsync_days').getByRole('link', { name: 'Open adapter' }).getAttribute('href')).toBe('/harbor-lab/tarvels/launch-plan/types/integration/adp_press');
  });

  it('lists bots a page at a time with "Load more", and offers the prompt when there are none', async () => {
    await seed({ bots: Array.from({ length: 23 }, (_, i) => bot(`tat_${String(i).padStart(2, '0')}`, `Bot ${i}`)) });
    const page = await open('automation');
    const rows = page.getByRole('list', { name: 'Bots' }).locator('li[data-bot-id]');
    await rows.first().waitFor();
    expect(await rows.count()).toBe(20);
    await page.getByRole('button', { name: 'Load more' }).click();
    await expect.poll(() => rows.count()).toBe(23);
    expect(await page.getByRole('button', { name: 'Load more' }).count()).toBe(0);
    const pages = await sent('useTarvelAiTriggersQuery');
    expect(pages.map((r) => [r.variables?.first, r.variables?.after])).toEqual([[20, null], [20, 'bots:19']]);

    await shared.standin.control('POST', 'reset');
    const empty = await open('automation');
    await empty.getByText('No bots yet').waitFor();
    expect(await empty.getByRole('button', { name: 'Copy bot prompt' }).isVisible()).toBe(true);
  });
});

describe('a bot’s page', () => {
  it('describes an event with an empty label by its detail alone', async () => {
    await seed({ bots: [SLACK] });
    const page = await open('triggers/tat_slack');
    await page.getByRole('heading', { level: 1, name: 'Slack triage' }).waitFor();
    expect(await page.locator('[data-event-description]').textContent()).toBe('#general');
    expect(await page.locator('dd', { has: page.locator('[data-event-description]') }).textContent()).toBe('Runs on event · #general');
    expect(await page.getByText("Hasn't run yet").isVisible()).toBe(true);
  });

  it('says a bot of another tarvel is not found here', async () => {
    await seed({ bots: [{ ...SLACK, tarvelId: 'tarvel_other', tarvel: { id: 'tarvel_other', name: 'other' } }] });
    const page = await open('triggers/tat_slack');
    await page.getByText('Bot not found').waitFor();
    expect(await page.getByText('This bot is not in this Tarvel, or you no longer have access.').isVisible()).toBe(true);
  });

  it('the new-bot page adds the sentence for a skill the address names', async () => {
    const page = await open('triggers/new?skill=skl_weekly');
    const prompt = page.getByLabel('Bot prompt');
    await prompt.waitFor();
    expect(await prompt.textContent()).toContain('The bot runs the Tarvel Skill `skl_weekly`: make it with `tarvels bot create --skill skl_weekly` and ask me only what starts it.');
  });
});

describe('editing a bot', () => {
  it('keeps the draft when the bot changed meanwhile, and "Use my edits" saves it with the newer revision', async () => {
    await seed({ bots: [DIGEST] });
    const page = await open('automation');
    await page.getByRole('button', { name: 'Edit Daily digest' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit bot' });
    // The time zone field shows the default before anything is saved.
    expect(await dialog.getByLabel('Time zone').inputValue()).toBe('America/Los_Angeles');
    expect(await dialog.getByLabel('Starting at').inputValue()).toBe('2026-03-04T09:00');
    await dialog.getByLabel('Name').fill('Morning digest');
    await shared.standin.control('POST', 'bots/change', { id: 'tat_digest', name: 'Renamed elsewhere', summary: 'Their summary' });
    await dialog.getByRole('button', { name: 'Save bot' }).click();

    await dialog.getByText('This bot changed while you were editing. Your draft is still here.').waitFor();
    const current = dialog.locator('.bots-current > div');
    expect(await current.evaluateAll((rows) => rows.map((row) => [row.querySelector('dt')?.textContent, row.querySelector('dd')?.textContent]))).toEqual([
      ['Current name: ', 'Renamed elsewhere'],
      ['Current summary: ', 'Their summary'],
      ['Current instructions: ', 'Summarize the last 24 hours in a new document.'],
      ['Current schedule: ', 'Every day from 2026-03-04 09:00 (America/Los_Angeles)'],
    ]);
    expect(await dialog.getByLabel('Name').inputValue()).toBe('Morning digest');

    await dialog.getByRole('button', { name: 'Use my edits' }).click();
    await dialog.waitFor({ state: 'detached' });
    await page.getByRole('link', { name: 'Morning digest' }).waitFor();
    const saves = (await sent(UPDATE)).map((r) => r.variables?.input);
    expect(saves).toHaveLength(2);
    expect(saves.map((s) => s.revision)).toEqual([4, 5]);
    expect(saves[1]).toMatchObject({
      id: 'tat_digest',
      name: 'Morning digest',
      dailySchedule: { dtStartLocal: '2026-03-04T09:00:00', timezone: 'America/Los_Angeles', intervalDays: 1 },
    });
  });
});
