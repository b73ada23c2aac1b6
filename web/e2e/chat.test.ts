// A tarvel's chat in chromium against the stand-in: rows from the lane
// oldest first, a pushed row added without a query, the older page asked
// for on a scroll up with the top row held still; a held send shown at once,
// failed, retried with the same client id and payload and left as one row;
// and the read mark sent only by a focused window after its dwell time; the
// page's thread pane, replies, edits and reactions working together.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const TARVEL = 'tarvel_launch';
const ROUTE = '/acme/tarvels/launch';
const PAGE = 'tarvelSlugDataOperationsTarvelMessagesPageQuery';
const CREATE = 'tarvelSlugDataOperationsCreateTarvelMessageMutation';
const MARK = 'tarvelSlugDataOperationsMarkActivityReadMutation';

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildApplication(),
});

const at = (minute: number) => new Date(Date.UTC(2026, 6, 14, 9, 0) + minute * 60_000).toISOString();
const message = (id: string, minute: number, text = 'Message ' + id) => ({
  id,
  type: 'user_message',
  createdAt: at(minute),
  actorUserId: 'user_bo',
  actor: { id: 'user_bo', displayName: 'Bo Brant' },
  payload: { content: text },
  replyCount: 0,
  attachments: [],
  reactions: [],
});

interface Logged {
  operationName?: string;
  variables?: Record<string, unknown>;
}

async function requests(operationName: string): Promise<Record<string, unknown>[]> {
  const all = await env.standin.control<Logged[]>('GET', 'requests');
  return all.filter((r) => r.operationName === operationName).map((r) => r.variables ?? {});
}

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 30_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 500));

async function seedChat(older = 0): Promise<void> {
  await env.standin.control('POST', 'tarvel-page/tarvels', {
    tarvels: [{ id: TARVEL, name: 'launch', routeName: 'launch', displayName: 'Launch', visibility: 'ACCOUNT', isMember: true, isProtected: false }],
  });
  await env.standin.control('POST', 'tarvel-chat/viewer', { viewer: { id: ACCOUNT.user.id, displayName: ACCOUNT.user.displayName } });
  if (older > 0) {
    await env.standin.control('POST', 'tarvel-chat/messages', {
      tarvelId: TARVEL,
      lane: false,
      messages: Array.from({ length: older }, (_, i) => message('tmsg_old_' + String(i).padStart(3, '0'), i)),
    });
  }
  await env.standin.control('POST', 'tarvel-chat/messages', {
    tarvelId: TARVEL,
    messages: [message('tmsg_1', 100), message('tmsg_2', 101), message('tmsg_3', 102)],
  });
}

// Chromium under test keeps every page focused; the shell's WebKit tells the
// page through hasFocus() and focus or blur events, so the test does too.
async function openChat(shell: FakeShell, focused = true, route = ROUTE): Promise<Page> {
  await shell.context.addInitScript((initial: boolean) => {
    let focus = initial;
    document.hasFocus = () => focus;
    (window as unknown as { __setFocused: (f: boolean) => void }).__setFocused = (next) => {
      focus = next;
      window.dispatchEvent(new Event(next ? 'focus' : 'blur'));
    };
  }, focused);
  const page = await shell.open('main', route);
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await page.locator('[role="log"][aria-label="Messages"]').waitFor({ timeout: 30_000 });
  return page;
}

const shownIds = (page: Page) => page.locator('[role="log"] [data-message-id]').evaluateAll((rows) => rows.map((r) => r.getAttribute('data-message-id')));

async function laneSubscribed(): Promise<void> {
  await eventually('the lane subscription', async () => {
    const subs = await env.standin.control<{ operationName?: string; variables?: Record<string, unknown> }[]>('GET', 'subscriptions');
    return subs.some((s) => s.operationName === 'chatSyncAdapterRowChangedSubscription' && s.variables?.tarvelId === TARVEL);
  }, 8_000);
}

describe('tarvel chat', () => {
  it('shows the recent window oldest first, adds a pushed row without a query, and loads the older page under a still top row', async () => {
    await seedChat(60);
    const shell = await env.application();
    const page = await openChat(shell);
    await eventually('three rows', async () => (await shownIds(page)).length === 3);
    expect(await shownIds(page)).toEqual(['tmsg_1', 'tmsg_2', 'tmsg_3']);

    await laneSubscribed();
    await env.standin.control('POST', 'chat-rows', {
      rows: [{ tarvelId: TARVEL, messageId: 'tmsg_4', createdAt: at(103), payload: message('tmsg_4', 103) }],
    });
    await eventually('the pushed row', async () => (await shownIds(page)).includes('tmsg_4'));
    expect(await shownIds(page)).toEqual(['tmsg_1', 'tmsg_2', 'tmsg_3', 'tmsg_4']);
    expect(await requests(PAGE)).toEqual([]);

    const top = page.locator('[data-message-id="tmsg_1"]');
    const before = (await top.boundingBox())!.y;
    await page.locator('.tarvel-chat-scroll').hover();
    await page.mouse.wheel(0, -400);
    const [asked] = await eventually('the page query', async () => {
      const sent = await requests(PAGE);
      return sent.length > 0 ? sent : null;
    });
    expect(asked).toMatchObject({ tarvelId: TARVEL, limit: 50, before: { createdAt: at(100), id: 'tmsg_1' } });
    await eventually('the older rows', async () => (await page.locator('[data-message-id="tmsg_old_059"]').count()) > 0);
    await settle();
    expect(Math.abs((await top.boundingBox())!.y - before)).toBeLessThanOrEqual(2);
  });

  it('shows a held send at once; failed, it offers Retry and Dismiss; the retry sends the same client id and payload and leaves one row', async () => {
    await seedChat();
    const shell = await env.application();
    const page = await openChat(shell);
    await eventually('three rows', async () => (await shownIds(page)).length === 3);
    await laneSubscribed();

    await env.standin.control('POST', 'tarvel-chat/hold', { operationName: CREATE });
    await page.getByLabel('Message', { exact: true }).fill('Hello launch');
    await page.getByLabel('Message', { exact: true }).press('Enter');
    const local = page.locator('[role="log"] [data-status="pending"]');
    await local.waitFor({ timeout: 5_000 });
    expect(await local.textContent()).toContain('Hello launch');
    await eventually('the held send', async () => (await env.standin.control<unknown[]>('GET', 'tarvel-chat/held')).length === 1);

    await env.standin.control('POST', 'tarvel-chat/release', { operationName: CREATE, error: 'Service unavailable' });
    const failed = page.locator('[role="log"] [data-status="failed"]');
    await failed.waitFor();
    expect(await failed.getByText('Failed to send', { exact: true }).count()).toBe(1);
    expect(await failed.getByRole('button', { name: 'Dismiss' }).count()).toBe(1);

    await env.standin.control('POST', 'tarvel-chat/hold', { operationName: CREATE });
    await failed.getByRole('button', { name: 'Retry' }).click();
    await eventually('the second send', async () => (await requests(CREATE)).length === 2);
    const [first, second] = await requests(CREATE);
    expect(second).toEqual(first);
    expect(String((first!.input as { clientMessageId: string }).clientMessageId)).toMatch(/^optimistic_[0-9a-f-]{36}$/);

    // The answer and the lane row it brings name the same client id.
    await env.standin.control('POST', 'tarvel-chat/release', { operationName: CREATE });
    await eventually('the confirmed row', async () => (await page.locator('[role="log"] [data-message-id="tmsg_standin_1"]').count()) === 1);
    await settle();
    expect(await page.locator('[role="log"] [data-message-id]').filter({ hasText: 'Hello launch' }).count()).toBe(1);
    expect(await page.locator('[role="log"] [data-status="failed"], [role="log"] [data-status="pending"]').count()).toBe(0);
  });

  it('cuts a body taller than 32 lines with "View more" / "View less" and shows an emoji-only message large', async () => {
    await seedChat();
    const long = Array.from({ length: 40 }, (_, i) => 'line ' + (i + 1)).join('\n');
    await env.standin.control('POST', 'tarvel-chat/messages', {
      tarvelId: TARVEL,
      messages: [message('tmsg_long', 103, long), message('tmsg_emoji', 104, '🚀🎉')],
    });
    const shell = await env.application();
    const page = await openChat(shell);
    await eventually('five rows', async () => (await shownIds(page)).length === 5);
    const row = page.locator('[data-message-id="tmsg_long"]');
    const body = row.locator('.chat-row-body');
    const collapsed = (await body.boundingBox())!.height;
    expect(collapsed).toBeLessThanOrEqual(21 * 32 + 1);
    await row.getByRole('button', { name: 'View more' }).click();
    await row.getByRole('button', { name: 'View less' }).waitFor();
    expect((await body.boundingBox())!.height).toBeGreaterThan(collapsed);
    // Scrolled out of the list's drawn range and back, the row is drawn anew and stays open.
    await laneSubscribed();
    const newer = Array.from({ length: 30 }, (_, i) => message('tmsg_newer_' + i, 110 + i));
    await env.standin.control('POST', 'chat-rows', { rows: newer.map((m) => ({ tarvelId: TARVEL, messageId: m.id, createdAt: m.createdAt, payload: m })) });
    await page.locator('[data-message-id="tmsg_newer_29"]').waitFor();
    await page.locator('.tarvel-chat-scroll').evaluate((scroller) => (scroller.scrollTop = scroller.scrollHeight));
    await eventually('the long row out of the drawn range', async () => !(await shownIds(page)).includes('tmsg_long'));
    await page.locator('.tarvel-chat-scroll').evaluate((scroller) => (scroller.scrollTop = 0));
    await row.getByRole('button', { name: 'View less' }).waitFor();
    await row.getByRole('button', { name: 'View less' }).click();
    await row.getByRole('button', { name: 'View more' }).waitFor();
    expect(await page.locator('[data-message-id="tmsg_emoji"] [data-emoji-only="true"]').count()).toBe(1);
    expect(await page.locator('[data-message-id="tmsg_3"] [data-emoji-only]').count()).toBe(0);
  });

  it('draws AI messages of 100,000 nested quotes and list levels as plain text past the bound, and the page stays usable', async () => {
    await seedChat();
    const ai = (id: string, minute: number, text: string) => ({ ...message(id, minute, text), type: 'ai_message' });
    await env.standin.control('POST', 'tarvel-chat/messages', {
      tarvelId: TARVEL,
      messages: [ai('tmsg_quotes', 103, '>'.repeat(100_000) + ' deep quote'), ai('tmsg_lists', 104, '- * '.repeat(50_000) + 'deep list'), message('tmsg_after', 105, 'After the deep ones')],
    });
    const shell = await env.application();
    const page = await openChat(shell);
    await eventually('six rows', async () => (await shownIds(page)).length === 6);
    // The nesting each body draws, and the text past the bound.
    const drawn = (id: string, tag: string) =>
      page.locator(`[data-message-id="${id}"] [data-slot="message-content"]`).evaluate((body, name) => {
        let depth = 0;
        for (let node = body.querySelector(name); node; node = node.querySelector(name)) depth++;
        const plain = Array.from(body.querySelectorAll('[data-slot="beyond-bound"]')).map((p) => p.textContent ?? '');
        return { depth, plain: plain.join('\n') };
      }, tag);
    const quotes = await drawn('tmsg_quotes', 'blockquote');
    expect(quotes.depth).toBe(16);
    expect(quotes.plain).toMatch(/^>+\n? deep quote$/);
    expect(quotes.plain.replace(/[^>]/g, '')).toHaveLength(100_000 - 16);
    const lists = await drawn('tmsg_lists', 'li');
    expect(lists.depth).toBe(16);
    expect(lists.plain).toMatch(/deep list$/);
    expect(await page.getByText('Something went wrong').count()).toBe(0);

    // Still usable: a message is written and sent, and shows below them.
    await page.getByLabel('Message', { exact: true }).fill('Still here');
    await page.getByLabel('Message', { exact: true }).press('Enter');
    await eventually('the sent row', async () => (await page.locator('[role="log"] [data-message-id]').filter({ hasText: 'Still here' }).count()) === 1);
    expect((await shownIds(page)).slice(0, 6)).toEqual(['tmsg_1', 'tmsg_2', 'tmsg_3', 'tmsg_quotes', 'tmsg_lists', 'tmsg_after']);
  });

  it('marks the tarvel read once after 1,000 ms in a focused window, and never in 10 s in the background', async () => {
    await seedChat();
    const shell = await env.application();
    await shell.context.clock.install();
    const page = await openChat(shell, false);
    await eventually('three rows', async () => (await shownIds(page)).length === 3);
    // Far enough ahead that a slow machine has not passed it by the time it is asked.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 5_000);
    await page.clock.runFor(10_000);
    await settle();
    expect(await requests(MARK)).toEqual([]);

    await page.evaluate(() => (window as unknown as { __setFocused: (f: boolean) => void }).__setFocused(true));
    await page.clock.runFor(999);
    await settle();
    expect(await requests(MARK)).toEqual([]);
    await page.clock.runFor(1);
    await eventually('the mark', async () => (await requests(MARK)).length > 0);
    await page.clock.runFor(5_000);
    await settle();
    expect(await requests(MARK)).toEqual([{ sourceId: TARVEL, activityType: 'channel' }]);
  });
  it('opens a thread beside the chat with its root\'s reactions kept, sends a reply from the pane, and saves an edit from the row\'s menu', async () => {
    await seedChat();
    const thumbs = { key: 'unicode:👍', kind: 'unicode', emojiNative: '👍', customReactionName: null, customReactionFileId: null, customReactionImageUrl: null, count: 1, users: [{ id: 'user_bo', displayName: 'Bo Brant', handle: 'bo' }], hasReacted: false };
    const recent = new Date(Date.now() - 2 * 60_000).toISOString();
    await env.standin.control('POST', 'tarvel-chat/messages', {
      tarvelId: TARVEL,
      messages: [
        { ...message('tmsg_1', 100, 'Who owns launch day?'), replyCount: 1, reactions: [thumbs] },
        { ...message('tmsg_r1', 103, 'Bo takes the morning'), parentMessageId: 'tmsg_1' },
        { ...message('tmsg_mine', 0, 'Draft text'), createdAt: recent, actorUserId: ACCOUNT.user.id, actor: ACCOUNT.user },
      ],
    });
    const shell = await env.application();
    const page = await openChat(shell, true, ROUTE + '/threads/tmsg_1');
    const pane = page.getByRole('region', { name: 'Thread' });
    const chat = page.getByRole('log', { name: 'Messages' });
    await pane.getByText('Bo takes the morning').waitFor();
    const rootPills = chat.locator('[data-message-id="tmsg_1"] [data-slot="message-reactions"]');
    await rootPills.waitFor();
    await settle();
    expect(await rootPills.count()).toBe(1);

    await pane.getByRole('textbox', { name: 'Reply' }).fill('I take the evening');
    await pane.getByRole('textbox', { name: 'Reply' }).press('Enter');
    // The reply row, not the composer, which may still hold the text while it clears.
    await pane.getByRole('log', { name: 'Thread replies' }).getByText('I take the evening').waitFor();
    expect((await requests(CREATE)).map((v) => (v.input as Record<string, unknown>).parentMessageId)).toEqual(['tmsg_1']);

    const mine = chat.locator('[data-message-id="tmsg_mine"]');
    await mine.hover();
    await mine.getByRole('button', { name: 'More message actions' }).click();
    await page.getByRole('menuitem', { name: 'Edit' }).click();
    await mine.getByRole('textbox', { name: 'Edit message' }).fill('Final text');
    await mine.getByRole('textbox', { name: 'Edit message' }).press('Enter');
    await mine.getByText('Final text').waitFor();
    await mine.getByText('(edited)').waitFor();
  });
});

// The frame around the chat holds still: only the messages scroll, so the
// composer and the sidebar stay where they are; a narrow window starts with
// the Recent Activity column folded.
describe('the chat inside the workspace frame', () => {
  const boxOf = async (page: Page, selector: string) => {
    const box = await page.locator(selector).first().boundingBox();
    if (!box) throw new Error(selector + ' is not shown');
    return box;
  };

  it.each<[number, string]>([
    [1280, 'true'],
    [900, 'false'],
  ])('at %i px the messages scroll under a composer and a sidebar that stay in view (Recent Activity expanded: %s)', async (width, expanded) => {
    await seedChat();
    await env.standin.control('POST', 'tarvel-chat/messages', {
      tarvelId: TARVEL,
      messages: Array.from({ length: 40 }, (_, i) => message('tmsg_many_' + String(i).padStart(2, '0'), 10 + i)),
    });
    const shell = await env.application();
    const page = await openChat(shell);
    await page.setViewportSize({ width, height: 800 });
    await page.getByText('Message tmsg_3').waitFor();
    const composer = '.tarvel-chat-composer';
    const before = [await boxOf(page, composer), await boxOf(page, '[data-slot="sidebar"]')];
    expect(before[0].y + before[0].height).toBeLessThanOrEqual(800);

    const scrolled = await page.locator('.tarvel-chat-scroll').evaluate((e) => {
      const from = e.scrollTop;
      e.scrollTop = 0;
      return from - e.scrollTop;
    });
    expect(scrolled).toBeGreaterThan(0);
    await page.getByText('Message tmsg_many_00').waitFor();
    expect([await boxOf(page, composer), await boxOf(page, '[data-slot="sidebar"]')]).toEqual(before);
    // Nothing around the chat scrolled with it.
    expect(await page.evaluate(() => ['[data-slot="sidebar-inset"]', '[data-slot="frame-page"]'].map((s) => document.querySelector(s)!.scrollTop))).toEqual([0, 0]);
    expect(await page.getByRole('button', { name: 'Recent Activity' }).getAttribute('aria-expanded')).toBe(expanded);
  });

  it('fills the thread pane with its replies over the composer, and a reply sent while reading further up scrolls into view', async () => {
    await seedChat();
    await env.standin.control('POST', 'tarvel-chat/messages', {
      tarvelId: TARVEL,
      messages: [
        { ...message('tmsg_1', 100, 'Who owns launch day?'), replyCount: 30 },
        ...Array.from({ length: 30 }, (_, i) => ({ ...message('tmsg_r' + String(i).padStart(2, '0'), 103 + i, 'Reply number ' + i), parentMessageId: 'tmsg_1' })),
      ],
    });
    const shell = await env.application();
    const page = await openChat(shell, true, ROUTE + '/threads/tmsg_1');
    await page.setViewportSize({ width: 1280, height: 800 });
    const pane = page.getByRole('region', { name: 'Thread' });
    const replies = pane.getByRole('log', { name: 'Thread replies' });
    await replies.getByText('Reply number 29').waitFor();
    const footer = await pane.locator('[data-slot="thread-footer"]').boundingBox();
    expect(footer!.y + footer!.height).toBeGreaterThan(760);
    expect(footer!.y + footer!.height).toBeLessThanOrEqual(800);

    await replies.evaluate((e) => void (e.scrollTop = 0));
    await pane.getByRole('textbox', { name: 'Reply' }).fill('I take the evening');
    await pane.getByRole('textbox', { name: 'Reply' }).press('Enter');
    const sent = replies.getByText('I take the evening');
    await sent.waitFor();
    await page.waitForFunction(() => {
      const body = document.querySelector('[data-slot="thread-body"]')!;
      const rows = body.querySelectorAll('[data-slot="thread-reply"]');
      const last = rows[rows.length - 1]!.getBoundingClientRect();
      const box = body.getBoundingClientRect();
      return last.top >= box.top && last.bottom <= box.bottom + 1;
    }, undefined, { timeout: 10_000 });
  });
});
