// The calendar where the real frame mounts it, against the stand-in: a
// tarvel's calendar shows that tarvel's events, "View event" from an entry's
// preview lands on the event page in the tarvel, and an entry dragged or
// resized moves at once and goes back when the service refuses the change.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { buildApplication, fillSignInForm, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const tarvel = (id: string, name: string, displayName: string) => ({
  id,
  name,
  displayName,
  routeName: name,
  visibility: 'ACCOUNT',
  side: 'host',
  isMember: true,
  viewerRole: 'ADMIN',
  memberCount: 2,
  isProtected: false,
});
// The display name differs from the route name, as in the demo.
const LAUNCH = tarvel('tarvel_launch', 'launch-plan', 'Launch plan');
const RESEARCH = tarvel('tarvel_research', 'customer-research', 'Customer research');
const HOME = '/acme/tarvels/launch-plan/types/calendar_event';

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

// Today at a given hour, in the zone the page shares with this process.
const today = (hour: number, minute = 0) => {
  const d = new Date();
  d.setHours(hour, minute, 0, 0);
  return d.toISOString();
};

type Logged = { operationName?: string; variables?: Record<string, any> };
const sent = async (name: string) => ((await env.standin.control<Logged[]>('GET', 'requests')) as Logged[]).filter((r) => r.operationName === name);

async function seed(events: Record<string, unknown>[]) {
  await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [LAUNCH, RESEARCH] });
  await env.standin.control('POST', 'calendar/seed', { tarvels: [LAUNCH, RESEARCH], events });
}

async function signedIn(path: string): Promise<Page> {
  const shell = await env.application();
  const page = await shell.open('main', path);
  await fillSignInForm(page, ACCOUNT);
  await page.locator('.cal-grid').waitFor({ timeout: 30_000 });
  return page;
}

const entry = (page: Page, eventId: string) => page.locator(`.cal-grid [data-event-id="${eventId}"]`);
const slot = (page: Page, time: string) => page.locator(`.cal-grid [data-time="${time}"]`).first();

describe("a tarvel's calendar in the frame", () => {
  it('shows only that tarvel\'s events, and "View event" opens the event page in the tarvel', async () => {
    await seed([
      { id: 'cal_own', tarvelId: LAUNCH.id, ownerId: 'user_ada', title: 'Launch review', startAt: today(11), endAt: today(12) },
      { id: 'cal_other', tarvelId: RESEARCH.id, ownerId: 'user_ada', title: 'Customer interview', startAt: today(13), endAt: today(14) },
    ]);
    const page = await signedIn(HOME);
    await entry(page, 'cal_own').waitFor();
    expect(await entry(page, 'cal_other').count()).toBe(0);

    await entry(page, 'cal_own').click();
    await page.getByRole('button', { name: 'View event' }).click();
    await page.locator('.event-header').getByRole('heading', { name: 'Launch review' }).waitFor({ timeout: 20_000 });
    await expect.poll(() => page.evaluate(() => location.pathname)).toBe('/acme/tarvels/launch-plan/events/cal_own');
    expect(await page.getByText('This tarvel could not be found.').count()).toBe(0);
  });
});

describe('the event sheet', () => {
  it('opens from "View details" with the event read, and from `?event=` once', async () => {
    await seed([{ id: 'cal_own', tarvelId: LAUNCH.id, ownerId: 'user_ada', title: 'Launch review', description: 'Walk through the press kit.', location: 'Room 4', startAt: today(11), endAt: today(12) }]);
    const page = await signedIn(HOME + '?event=cal_own');
    const sheet = page.getByRole('dialog', { name: 'Launch review' });
    await sheet.waitFor();
    const text = await sheet.innerText();
    for (const shown of ['Walk through the press kit.', 'Room 4', '#Launch plan', 'No meeting']) expect(text).toContain(shown);
    await sheet.getByRole('button', { name: 'Close' }).click();
    await sheet.waitFor({ state: 'detached' });
    // Closed, it stays closed while the calendar reads its events again.
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByRole('button', { name: 'Previous' }).click();
    await entry(page, 'cal_own').waitFor();
    expect(await sheet.count()).toBe(0);

    await entry(page, 'cal_own').click({ button: 'right' });
    await page.getByRole('menuitem', { name: 'View details' }).click();
    await sheet.waitFor();
    await sheet.getByRole('button', { name: 'Edit' }).waitFor();
    await sheet.getByRole('button', { name: 'View event' }).click();
    await page.locator('.event-header').getByRole('heading', { name: 'Launch review' }).waitFor({ timeout: 20_000 });
    await expect.poll(() => page.evaluate(() => location.pathname)).toBe('/acme/tarvels/launch-plan/events/cal_own');
  });
});

describe('the new-event page', () => {
  it('shows the calendar beside the form, with what is already planned and nothing to move there', async () => {
    await seed([{ id: 'cal_own', tarvelId: LAUNCH.id, ownerId: 'user_ada', title: 'Launch review', startAt: today(11), endAt: today(12) }]);
    const page = await signedIn('/acme/tarvels/launch-plan/events/new?preset=meeting');
    await page.getByRole('heading', { name: 'New event' }).waitFor();
    const beside = page.getByRole('complementary', { name: 'Calendar' });
    await beside.scrollIntoViewIfNeeded();
    await beside.locator('[data-event-id="cal_own"]').waitFor();
    expect(await page.getByRole('textbox', { name: 'Title' }).count()).toBe(1);
    expect(await beside.getByRole('button', { name: 'New Event' }).count()).toBe(0);
  });
});

describe('moving an entry', () => {
  // Drags from the middle of a box to a point `dy` pixels lower, in steps,
  // as a hand does (the grid starts a drag only once the pointer moves).
  async function drag(page: Page, from: { x: number; y: number }, dy: number) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let i = 1; i <= 8; i++) await page.mouse.move(from.x, from.y + (dy * i) / 8);
    await page.mouse.up();
  }

  it('moves a dragged entry at once and sends its new times; a refused resize puts it back', async () => {
    await seed([{ id: 'cal_sync', tarvelId: LAUNCH.id, ownerId: 'user_ada', title: 'Team sync', startAt: today(10), endAt: today(11) }]);
    const page = await signedIn(HOME);
    const sync = entry(page, 'cal_sync');
    await sync.waitFor();
    await sync.scrollIntoViewIfNeeded();
    const hour = (await slot(page, '11:00:00').boundingBox())!.y - (await slot(page, '10:00:00').boundingBox())!.y;

    const box = (await sync.boundingBox())!;
    await drag(page, { x: box.x + box.width / 2, y: box.y + 6 }, 2 * hour);
    await expect.poll(async () => (await sent('calendarPageUpdateMutation')).length).toBe(1);
    const [moved] = await sent('calendarPageUpdateMutation');
    expect(moved.variables).toEqual({ id: 'cal_sync', input: { startAt: today(12), endAt: today(13), allDay: false } });
    await expect.poll(async () => Math.round(((await sync.boundingBox())!.y - box.y) / hour)).toBe(2);

    // The service refuses the next change, a moment after it arrives.
    await env.standin.control('POST', 'answers', { operationName: 'calendarPageUpdateMutation', answers: [{ errors: [{ message: 'The service is busy' }], delayMs: 800 }] });
    const placed = (await sync.boundingBox())!;
    await sync.hover();
    // The grid's handle at the entry's end (its class as the grid names it).
    const handle = sync.locator('.fc-vc');
    const grip = (await handle.boundingBox())!;
    await drag(page, { x: grip.x + grip.width / 2, y: grip.y + grip.height / 2 }, hour);
    await expect.poll(async () => Math.round((await sync.boundingBox())!.height / hour)).toBe(2);
    await expect.poll(async () => (await sent('calendarPageUpdateMutation')).length).toBe(2);
    expect((await sent('calendarPageUpdateMutation'))[1].variables).toEqual({ id: 'cal_sync', input: { startAt: today(12), endAt: today(14), allDay: false } });
    await expect.poll(async () => Math.round((await sync.boundingBox())!.height)).toBe(Math.round(placed.height));
    expect(Math.round((await sync.boundingBox())!.y)).toBe(Math.round(placed.y));
  });
});
