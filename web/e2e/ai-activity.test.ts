// A tarvel's AI sessions in chromium against the stand-in, on a test page of
// its own (e2e/ai-activity-page) with the page's clock faked: the explorer's
// lanes, watches and filter address; the list's refetch schedule; the
// detail's pinned questions and update labels; the move; and the day
// summary's polls.
import type { BrowserContext, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('ai-activity-page');
const T0 = Date.parse('2026-12-16T12:00:00.000Z');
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

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const logged = async (name: string) => (await shared.standin.control<Logged[]>('GET', 'requests')).filter((r) => r.operationName === name);
const route = () => page.locator('#route').textContent();
const at = (hours: number, minutes = 0) => new Date(Date.UTC(2026, 11, 16, hours, minutes)).toISOString();

const launch = { id: 'tarvel_launch', name: 'launch-plan', displayName: 'Launch plan', routeName: 'launch-plan' };
const design = { id: 'tarvel_design', name: 'design-reviews', displayName: 'Design reviews', routeName: 'design-reviews' };

async function seed(body: Record<string, unknown>): Promise<void> {
  await shared.standin.control('POST', 'ai-activity/seed', { tarvels: [launch, design], ...body });
}

async function open(path: string): Promise<void> {
  const join = path.includes('?') ? '&' : '?';
  const query = 'api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl);
  await page.goto(shared.testPage.origin + path + join + query);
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

const ids = (n: number, prefix: string) => Array.from({ length: n }, (_, i) => `${prefix}${String(i + 1).padStart(2, '0')}`);
const LISTED = ids(30, 'ws_');
const QUIET = ids(3, 'ws_quiet_');
const listSeed = () =>
  seed({
    workstreams: [
      ...LISTED.map((id, i) => ({ id, name: 'Session ' + id, lane: i < 5 ? 'needs_you' : 'active', tarvel: launch, createdAt: at(9), updatedAt: at(11) })),
      ...QUIET.map((id) => ({ id, name: 'Quiet ' + id, lane: 'quiet', tarvel: launch, createdAt: at(9), updatedAt: at(9) })),
    ],
  });
const rows = (lane: string) => page.locator(`section[data-lane="${lane}"] li.ai-activity-row`).count();
const ACTIVITY = '/harbor-lab/tarvels/launch-plan/activity';

describe('the AI Activity explorer', () => {
  it('shows 30 workstreams under "Needs you" and "Active", watches the first 24 twice, and keeps its filter in the address', async () => {
    await listSeed();
    await open(ACTIVITY + '?open=1&scheduledFilter=later');
    await eventually('the rows', async () => (await rows('needs_you')) === 5 && (await rows('active')) === 25);
    expect(await page.locator('section.ai-activity-group h3').allTextContents()).toEqual(['Needs you', 'Active']);
    const subscriptions = await eventually('48 subscriptions', async () => {
      const open = await shared.standin.control<Logged[]>('GET', 'subscriptions');
      return open.length >= 48 && open;
    });
    expect(subscriptions.length).toBe(48);
    for (const name of ['workstreamIndexFeedItemAppendedSubscription', 'workstreamIndexWorkstreamUpdatedSubscription']) {
      expect(subscriptions.filter((s) => s.operationName === name).map((s) => s.variables?.workstreamId)).toEqual(LISTED.slice(0, 24));
    }
    const filter = page.locator('button.ai-activity-explorer__filter');
    expect(await filter.textContent()).toBe('Not quiet · AI Activity');

    const entries = await page.evaluate(() => history.length);
    await filter.click();
    await page.getByRole('menuitemcheckbox', { name: 'With quiet (33)' }).click();
    await eventually('the quiet group', async () => (await page.locator('section[data-lane="quiet"]').count()) === 1);
    const search = new URL('http://x' + (await route())).searchParams;
    expect([search.has('open'), search.has('scheduledFilter'), search.get('quietFilter'), search.get('scope')]).toEqual([false, false, 'include', 'all']);
    expect(await page.evaluate(() => history.length)).toBe(entries);
    expect(await filter.textContent()).toBe('With quiet · AI Activity');
    // The quiet ones start folded.
    expect(await page.locator('section[data-lane="quiet"] h3 button').getAttribute('aria-expanded')).toBe('false');
    expect(await rows('quiet')).toBe(0);

    await open(ACTIVITY + '?scope=bogus');
    await eventually('the open list', async () => (await rows('active')) === 25);
    expect(await page.locator('section[aria-label="Day"]').count()).toBe(1);
  });

  it('refetches once 12,000 ms after the first of pushes every second and 3,000 ms after the last; none while hidden, one when shown', async () => {
    await listSeed();
    await open(ACTIVITY);
    await eventually('the rows', async () => (await rows('active')) === 25);
    await eventually('the watches', async () => (await shared.standin.control<Logged[]>('GET', 'subscriptions')).length >= 48);
    const loads = async () => (await logged('workstreamIndexQuery')).length;
    expect(await loads()).toBe(1);
    // One push, and the page's clock waits until the page has taken it.
    const lastEvent = () =>
      page.evaluate(() => {
        const stats = (window as unknown as { subscriptionStats(): { scopes: { operations: { key: string; lastEventAt: number | null }[] }[] } }).subscriptionStats();
        return stats.scopes.flatMap((s) => s.operations).find((o) => o.key === 'desktop-workstreams-index-list:feed:ws_01')?.lastEventAt ?? null;
      });
    let n = 0;
    const push = async () => {
      n += 1;
      const before = await lastEvent();
      await shared.standin.control('POST', 'ai-activity/feed', { workstreamId: 'ws_01', item: { id: 'push' + n, kind: 'UPDATE', createdAt: at(12) } });
      await eventually('the push', async () => (await lastEvent()) !== before);
    };
    for (let second = 0; second < 12; second += 1) {
      await push();
      await page.clock.runFor(1_000);
    }
    // The first push was 12,000 ms ago: the load is due now, not later.
    await eventually('the forced refetch', async () => (await loads()) === 2);
    for (let second = 12; second < 16; second += 1) {
      await push();
      await page.clock.runFor(second === 15 ? 2_999 : 1_000);
    }
    expect(await loads()).toBe(2);
    await page.clock.runFor(1);
    await eventually('the refetch after the last push', async () => (await loads()) === 3);

    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    for (let i = 0; i < 5; i += 1) {
      await push();
      await page.clock.runFor(1_000);
    }
    await page.clock.runFor(20_000);
    expect(await loads()).toBe(3);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await eventually('the refetch when shown', async () => (await loads()) === 4);
    await page.clock.runFor(20_000);
    expect(await loads()).toBe(4);
  });
});

describe('an AI session', () => {
  const detailSeed = () =>
    seed({
      workstreams: [
        {
          id: 'ws_plan',
          name: 'Plan the launch',
          goal: 'A calm launch day',
          lane: 'needs_you',
          tarvel: launch,
          tarvelRevision: 4,
          openQuestions: [
            { id: 'q_late', question: 'Which day?', status: 'OPEN', createdAt: at(10, 30) },
            { id: 'q_early', question: 'Who announces?', status: 'OPEN', createdAt: at(10) },
          ],
        },
      ],
      exposureConfirmationRequired: ['tarvel_design'],
      feed: {
        ws_plan: [
          { id: 'f_created', kind: 'CREATION', createdAt: at(9), name: 'Plan the launch' },
          { id: 'f_path', kind: 'UPDATE', createdAt: at(10, 15), payload: { title: '/Users/robin/launch/plan.md', subjectType: 'document', subjectId: 'doc_plan', action: 'edit' } },
          { id: 'f_named', kind: 'UPDATE', createdAt: at(10, 45), payload: { title: 'Roadmap', subjectType: 'document', subjectId: 'doc_road', action: 'edit' } },
        ],
      },
    });
  const feedLines = () => page.locator('ol.ai-activity-feed li.ai-activity-feed__item .ai-activity-feed__line').allTextContents();

  it('unpins the open questions into the feed in time order and names an update by its kind when its title is a path', async () => {
    await detailSeed();
    await open('/harbor-lab/tarvels/launch-plan/ws_plan');
    await eventually('the pinned questions', async () => (await page.locator('[data-pinned="OPEN_QUESTIONS"] li').count()) === 2);
    expect(await page.locator('[data-pinned="OPEN_QUESTIONS"] li > p').allTextContents()).toEqual(['Who announces?', 'Which day?']);
    expect(await feedLines()).toEqual(['Roadmap', 'document', 'Plan the launch']);

    await page.locator('[data-pinned="OPEN_QUESTIONS"]').getByRole('button', { name: 'Unpin' }).click();
    await eventually('the questions in the feed', async () => (await feedLines()).length === 5);
    expect(await feedLines()).toEqual(['Roadmap', 'Which day?', 'document', 'Who announces?', 'Plan the launch']);
    const written = await eventually('the preferences', async () => (await logged('workstreamIndexUpdateWorkstreamFeedPreferencesMutation'))[0]);
    expect(written.variables).toEqual({ input: { workstreamId: 'ws_plan', unpinnedPinnedKinds: ['OPEN_QUESTIONS'] } });
    expect(await page.locator('[data-pinned="OPEN_QUESTIONS"]').count()).toBe(0);
  });

  it('moves after its preview with the token, the expected tarvel and revision and the name as confirmation, then replaces the address', async () => {
    await detailSeed();
    await open('/harbor-lab/tarvels/launch-plan/ws_plan');
    await page.getByRole('button', { name: 'Move…' }).click();
    const entries = await page.evaluate(() => history.length);
    await page.getByRole('dialog', { name: 'Move AI session' }).getByRole('button', { name: 'Design reviews' }).click();
    await eventually('the new address', async () => (await route()) === '/harbor-lab/tarvels/design-reviews/ws_plan');
    expect(await page.evaluate(() => history.length)).toBe(entries);
    // The toaster shows on the page's own clock.
    await eventually('the toast', async () => {
      await page.clock.runFor(100);
      return (await page.getByText('Moved AI session to Design reviews').count()) === 1;
    });
    const preview = await logged('workstreamIndexPreviewWorkstreamMoveMutation');
    const move = await logged('workstreamIndexMoveWorkstreamMutation');
    const all = await shared.standin.control<Logged[]>('GET', 'requests');
    expect(all.indexOf(all.find((r) => r.operationName === preview[0].operationName)!)).toBeLessThan(all.findIndex((r) => r.operationName === move[0].operationName));
    expect(preview[0].variables).toEqual({ input: { workstreamId: 'ws_plan', destinationTarvelId: 'tarvel_design' } });
    expect(move.map((m) => m.variables)).toEqual([
      {
        input: {
          workstreamId: 'ws_plan',
          destinationTarvelId: 'tarvel_design',
          expectedTarvelId: 'tarvel_launch',
          expectedTarvelRevision: 4,
          audienceVersionToken: 'aud_1',
          exposureConfirmation: 'Design reviews',
        },
      },
    ]);
  });
});

describe('the Activity page', () => {
  const day = (summaryStatus: string) => ({
    tarvelWorkstreamDay: {
      date: '2026-12-16',
      timezone: 'UTC',
      isToday: true,
      completedCount: 0,
      itemCount: 1,
      summaryEligible: true,
      summaryStatus,
      summaryText: null,
      summaryError: null,
      workstreams: [],
      humanActivity: [],
      calendarEvents: [],
      tasks: [],
    },
  });
  const summary = (summaryStatus: string) => ({ requestTarvelWorkstreamDaySummary: { date: '2026-12-16', summaryStatus, summaryText: null, summaryError: null } });

  it('names each session of the day in words, never by its code, and neither column is cut off beside the other', async () => {
    const session = (id: string, name: string, status: string, isOpen = true) => ({ id, name, status, isOpen, closedAt: isOpen ? null : at(11), closeTrigger: null, finalOutcome: null, createdBy: null });
    const answer = day('NOT_REQUESTED');
    answer.tarvelWorkstreamDay.workstreams = [
      session('ws_a', 'Scope the launch', 'scoping'),
      session('ws_b', 'Write the checklist', 'in_progress'),
      session('ws_c', 'Wait on legal', 'blocked'),
      session('ws_d', 'Publish the notes', 'done'),
      session('ws_e', 'Old rehearsal', 'in_progress', false),
    ] as never[];
    await shared.standin.control('POST', 'answers', { operationName: 'tarvelTypeHomeOperationsWorkstreamDayQuery', answers: [{ data: answer }] });
    await listSeed();
    await page.setViewportSize({ width: 1000, height: 800 });
    await open(ACTIVITY);
    const sessions = page.getByRole('region', { name: 'AI sessions' }).getByRole('listitem');
    await expect.poll(() => sessions.allTextContents()).toEqual([
      'Scope the launch started',
      'Write the checklist in progress',
      'Wait on legal blocked',
      'Publish the notes completed',
      'Old rehearsal ended',
    ]);
    const cut = await page.evaluate(() =>
      Array.from(document.querySelectorAll<HTMLElement>('.ai-activity-page__list, .ai-activity-page__main, .ai-activity-explorer__bar'))
        .filter((el) => el.scrollWidth > el.clientWidth + 1)
        .map((el) => el.className),
    );
    expect(cut).toEqual([]);
  });

  it('polls a summary that stays queued 14 times over about 43 s, then says so, and retries with retry', async () => {
    await shared.standin.control('POST', 'answers', { operationName: 'tarvelTypeHomeOperationsWorkstreamDayQuery', answers: [{ data: day('NOT_REQUESTED') }, { data: day('QUEUED') }] });
    await shared.standin.control('POST', 'answers', { operationName: 'tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation', answers: [{ data: summary('QUEUED') }] });
    await open(ACTIVITY);
    await page.getByRole('button', { name: 'Summarize this day' }).click();
    await eventually('the request', async () => (await logged('tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation')).length === 1);
    const polls = async () => (await logged('tarvelTypeHomeOperationsWorkstreamDayQuery')).length - 1;
    // The page schedules its next poll once the last answer is in; give it
    // that moment before moving its clock.
    const settled = async () => {
      await eventually('the answer', async () => (await shared.standin.control<(Logged & { status?: number })[]>('GET', 'requests')).every((r) => r.channel !== 'graphql' || r.status !== undefined));
      await new Promise((resolve) => setTimeout(resolve, 150));
    };
    let waited = 0;
    for (let n = 0; n < 14; n += 1) {
      const delay = Math.round(Math.min(4_000, 750 * 1.35 ** n));
      await settled();
      await page.clock.runFor(delay - 1);
      expect(await polls()).toBe(n);
      await page.clock.runFor(1);
      waited += delay;
      let tries = 0;
      // A page slower than the pause above gets its clock nudged on.
      await eventually('poll ' + (n + 1), async () => {
        if (++tries % 20 === 0) await page.clock.runFor(10);
        return (await polls()) === n + 1;
      });
    }
    expect(waited).toBe(42_829);
    const message = 'The summary is taking longer than expected. Try again to check its progress.';
    await eventually('the slow message', async () => (await page.getByRole('alert').textContent()) === message);
    await page.clock.runFor(10_000);
    expect(await polls()).toBe(14);
    await page.getByRole('button', { name: 'Try again' }).click();
    const requests = await eventually('the retry', async () => {
      const sent = await logged('tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation');
      return sent.length === 2 && sent;
    });
    expect(requests.map((r) => r.variables?.retry)).toEqual([false, true]);
  });
});
