// AI actions in chromium against the stand-in, on a test page of their own
// (e2e/ai-actions-page): a tarvel's banner with several pending actions, the
// decision sent with the revision seen, an approval of an action another
// window declined, a review the interface cannot read, and the signal that
// brings a new action in.
import type { BrowserContext, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('ai-actions-page');
let context: BrowserContext;
let page: Page;

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  context = await shared.testPage.browser.newContext();
  page = await context.newPage();
  page.on('pageerror', (error) => console.log('page error', error.message));
});
afterEach(async () => {
  await context?.close();
});

const review = { reads: [{ name: 'datatable.rows.read', label: 'Read trip rows', kind: 'query', risk: 'LOW', scope: { datatableId: 'dt_1' }, audiences: ['member'] }], canAct: [], liveUpdates: [], guestExposure: [], externalEffects: [], confirmations: [] };
const action = (id: string, title: string, createdAt: string, extra: Record<string, unknown> = {}) => ({
  id,
  actionType: 'APP_PUBLICATION_REVIEW',
  status: 'PENDING',
  revision: 1,
  title,
  body: 'Prepared by your AI.',
  targetKind: 'TARVEL',
  targetId: 'trv_trips',
  tarvelId: 'trv_trips',
  createdAt,
  updatedAt: createdAt,
  appId: null,
  appTitle: 'Trip planner',
  requestedBy: null,
  manifestVersion: 2,
  draftFingerprint: 'fp_0123456789abcdef',
  capabilityDigest: 'cd_1',
  capabilityReview: review,
  approveResult: { id: 'app_trip', kind: 'app', title: 'Trip planner', webPath: '/acme/artifacts/app_trip' },
  ...extra,
});
const THREE = [
  action('aia_mid', 'Publish Packing list', '2026-12-17T08:00:00.000Z'),
  action('aia_new', 'Publish Trip planner', '2026-12-17T09:00:00.000Z'),
  action('aia_old', 'Publish Budget', '2026-12-16T08:00:00.000Z'),
];

async function seed(actions: unknown[]): Promise<void> {
  await shared.standin.control('POST', 'ai-actions/seed', { userId: 'usr_ada', actions });
}

async function open(path: string): Promise<void> {
  const join = path.includes('?') ? '&' : '?';
  const query = 'api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl);
  await page.goto(shared.testPage.origin + path + join + query);
  await page.waitForFunction(() => document.title === 'ready');
}

const selector = () => page.getByRole('combobox', { name: 'Choose a pending AI action' });
const count = () => page.locator('[data-slot="ai-actions-count"]');
type State = { decisions: { actionId: string; expectedRevision: number; operation: string }[]; detailReads: { id: string; source: string | null }[] };
const state = () => shared.standin.control<State>('GET', 'ai-actions/state');

describe('the tarvel banner', () => {
  it('shows "Needs you" 3 with the newest first, and a chosen action stays chosen', async () => {
    await seed(THREE);
    await open('/acme/tarvels/trv_trips');
    await expect.poll(() => count().textContent(), { timeout: 15_000 }).toBe('3');
    await page.getByText('Needs you').waitFor();
    await expect.poll(() => page.locator('.ai-action-row-title').textContent()).toBe('Publish Trip planner');
    await selector().click();
    expect(await page.getByRole('option').allTextContents()).toEqual(['Publish Trip planner', 'Publish Packing list', 'Publish Budget']);
    await page.getByRole('option', { name: 'Publish Budget' }).click();
    await expect.poll(() => page.locator('.ai-action-row-title').textContent()).toBe('Publish Budget');
    await page.getByRole('button', { name: 'Review' }).click();
    await page.getByRole('heading', { name: 'Review app permissions' }).waitFor();
    await page.getByText('Approving creates Trip planner with this exact version. The AI cannot approve it for you.').waitFor();
    await expect.poll(async () => (await state()).detailReads).toEqual([{ id: 'aia_old', source: 'TARGET' }]);
  });

  it('approves with the revision seen, and opens the result of a tarvel’s action', async () => {
    await seed([action('aia_new', 'Publish Trip planner', '2026-12-17T09:00:00.000Z', { revision: 4 })]);
    await open('/acme/tarvels/trv_trips?action=aia_new&actionSource=SIDEBAR');
    await page.getByRole('button', { name: 'Approve and publish' }).click();
    await expect.poll(async () => (await state()).decisions, { timeout: 15_000 }).toEqual([{ actionId: 'aia_new', expectedRevision: 4, operation: 'APPROVE' }]);
    await expect.poll(() => page.locator('#route').textContent(), { timeout: 15_000 }).toBe('/acme/artifacts/app_trip');
  });

  it('shows "Publication declined" when approving an action another window declined', async () => {
    await seed([action('aia_new', 'Publish Trip planner', '2026-12-17T09:00:00.000Z')]);
    await open('/acme/tarvels/trv_trips?action=aia_new&actionSource=TARGET');
    const approve = page.getByRole('button', { name: 'Approve and publish' });
    await approve.waitFor();
    await shared.standin.control('POST', 'ai-actions/decline', { id: 'aia_new' });
    await approve.click();
    await page.getByRole('status').filter({ hasText: 'Publication declined' }).waitFor({ timeout: 15_000 });
    expect(await page.getByRole('button', { name: 'Approve and publish' }).count()).toBe(0);
    expect(await page.locator('#route').textContent()).toMatch(/^\/acme\/tarvels\/trv_trips\?/);
  });

  it('shows why a review of manifest version 1 cannot be read', async () => {
    await seed([action('aia_v1', 'Publish Old planner', '2026-12-17T09:00:00.000Z', { manifestVersion: 1 })]);
    await open('/acme/tarvels/trv_trips?action=aia_v1&actionSource=DIRECT_LINK');
    await page.getByRole('alert').filter({ hasText: 'The app publication manifest version was unrecognized' }).waitFor({ timeout: 15_000 });
    expect(await page.getByRole('button', { name: 'Approve and publish' }).count()).toBe(0);
  });

  it('brings in an action the service signals, and keeps an App’s actions to its own page', async () => {
    await seed([THREE[0]!, action('aia_app', 'Publish Budget app', '2026-12-17T07:00:00.000Z', { targetKind: 'APP', targetId: 'app_budget' })]);
    await open('/acme/tarvels/trv_trips');
    await expect.poll(() => page.locator('.ai-action-row-title').allTextContents(), { timeout: 15_000 }).toEqual(['Publish Packing list']);
    await expect.poll(async () => (await shared.standin.control<unknown[]>('GET', 'subscriptions')).length, { timeout: 15_000 }).toBeGreaterThan(0);
    await seed([THREE[1]!]);
    await shared.standin.control('POST', 'ai-actions/changed', { userId: 'usr_ada' });
    await expect.poll(() => count().textContent(), { timeout: 15_000 }).toBe('2');
    await selector().click();
    expect(await page.getByRole('option').allTextContents()).toEqual(['Publish Trip planner', 'Publish Packing list']);
  });
});
