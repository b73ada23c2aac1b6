// A chat row's reactions and the tarvel's typing line in chromium, under the
// application's policy, against the stand-in: a test page of their own
// (e2e/chat-rows-page) with a faked clock for the typing line.
import type { BrowserContext, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const TOGGLE = 'tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation';
const TYPING = 'useTarvelTypingTarvelTypingChangedSubscription';

const shared = standinTestPage('chat-rows-page');
let context: BrowserContext;
let page: Page;

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'tarvel-reactions', {
    viewer: { id: 'user_me', displayName: 'Me' },
    reactionTypes: [{ id: 'rt_1', name: 'party_parrot', aliases: [], imageUrl: '/parrot.png' }],
    messages: [
      { id: 'tmsg_1', createdAt: '2026-07-14T10:00:00.000Z', reactions: [{ kind: 'custom', customReactionName: 'party_parrot', customReactionImageUrl: '/parrot.png', users: [{ id: 'user_a', displayName: 'A' }] }] },
    ],
  });
  context = await shared.testPage.browser.newContext();
  await context.clock.install();
  page = await context.newPage();
  const query = '?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl);
  await page.goto(shared.testPage.origin + '/index.html' + query);
  await page.waitForFunction(() => document.title === 'ready');
});

afterEach(async () => {
  await context?.close();
});

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

interface Logged {
  channel: string;
  operationName?: string;
  status?: number;
  variables?: { input?: Record<string, unknown> } & Record<string, unknown>;
}
const toggles = async () =>
  (await shared.standin.control<Logged[]>('GET', 'requests')).filter((r) => r.channel === 'graphql' && r.operationName === TOGGLE).map((r) => r.variables?.input);
const pills = () =>
  page.locator('[data-slot="reaction-pill"]').evaluateAll((els) => els.map((el) => [el.getAttribute('data-key'), el.getAttribute('aria-label'), el.getAttribute('aria-pressed')]));
const violations = () => page.evaluate(() => (window as unknown as { __rows: { violations: string[] } }).__rows.violations);

describe('reactions on a chat row', () => {
  it('toggles the custom pill with its name alone, and a failed toggle leaves the pills as the service sent them', async () => {
    const parrot = page.locator('[data-slot="reaction-pill"][data-key="custom:party_parrot"]');
    await parrot.click();
    await page.locator('[data-slot="reaction-pill"][aria-pressed="true"]').waitFor();
    expect(await toggles()).toEqual([{ messageId: 'tmsg_1', kind: 'custom', customReactionName: 'party_parrot', emojiNative: null }]);
    expect(await pills()).toEqual([['custom:party_parrot', ':party_parrot: 2', 'true']]);

    await shared.standin.control('POST', 'failures', { kind: 'unauthenticated', operationName: TOGGLE });
    await parrot.click();
    await page.locator('#row[data-error="Not authenticated"]').waitFor();
    await page.locator('#row:not([data-pending])').waitFor();
    expect(await toggles()).toHaveLength(2);
    expect(await pills()).toEqual([['custom:party_parrot', ':party_parrot: 2', 'true']]);
    expect(await violations()).toEqual([]);
  });

  it('shows ":party_parrot:" in the message as the reaction’s image at text size', async () => {
    const image = page.locator('[data-slot="message-content"] img[data-slot="custom-reaction"]');
    await image.waitFor();
    await eventually('the image to load', () => image.evaluate((el) => (el as HTMLImageElement).complete && (el as HTMLImageElement).naturalWidth > 0));
    const { height, fontSize, alt } = await image.evaluate((el) => ({
      height: el.getBoundingClientRect().height,
      fontSize: parseFloat(getComputedStyle(el.parentElement!).fontSize),
      alt: el.getAttribute('alt'),
    }));
    expect(alt).toBe(':party_parrot:');
    expect(height).toBeGreaterThan(fontSize * 0.9);
    expect(height).toBeLessThan(fontSize * 1.5);
    expect(await page.locator('[data-slot="message-content"]').textContent()).toBe('Shipped it  today');
    expect(await violations()).toEqual([]);
  });
});

describe('the typing line', () => {
  it('shows "A is typing" for member A and drops it 5,000 ms later', async () => {
    await eventually('the typing subscription', async () =>
      (await shared.standin.control<{ operationName?: string }[]>('GET', 'subscriptions')).some((s) => s.operationName === TYPING),
    );
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
    const line = page.locator('[data-slot="typing-indicator"]');
    const pushed = await shared.standin.control<{ delivered: number }>('POST', 'tarvel-typing', { tarvelId: 'tarvel_a', userId: 'user_a', displayName: 'A', isTyping: true });
    expect(pushed.delivered).toBe(1);
    await eventually('the typing line', async () => (await line.textContent()) === 'A is typing');
    await page.clock.runFor(4_999);
    expect(await line.textContent()).toBe('A is typing');
    await page.clock.runFor(1);
    await eventually('the line to clear', async () => (await line.textContent()) === '');
  });
});

describe('moving a thread to another tarvel', () => {
  it('opens on the window event, previews, moves and toasts', async () => {
    await page.evaluate(() => window.dispatchEvent(new CustomEvent('tarvels:move-tarvel-item', { detail: { kind: 'thread', id: 'tmsg_root', label: 'Launch plans' } })));
    await page.getByText('Choose a destination for “Launch plans”. Access follows the destination Tarvel.').waitFor();
    await page.getByPlaceholder('Search Tarvels').fill('TEAM');
    expect(await page.locator('[data-slot="move-destinations"] label').allTextContents()).toEqual(['Beta team']);
    await page.getByRole('radio', { name: 'Beta team' }).check();
    await page.getByRole('button', { name: 'Move', exact: true }).click();
    await page.getByText('1 item moved to Beta team').waitFor();
    const sent = (await shared.standin.control<Logged[]>('GET', 'requests'))
      .filter((r) => r.channel === 'graphql' && r.operationName?.startsWith('workspaceNavigatorSidebar'))
      .map((r) => [r.operationName, r.variables]);
    expect(sent).toEqual([
      ['workspaceNavigatorSidebarPreviewTarvelItemMoveQuery', { items: [{ kind: 'thread', id: 'tmsg_root', artifactType: null }], tarvelId: 'tarvel_b' }],
      ['workspaceNavigatorSidebarMoveTarvelItemsMutation', { threadIds: ['tmsg_root'], tarvelId: 'tarvel_b' }],
    ]);
    expect(await page.evaluate(() => (window as unknown as { __rows: { moved: unknown[] } }).__rows.moved)).toEqual([{ id: 'tmsg_root', to: 'tarvel_b', count: 1 }]);
    expect(await page.locator('[data-slot="move-tarvel-form"]').count()).toBe(0);
    expect(await violations()).toEqual([]);
  });
});
