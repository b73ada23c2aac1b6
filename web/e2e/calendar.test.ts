// The calendar in chromium against the stand-in, with the page clock set:
// working hours in the week and day views with the "Finding a time" strip
// and a bot run, where the week opens, deleting with rollback and one occurrence of a series, the
// new-event page's meeting preset with a failing invitation, and the rule
// summary with the "Find a time" checks.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('calendar-page');
const shells: FakeShell[] = [];

// A Wednesday morning, in the device's own zone (the page shares it).
const WEDNESDAY = new Date(2026, 0, 7, 10, 7);
const at = (d: number, h: number, m = 0) => new Date(2026, 0, d, h, m).toISOString();

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

type Logged = { operationName?: string; variables?: Record<string, any> };
const sent = async (name: string): Promise<Logged[]> => ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName === name);

async function seed(section: Record<string, unknown>) {
  await shared.standin.control('POST', 'calendar/seed', section);
}

async function open(path: string, now: Date = WEDNESDAY): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  await shell.context.clock.install({ time: now });
  const page = await shell.open('main', path + (path.includes('?') ? '&' : '?') + 'api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

const HOME = '/alpha/tarvels/launch-plan/types/calendar_event';
const entry = (page: Page, eventId: string) => page.locator(`.cal-grid [data-event-id="${eventId}"]`);

const WORKING = { workingHours: { timezone: 'UTC', windows: [1, 2, 3, 4, 5].map((day) => ({ day, start: '09:00', end: '17:00' })) }, calendarHourVisibility: 'working' };
// The time grid's hour labels, in order (the grid's text ends with them).
const hourLabels = (page: Page) => page.locator('.cal-grid').evaluate((grid) => /((?:\d{1,2}(?:am|pm))+)$/.exec((grid.textContent ?? '').trim())?.[1].match(/\d{1,2}(?:am|pm)/g) ?? []);
const columnDates = (page: Page) => page.locator('.cal-grid [role="columnheader"][data-date]').evaluateAll((cells) => cells.map((c) => c.getAttribute('data-date')));

describe('working hours and the strip', () => {
  it('shows five weekdays from 09:00 to 17:00, a Saturday day view of all hours, a "Find a time" event only in the strip and a bot run 5 minutes long', async () => {
    await seed({
      settings: WORKING,
      events: [
        { id: 'sync', title: 'Team sync', startAt: at(7, 11), endAt: at(7, 12) },
        { id: 'find', title: 'Pricing review', timeStatus: 'pending_schedule', schedulingBounds: { earliestAt: at(8, 9), latestAt: at(9, 17), durationMinutes: 30 } },
        { id: 'bot', title: 'Digest run', eventKind: 'TARVEL_AI_TRIGGER', canEdit: true, startAt: at(7, 13), endAt: at(7, 13) },
      ],
    });
    const page = await open(HOME);
    await entry(page, 'sync').waitFor();
    expect(await columnDates(page)).toEqual(['2026-01-05', '2026-01-06', '2026-01-07', '2026-01-08', '2026-01-09']);
    expect(await hourLabels(page)).toEqual(['9am', '10am', '11am', '12pm', '1pm', '2pm', '3pm', '4pm']);

    // An hour's block shows its title first, whole, with the time under it.
    const sync = entry(page, 'sync');
    const [name, when] = await Promise.all([sync.locator('.cal-entry-title').boundingBox(), sync.locator('.cal-entry-time').boundingBox()]);
    expect(await sync.locator('.cal-entry-title').innerText()).toBe('Team sync');
    expect(when!.y).toBeGreaterThanOrEqual(name!.y + name!.height - 1);

    const strip = page.getByRole('region', { name: 'Finding a time' });
    await strip.getByText('Pricing review').waitFor();
    expect(await strip.innerText()).toContain('Pick a time');
    expect(await entry(page, 'find').count()).toBe(0);

    const bot = entry(page, 'bot');
    expect(await bot.getAttribute('data-minutes')).toBe('5');
    expect((await bot.innerText()).replace(/\s+/g, ' ')).toContain('1:00 PM');
    expect(await bot.innerText()).not.toMatch(/1:05|–|-/);

    await page.getByRole('group', { name: 'View' }).getByRole('button', { name: 'Day' }).click();
    const title = page.locator('.cal-toolbar .cal-title');
    await title.filter({ hasText: 'January 7, 2026' }).waitFor();
    for (const day of [8, 9, 10]) {
      await page.getByRole('button', { name: 'Next' }).click();
      await title.filter({ hasText: `January ${day}, 2026` }).waitFor();
    }
    const labels = await hourLabels(page);
    expect([labels[0], labels.at(-1), labels.length]).toEqual(['12am', '11pm', 24]);
  });
});

// Whether a person sees the element: the point at its top centre is its own,
// not clipped by the grid's scroller or outside the window.
const inView = (page: Page, selector: string) =>
  page.locator(selector).first().evaluate((el) => {
    const r = el.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + Math.min(r.height / 2, 6));
    return !!hit && el.contains(hit);
  });

describe('where the week opens', () => {
  it('opens an hour before now, with a short entry named, and again there on the next week', async () => {
    await seed({
      events: [
        { id: 'standup', title: 'Standup', startAt: at(7, 9, 30), endAt: at(7, 9, 45) },
        { id: 'review', title: 'Review', startAt: at(14, 10, 30), endAt: at(14, 11) },
      ],
    });
    const page = await open(HOME, new Date(2026, 0, 7, 10, 20));
    await entry(page, 'standup').waitFor();
    await expect.poll(() => inView(page, '.cal-grid [data-time="09:00:00"]')).toBe(true);
    await expect.poll(() => inView(page, '.cal-grid [data-event-id="standup"]')).toBe(true);
    // A quarter of an hour is one line: its time gives way to its name.
    expect((await entry(page, 'standup').locator('.cal-entry-title').boundingBox())!.width).toBeGreaterThan(30);
    const midnight = '.cal-grid [data-time="00:00:00"]';
    expect(await page.locator(midnight).count()).toBeGreaterThan(0);
    expect(await inView(page, midnight)).toBe(false);

    await page.getByRole('button', { name: 'Next' }).click();
    await entry(page, 'review').waitFor();
    await expect.poll(() => inView(page, '.cal-grid [data-event-id="review"]')).toBe(true);
    expect(await inView(page, midnight)).toBe(false);
  });

  it('stays where the person scrolled when the events change', async () => {
    await seed({ events: [{ id: 'standup', title: 'Standup', startAt: at(7, 11), endAt: at(7, 12) }] });
    const page = await open(HOME);
    await expect.poll(() => inView(page, '.cal-grid [data-event-id="standup"]')).toBe(true);
    const late = '.cal-grid [data-time="20:00:00"]';
    await page.locator('.cal-grid [data-event-id="standup"]').hover();
    for (let i = 0; i < 20 && !(await inView(page, late)); i++) await page.mouse.wheel(0, 200);
    expect(await inView(page, late)).toBe(true);
    // The grid redrawn with the moved entry stays where the person scrolled.
    await shared.standin.control('POST', 'calendar/change', { id: 'standup', fields: { startAt: at(7, 6), endAt: at(7, 7) } });
    await expect.poll(() => entry(page, 'standup').innerText()).toMatch(/^[^]*6:00/);
    expect(await inView(page, late)).toBe(true);
  });
});

describe('deleting', () => {
  it('hides a single event at once and brings it back when the deletion fails', async () => {
    await seed({ events: [{ id: 'single', title: 'Vendor call', startAt: at(7, 12), endAt: at(7, 13) }] });
    await shared.standin.control('POST', 'answers', { operationName: 'calendarPageDeleteMutation', answers: [{ errors: [{ message: 'The service is busy' }], delayMs: 1500 }] });
    const page = await open(HOME);
    await entry(page, 'single').click({ button: 'right' });
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete event?' });
    expect(await dialog.innerText()).toContain('This will delete the event “Vendor call”. This action cannot be undone.');
    expect(await dialog.getByRole('radio').count()).toBe(0);
    await dialog.getByRole('button', { name: 'Delete' }).click();
    await entry(page, 'single').waitFor({ state: 'detached' });
    await entry(page, 'single').waitFor();
    await page.locator('[data-sonner-toast]', { hasText: 'The service is busy' }).waitFor();
    const [request] = await sent('calendarPageDeleteMutation');
    expect(request.variables).toEqual({ id: 'single', scope: 'series', occurrenceStartAt: null });
  });

  it('deletes "This event" of a weekly series with its start, and the other occurrences stay', async () => {
    await seed({ events: [{ id: 'weekly', title: 'Standup', startAt: at(5, 14), endAt: at(5, 14, 30), recurrence: { frequency: 'weekly', interval: 1, byDay: [0, 2] } }] });
    const page = await open(HOME);
    const wednesday = page.locator(`.cal-grid [data-entry-key="weekly@${at(7, 14)}"]`);
    await wednesday.click({ button: 'right' });
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete event?' });
    expect(await dialog.getByRole('radio', { name: /This event/ }).isChecked()).toBe(true);
    await dialog.getByRole('button', { name: 'Delete' }).click();
    await wednesday.waitFor({ state: 'detached' });
    const [request] = await sent('calendarPageDeleteMutation');
    expect(request.variables).toEqual({ id: 'weekly', scope: 'occurrence', occurrenceStartAt: at(7, 14) });
    await page.locator(`.cal-grid [data-entry-key="weekly@${at(5, 14)}"]`).waitFor();
  });
});

describe('the new-event page', () => {
  it('starts a meeting at 10:07 at 10:30 with the join link, sends a guest lower-cased, and reports a failed invitation before the event page', async () => {
    await shared.standin.control('POST', 'answers', { operationName: 'calendarPageInviteExternalAttendeeMutation', answers: [{ errors: [{ message: 'Mail is down' }] }] });
    const page = await open('/alpha/calendar/new?preset=meeting');
    await page.getByRole('heading', { name: 'New event' }).waitFor();
    expect(await page.getByLabel('Start time').inputValue()).toBe('10:30');
    expect(await page.getByLabel('End time').inputValue()).toBe('11:30');
    expect(await page.getByRole('checkbox', { name: 'Shareable join link' }).getAttribute('aria-checked')).toBe('true');
    await page.getByLabel('Title', { exact: true }).fill('Launch review');
    await page.getByLabel('Attendees search').fill('Bob@Example.COM');
    await page.getByLabel('Attendees search').press('Enter');
    await page.getByText('External attendee will be invited after create.').waitFor();
    await page.getByRole('button', { name: 'Create event' }).click();
    await page.locator('[data-sonner-toast]', { hasText: 'Event created, but some invitations failed' }).waitFor();
    expect(await page.locator('[data-sonner-toast]').innerText()).toContain('bob@example.com. Open People on the event to retry.');
    await page.getByRole('heading', { name: /^Event page cal_event_standin_/ }).waitFor();
    const [create] = await sent('calendarPageCreateMutation');
    expect(create.variables?.input).toMatchObject({ title: 'Launch review', startAt: new Date(2026, 0, 7, 10, 30).toISOString(), endAt: new Date(2026, 0, 7, 11, 30).toISOString(), isPrivate: true, meeting: { createShareableLink: true, accessMode: 'open', videoConferenceUrl: null } });
    const invites = await sent('calendarPageInviteExternalAttendeeMutation');
    expect(invites.map((r) => r.variables?.input.email)).toEqual(['bob@example.com']);
  });

  it('reads a rule every 2 weeks on Monday and Wednesday until 5 January 2026, and a "Find a time" form without attendees saves nothing', async () => {
    const page = await open('/alpha/calendar/new?preset=event', new Date(2025, 11, 15, 9, 0));
    await page.getByRole('heading', { name: 'New event' }).waitFor();
    await page.getByLabel('Title', { exact: true }).fill('Planning');
    await page.getByRole('combobox', { name: 'Repeat' }).click();
    await page.getByRole('option', { name: 'Weekly' }).click();
    await page.getByRole('spinbutton', { name: 'Every' }).fill('2');
    await page.getByRole('group', { name: 'On days' }).getByRole('button', { name: 'Wed' }).click();
    await page.getByRole('combobox', { name: 'Ends' }).click();
    await page.getByRole('option', { name: 'On date' }).click();
    await page.getByLabel('Ends on').fill('2026-01-05');
    await page.getByText('Every 2 weeks on Mon, Wed, until Jan 5, 2026').waitFor();

    await page.getByRole('radio', { name: "Let's find a time" }).check();
    await page.getByRole('alert').filter({ hasText: 'Find a time requires at least one attendee.' }).waitFor();
    await page.getByRole('button', { name: 'Create event' }).click();
    await page.getByRole('alert').filter({ hasText: 'Find a time requires at least one attendee.' }).waitFor();
    expect(await sent('calendarPageCreateMutation')).toHaveLength(0);
  });
});
