// The workspace search and commands in chromium, on a test page of their own
// (e2e/search-page) in fake-shell windows, against the stand-in: Ctrl+K,
// the debounced search and its failure, ranking, the search by meaning,
// the Windows and Linux key modes, the native menu's commands and
// "Mention to AI".
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const WINDOWS_AGENT = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36';
const LINUX_AGENT = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15';
const SEARCH = 'layoutWorkspaceCommandSearchQuery';
const RELATED = 'layoutWorkspaceCommandRelatedQuery';

const shared = standinTestPage('search-page');
const shells: FakeShell[] = [];

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'search', {
    library: [{ id: 'l1', artifactId: 'doc_spec', artifactType: 'document', title: 'Design spec', tarvelName: 'design' }],
    users: [{ id: 'user_ada', displayName: 'Ada Designer', email: 'ada@x.io' }],
    related: [{ id: 'r1', artifactId: 'doc_near', artifactType: 'document', title: 'Visual language', tarvelName: 'design' }],
  });
});

afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(options: { windows?: boolean; query?: string } = {}): Promise<{ shell: FakeShell; page: Page }> {
  const agent = options.windows ? WINDOWS_AGENT : LINUX_AGENT;
  const init = [`Object.defineProperty(Navigator.prototype, 'userAgent', { get: () => ${JSON.stringify(agent)} });`];
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin, init);
  shells.push(shell);
  const page = await shell.open('main', '/index.html?api=' + encodeURIComponent(shared.standin.graphqlUrl) + (options.query ?? ''));
  await page.waitForFunction(() => document.title === 'ready');
  return { shell, page };
}

interface State {
  navigations: string[];
  commands: string[];
  clipboard: string[];
}
const state = (page: Page) => page.evaluate(() => (window as unknown as { __search: State }).__search);

interface Logged {
  channel: string;
  operationName?: string;
  variables?: Record<string, unknown>;
  at: number;
}
const sent = async (operationName: string) => ((await shared.standin.requests()) as Logged[]).filter((r) => r.channel === 'graphql' && r.operationName === operationName);

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const field = (page: Page) => page.getByPlaceholder('Search Tarvels, people, Library, and messages');
const rowsOf = (page: Page, section: string) => page.locator(`[data-section="${section}"] [cmdk-item]:not([data-leaving])`).allInnerTexts();

describe('the search dialog', () => {
  it('opens on Ctrl+K with the field focused, searches once after typing, recovers from a failure and opens a tarvel', async () => {
    const { page } = await open();
    await page.keyboard.press('Control+k');
    await expect.poll(() => page.getByRole('dialog', { name: 'Search' }).isVisible()).toBe(true);
    await expect.poll(() => field(page).evaluate((el) => el === document.activeElement)).toBe(true);
    await expect.poll(() => page.getByText('Type to search Tarvels, people, Library, and messages.').isVisible()).toBe(true);

    await shared.standin.control('POST', 'failures', { kind: 'rate_limit', operationName: SEARCH });
    // When the last key reached the field, by the page's own clock: a busy
    // machine can take longer than the debounce to report the typing done.
    await field(page).evaluate((el) => el.addEventListener('input', () => ((window as unknown as { lastInputAt: number }).lastInputAt = Date.now())));
    // One change: on a slow machine keys typed one by one can come further
    // apart than the debounce, and each would search.
    await field(page).fill('des');
    await eventually('the banner', () => page.getByText('Search unavailable').isVisible());
    const typed = await page.evaluate(() => (window as unknown as { lastInputAt: number }).lastInputAt);
    const searches = await sent(SEARCH);
    // Sent once the keys stopped for the debounce.
    expect(searches[0].at - typed).toBeGreaterThanOrEqual(80);
    expect(searches.map((r) => r.variables)).toEqual([
      { accountId: 'acct_1', query: 'des', messageQuery: 'des', includeArtifacts: true, includeTarvels: false, includeMessages: true },
    ]);
    // The lane's tarvels still show, ranked: prefix, word prefix, substring.
    expect(await rowsOf(page, 'tarvels')).toEqual(['design', 'ux-design', 'redesign']);

    await page.getByRole('button', { name: 'Retry' }).click();
    await eventually('the answer', async () => (await rowsOf(page, 'library')).length === 1);
    expect(await page.getByText('Search unavailable').count()).toBe(0);
    expect((await sent(SEARCH)).length).toBe(2);
    expect(await rowsOf(page, 'people')).toEqual([expect.stringContaining('Ada Designer')]);

    await page.locator('[data-section="tarvels"] [cmdk-item]', { hasText: 'ux-design' }).click();
    await expect.poll(async () => (await state(page)).navigations).toEqual(['/ws/tarvels/ux-design']);
    expect(await page.getByRole('dialog', { name: 'Search' }).count()).toBe(0);
  });

  it('asks the service for tarvels only while the lane is incomplete', async () => {
    const { page } = await open({ query: '&lane=partial' });
    await page.keyboard.press('Control+k');
    await field(page).pressSequentially('#design', { delay: 20 });
    await eventually('the search', async () => (await sent(SEARCH)).some((r) => r.variables?.messageQuery === '#design'));
    expect((await sent(SEARCH)).every((r) => r.variables?.includeTarvels === true)).toBe(true);
    await expect.poll(() => rowsOf(page, 'tarvels')).toEqual(['design', 'ux-design', 'redesign']);
  });

  it('searches by meaning 500 ms after the answer, says when it is slow, and never for two characters', async () => {
    await shared.standin.control('POST', 'search', { delays: { [RELATED]: 2500 } });
    const { page } = await open();
    await page.keyboard.press('Control+k');
    await field(page).pressSequentially('de', { delay: 20 });
    await eventually('the search', async () => (await sent(SEARCH)).some((r) => r.variables?.messageQuery === 'de'));
    await new Promise((resolve) => setTimeout(resolve, 900));
    expect(await sent(RELATED)).toEqual([]);

    await field(page).pressSequentially('sign', { delay: 20 });
    const lexical = await eventually('the lexical search', async () => (await sent(SEARCH)).find((r) => r.variables?.messageQuery === 'design'));
    const related = await eventually('the related search', async () => (await sent(RELATED))[0]);
    expect(related.variables).toEqual({ accountId: 'acct_1', query: 'design', first: 5 });
    expect(related.at - lexical.at).toBeGreaterThanOrEqual(500);
    await eventually('the slow qualifier', () => page.getByText('by meaning · still looking…').isVisible(), 5_000);
    await eventually('the related row', async () => (await rowsOf(page, 'related')).some((t) => t.includes('Visual language')), 5_000);
    expect(await page.getByText('by meaning · still looking…').count()).toBe(0);
  });
});

describe('keys and menu commands', () => {
  it('runs in-page command keys under a Windows user agent, and maps nothing for Ctrl+Shift+Alt+N', async () => {
    const { page } = await open({ windows: true });
    await page.locator('body').click();
    await page.keyboard.press('Control+Shift+Alt+KeyN');
    await page.keyboard.press('Control+Alt+KeyN');
    await expect.poll(async () => (await state(page)).commands).toEqual(['new-tarvel']);
  });

  it('leaves the keys to the native menu under Linux, whose menu commands run', async () => {
    const { shell, page } = await open();
    await page.locator('body').click();
    await page.keyboard.press('Control+Alt+KeyN');
    await page.keyboard.press('Control+Shift+KeyA');
    await shell.until(() => shell.callsOf('plugin:event|listen').some((c) => c.args.event === 'menu-command'), 'the menu listener');
    await shell.emit('menu-command', 'go-activity');
    await expect.poll(async () => (await state(page)).navigations).toEqual(['/ws/tarvels/launch-plan/activity']);
    expect((await state(page)).commands).toEqual([]);
    await shell.emit('menu-open-search', null);
    await expect.poll(() => page.getByRole('dialog', { name: 'Search' }).isVisible()).toBe(true);
  });

  it('does not open the search over a confirmation dialog', async () => {
    const { page } = await open();
    await page.click('#confirm');
    await expect.poll(() => page.getByRole('alertdialog').isVisible()).toBe(true);
    await page.keyboard.press('Control+k');
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(await page.getByRole('dialog', { name: 'Search' }).count()).toBe(0);
  });
});

describe('Mention to AI', () => {
  it('copies the object under the pointer, explains once, and only toasts after "Don’t show this again"', async () => {
    const { shell, page } = await open();
    await shell.until(() => shell.callsOf('plugin:event|listen').some((c) => c.args.event === 'menu-command'), 'the menu listener');
    await page.hover('#message');
    await shell.emit('menu-command', 'mention-to-ai');
    await eventually('the toast', () => page.getByText('Copied mention for AI: Kickoff').isVisible());
    const explainer = page.getByRole('dialog', { name: 'Mention copied' });
    await expect.poll(() => explainer.isVisible()).toBe(true);
    expect(await explainer.innerText()).toContain('A link to Kickoff is on your clipboard.');
    expect(await explainer.innerText()).toContain('Next time, press Ctrl+Shift+M over anything to copy its mention.');
    expect((await state(page)).clipboard).toEqual(['https://tarvels.app/ws/tarvels/launch-plan/threads/tmsg_kick']);
    await explainer.getByLabel('Don’t show this again').check();
    await explainer.getByRole('button', { name: 'Got it' }).click();
    expect(await page.evaluate(() => localStorage.getItem('tarvels:mention-to-ai-explainer'))).toBe('off');

    await page.hover('#message');
    await shell.emit('menu-command', 'mention-to-ai');
    await expect.poll(async () => (await state(page)).clipboard.length).toBe(2);
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(await page.getByRole('dialog', { name: 'Mention copied' }).count()).toBe(0);
  });
});
