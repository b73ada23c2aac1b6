// The participant drawer in chromium against the stand-in, on a test page of
// its own (e2e/participants-page): a member opened by id with presence, local
// time, linked accounts, the heatmap's shades and keys, shared tarvels and
// recent activity; "Mention to AI" copying the id; an id of another type
// opening nothing; a member not found; the e-mail contact, Slack channel and
// deleted person of another workspace; a shared tarvel's link and the
// viewer's own "Edit profile".
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('participants-page');
const shells: FakeShell[] = [];

const MEMBER = {
  id: 'user_1',
  displayName: 'Ada Lovelace',
  fullName: 'Augusta Ada King',
  bio: 'Writes the launch notes.',
  email: 'ada@example.test',
  presenceStatus: 'offline',
  lastLoginAt: 'now-3h',
  timezone: 'America/Los_Angeles',
  linkedIdentities: { github: { login: 'ada-l' }, slack: { userId: 'U01ADA', teamId: 'T01ACME', name: 'ada' } },
};
const PROFILE = {
  userId: 'user_1',
  activityHeatmap: [
    { date: 'today', count: 8, dominantActivityType: 'thread' },
    { date: 'today-3', count: 2, dominantActivityType: 'channel' },
    { date: 'today-7', count: 1, dominantActivityType: 'artifact' },
    { date: 'today-10', count: 5, dominantActivityType: 'workstream' },
  ],
  visibleRecentActivity: [
    { id: 'act_1', activityType: 'thread', title: 'Launch checklist', timestamp: 'now-2h' },
    { id: 'act_2', activityType: 'calendar_event', title: null, timestamp: 'now-1d' },
    { id: 'act_3', activityType: 'a_newer_kind', title: 'Not shown', timestamp: 'now-1h' },
  ],
  sharedTarvelsWithViewer: [{ id: 'tarvel_launch', name: 'launch', routeName: 'launch-plan', visibility: 'ACCOUNT', color: 'blue' }],
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'participants/seed', {
    users: [MEMBER, { id: 'user_me', displayName: 'Me', timezone: 'Europe/London', presenceStatus: 'online' }],
    profiles: [PROFILE],
    emailUsers: [{ id: 'euser_1', email: 'sam@harbor.example', name: null, company: 'Harbor Press', phone: '+1 555 0100', website: ' harbor.example/press ', notes: 'Met at the fair.' }],
    slackUsers: [{ id: 'suser_1', slackName: 'press-desk', slackType: 'channel', slackTeamId: 'T01ACME' }],
    externalUsers: [{ id: 'ca_1', displayName: 'Kim Park', homeWorkspace: 'harbor', homeWorkspaceBusinessName: 'Harbor Press', externalHandle: 'kim', isDeleted: true }],
  });
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(viewer = 'user_me', zone = 'Europe/London'): Promise<{ page: Page; shell: FakeShell }> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  await shell.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: shared.testPage.origin });
  const page = await shell.open('main', '/acme?api=' + encodeURIComponent(shared.standin.url) + '&viewer=' + viewer + '&zone=' + encodeURIComponent(zone));
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return { page, shell };
}

const openDrawer = (page: Page, id: string) =>
  page.evaluate((participant) => (window as unknown as { participantDrawer: { openDrawer(id: string): void } }).participantDrawer.openDrawer(participant), id);

const drawerReads = async () =>
  (await shared.standin.control<{ calls: { operationName: string; id: string }[] }>('GET', 'participants/state')).calls.map((c) => c.operationName + ' ' + c.id);

describe('the member view', () => {
  it('opens "User Profile" for user_1 with presence, local time, accounts, shared tarvels and recent activity', async () => {
    const { page, shell } = await open();
    await openDrawer(page, 'user_1');
    const drawer = page.getByRole('dialog', { name: 'User Profile' });
    await drawer.getByRole('heading', { name: 'Ada Lovelace' }).waitFor();
    expect(await drawer.evaluate((d) => document.getElementById(d.getAttribute('aria-describedby') ?? '')?.textContent)).toBe('View participant profile details');
    await drawer.getByText('Last online 3 hours ago').waitFor();
    expect(await drawer.locator('[data-slot="local-time"]').textContent()).toMatch(/^\d{1,2}:\d{2} [AP]M · P[SD]T \(your \d{1,2}:\d{2} [AP]M\)$/);
    for (const text of ['Augusta Ada King', 'Writes the launch notes.', 'Launch checklist', 'Untitled']) await drawer.getByText(text, { exact: true }).waitFor();
    expect(await drawer.getByText('Not shown').count()).toBe(0);
    expect(await drawer.getByRole('link', { name: 'ada@example.test' }).getAttribute('href')).toBe('mailto:ada@example.test');

    await drawer.getByRole('link', { name: '@ada-l' }).click();
    await drawer.getByRole('link', { name: '@ada', exact: true }).click();
    await expect.poll(() => shell.openedUrls).toEqual(['https://github.com/ada-l', 'https://slack.com/app_redirect?team=T01ACME&channel=U01ADA']);
    expect(await page.getByLabel('Address').textContent()).toMatch(/^\/acme\?api=/);
    expect(await drawerReads()).toEqual(['UserDrawerContextUserQuery user_1']);

    await drawer.getByRole('link', { name: 'launch' }).click();
    await drawer.waitFor({ state: 'detached' });
    expect(await page.getByLabel('Address').textContent()).toBe('/acme/tarvels/launch-plan');
  });

  it('shades the busiest day’s 8 at 1, a day of 2 at 0.3 and one of 5 at 0.7, and moves through the days by key', async () => {
    const { page } = await open();
    await openDrawer(page, 'user_1');
    const grid = page.getByRole('grid', { name: 'Activity heatmap, last 90 days, in America/Los_Angeles' });
    await grid.waitFor();
    const shade = (name: RegExp) => grid.getByRole('gridcell', { name }).getAttribute('data-intensity');
    expect(await shade(/: 8 contributions, mostly thread$/)).toBe('1');
    expect(await shade(/: 2 contributions, mostly channel$/)).toBe('0.3');
    expect(await shade(/: 5 contributions, mostly workstream$/)).toBe('0.7');
    expect(await grid.getByRole('gridcell', { name: /: no activity$/ }).count()).toBe(86);
    expect(await page.getByText('Active 4 of last 90 days. Heatmap of daily contribution counts in America/Los_Angeles.').count()).toBe(1);

    // Days stand in week columns: yesterday above today, a week back beside it.
    const boxes = await grid.evaluate((g) =>
      Array.from(g.querySelectorAll<HTMLElement>('[data-date]'))
        .sort((a, b) => a.dataset.date!.localeCompare(b.dataset.date!))
        .map((cell) => cell.getBoundingClientRect())
        .map(({ left, top }) => ({ left: Math.round(left), top: Math.round(top) })),
    );
    const [today, yesterday, weekBack] = [boxes.at(-1)!, boxes.at(-2)!, boxes.at(-8)!];
    expect([yesterday.left === today.left, yesterday.top < today.top, weekBack.top === today.top, weekBack.left < today.left]).toEqual([true, true, true, true]);

    const selected = () => grid.evaluate((g) => document.getElementById(g.getAttribute('aria-activedescendant') ?? '')?.getAttribute('aria-label'));
    await grid.focus();
    expect(await selected()).toMatch(/: 8 contributions, mostly thread$/);
    await page.keyboard.press('ArrowLeft');
    expect(await selected()).toMatch(/: 1 contribution, mostly artifact$/);
    await page.keyboard.press('Enter');
    await page.getByRole('status').filter({ hasText: '1 contribution · mostly artifact' }).waitFor();
    await page.keyboard.press('ArrowDown');
    expect(await selected()).toMatch(/: no activity$/);
    await page.keyboard.press('Space');
    expect(await page.getByRole('status').filter({ hasText: 'contribution' }).count()).toBe(0);
  });

  it('"Mention to AI" copies user_1 and shows "Mention copied"', async () => {
    const { page } = await open();
    await openDrawer(page, 'user_1');
    const drawer = page.getByRole('dialog', { name: 'User Profile' });
    await drawer.getByText('Copies a reference to this person. Paste it into a connected AI so it can look them up.').waitFor();
    await drawer.getByRole('button', { name: 'Mention to AI' }).click();
    await page.getByText('Mention copied').waitFor();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('user_1');
  });

  it('offers the viewer "Edit profile" on their own profile, without "(your …)"', async () => {
    const { page } = await open('user_1', 'Europe/London');
    await openDrawer(page, 'user_1');
    const drawer = page.getByRole('dialog', { name: 'User Profile' });
    await drawer.getByRole('heading', { name: 'Ada Lovelace' }).waitFor();
    expect(await drawer.locator('[data-slot="local-time"]').textContent()).not.toContain('your');
    await drawer.getByRole('button', { name: 'Edit profile' }).click();
    await drawer.waitFor({ state: 'detached' });
    expect(await page.getByLabel('Address').textContent()).toBe('/acme/users/user_1?edit=true');
  });
});

describe('opening the drawer', () => {
  it('does nothing for doc_1, and says "User not found" for a member the service does not have', async () => {
    const { page } = await open();
    await openDrawer(page, 'doc_1');
    await openDrawer(page, 'tarvel_launch');
    expect(await page.getByRole('dialog').count()).toBe(0);
    expect(await drawerReads()).toEqual([]);

    await openDrawer(page, 'user_gone');
    await page.getByRole('dialog', { name: 'User Profile' }).getByText('User not found').waitFor();
  });

  it.each([
    ['euser_1', 'Email Contact', ['sam', 'External Contact', 'Harbor Press', 'Met at the fair.']],
    ['suser_1', 'Slack Contact', ['#press-desk', 'Slack Channel']],
    ['ca_1', 'External User', ['Deleted user', 'From Harbor Press', 'External user', 'Deleted', '@kim']],
    ['euser_gone', 'Email Contact', ['Email user not found']],
    ['suser_gone', 'Slack Contact', ['Slack user not found']],
    ['ca_gone', 'External User', ["We don't have details for this external user."]],
  ])('shows %s as "%s"', async (id, title, texts) => {
    const { page } = await open();
    await openDrawer(page, id);
    const drawer = page.getByRole('dialog', { name: title });
    for (const text of texts) await drawer.getByText(text, { exact: true }).waitFor();
    expect(await drawer.getByRole('button', { name: 'Mention to AI' }).count()).toBe(id === 'euser_1' ? 1 : 0);
  });

  it.each([
    ['a member', 'user_1', 'User Profile', 1280, 900, (h: number) => Math.abs(h - 300) <= 2],
    ['a member on a narrow layout', 'user_1', 'User Profile', 600, 800, (h: number) => Math.abs(h - 600) <= 2],
    ['an e-mail contact', 'euser_1', 'Email Contact', 1280, 900, (h: number) => h > 0 && h <= 765],
  ])('is as tall as it should be for %s', async (_, id, title, width, height, fits) => {
    const { page } = await open();
    await page.setViewportSize({ width, height });
    await openDrawer(page, id);
    const drawer = page.getByRole('dialog', { name: title });
    await drawer.locator('.participant-view').waitFor();
    const box = await drawer.boundingBox();
    expect(fits(box!.height), String(box!.height)).toBe(true);
  });

  it('links the e-mail contact’s phone, and its website through the system browser with the secure scheme put in front', async () => {
    const { page, shell } = await open();
    await openDrawer(page, 'euser_1');
    const drawer = page.getByRole('dialog', { name: 'Email Contact' });
    expect(await drawer.getByRole('link', { name: '+1 555 0100' }).getAttribute('href')).toBe('tel:+15550100');
    await drawer.getByRole('link', { name: 'harbor.example/press' }).click();
    await expect.poll(() => shell.openedUrls).toEqual(['https://harbor.example/press']);
  });
});
