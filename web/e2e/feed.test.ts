// A tarvel's activity block in chromium against the stand-in, on a test page
// of its own (e2e/feed-page) with a faked clock: the history in time
// sections, live events, coming back after a closed socket, an access
// failure, the wording of threads and members, and the detail card.
import type { BrowserContext, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const HISTORY = 'useTarvelFeedQuery';
const LIVE = 'useTarvelFeedEventSubscription';
const T0 = Date.UTC(2026, 6, 14, 15, 0, 0);
const minutesAgo = (m: number) => new Date(T0 - m * 60_000).toISOString();

const shared = standinTestPage('feed-page');
let context: BrowserContext;
let page: Page;

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  context = await shared.testPage.browser.newContext({ timezoneId: 'UTC' });
  await context.clock.install({ time: T0 });
  page = await context.newPage();
});

afterEach(async () => {
  await context?.close();
});

interface Logged {
  channel: string;
  operationName?: string;
  variables?: Record<string, unknown>;
}

const event = (id: string, minutes: number, extra: Record<string, unknown> = {}) => ({
  id,
  tarvelId: 'tarvel_launch',
  occurredAt: minutesAgo(minutes),
  verb: 'edited',
  actor: { kind: 'user', userId: 'user_ada' },
  object: { kind: 'document', id: 'doc_' + id, title: 'Doc ' + id },
  ...extra,
});

async function open(): Promise<void> {
  const query = '?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl);
  await page.goto(shared.testPage.origin + '/index.html' + query);
  await page.waitForFunction(() => document.title === 'ready');
  // On a busy machine the page's clock may pass the chosen instant before
  // the pause arrives; choose again.
  for (;;) {
    const now = await page.evaluate(() => Date.now());
    try {
      await page.clock.pauseAt(now + 100);
      return;
    } catch (error) {
      if (!String(error).includes('Cannot fast-forward to the past')) throw error;
    }
  }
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
const liveSubscriptions = async () => (await shared.standin.control<{ operationName: string }[]>('GET', 'subscriptions')).filter((s) => s.operationName === LIVE);
const rowNames = () => page.locator('[data-slot="feed-row"]').evaluateAll((rows) => rows.map((r) => r.getAttribute('aria-label')));
const sectionNames = () => page.locator('[data-slot="feed-section"]').evaluateAll((s) => s.map((x) => x.getAttribute('aria-label')));
const violations = () => page.evaluate(() => (window as unknown as { __feed: { violations: string[] } }).__feed.violations);

describe('following a tarvel', () => {
  it('shows the 50 newest events in time sections and a pushed event first under "Last 5 minutes"', async () => {
    const events = Array.from({ length: 60 }, (_, i) => event(String(i).padStart(2, '0'), i * 37));
    await shared.standin.control('POST', 'tarvel-feed', { events });
    await open();
    await page.locator('[data-slot="feed-row"]').nth(49).waitFor();
    expect(await page.locator('[data-slot="feed-row"]').count()).toBe(50);
    expect(await sectionNames()).toEqual(['Last 5 minutes', 'Last hour', 'Earlier today', 'Yesterday']);
    expect((await requests(HISTORY)).map((r) => r.variables)).toEqual([{ tarvelId: 'tarvel_launch', first: 50 }]);

    await eventually('the live subscription', async () => (await liveSubscriptions()).length === 1);
    await shared.standin.control('POST', 'tarvel-feed/push', { event: event('live', 0, { occurredAt: new Date(T0 + 500).toISOString(), verb: 'created' }) });
    await eventually('the pushed row', async () => (await rowNames())[0] === 'Doc live created by Ada Lovelace');
    const first = page.locator('[data-slot="feed-section"]').first();
    expect(await first.getAttribute('aria-label')).toBe('Last 5 minutes');
    expect(await first.locator('[data-slot="feed-row"]').first().getAttribute('aria-label')).toBe('Doc live created by Ada Lovelace');
    expect(await violations()).toEqual([]);
  });

  it('fetches the history again 1,000 ms after the socket closes, and follows again', async () => {
    await shared.standin.control('POST', 'tarvel-feed', { events: [event('a', 3)] });
    await open();
    await eventually('the live subscription', async () => (await liveSubscriptions()).length === 1);
    await shared.standin.control('POST', 'close-sockets', { code: 4400, reason: 'Closed by the test' });
    await eventually('the subscription to end', async () => (await liveSubscriptions()).length === 0);
    await page.clock.runFor(999);
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(await requests(HISTORY)).toHaveLength(1);
    await page.clock.runFor(1);
    await eventually('the second history fetch', async () => (await requests(HISTORY)).length === 2);
    await eventually('the subscription to restart', async () => (await liveSubscriptions()).length === 1);
    expect((await requests(LIVE)).filter((r) => r.channel === 'subscribe')).toHaveLength(2);
    expect(await rowNames()).toEqual(['Doc a edited by Ada Lovelace']);
  });

  it('reads "Activity couldn’t load" with "Retry" after a forbidden answer, and opens no subscription', async () => {
    await shared.standin.control('POST', 'fixtures', { operationName: HISTORY, data: null, errors: [{ message: 'forbidden' }] });
    await open();
    const failure = page.locator('[data-slot="feed-error"]');
    await failure.waitFor();
    expect(await failure.locator('p').textContent()).toBe('Activity couldn’t load');
    expect(await failure.getByRole('button', { name: 'Retry' }).isVisible()).toBe(true);
    await new Promise((resolve) => setTimeout(resolve, 500));
    expect(await requests(LIVE)).toEqual([]);
    expect(await liveSubscriptions()).toEqual([]);
  });
});

describe('rows and their details', () => {
  it('words threads and members, and opens a row’s details after 250 ms of hovering', async () => {
    await shared.standin.control('POST', 'tarvel-feed', {
      events: [
        event('thread', 1, { verb: 'created', object: { kind: 'thread', id: 'tmsg_1' } }),
        event('joined', 2, { verb: 'updated', adminAction: 'member_added', subjectUserId: 'user_ada', summary: 'editor', object: { kind: 'tarvel_admin', id: 'tarvel_launch' } }),
        event('plan', 3, { object: { kind: 'document', id: 'doc_plan', title: 'Launch plan' } }),
      ],
    });
    await open();
    await page.locator('[data-slot="feed-row"]').nth(2).waitFor();
    const rows = page.locator('[data-slot="feed-row"]');
    expect(await rows.nth(0).locator('[data-slot="feed-row-phrase"]').textContent()).toBe('started by Ada Lovelace');
    expect(await rows.nth(1).locator('[data-slot="feed-row-phrase"]').textContent()).toBe('joined the Tarvel as editor');
    expect(await rows.nth(1).getAttribute('aria-label')).toBe('Ada Lovelace joined the Tarvel as editor');
    const wraps = page.locator('[data-slot="feed-row-wrap"]');
    expect(await wraps.nth(0).locator('[data-slot="avatar"]').count()).toBe(1);
    expect(await wraps.nth(1).locator('[data-slot="avatar"], [data-slot="feed-automation-mark"]').count()).toBe(0);

    const card = page.getByRole('dialog', { name: 'Launch plan activity details' });
    await rows.nth(2).hover();
    await page.clock.runFor(249);
    expect(await card.count()).toBe(0);
    await page.clock.runFor(1);
    await card.waitFor();
    expect(await card.locator('[data-slot="feed-detail-meta"]').textContent()).toBe('Document · edited 3 minutes ago');
    await page.mouse.move(340, 5);
    await page.clock.runFor(149);
    expect(await card.count()).toBe(1);
    await page.clock.runFor(1);
    await card.waitFor({ state: 'detached' });
    await rows.nth(2).click();
    expect(await page.evaluate(() => (window as unknown as { __feed: { opened: string[] } }).__feed.opened)).toEqual(['/acme/tarvels/launch-plan/artifacts/doc_plan']);
  });
});
