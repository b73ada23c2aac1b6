// The thread pane, message actions and the attachment strip in chromium,
// under the application's policy, against the stand-in: a test page of
// their own (e2e/chat-thread-page) driven with a real pointer and keyboard.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const NOW = Date.parse('2026-07-14T12:00:00.000Z');
const ago = (ms: number) => new Date(NOW - ms).toISOString();

const shared = standinTestPage('chat-thread-page');
let page: Page;

const me = { id: 'user_me', displayName: 'Me' };
const bo = { id: 'user_bo', displayName: 'Bo' };

const MESSAGES = [
  { id: 'tmsg_root', createdAt: ago(600_000), actor: bo, actorUserId: bo.id, threadTitle: 'Launch', replyCount: 3, payload: { content: 'Shall we launch?' } },
  { id: 'tmsg_mine', createdAt: ago(120_000), parentMessageId: 'tmsg_root', actor: me, actorUserId: me.id, payload: { content: 'Ship it on Monday' } },
  {
    id: 'tmsg_bos',
    createdAt: ago(60_000),
    parentMessageId: 'tmsg_root',
    actor: bo,
    actorUserId: bo.id,
    payload: {
      content: [
        {
          type: 'paragraph',
          runs: [
            { type: 'text', text: 'See ' },
            { type: 'link', text: 'the video', url: 'https://www.youtube.com/watch?v=launch01&t=1m5s' },
            { type: 'text', text: ' and ' },
            { type: 'link', text: 'the notes', url: 'https://notes.example.test/launch' },
            { type: 'text', text: ' and ' },
            { type: 'link', text: 'a clip', url: 'https://clips.example.test/watch?v=launch01' },
          ],
        },
      ],
    },
  },
  { id: 'tmsg_closed', createdAt: ago(900_000), actor: bo, actorUserId: bo.id, threadTitle: 'Old plan', closedAt: ago(300_000), payload: { content: 'Old plan' } },
];

async function open(root: string, options: { manager?: boolean } = {}) {
  page = await shared.testPage.browser.newPage();
  await page.clock.setFixedTime(NOW);
  const query = new URLSearchParams({ api: shared.standin.graphqlUrl, root, manager: options.manager ? '1' : '0' });
  await page.goto(shared.testPage.origin + '/index.html?' + query.toString());
  await page.waitForFunction(() => document.title === 'ready');
}

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'tarvel-thread', { messages: MESSAGES, incompleteRoots: ['tmsg_root'] });
});

afterEach(async () => {
  await page?.close();
});

interface Logged {
  channel: string;
  operationName?: string;
  variables?: Record<string, unknown>;
}
const sent = async (operationName: string) =>
  (await shared.standin.control<Logged[]>('GET', 'requests')).filter((r) => r.channel === 'graphql' && r.operationName === operationName).map((r) => r.variables);

type Thread = { violations: string[]; copied: string[]; opened: string[] };
const thread = () => page.evaluate(() => (window as unknown as { __thread: Thread }).__thread);

const row = (id: string) => page.getByTestId('row-' + id);

async function moreActions(id: string): Promise<string[]> {
  await row(id).getByRole('button', { name: 'More message actions' }).click();
  const menu = page.getByRole('menu');
  await menu.waitFor();
  return menu.getByRole('menuitem').allTextContents();
}

describe('the thread pane', () => {
  it('shows the replies of an incompletely covered thread with the notice', async () => {
    await open('tmsg_root');
    await row('tmsg_bos').waitFor();
    const replies = page.locator('[data-slot="thread-reply"]');
    expect(await replies.count()).toBe(2);
    expect(await page.locator('[data-slot="thread-incomplete"]').textContent()).toBe('Some replies could not be loaded. Try again.');
    await page.getByRole('button', { name: 'Try again.' }).click();
    await expect.poll(async () => (await sent('tarvelSlugDataOperationsTarvelThreadQuery')).length).toBe(2);
    expect((await sent('tarvelSlugDataOperationsTarvelThreadQuery'))[0]).toEqual({ tarvelId: 'tarvel_launch', rootMessageId: 'tmsg_root' });
  });

  it('shows a closed root as archived', async () => {
    await open('tmsg_closed');
    await page.getByText('This thread is archived').waitFor();
    expect(await page.getByText('Send a message to reopen').count()).toBe(1);
    expect(await page.locator('[data-slot="thread-empty"]').textContent()).toBe('No replies yet — kick off the thread below.');
  });

  it('closes and reopens a thread with a toast for each', async () => {
    await open('tmsg_root');
    await row('tmsg_root').waitFor();
    await page.getByRole('button', { name: 'Close thread', exact: true }).click();
    await page.getByText('Thread closed').waitFor();
    await page.getByText('This thread is archived').waitFor();
    await page.getByRole('button', { name: 'Reopen thread' }).click();
    await page.getByText('Thread reopened').waitFor();
    await page.getByText('This thread is archived').waitFor({ state: 'detached' });
    expect(await sent('tarvelSlugMutationOperationsCloseTarvelThreadMutation')).toEqual([{ tarvelId: 'tarvel_launch', rootMessageId: 'tmsg_root' }]);
  });

  it('renames with runs of spaces collapsed and the ends trimmed', async () => {
    await open('tmsg_root');
    await row('tmsg_root').waitFor();
    await page.getByRole('button', { name: 'Rename thread' }).click();
    const field = page.getByLabel('Thread topic');
    await field.fill('  New   topic ');
    await field.press('Enter');
    await page.getByRole('heading', { name: 'New topic' }).waitFor();
    expect(await sent('tarvelSlugMutationOperationsRenameTarvelThreadMutation')).toEqual([{ tarvelId: 'tarvel_launch', rootMessageId: 'tmsg_root', title: 'New topic' }]);
    // The system message the rename posted joins the replies.
    await expect.poll(() => page.locator('[data-slot="thread-reply"]').count()).toBe(3);
  });
});

describe('message actions', () => {
  it('offers "Edit" and "Delete" on the viewer’s 2-minute-old message, and deletes after asking', async () => {
    await open('tmsg_root');
    await row('tmsg_mine').waitFor();
    expect(await moreActions('tmsg_mine')).toEqual(['Copy text', 'Flag for action', 'Tarvels Research', 'Edit', 'Unthread', 'Delete']);
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete message?' });
    await dialog.waitFor();
    expect(await dialog.getByText('This removes the message for everyone. Replies in the thread will stay visible.').count()).toBe(1);
    expect(await dialog.locator('[data-slot="delete-preview-text"]').textContent()).toBe('Ship it on Monday');
    await dialog.getByRole('button', { name: 'Delete' }).click();
    await row('tmsg_mine').getByText('Message deleted').waitFor();
    expect(await sent('tarvelSlugMutationOperationsDeleteTarvelMessageMutation')).toEqual([{ messageId: 'tmsg_mine' }]);
    expect(await row('tmsg_mine').getByRole('toolbar', { name: 'Message actions' }).count()).toBe(0);
  });

  it('keeps the dialog open with the service’s error when deleting fails', async () => {
    await shared.standin.control('POST', 'fixtures', { operationName: 'tarvelSlugMutationOperationsDeleteTarvelMessageMutation', data: null, errors: [{ message: 'Not allowed' }] });
    await open('tmsg_root');
    await row('tmsg_mine').waitFor();
    await moreActions('tmsg_mine');
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete message?' });
    await dialog.getByRole('button', { name: 'Delete' }).click();
    await dialog.getByRole('alert').getByText('Not allowed').waitFor();
    expect(await row('tmsg_mine').getByText('Message deleted').count()).toBe(0);
  });

  it.each([
    ['a non-manager', false, ['Copy text', 'Flag for action', 'Tarvels Research', 'Unthread']],
    ['a manager', true, ['Copy text', 'Flag for action', 'Tarvels Research', 'Unthread', 'Delete']],
  ])('shows %s no "Edit" on another member’s message', async (_, manager, labels) => {
    await open('tmsg_root', { manager });
    await row('tmsg_bos').waitFor();
    expect(await moreActions('tmsg_bos')).toEqual(labels);
  });

  it.each([
    ['answered', null, 'Flagged for action'],
    ['refused', [{ message: 'Nope' }], "Couldn't flag message. Try again."],
  ])('flags a message the service %s, with its toast', async (_, errors, toastText) => {
    if (errors) await shared.standin.control('POST', 'fixtures', { operationName: 'tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation', data: null, errors });
    await open('tmsg_root');
    await row('tmsg_bos').waitFor();
    await moreActions('tmsg_bos');
    await page.getByRole('menuitem', { name: 'Flag for action' }).click();
    await page.getByText(toastText).waitFor();
    expect(await sent('tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation')).toEqual([{ messageId: 'tmsg_bos' }]);
  });

  it('copies the text and toasts "Copied text"', async () => {
    await open('tmsg_root');
    await row('tmsg_mine').waitFor();
    await moreActions('tmsg_mine');
    await page.getByRole('menuitem', { name: 'Copy text' }).click();
    await page.getByText('Copied text').waitFor();
    expect((await thread()).copied).toEqual(['Ship it on Monday']);
  });

  it('opens the same actions on a right-click, but leaves the system menu when text is selected', async () => {
    await open('tmsg_root');
    await row('tmsg_mine').waitFor();
    await row('tmsg_mine').click({ button: 'right' });
    await page.getByRole('menu', { name: 'Message actions' }).waitFor();
    await page.keyboard.press('Escape');
    await page.getByRole('menu').waitFor({ state: 'detached' });
    await row('tmsg_mine').getByText('Ship it on Monday').selectText();
    await row('tmsg_mine').getByText('Ship it on Monday').click({ button: 'right' });
    await page.waitForTimeout(300);
    expect(await page.getByRole('menu').count()).toBe(0);
  });

  it('edits in place: Enter saves the text, Escape cancels', async () => {
    await open('tmsg_root');
    await row('tmsg_mine').waitFor();
    await moreActions('tmsg_mine');
    await page.getByRole('menuitem', { name: 'Edit' }).click();
    const field = row('tmsg_mine').getByLabel('Edit message');
    await field.fill('Ship it on Tuesday');
    await field.press('Enter');
    await row('tmsg_mine').getByText('Ship it on Tuesday').waitFor();
    const edits = await sent('tarvelSlugMutationOperationsEditTarvelMessageMutation');
    expect(edits).toEqual([{ messageId: 'tmsg_mine', payload: { content: 'Ship it on Tuesday' } }]);
    await moreActions('tmsg_mine');
    await page.getByRole('menuitem', { name: 'Edit' }).click();
    await row('tmsg_mine').getByLabel('Edit message').press('Escape');
    await row('tmsg_mine').getByLabel('Edit message').waitFor({ state: 'detached' });
    expect(await sent('tarvelSlugMutationOperationsEditTarvelMessageMutation')).toHaveLength(1);
  });
});

describe('the attachment strip', () => {
  it('plays a recognised video in a sandboxed frame on its embed host, and asks for the other links in one batch', async () => {
    await open('tmsg_root');
    const strip = row('tmsg_bos').locator('[data-slot="attachment-strip"]');
    await strip.locator('[data-slot="strip-link-card"][data-status="ready"]').first().waitFor();
    // Only the unrecognised host's look-alike and the notes get cards; the video plays.
    expect(await strip.locator('[data-slot="strip-link-card"]').count()).toBe(2);
    expect(await strip.locator('iframe').count()).toBe(0);
    await strip.getByRole('button', { name: 'Play video' }).click();
    const frame = strip.locator('iframe');
    await frame.waitFor();
    expect(await frame.getAttribute('src')).toBe('https://www.youtube-nocookie.com/embed/launch01?rel=0&modestbranding=1&start=65');
    expect(await frame.getAttribute('sandbox')).toBe('allow-scripts allow-same-origin allow-presentation');
    expect(await frame.getAttribute('referrerpolicy')).toBe('no-referrer');
    const batches = await sent('tarvelSlugMutationOperationsLinkMetadataQuery');
    expect(batches).toEqual([{ urls: ['https://notes.example.test/launch', 'https://clips.example.test/watch?v=launch01'] }]);
  });

  it('opens images in the viewer: next with ArrowRight, zoom, thumbnails, Escape closes', async () => {
    const image = (id: string, name: string) => ({ id, filename: name, contentType: 'image/png', sizeBytes: 74, url: shared.testPage.origin + '/' + name });
    await shared.standin.control('POST', 'tarvel-thread', {
      messages: [{ id: 'tmsg_pics', createdAt: ago(30_000), parentMessageId: 'tmsg_root', actor: bo, actorUserId: bo.id, payload: { content: 'pictures' }, attachments: [image('file_a', 'tile-a.png'), image('file_b', 'tile-b.png')] }],
    });
    await open('tmsg_root');
    const tiles = row('tmsg_pics').locator('[data-slot="strip-image"]');
    await tiles.first().locator('img').waitFor();
    await tiles.first().click();
    const viewer = page.getByRole('dialog', { name: 'Lightbox' });
    await viewer.waitFor();
    const current = () => viewer.locator('.yarl__slide_current img').first().getAttribute('src');
    await expect.poll(current).toBe(shared.testPage.origin + '/tile-a.png');
    // The viewer takes the keyboard once it has focus.
    await expect.poll(() => page.evaluate(() => document.activeElement?.closest('.yarl__root') != null)).toBe(true);
    await page.keyboard.press('ArrowRight');
    await expect.poll(current).toBe(shared.testPage.origin + '/tile-b.png');
    expect(await viewer.getByRole('button', { name: 'Zoom in' }).count()).toBe(1);
    const thumbnails = await viewer.locator('.yarl__thumbnails_thumbnail img').evaluateAll((imgs) => imgs.map((i) => i.getAttribute('src')));
    expect([...new Set(thumbnails)].sort()).toEqual([shared.testPage.origin + '/tile-a.png', shared.testPage.origin + '/tile-b.png']);
    await page.keyboard.press('Escape');
    await viewer.waitFor({ state: 'detached' });
  });

  it('hands a card’s link to the opener and stores a dismissed preview on the message', async () => {
    await open('tmsg_root');
    const card = row('tmsg_bos').locator('[data-slot="strip-link-card"]', { hasText: 'notes.example.test' });
    await card.locator('a').click();
    expect((await thread()).opened).toEqual(['https://notes.example.test/launch']);
    await card.getByRole('button', { name: 'Dismiss link preview' }).click();
    await card.waitFor({ state: 'detached' });
    expect(await sent('tarvelSlugMutationOperationsDismissLinkPreviewMutation')).toEqual([{ messageId: 'tmsg_bos', url: 'https://notes.example.test/launch' }]);
    // The test server's policy allows no remote images, so the video's poster
    // is refused there and nothing leaves the machine; nothing else may be.
    expect((await thread()).violations.filter((v) => !v.startsWith('img-src https://i.ytimg.com/'))).toEqual([]);
  });
});
