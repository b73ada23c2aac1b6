// A tarvel's page in chromium against the stand-in (e2e/pages-page): an
// out-of-date draft cannot be applied, a new page applied by hand goes into
// the bar at the bar's version, and an automatic apply is undone from its
// banner.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('pages-page');
const shells: FakeShell[] = [];
const T = 'tarvel_launch';
const OUT_OF_DATE = 'This draft is out of date. The page changed after it was drafted; ask your AI to redo it.';

const text = (id: string, markdown: string) => ({ id, type: 'text', v: 1, span: 6, markdown });
const definition = (id: string, title: string, modules: unknown[]) => ({ schemaVersion: 1, kind: 'route', id, title, modules });
const draft = (id: string, pageId: string | null, baseRevisionId: string | null, title: string, modules: unknown[], version = 1) => ({
  id,
  pageId,
  baseRevisionId,
  version,
  status: 'open',
  kind: 'route',
  title,
  definition: definition(title.toLowerCase(), title, modules),
  findings: [],
  valid: true,
});
const SEED = {
  tarvels: [
    {
      tarvelId: T,
      bar: { version: 4, entries: ['tpg_plan'] },
      pages: [
        {
          id: 'tpg_plan',
          slug: 'plan',
          title: 'Plan',
          revisions: [
            { id: 'tpgr_1', number: 1, createdAt: '2026-12-01T09:00:00Z', definition: definition('plan', 'Plan', [text('intro', 'First plan')]) },
            { id: 'tpgr_2', number: 2, createdAt: '2026-12-02T09:00:00Z', definition: definition('plan', 'Plan', [text('intro', 'The plan')]) },
          ],
          appliedRevisionId: 'tpgr_2',
        },
      ],
      drafts: [
        draft('cpgd_old', 'tpg_plan', 'tpgr_1', 'Plan', [text('intro', 'An old idea')]),
        draft('cpgd_fresh', 'tpg_plan', 'tpgr_2', 'Plan', [text('intro', 'The better plan')], 3),
        draft('cpgd_new', null, null, 'Hiring', [text('roles', 'Who we need')], 2),
      ],
    },
  ],
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'pages/seed', SEED);
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

type Logged = { operationName?: string; variables?: Record<string, any> };
const sent = async (name: string): Promise<Logged[]> => ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName === name);
type State = { tarvels: { bar: { version: number; entries: string[] }; pages: { id: string; slug: string | null; appliedRevisionId: string; revisions: { id: string; revertsRevisionId: string | null }[] }[] }[] };
const state = async () => (await shared.standin.control<State>('GET', 'pages/state')).tarvels[0]!;

async function open(path: string): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', `/harbor-lab/tarvels/launch-plan/pages/${path}${path.includes('?') ? '&' : '?'}api=${encodeURIComponent(shared.standin.url)}`);
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

const toast = (page: Page, title: string) => page.locator('[data-sonner-toast]', { hasText: title }).waitFor();

describe('drafts of a page', () => {
  it('reads an out-of-date draft as such and offers no way to apply it', async () => {
    const page = await open('plan?draft=cpgd_old');
    await page.getByText(OUT_OF_DATE).waitFor();
    await page.getByText('An old idea').waitFor();
    expect(await page.locator('[data-module-id="intro"]').getByText('Changed in this draft').count()).toBe(1);
    expect(await page.getByRole('button', { name: 'Apply', exact: true }).count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Discard' }).isEnabled()).toBe(true);
    expect(await sent('tarvelPagesApplyMutation')).toEqual([]);
  });

  it('applies a new page by hand into the bar at the bar’s version and opens it', async () => {
    const page = await open('new?draft=cpgd_new');
    await page.getByText('Who we need').waitFor();
    await page.getByRole('button', { name: 'Apply', exact: true }).click();
    await toast(page, 'Applied to Hiring');
    expect((await sent('tarvelPagesApplyMutation')).map((r) => r.variables)).toEqual([{ input: { draftId: 'cpgd_new', version: 2, addToBar: true, expectedBarVersion: 4 } }]);
    await page.waitForURL((url) => url.pathname === '/harbor-lab/tarvels/launch-plan/pages/hiring' && !url.search.includes('draft='));
    await page.getByRole('heading', { name: 'Hiring' }).waitFor();
    const after = await state();
    const hiring = after.pages.find((p) => p.slug === 'hiring')!;
    expect(after.bar).toEqual({ version: 5, entries: ['tpg_plan', hiring.id] });
  });

  it('applies a valid draft automatically once, and its banner’s Undo reverts the page', async () => {
    const page = await open('plan?draft=cpgd_fresh&autoApply=1');
    const banner = page.locator('.page-undo', { hasText: 'Applied to Plan' });
    await banner.waitFor();
    await page.waitForURL((url) => !url.search.includes('draft='));
    await page.getByText('The better plan').waitFor();
    expect((await sent('tarvelPagesApplyMutation')).map((r) => r.variables)).toEqual([{ input: { draftId: 'cpgd_fresh', version: 3 } }]);
    await banner.getByRole('button', { name: 'Undo' }).click();
    await toast(page, 'Undone');
    await page.getByText('The plan', { exact: true }).waitFor();
    expect((await sent('tarvelPagesRevertMutation')).map((r) => r.variables)).toEqual([{ pageId: 'tpg_plan', revisionId: 'tpgr_2' }]);
    const plan = (await state()).pages[0]!;
    expect(plan.revisions.at(-1)!.revertsRevisionId).toBe(plan.revisions.at(-2)!.id);
    expect(await banner.count()).toBe(0);
  });
});
