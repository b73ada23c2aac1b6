// An event's page in chromium against the stand-in (page clock set): the
// workspace's address moves to the tarvel's, another tarvel's address and
// a bot's edit mode are refused, Back from a dirty edit asks first, and the
// meeting record takes pushed snippets once, shows a ready summary whose
// enrichment is late, and sorts its items by owner in three steps.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('calendar-event-page');
let page: Page;

const NOW = Date.parse('2026-03-10T12:00:00Z');
const iso = (ms: number) => new Date(ms).toISOString();
const DAY = 86_400_000;

const GENERAL = { id: 'tarvel_general', name: 'general', displayName: 'General' };
const OTHER = { id: 'tarvel_other', name: 'other', displayName: 'Other' };

const event = (id: string, over: Record<string, unknown> = {}) => ({
  id,
  tarvelId: GENERAL.id,
  ownerId: 'user_standin',
  title: 'Planning',
  startAt: iso(NOW + DAY),
  endAt: iso(NOW + DAY + 3_600_000),
  ...over,
});

const RECORD = {
  eventId: 'cal_meeting',
  id: 'cal_tx_1',
  ownerId: 'user_standin',
  status: 'ready',
  summaryStatus: 'ready',
  timeline: [{ id: 'tl_1', kind: 'voice', speaker: 'Ann Lee', text: 'Welcome everyone', timestamp: iso(NOW - 3_600_000) }],
  summary: {
    status: 'ready',
    text: '# Weekly sync\n**Date:** today\n## Summary\nThe team agreed to ship on Friday.',
    enrichmentStatus: 'pending',
    generatedAt: iso(NOW - 200_000),
    actionItems: [
      { id: 'ai_1', text: 'Write the notes', owner: { id: 'user_cy', displayName: 'cy Park', avatarUrl: null } },
      { id: 'ai_2', text: 'Book the room' },
      { id: 'ai_3', text: 'Call the vendor', ownerName: 'Ann' },
    ],
    highlights: [{ id: 'hl_1', kind: 'DECISION', text: 'Ship on Friday', ownerName: 'Bo' }],
  },
};

async function seed(record: Record<string, unknown> = RECORD) {
  await shared.standin.control('POST', 'calendar/seed', {
    tarvels: [GENERAL, OTHER],
    events: [
      event('cal_event_1'),
      event('cal_bot_1', { title: 'Nightly digest', eventKind: 'TARVEL_AI_TRIGGER', tarvelAiTrigger: { id: 'trg_1', tarvelId: GENERAL.id, tarvel: GENERAL, name: 'Digest', summary: 'Posts a digest', event: { label: 'Every night', detail: '02:00' }, status: 'PAUSED' } }),
      event('cal_meeting', { title: 'Weekly sync', startAt: iso(NOW - 2 * 3_600_000), endAt: iso(NOW - 3_600_000) }),
    ],
  });
  await shared.standin.control('POST', 'calendar-event/seed', { transcripts: [record] });
}

async function open(path: string, query = '') {
  page = await shared.testPage.browser.newPage();
  await page.clock.install({ time: NOW });
  const own = new URLSearchParams({ api: shared.standin.graphqlUrl, ws: shared.standin.streamUrl, q: query });
  await page.goto(shared.testPage.origin + path + '?' + own.toString());
  await page.waitForFunction(() => document.title === 'ready');
}

const here = () => page.evaluate(() => (window as unknown as { __event: { path: string; historyLength: number } }).__event);

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await seed();
});

afterEach(async () => {
  await page?.close();
});

describe('the address of an event', () => {
  it('moves the workspace address into the event tarvel, with its query, replacing the entry', async () => {
    await open('/alpha/calendar/cal_event_1', 'date=2026-03-11&tarvelContext=1');
    const before = (await here()).historyLength;
    await page.waitForFunction(() => (window as unknown as { __event: { path: string } }).__event.path.startsWith('/alpha/tarvels/'));
    expect(await here()).toEqual({ path: '/alpha/tarvels/general/events/cal_event_1?date=2026-03-11&tarvelContext=1', historyLength: before });
    await page.getByRole('heading', { name: 'Planning' }).waitFor();
  });

  it.each([
    ['another tarvel', '/alpha/tarvels/Other/events/cal_event_1'],
    ['a missing event', '/alpha/tarvels/General/events/cal_missing'],
  ])('shows the error screen for %s, and Back to Calendar goes to the tarvel events', async (_n, path) => {
    await open(path);
    await page.getByText("Couldn't load this event").waitFor();
    await page.getByText('The event could not be loaded.').waitFor();
    await page.getByRole('button', { name: 'Back to Calendar' }).click();
    await page.waitForFunction(() => location.pathname.endsWith('/types/calendar_event'));
  });

  it('drops edit=1 on a bot event and shows its read-only card', async () => {
    await open('/alpha/tarvels/General/events/cal_bot_1', 'edit=1');
    await page.waitForFunction(() => !location.search.includes('edit'));
    const card = page.getByRole('region', { name: 'Bot' });
    await card.getByText('Read only').waitFor();
    await card.getByText('Paused').waitFor();
    await card.getByRole('button', { name: 'Open bots in #General' }).waitFor();
    expect(await page.getByRole('textbox', { name: 'Title' }).count()).toBe(0);
  });
});

describe('leaving a dirty edit', () => {
  it.each([
    ['refusing keeps edit mode and the typed title', false, true],
    ['confirming leaves edit mode', true, false],
  ])('Back asks "Discard your unsaved event changes?"; %s', async (_n, accept, stillEditing) => {
    await open('/alpha/tarvels/General/events/cal_event_1');
    await page.getByRole('button', { name: 'Page actions' }).click();
    await page.getByRole('menuitem', { name: 'Edit event' }).click();
    await page.waitForFunction(() => location.search === '?edit=1');
    await page.getByRole('textbox', { name: 'Title' }).fill('Planning, moved');
    const asked: string[] = [];
    page.once('dialog', (dialog) => {
      asked.push(dialog.message());
      void (accept ? dialog.accept() : dialog.dismiss());
    });
    await page.goBack({ waitUntil: 'commit' }).catch(() => null);
    await expect.poll(() => asked).toEqual(['Discard your unsaved event changes?']);
    if (stillEditing) {
      await page.waitForFunction(() => location.search === '?edit=1');
      expect(await page.getByRole('textbox', { name: 'Title' }).inputValue()).toBe('Planning, moved');
      // The address that comes back passes without a second question.
      expect(asked).toHaveLength(1);
    } else {
      await page.waitForFunction(() => location.search === '');
      await page.getByRole('heading', { name: 'Planning' }).waitFor();
      expect(await page.getByRole('textbox', { name: 'Title' }).count()).toBe(0);
    }
  });
});

describe('arriving in a dirty edit', () => {
  // Opened straight in edit mode (as the calendar's "Edit" opens it), the
  // page has no read view of its own beneath: Back must still ask.
  it('asks on Back as well, and refusing keeps the edit', async () => {
    await open('/alpha/tarvels/general/events/cal_event_1', 'edit=1');
    const title = page.getByRole('textbox', { name: 'Title' });
    await title.waitFor();
    await title.fill('Planning, moved');
    const asked: string[] = [];
    page.once('dialog', (dialog) => {
      asked.push(dialog.message());
      void dialog.dismiss();
    });
    await page.goBack({ waitUntil: 'commit' }).catch(() => null);
    await expect.poll(() => asked).toEqual(['Discard your unsaved event changes?']);
    await page.waitForFunction(() => location.search === '?edit=1');
    expect(await title.inputValue()).toBe('Planning, moved');
  });
});

describe('keeping the page current', () => {
  it('reads the event again once after a burst of changes to it', async () => {
    await open('/alpha/tarvels/General/events/cal_event_1');
    await page.getByRole('heading', { name: 'Planning' }).waitFor();
    await expect.poll(async () => (await shared.standin.control<unknown[]>('GET', 'subscriptions')).some((s) => JSON.stringify(s).includes('calendarEventDetailCalendarEventUpdatedSubscription'))).toBe(true);
    const reads = async () => (await shared.standin.requests()).filter((r) => r.operationName === 'calendarEventDetailQuery').length;
    const before = await reads();
    await page.clock.pauseAt(NOW + 60_000);
    for (const title of ['Planning 2', 'Planning 3', 'Planning 4']) await shared.standin.control('POST', 'calendar/change', { id: 'cal_event_1', fields: { title } });
    await page.clock.runFor(299);
    expect(await reads()).toBe(before);
    // Past the wait even for a push that reached the page late.
    await page.clock.runFor(301);
    await page.getByRole('heading', { name: 'Planning 4' }).waitFor();
    expect(await reads()).toBe(before + 1);
  });

  it('renames in place and shows the saved title; an empty title shows as "Event"', async () => {
    await open('/alpha/tarvels/General/events/cal_event_1');
    await page.getByRole('heading', { name: 'Planning' }).click();
    await page.getByRole('textbox', { name: 'Event title' }).fill('Planning, renamed');
    await page.getByRole('textbox', { name: 'Event title' }).press('Enter');
    await page.getByRole('heading', { name: 'Planning, renamed' }).waitFor();
    const sent = (await shared.standin.requests()).filter((r) => r.operationName === 'calendarEventDetailUpdateMutation');
    expect(sent).toHaveLength(1);
    await shared.standin.control('POST', 'calendar/change', { id: 'cal_event_1', fields: { title: '' } });
    await page.getByRole('heading', { name: 'Event', exact: true }).waitFor();
  });
});

describe('the meeting record', () => {
  it('takes a snippet pushed twice with one id as one entry', async () => {
    await open('/alpha/tarvels/General/events/cal_meeting');
    await page.getByRole('tab', { name: 'Transcript 1' }).click();
    await expect.poll(async () => (await shared.standin.control<unknown[]>('GET', 'subscriptions')).some((s) => JSON.stringify(s).includes('cal_tx_1'))).toBe(true);
    for (let i = 0; i < 2; i++) {
      const pushed = await shared.standin.control('POST', 'calendar-event/snippet', { transcriptId: 'cal_tx_1', snippet: { id: 'snip_1', kind: 'voice', text: 'Let us begin', timestamp: iso(NOW - 3_500_000), speaker: 'Ann Lee' } });
      expect(pushed).toEqual({ delivered: 1 });
    }
    await page.getByRole('tab', { name: 'Transcript 2' }).waitFor();
    await expect.poll(() => page.getByText('Let us begin').count()).toBe(1);
  });

  it('shows a ready summary whose enrichment is pending since 200 s, cleaned of its preamble', async () => {
    await open('/alpha/tarvels/General/events/cal_meeting');
    const summary = page.locator('[data-slot="summary-text"]');
    await summary.getByText('The team agreed to ship on Friday.').waitFor();
    expect(await summary.innerText()).not.toContain('Date:');
    expect(await page.getByText('Finishing summary…').count()).toBe(0);
    await page.getByText('Finding related context…').waitFor();
  });

  it('sorts by Owner ascending, descending, then not at all', async () => {
    await open('/alpha/tarvels/General/events/cal_meeting');
    const order = () => page.locator('.event-items-table tbody tr').evaluateAll((rows) => rows.map((r) => r.getAttribute('data-item')));
    await expect.poll(order).toEqual(['ai_1', 'ai_2', 'ai_3', 'hl_1']);
    const owner = page.getByRole('button', { name: 'Owner', exact: true });
    const steps: [string, string[]][] = [
      ['ascending', ['ai_3', 'hl_1', 'ai_1', 'ai_2']],
      ['descending', ['ai_2', 'ai_1', 'hl_1', 'ai_3']],
      ['none', ['ai_1', 'ai_2', 'ai_3', 'hl_1']],
    ];
    for (const [sort, rows] of steps) {
      await owner.click();
      await expect.poll(order, { message: sort }).toEqual(rows);
      expect(await page.locator('th', { has: owner }).getAttribute('aria-sort')).toBe(sort === 'none' ? null : sort);
    }
  });
});
