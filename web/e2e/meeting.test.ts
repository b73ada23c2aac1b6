// The meeting window in chromium against the stand-in: a meeting opened in
// the main window goes to the meeting window, switches to the current path
// and to another meeting, the transcript record found late or never, the
// clock before the start and past the end, and a guest who stops waiting.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { desktopOf } from './fake-shell-desktop.ts';
import { pauseNow } from './page-clock.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'alpha',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_alpha', kind: 'team' },
};

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

const NOW = Date.parse('2026-03-02T09:00:00Z');
const at = (ms: number) => new Date(NOW + ms).toISOString();
const MINUTE = 60_000;

function meeting(id: string, title: string, fields: Record<string, unknown> = {}) {
  return {
    meetingId: id,
    occurrenceStartAt: at(-10 * MINUTE),
    occurrenceEndAt: at(50 * MINUTE),
    event: { id: 'cal_' + id, title },
    currentUser: { id: ACCOUNT.user.id, displayName: ACCOUNT.user.displayName },
    attendees: [{ id: 'user_bo', displayName: 'Bo Brant' }],
    meetingTarvel: { id: 'tarvel_' + id, name: 'sync-' + id },
    tarvelMessages: [],
    ...fields,
  };
}

type Logged = { operationName?: string; channel?: string; variables?: Record<string, unknown> };
const sent = async (name: string) => ((await env.standin.control<Logged[]>('GET', 'requests')) as Logged[]).filter((r) => r.operationName === name);
const OVERLAY = 'meetingTranscriptOverlayQuery';

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 20_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
const settle = (ms = 400) => new Promise((resolve) => setTimeout(resolve, ms));
const route = (page: Page) => page.evaluate(() => location.pathname + location.search);

// The page's requests still on their way. The paused clock moves on only
// once the page holds its answers: a timer the page sets when an answer
// arrives then starts at the same page time on a slow machine as on a fast
// one.
const inFlight = new WeakMap<Page, Set<unknown>>();
function trackRequests(page: Page): void {
  if (inFlight.has(page)) return;
  const open = new Set<unknown>();
  inFlight.set(page, open);
  page.on('request', (r) => open.add(r));
  page.on('requestfinished', (r) => open.delete(r));
  page.on('requestfailed', (r) => open.delete(r));
}
async function answered(page: Page): Promise<void> {
  await eventually("the page's requests", async () => (inFlight.get(page)?.size ?? 0) === 0);
  // One more turn of the page's own loop, for what the answers scheduled.
  await page.evaluate(() => undefined);
}

// The page's own answers wait on its timers too: a check on the paused clock
// moves it on a little between looks.
async function shownOnPausedClock(page: Page, selector: string, text: string): Promise<void> {
  await eventually(selector, async () => {
    if ((await page.locator(selector, { hasText: text }).count()) > 0) return true;
    await page.clock.runFor(50);
    return false;
  });
}

async function advance(page: Page, ms: number, step = 500): Promise<void> {
  for (let done = 0; done < ms; done += step) {
    await answered(page);
    await page.clock.runFor(Math.min(step, ms - done));
  }
  await answered(page);
}

// Signs in at the meeting's address in the main window and answers the
// meeting window once it shows the joined page.
async function openMeeting(shell: FakeShell, path = '/alpha/meeting/m1'): Promise<{ main: Page; win: Page }> {
  const main = await shell.open('main', path);
  await main.locator('#login-tab-signin').click();
  await main.locator('#login-email').fill(ACCOUNT.email);
  await main.locator('#login-email').press('Enter');
  await main.locator('#login-password').fill(ACCOUNT.password);
  await main.locator('#login-password').press('Enter');
  await shell.until(() => shell.labels().includes('meeting'), 'the meeting window', 30_000);
  const win = shell.window('meeting');
  trackRequests(win);
  await win.locator('.meeting-page').waitFor({ timeout: 30_000 });
  return { main, win };
}

const seed = (body: Record<string, unknown>) => env.standin.control('POST', 'meeting/seed', body);

describe('the meeting window', () => {
  it('takes a meeting opened in the main window, which goes back to the workspace; a switch to its own path changes nothing, another meeting moves it', async () => {
    await seed({ meetings: [meeting('m1', 'Weekly sync'), meeting('m2', 'Design review')] });
    const shell = await env.application();
    const { main, win } = await openMeeting(shell);
    await eventually('the main window back at the workspace', async () => (await route(main)) === '/alpha');
    expect(desktopOf(shell).windows.get('meeting')?.title).toBe('Weekly sync');
    await eventually('the joined page', async () => (await route(win)) === '/alpha/meeting/m1/joined');
    await win.getByRole('heading', { name: 'Weekly sync' }).waitFor();
    await win.evaluate(() => document.querySelector('.meeting-page')?.setAttribute('data-probe', 'kept'));
    const loads = (await sent('meetingPageQuery')).length;

    await shell.emit('meeting-window-switch', { path: '/alpha/meeting/m1/joined', meetingId: 'm1', title: 'Weekly sync' }, 'meeting');
    await shell.emit('meeting-window-switch', { path: 'alpha/meeting/m2', meetingId: 'm2', title: 'Design review' }, 'meeting');
    await settle();
    expect(await route(win)).toBe('/alpha/meeting/m1/joined');
    expect(await win.locator('.meeting-page[data-probe="kept"]').count()).toBe(1);
    expect((await sent('meetingPageQuery')).length).toBe(loads);

    await shell.emit('meeting-window-switch', { path: '/alpha/meeting/m2', meetingId: 'm2', title: 'Design review' }, 'meeting');
    await eventually('the other meeting joined', async () => (await route(win)) === '/alpha/meeting/m2/joined');
    await win.getByRole('heading', { name: 'Design review' }).waitFor();
    expect(shell.labels().filter((l) => l.startsWith('meeting'))).toEqual(['meeting']);
  });
});

describe('the transcript in the chat', () => {
  const withTranscript = () => seed({ meetings: [meeting('m1', 'Weekly sync', { transcriptInChatEnabled: true })] });

  it('finds a record that appears 10 seconds after the page opens and shows its spoken lines', async () => {
    await withTranscript();
    const shell = await env.application();
    await shell.context.clock.install({ time: NOW });
    const { win } = await openMeeting(shell);
    await eventually('the first look for the record', async () => (await sent(OVERLAY)).length === 1);
    // From here the page's time moves only as the test moves it.
    await pauseNow(win);
    await advance(win, 8_500);
    expect((await sent(OVERLAY)).length).toBe(3);
    await env.standin.control('POST', 'meeting/transcript', {
      eventId: 'cal_m1',
      artifact: { id: 'cal_tx_1', body: { isLive: true, timeline: [{ id: 'tl_1', text: 'Shall we start?', speaker: 'Bo', timestamp: at(MINUTE) }, { id: 'tl_2', kind: 'chat', text: 'typed' }] } },
    });
    await advance(win, 3_000);
    await shownOnPausedClock(win, '[data-from-transcriber] [data-message-id="transcript:tl_1"]', 'Shall we start?');
    const found = (await sent(OVERLAY)).length;
    expect(found).toBe(4);
    // Once the record is found no look is left to count: the page's time may
    // move on in longer steps, through any reconnection's back-off.
    await eventually('the record followed', async () => {
      await win.clock.runFor(500);
      return (await env.standin.control<Logged[]>('GET', 'subscriptions')).some((s) => s.operationName === 'meetingTranscriptUpdatedMeetingSubscription' && s.variables?.id === 'cal_tx_1');
    });
    expect(await win.locator('[data-message-id="transcript:tl_2"]').count()).toBe(0);
    // A subscription the stand-in lists may still be starting, or be on a
    // socket that is being replaced: push until the page shows the update.
    const tl3 = win.locator('[data-message-id="transcript:tl_3"]', { hasText: 'Yes.' });
    await eventually('the update shown', async () => {
      await env.standin.control('POST', 'meeting/transcript', {
        eventId: 'cal_m1',
        artifact: { id: 'cal_tx_1', body: { isLive: true, timeline: [{ id: 'tl_1', text: 'Shall we start?', speaker: 'Bo' }, { id: 'tl_3', text: 'Yes.', speaker: 'Ada' }] } },
      });
      await win.clock.runFor(500);
      return (await tl3.count()) > 0;
    }, 60_000);
    await advance(win, 30_000, 2_000);
    expect((await sent(OVERLAY)).length).toBe(found);
  });

  it('looks exactly six times when the event never has a record', async () => {
    await withTranscript();
    const shell = await env.application();
    await shell.context.clock.install({ time: NOW });
    const { win } = await openMeeting(shell);
    await eventually('the first look for the record', async () => (await sent(OVERLAY)).length === 1);
    // From here the page's time moves only as the test moves it.
    await pauseNow(win);
    await advance(win, 40_000, 1_000);
    expect((await sent(OVERLAY)).length).toBe(6);
    expect(await win.locator('[data-from-transcriber]').count()).toBe(0);
  });
});

describe('the socket on a page clock far from the service', () => {
  // The page's clock stands months before the service's, so the token it
  // holds is good for months: refreshing it must wait, not start at once and
  // then again, each time replacing the socket and its subscriptions.
  it('keeps one socket and its subscriptions while the page time runs', async () => {
    await seed({ meetings: [meeting('m1', 'Weekly sync')] });
    const shell = await env.application();
    await shell.context.clock.install({ time: NOW });
    const { win } = await openMeeting(shell);
    await eventually('the join-request subscription', async () =>
      (await env.standin.control<Logged[]>('GET', 'subscriptions')).some((s) => s.operationName === 'useMeetingJoinRequestsSubscription'),
    );
    const connects = async () => ((await env.standin.control<Logged[]>('GET', 'requests')) as Logged[]).filter((r) => r.channel === 'connect').length;
    await pauseNow(win);
    await advance(win, 2_000);
    const before = await connects();
    await advance(win, 10_000);
    await settle();
    expect(await connects()).toBe(before);
  });
});

describe('the meeting clock', () => {
  it('reads "Starts in 1h 05m" 65 minutes before the start and "Running over 01m 05s" 65 seconds after the end', async () => {
    const start = NOW + 65 * MINUTE;
    const end = start + MINUTE;
    await seed({ meetings: [meeting('m1', 'Weekly sync', { occurrenceStartAt: new Date(start).toISOString(), occurrenceEndAt: new Date(end).toISOString() })] });
    const shell = await env.application();
    await shell.context.clock.install({ time: NOW });
    const { win } = await openMeeting(shell);
    const clock = win.getByRole('timer');
    expect(await clock.textContent()).toBe('Starts in 1h 05m');
    expect(await clock.getAttribute('data-overrun')).toBeNull();
    // Close to the end of the overrun's first minute, then a few ticks on.
    await win.clock.pauseAt(end + 63_000);
    await win.clock.runFor(2_500);
    await expect.poll(() => clock.textContent()).toBe('Running over 01m 05s');
    expect(await clock.getAttribute('data-overrun')).toBe('true');
  });
});

describe('guests waiting to join', () => {
  it('shows a pending request, takes it away once it leaves "pending", and admits another at once', async () => {
    await seed({ meetings: [meeting('m1', 'Weekly sync')] });
    const shell = await env.application();
    const { win } = await openMeeting(shell);
    await eventually('the join-request subscription', async () =>
      (await env.standin.control<Logged[]>('GET', 'subscriptions')).some((s) => s.operationName === 'useMeetingJoinRequestsSubscription' && s.variables?.eventId === 'cal_m1'),
    );
    const push = (request: Record<string, unknown>) => env.standin.control('POST', 'meeting/join-request', { request: { eventId: 'cal_m1', ...request } });
    await push({ id: 'jr_1', displayName: 'Cleo Guest', email: 'cleo@example.com' });
    await push({ id: 'jr_2', displayName: 'Dev Guest' });
    const guests = win.getByRole('region', { name: 'Guests waiting to join' });
    await guests.getByText('Cleo Guest').waitFor();
    await guests.getByText('Dev Guest').waitFor();
    expect(await guests.innerText()).toContain('wants to join');

    await push({ id: 'jr_1', status: 'cancelled' });
    await guests.getByText('Cleo Guest').waitFor({ state: 'detached' });
    await guests.locator('[data-request-id="jr_2"]').getByRole('button', { name: 'Admit' }).click();
    await win.getByRole('region', { name: 'Guests waiting to join' }).waitFor({ state: 'detached' });
    await eventually('the decision', async () => ((await env.standin.control<{ decisions: unknown[] }>('GET', 'meeting')) as { decisions: unknown[] }).decisions.length === 1);
    expect(((await env.standin.control<{ decisions: unknown[] }>('GET', 'meeting')) as { decisions: unknown[] }).decisions).toEqual([{ requestId: 'jr_2', decision: 'admit' }]);
  });
});
