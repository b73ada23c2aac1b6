// The needs-you popover in chromium, on a page of its own
// (e2e/needs-you-page) in fake-shell windows, against the stand-in: its
// sections and the bell's count reported as the Dock badge, snoozing and a
// refused snooze, two windows of one workspace, decisions answered in the
// row and a review finding overridden.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('needs-you-page');
const shells: FakeShell[] = [];

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});

afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

// Wed 16 Dec 2026, 10:00 local.
const NOW = new Date(2026, 11, 16, 10, 0, 0);
const iso = (hoursAgo: number) => new Date(NOW.getTime() - hoursAgo * 3_600_000).toISOString();

const action = (kind: string, label: string, extra: Record<string, unknown> = {}) => ({ kind, label, action: null, destructive: null, connectionId: null, command: null, computer: null, section: null, path: null, prompt: null, ...extra });

function problem(id: string, severity: 'error' | 'warning', title: string, fault: string, detail: string) {
  return {
    id, kind: severity === 'error' ? 'connection' : 'record_type_sync', scope: 'tarvel', severity, title, problem: fault, detail,
    surfaces: ['needs_you'], integrationType: severity === 'error' ? 'slack' : null, subject: null, nextStep: 'Fix',
    fix: { audience: 'tarvel_admin', viewerCanApply: true, askAdmins: null, actions: [action('open', 'Fix in Connections', { path: '/connections/slack' })] },
  };
}

function record(tarvelId: string, problems: unknown[]) {
  return {
    tarvelId, unavailable: [], appErrors: [], snoozes: [], skillsToPrune: [],
    health: { tarvelId, checkedAt: iso(1), viewerCanConfigure: true, admins: [], unavailable: [], problems },
  };
}

function cta(sourceId: string, payload: Record<string, unknown>, unread: boolean, hoursAgo: number) {
  const at = iso(hoursAgo);
  return {
    key: 'cta:' + sourceId, unread, unreadCount: unread ? 1 : 0, needsBaselineRefetch: false, lastRead: null,
    row: {
      accountId: 'acct_acme', sourceId, activityType: 'cta', tarvelId: 'tarvel_a', rowVersion: 1, updatedAt: at, deletedAt: null, lastSignalAt: at, lastUpdatedAt: at,
      payload: { tarvel: { id: 'tarvel_a', name: 'Launch plan' }, lastOccurredAt: at, ...payload },
    },
  };
}

const decisionCta = (id: string, root: string, title: string, hoursAgo: number) =>
  cta(id, { kind: 'decision', status: 'open', sourceType: 'thread', sourceId: root, reason: 'Design', blocking: true, entity: { artifactType: 'TarvelMessage', artifactId: 'ent_' + id, title } }, true, hoursAgo);

const reviewCta = (id: string, extra: Record<string, unknown> = {}, unread = false) =>
  cta(id, { kind: 'review', status: 'open', sourceType: 'artifact', blocking: false, entity: { artifactType: 'Document', artifactId: 'doc_1', title: 'Brand guide' }, ...extra }, unread, 3);

const decision = (id: string, root: string) => ({
  id, tarvelId: 'tarvel_a', rootMessageId: root, question: 'Which logo?', raiserLabel: 'Bo asked', createdAt: iso(2), viewerCanAnswer: true,
  options: [{ id: 'opt_yes', label: 'Approve', reason: 'none' }, { id: 'opt_no', label: 'Reject', reason: 'required' }],
});

// Windows of one fake shell share a browser context, so they share its clock
// and their broadcast channel.
async function open(label = 'main', options: { feed?: unknown[]; clock?: boolean; path?: string } = {}): Promise<{ shell: FakeShell; page: Page }> {
  let shell = shells[0];
  if (!shell) {
    shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
    shells.push(shell);
    if (options.clock) await shell.context.clock.install({ time: NOW });
  }
  const path = options.path ?? '/acme?';
  const opened = await shell.open(label, path + 'api=' + encodeURIComponent(shared.standin.url) + '&window=' + label);
  await opened.waitForFunction(() => document.title === 'ready');
  if (options.feed) await opened.evaluate((feed) => (globalThis as any).__needsYou.setFeed(feed), options.feed);
  return { shell, page: opened };
}

type Logged = { operationName?: string; variables?: Record<string, any>; headers: Record<string, string> };
const sent = async (name: string, window?: string): Promise<Logged[]> =>
  ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName === name && (window === undefined || r.headers['x-test-window'] === window));

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const sectionRows = (page: Page, title: string) =>
  page.locator(`[data-slot="needs-you-section"][aria-label="${title}"]`).evaluate((section) =>
    Array.from(section.querySelectorAll(':scope > ul > li')).map((li) =>
      li.getAttribute('data-slot') === 'needs-you-group' ? li.querySelector('h4')!.textContent : li.querySelector('[data-slot="needs-you-row-title"]')!.textContent,
    ),
  );

const bell = (page: Page) => page.locator('[data-slot="needs-you-bell"]');

describe('the popover', () => {
  it('puts the error, then the queue\'s decisions under "Waiting on you", the read review under recent, and reports 3 as the Dock badge', async () => {
    await shared.standin.control('POST', 'needs-you/seed', { records: [record('tarvel_a', [problem('conn_slack', 'error', 'Slack', 'disconnected', 'The token was revoked.')])] });
    const { shell, page } = await open('main', { feed: [decisionCta('cta_d1', 'msg_1', 'Pick a logo', 2), decisionCta('cta_d2', 'msg_2', 'Pick a colour', 1), reviewCta('cta_r1')] });
    await eventually('the bell\'s count', async () => (await bell(page).getAttribute('aria-label')) === 'Notifications, 3 items');
    expect(await bell(page).textContent()).toBe('3');
    await shell.until(() => shell.callsOf('report_app_badge_count').some((c) => c.args.count === 3), 'the Dock badge');
    await bell(page).click();
    await page.locator('[data-slot="needs-you-section"][aria-label="Recent notifications"]').waitFor();
    expect(await sectionRows(page, 'Waiting on you')).toEqual(['Slack', 'Design · 2']);
    expect(await sectionRows(page, 'Recent notifications')).toEqual(['Brand guide']);
    expect(await page.locator('[data-row-id="problem:conn_slack"] [data-slot="needs-you-row-detail"]').textContent()).toBe('Disconnected · Fix in Connections');
    // An error offers no snooze.
    expect(await page.locator('[data-row-id="problem:conn_slack"]').getByText('Snooze until').count()).toBe(0);
    expect(await page.evaluate(() => (window as any).__needsYou.violations)).toEqual([]);
  });

  it('opening a request marks it read, closes the popover and follows its link', async () => {
    const { page } = await open('main', { feed: [reviewCta('cta_r1', {}, true)] });
    await bell(page).click();
    await page.locator('[data-row-id="cta_r1"] [data-slot="needs-you-row-open"]').click();
    await eventually('the read mark', async () => (await sent('useWorkspaceNeedsYouMarkAttentionReadMutation')).length === 1);
    expect((await sent('useWorkspaceNeedsYouMarkAttentionReadMutation'))[0].variables).toEqual({ ctaIds: ['cta_r1'] });
    expect(await page.locator('#where').textContent()).toBe('/acme/tarvels/Launch%20plan/artifacts/doc_1');
    expect(await page.locator('[data-slot="needs-you-popover"]').count()).toBe(0);
  });

  it('shows "Nothing new" when nothing waits', async () => {
    const { page } = await open();
    await bell(page).click();
    await page.getByText('You’re caught up across every Tarvel.').waitFor();
    expect(await bell(page).getAttribute('aria-label')).toBe('Notifications, 0 items');
  });
});

describe('snoozing', () => {
  it('snoozes a warning until tomorrow 09:00, and a refused snooze brings the row back', async () => {
    await shared.standin.control('POST', 'needs-you/seed', {
      records: [
        record('tarvel_b', [
          problem('sync_1', 'warning', 'Contacts sync', 'Sync missed its runs', 'Synced 3 h ago.'),
          problem('sync_2', 'warning', 'Deals sync', 'Sync missed its runs', 'Synced 5 h ago.'),
        ]),
      ],
    });
    const { page } = await open('main', { clock: true });
    await bell(page).click();
    const row = page.locator('[data-row-id="problem:sync_1"]');
    await row.getByRole('button', { name: 'Snooze until' }).click();
    await page.getByRole('menuitem', { name: 'Tomorrow' }).click();
    const [snooze] = await eventually('the snooze', async () => {
      const list = await sent('useViewerTarvelProblemSnoozesSnoozeMutation');
      return list.length > 0 && list;
    });
    expect(snooze.variables).toEqual({
      tarvelId: 'tarvel_b',
      problemKey: 'sync_1',
      fingerprint: 'Contacts sync: Sync missed its runs · Synced 3 h ago.',
      until: new Date(2026, 11, 17, 9, 0, 0).toISOString(),
    });
    await row.waitFor({ state: 'detached' });
    await page.getByRole('button', { name: '1 snoozed until Thu' }).waitFor();

    await shared.standin.control('POST', 'needs-you/fail', { operationName: 'useViewerTarvelProblemSnoozesSnoozeMutation', message: 'Refused' });
    const other = page.locator('[data-row-id="problem:sync_2"]');
    await other.getByRole('button', { name: 'Snooze until' }).click();
    await page.getByRole('menuitem', { name: 'Next week' }).click();
    await page.getByText('Couldn’t snooze that problem').waitFor();
    await other.waitFor();
    expect(await page.getByRole('button', { name: '1 snoozed until Thu' }).count()).toBe(1);
  });
});

describe('two windows', () => {
  it('a snooze in one makes the other fetch once; focus fetches only 15 s after the last fetch', async () => {
    await shared.standin.control('POST', 'needs-you/seed', { records: [record('tarvel_b', [problem('sync_1', 'warning', 'Contacts sync', 'Sync missed its runs', 'Synced 3 h ago.')])] });
    const { page: first } = await open('first', { clock: true });
    const { page: second } = await open('second', { clock: true });
    await eventually('both first fetches', async () => (await sent('useWorkspaceNeedsYouQuery', 'first')).length === 1 && (await sent('useWorkspaceNeedsYouQuery', 'second')).length === 1);
    await bell(first).click();
    await first.locator('[data-row-id="problem:sync_1"]').getByRole('button', { name: 'Snooze until' }).click();
    await first.getByRole('menuitem', { name: 'Tomorrow' }).click();
    await eventually('the other window\'s fetch', async () => (await sent('useWorkspaceNeedsYouQuery', 'second')).length === 2);
    // Nothing more arrives from the one change.
    await first.getByRole('button', { name: '1 snoozed until Thu' }).waitFor();
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(await sent('useWorkspaceNeedsYouQuery', 'second')).toHaveLength(2);
    // The second window learned of the snooze.
    await bell(second).click();
    await second.getByRole('button', { name: '1 snoozed until Thu' }).waitFor();
    const afterOpen = (await sent('useWorkspaceNeedsYouQuery', 'second')).length;
    await second.keyboard.press('Escape');

    await second.context().clock.fastForward(10_000);
    await second.evaluate(() => window.dispatchEvent(new Event('focus')));
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(await sent('useWorkspaceNeedsYouQuery', 'second')).toHaveLength(afterOpen);
    await second.context().clock.fastForward(6_000);
    await second.evaluate(() => window.dispatchEvent(new Event('focus')));
    await eventually('the focus fetch', async () => (await sent('useWorkspaceNeedsYouQuery', 'second')).length === afterOpen + 1);
  });
});

describe('decisions and review findings', () => {
  it('answers a decision in its row, and keeps a required reason unsendable under 10 characters', async () => {
    await shared.standin.control('POST', 'needs-you/seed', { decisions: [decision('dec_1', 'msg_1'), decision('dec_2', 'msg_2')] });
    const { page } = await open('main', { feed: [decisionCta('cta_d1', 'msg_1', 'Pick a logo', 2), decisionCta('cta_d2', 'msg_2', 'Pick a colour', 1)] });
    await bell(page).click();
    const first = page.locator('[data-row-id="cta_d1"]');
    await first.getByRole('button', { name: 'Approve' }).click();
    await first.getByText('Answered: Approve').waitFor();
    const [answer] = await sent('useThreadDecisionAnswerMutation');
    expect(answer.variables).toEqual({ input: { tarvelId: 'tarvel_a', decisionId: 'dec_1', optionId: 'opt_yes', reason: null, checkboxes: [] } });

    const second = page.locator('[data-row-id="cta_d2"]');
    await second.getByRole('button', { name: 'Reject' }).click();
    const reason = second.getByRole('textbox', { name: 'Why Reject? (10+ characters)' });
    await reason.fill('too risky');
    expect(await second.getByRole('button', { name: 'Send' }).isDisabled()).toBe(true);
    await reason.fill('too risky!');
    expect(await second.getByRole('button', { name: 'Send' }).isDisabled()).toBe(false);
    expect(await sent('useThreadDecisionAnswerMutation')).toHaveLength(1);
  });

  it('expands a review finding and overrides it with the rule ticked', async () => {
    await shared.standin.control('POST', 'needs-you/seed', {
      reviewOverrides: [{ id: 'rfo_1', tarvelId: 'tarvel_a', repository: 'acme/web', prNumber: 12, headSha: 'abc1234def567', findingNumber: 2, rule: 'no-secrets', file: 'src/env.ts', line: 4, problem: 'A key is committed.', viewerCanDecide: true, reviewRunPath: '/acme/tarvels/Launch%20plan/runs/run_1' }],
    });
    const { page } = await open('main', { feed: [reviewCta('cta_o1', { sourceKey: 'review-override:rfo_1', reason: 'Secret scan blocked PR #12' }, true)] });
    await bell(page).click();
    const row = page.locator('[data-row-id="cta_o1"]');
    await row.getByRole('button', { name: 'More' }).click();
    await row.getByText('acme/web · PR #12 · head abc1234 · finding 2').waitFor();
    await row.getByRole('textbox', { name: 'Reason (shown on the PR)' }).fill('It is a test fixture key.');
    await row.getByRole('checkbox', { name: 'Also accept this rule in these files on later pushes of this PR' }).click();
    await row.getByText('This head only, plus later pushes for this rule. Every other check still runs.').waitFor();
    await row.getByRole('button', { name: 'Override finding' }).click();
    await row.getByText('Overridden. Re-run the review job to release CI.').waitFor();
    const [decide] = await sent('useWorkspaceNeedsYouDecideReviewOverrideMutation');
    expect(decide.variables).toEqual({ id: 'rfo_1', decision: 'GRANT', reason: 'It is a test fixture key.', coverRule: true });
  });
});

describe('a link to a decision', () => {
  it('opens the popover on its row, expanded, marks it read, and stays closed once closed', async () => {
    await shared.standin.control('POST', 'needs-you/seed', {
      reviewOverrides: [{ id: 'rfo_1', tarvelId: 'tarvel_a', repository: 'acme/web', prNumber: 12, headSha: 'abc1234def567', findingNumber: 2, problem: 'A key is committed.', viewerCanDecide: false }],
    });
    const { page } = await open('main', {
      path: '/acme/tarvels/Launch%20plan?needsYouDecision=cta_o1&',
      feed: [reviewCta('cta_o1', { sourceKey: 'review-override:rfo_1', reason: 'Secret scan blocked PR #12' }, true)],
    });
    const row = page.locator('[data-row-id="cta_o1"][data-focused]');
    await row.getByText('A workspace admin decides review overrides.').waitFor();
    await eventually('the read mark', async () => (await sent('useWorkspaceNeedsYouMarkAttentionReadMutation')).length === 1);
    await page.keyboard.press('Escape');
    await page.locator('[data-slot="needs-you-popover"]').waitFor({ state: 'detached' });
    // A later change of the record does not open it again.
    await page.evaluate(() => window.dispatchEvent(new Event('online')));
    await new Promise((resolve) => setTimeout(resolve, 500));
    expect(await page.locator('[data-slot="needs-you-popover"]').count()).toBe(0);
  });
});

describe('failures', () => {
  it('keeps the rows it has when the record fails, and "Try again" fetches it', async () => {
    await shared.standin.control('POST', 'needs-you/fail', { operationName: 'useWorkspaceNeedsYouQuery', times: 2 });
    const { page } = await open('main', { feed: [reviewCta('cta_r1', {}, true)] });
    await bell(page).click();
    await page.getByText('Some items couldn’t load.').waitFor();
    expect(await page.locator('[data-row-id="cta_r1"]').count()).toBe(1);
    await shared.standin.control('POST', 'needs-you/seed', { records: [record('tarvel_a', [problem('conn_slack', 'error', 'Slack', 'disconnected', 'The token was revoked.')])] });
    // How many loads a busy machine made before the click varies: the retry must not meet a failure left over.
    await shared.standin.control('POST', 'needs-you/fail', { operationName: 'useWorkspaceNeedsYouQuery', times: 0 });
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.locator('[data-row-id="problem:conn_slack"]').waitFor();
    expect(await page.getByText('Some items couldn’t load.').count()).toBe(0);
  });

  it('rolls back "Mark all as read" when the service refuses it', async () => {
    await shared.standin.control('POST', 'needs-you/fail', { operationName: 'useWorkspaceNeedsYouMarkAttentionReadMutation' });
    const { page } = await open('main', { feed: [reviewCta('cta_r1', {}, true), reviewCta('cta_r2', {}, true)] });
    await bell(page).click();
    await page.getByRole('button', { name: 'Mark all as read' }).click();
    await page.getByText('Couldn’t mark these as read').waitFor();
    const [mark] = await sent('useWorkspaceNeedsYouMarkAttentionReadMutation');
    expect(mark.variables).toEqual({ ctaIds: ['cta_r1', 'cta_r2'] });
    // Marked in the lane at once, then put back.
    expect(await page.evaluate(() => (globalThis as any).__needsYou.marked)).toEqual(['cta_r1', 'cta_r2']);
    expect(await page.locator('[data-slot="needs-you-row"][data-unread]').count()).toBe(2);
    expect(await bell(page).getAttribute('aria-label')).toBe('Notifications, 2 items');
  });

  it('brings an app\'s errors back with "Couldn’t update that item. Try again." when dismissing fails', async () => {
    await shared.standin.control('POST', 'needs-you/seed', {
      records: [{ ...record('tarvel_a', []), appErrors: [{ appId: 'app_1', title: 'Invoices', totalGroups: 1, totalOccurrences: 4, lastSeenAt: iso(1), latestKind: 'CAPABILITY_FAILED', latestCapabilityKey: 'send', latestCapabilityName: 'Send invoice', latestCode: null, latestMessage: 'Timed out' }] }],
    });
    await shared.standin.control('POST', 'needs-you/fail', { operationName: 'appRuntimeErrorsDismissMutation', message: "Couldn't dismiss errors" });
    const { page } = await open();
    await bell(page).click();
    const row = page.locator('[data-row-id="app-errors:app_1"]');
    expect(await row.locator('[data-slot="needs-you-row-detail"]').textContent()).toBe('4 occurrences · Capability failed in Send invoice');
    await row.getByRole('button', { name: 'Dismiss' }).click();
    await page.getByText('Couldn’t update that item. Try again.').waitFor();
    await row.waitFor();
  });
});
