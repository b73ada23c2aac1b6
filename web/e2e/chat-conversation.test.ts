// What a person does with the chat's rows in chromium against the stand-in,
// through the workspace frame: a thread root's chip opens its thread, ArrowUp
// in the empty composer edits their fresh last message, "React" opens the
// picker on a message without reactions.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildApplication, fillSignInForm, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const TARVEL = 'tarvel_launch';
const ROUTE = '/acme/tarvels/launch';
const TOGGLE = 'tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation';
const EDIT = 'tarvelSlugMutationOperationsEditTarvelMessageMutation';

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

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
const mine = (id: string, agoMs: number, text: string) => ({
  ...message(id, 0, text),
  createdAt: new Date(Date.now() - agoMs).toISOString(),
  actorUserId: ACCOUNT.user.id,
  actor: ACCOUNT.user,
});

async function requests(operationName: string): Promise<Record<string, unknown>[]> {
  const all = await env.standin.control<{ operationName?: string; variables?: Record<string, unknown> }[]>('GET', 'requests');
  return all.filter((r) => r.operationName === operationName).map((r) => r.variables ?? {});
}

async function seed(messages: unknown[]): Promise<void> {
  await env.standin.control('POST', 'tarvel-page/tarvels', {
    tarvels: [{ id: TARVEL, name: 'launch', routeName: 'launch', displayName: 'Launch', visibility: 'ACCOUNT', isMember: true, isProtected: false }],
  });
  await env.standin.control('POST', 'tarvel-chat/viewer', { viewer: ACCOUNT.user });
  await env.standin.control('POST', 'tarvel-reactions', { viewer: { id: ACCOUNT.user.id, displayName: ACCOUNT.user.displayName, handle: 'ada' } });
  await env.standin.control('POST', 'tarvel-chat/messages', { tarvelId: TARVEL, messages });
}

async function openChat(shell: FakeShell, route = ROUTE): Promise<Page> {
  const page = await shell.open('main', route);
  await fillSignInForm(page, ACCOUNT);
  await page.locator('[role="log"][aria-label="Messages"]').waitFor({ timeout: 30_000 });
  return page;
}

// The sidebar's tarvels, which the move offers as destinations, come from the sync host.
async function withSidebar(shell: FakeShell, tarvels: [string, string][]): Promise<void> {
  const at = '2026-07-14T08:00:00.000Z';
  await env.standin.control('POST', 'sidebar-lane/seed', {
    rows: tarvels.map(([id, title]) => ({ accountId: ACCOUNT.account.id, itemKind: 'tarvel', targetId: id, tarvelId: id, title, rankAt: at, sourceFreshnessAt: at })),
    push: false,
  });
  await shell.open('sync-host');
  await shell.until(() => shell.logs.find((r) => r.window === 'sync-host' && r.message.includes('[sync-host] sidebar lane started')), 'the host to start');
}

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>): Promise<T> {
  for (let tries = 0; ; tries++) {
    const value = await test();
    if (value) return value;
    if (tries > 300) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const row = (page: Page, id: string) => page.getByRole('log', { name: 'Messages' }).locator(`[data-message-id="${id}"]`);

describe('chat rows', () => {
  it('puts a chip with the reply count and the unread replies under a thread root, and the chip opens the thread', async () => {
    await seed([
      { ...message('tmsg_root', 100, 'Who owns launch day?'), replyCount: 2, threadReadState: { unreadReplyCount: 1 } },
      { ...message('tmsg_r1', 101, 'Bo takes the morning'), parentMessageId: 'tmsg_root' },
      { ...message('tmsg_r2', 102, 'Cy takes the evening'), parentMessageId: 'tmsg_root' },
      { ...message('tmsg_one', 103, 'One answer'), replyCount: 1 },
      { ...message('tmsg_r3', 104, 'Yes'), parentMessageId: 'tmsg_one' },
      message('tmsg_plain', 105, 'No thread here'),
    ]);
    const page = await openChat(await env.application());
    const chip = (id: string) => row(page, id).locator('[data-slot="thread-chip"]');
    await chip('tmsg_root').waitFor();
    expect(await chip('tmsg_root').textContent()).toBe('2 replies · 1 new');
    expect(await chip('tmsg_one').textContent()).toBe('1 reply');
    await row(page, 'tmsg_plain').waitFor();
    expect(await chip('tmsg_plain').count()).toBe(0);

    await chip('tmsg_root').click();
    const pane = page.getByRole('region', { name: 'Thread' });
    await pane.getByText('Cy takes the evening').waitFor();
    expect(new URL(page.url()).pathname).toBe(ROUTE + '/threads/tmsg_root');
    // The pane's own root shows no chip of itself.
    expect(await pane.locator('[data-slot="thread-chip"]').count()).toBe(0);
  });

  it.each<[string, number, boolean]>([
    ['4 minutes old', 4 * 60_000, true],
    ['6 minutes old', 6 * 60_000, false],
  ])('ArrowUp in the empty composer edits the viewer\'s last message when it is %s: %s', async (_, ago, edits) => {
    await seed([message('tmsg_1', 100), mine('tmsg_mine', ago, 'Draft text')]);
    const page = await openChat(await env.application());
    await row(page, 'tmsg_mine').waitFor();
    const composer = page.getByRole('textbox', { name: 'Message', exact: true });
    await composer.click();
    await composer.press('ArrowUp');
    const editor = row(page, 'tmsg_mine').getByRole('textbox', { name: 'Edit message' });
    if (!edits) {
      // The menu still edits it; the key does not.
      await row(page, 'tmsg_mine').hover();
      await row(page, 'tmsg_mine').getByRole('button', { name: 'More message actions' }).click();
      await page.getByRole('menuitem', { name: 'Edit' }).waitFor();
      expect(await editor.count()).toBe(0);
      return;
    }
    await editor.waitFor();
    await editor.fill('Final text');
    await editor.press('Enter');
    await row(page, 'tmsg_mine').getByText('(edited)').waitFor();
    expect(await requests(EDIT)).toEqual([expect.objectContaining({ messageId: 'tmsg_mine' })]);
  });

  it('offers "React" on a message without reactions; choosing a custom reaction from the picker reacts with it', async () => {
    await seed([message('tmsg_1', 100, 'Ship it?')]);
    await env.standin.control('POST', 'tarvel-reactions', {
      reactionTypes: [{ id: 'rt_parrot', name: 'party_parrot', aliases: ['parrot'], imageUrl: null }],
    });
    const page = await openChat(await env.application());
    await row(page, 'tmsg_1').hover();
    await row(page, 'tmsg_1').getByRole('button', { name: 'React', exact: true }).click();
    const search = page.getByRole('searchbox', { name: 'Search reactions...' });
    await search.fill('partyparrot');
    await page.getByRole('button', { name: ':party_parrot:' }).click();
    await row(page, 'tmsg_1').locator('[data-slot="message-reactions"]').waitFor();
    expect(await requests(TOGGLE)).toEqual([expect.objectContaining({ input: expect.objectContaining({ messageId: 'tmsg_1', kind: 'custom', customReactionName: 'party_parrot' }) })]);
    expect(await search.count()).toBe(0);
  });

  it('moves a thread to another tarvel from its root\'s "Move to Tarvel…", previewed first', async () => {
    await seed([
      { ...message('tmsg_root', 100, 'Who owns launch day?'), replyCount: 1 },
      { ...message('tmsg_r1', 101, 'Bo does'), parentMessageId: 'tmsg_root' },
      message('tmsg_plain', 102, 'No thread here'),
    ]);
    const shell = await env.application();
    const page = await openChat(shell);
    await withSidebar(shell, [[TARVEL, 'Launch'], ['tarvel_beta', 'Beta team']]);
    const menu = async (id: string) => {
      await row(page, id).hover();
      await row(page, id).getByRole('button', { name: 'More message actions' }).click();
      await page.getByRole('menuitem', { name: 'Copy text' }).waitFor();
    };
    await menu('tmsg_plain');
    expect(await page.getByRole('menuitem', { name: 'Move to Tarvel…' }).count()).toBe(0);
    await page.keyboard.press('Escape');

    await menu('tmsg_root');
    await page.getByRole('menuitem', { name: 'Move to Tarvel…' }).click();
    const dialog = page.getByRole('dialog', { name: 'Move to Tarvel…' });
    await dialog.getByText('Choose a destination for “Who owns launch day?”. Access follows the destination Tarvel.').waitFor();
    expect(await dialog.locator('[data-slot="move-destinations"] label').allTextContents()).toEqual(['Beta team']);
    await dialog.getByRole('radio', { name: 'Beta team' }).check();
    await dialog.getByRole('button', { name: 'Move', exact: true }).click();
    await page.getByText('1 item moved to Beta team').waitFor();
    expect(await requests('workspaceNavigatorSidebarMoveTarvelItemsMutation')).toEqual([{ threadIds: ['tmsg_root'], tarvelId: 'tarvel_beta' }]);
    expect(await requests('workspaceNavigatorSidebarPreviewTarvelItemMoveQuery')).toEqual([{ items: [{ kind: 'thread', id: 'tmsg_root', artifactType: null }], tarvelId: 'tarvel_beta' }]);
  });

  it('asks for each link\'s preview once for the page\'s lifetime, coming back to a tarvel included, and retries a pending one with one timer', async () => {
    const link = (text: string, url: string) => ({ type: 'paragraph', runs: [{ type: 'link', text, url }] });
    const READY = 'https://ready.example.test/';
    const PENDING = 'https://pending.example.test/';
    await seed([{ ...message('tmsg_links', 100), payload: { content: [link('Ready one', READY), link('Pending one', PENDING)] } }]);
    await env.standin.control('POST', 'tarvel-page/tarvels', {
      tarvels: [
        { id: TARVEL, name: 'launch', routeName: 'launch', displayName: 'Launch', visibility: 'ACCOUNT', isMember: true, isProtected: false },
        { id: 'tarvel_beta', name: 'beta', routeName: 'beta', displayName: 'Beta team', visibility: 'ACCOUNT', isMember: true, isProtected: false },
      ],
    });
    await env.standin.control('POST', 'tarvel-thread', {
      linkMetadata: [
        { url: READY, title: 'Ready page', description: null, imageUrl: null, faviconUrl: null, siteName: 'ready.example.test', status: 'ready' },
        { url: PENDING, title: null, description: null, imageUrl: null, faviconUrl: null, siteName: null, status: 'pending' },
      ],
    });
    const shell = await env.application();
    await shell.context.clock.install();
    const page = await openChat(shell);
    // The sidebar names a tarvel's page by its name.
    await withSidebar(shell, [[TARVEL, 'launch'], ['tarvel_beta', 'beta']]);
    await row(page, 'tmsg_links').waitFor();
    const asked = async () => (await requests('tarvelSlugMutationOperationsLinkMetadataQuery')).flatMap((v) => v.urls as string[]);
    // From here the page's time moves only when the test moves it.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
    await row(page, 'tmsg_links').getByText('Ready page').waitFor();
    expect((await asked()).sort()).toEqual([PENDING, READY]);
    await page.clock.runFor(2_000);
    await eventually('the retry', async () => (await asked()).length >= 3);

    // Away and back: the answers are still known.
    const sidebar = page.locator('[data-slot="sidebar"]');
    await sidebar.getByRole('link', { name: 'beta', exact: true }).first().click();
    await page.clock.runFor(200);
    await row(page, 'tmsg_links').waitFor({ state: 'detached' });
    await sidebar.getByRole('link', { name: 'launch', exact: true }).first().click();
    await page.clock.runFor(200);
    await row(page, 'tmsg_links').getByText('Ready page').waitFor();
    await page.clock.runFor(200);
    expect((await asked()).sort()).toEqual([PENDING, PENDING, READY]);
  });

  it('offers the instant meeting for "##E i Standup 15 @2pm": spaces and the "@" of its time stay in the query', async () => {
    await seed([message('tmsg_1', 100)]);
    const page = await openChat(await env.application());
    const composer = page.getByRole('textbox', { name: 'Message', exact: true });
    await composer.click();
    await page.keyboard.type('##E i Standup 15 @2pm');
    const list = page.getByRole('listbox', { name: 'Reference suggestions' });
    const meeting = list.getByRole('option').filter({ hasText: 'Instant meeting' });
    await meeting.waitFor();
    expect(await meeting.textContent()).toContain('Standup · 15 min');
    expect(await page.getByRole('listbox', { name: 'Mention suggestions' }).count()).toBe(0);
  });
});

describe('the search from a tarvel', () => {
  it('opens a chosen person in the participant drawer, where the page stays', async () => {
    await seed([message('tmsg_1', 100)]);
    await env.standin.control('POST', 'search', { users: [{ id: 'user_bo', displayName: 'Bo Brant', email: 'bo@example.test' }] });
    await env.standin.control('POST', 'participants/seed', { users: [{ id: 'user_bo', displayName: 'Bo Brant', email: 'bo@example.test' }] });
    const page = await openChat(await env.application());
    await page.keyboard.press('Control+k');
    await page.getByPlaceholder('Search Tarvels, people, Library, and messages').fill('Bo');
    const person = page.locator('[data-section="people"] [cmdk-item]').filter({ hasText: 'Bo Brant' });
    await person.waitFor();
    // The rows slide into place as the answer arrives: the click goes to the row itself.
    await person.dispatchEvent('click');
    await page.getByRole('dialog', { name: 'User Profile' }).waitFor();
    expect(new URL(page.url()).pathname).toBe(ROUTE);
  });

  it('"Mention to AI" over a message copies its address on the web origin, never the window\'s own', async () => {
    await seed([message('tmsg_1', 100, 'Kickoff notes')]);
    const shell = await env.application();
    await shell.context.addInitScript(() => {
      const copied: string[] = [];
      (window as unknown as { __copied: string[] }).__copied = copied;
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: async (text: string) => void copied.push(text) }, configurable: true });
    });
    const page = await openChat(shell);
    await shell.until(() => shell.callsOf('plugin:event|listen').some((c) => c.args.event === 'menu-command'), 'the menu listener');
    await row(page, 'tmsg_1').hover();
    await shell.emit('menu-command', 'mention-to-ai');
    const copied = await eventually('the copied mention', async () => {
      const list = await page.evaluate(() => (window as unknown as { __copied: string[] }).__copied);
      return list.length > 0 ? list : null;
    });
    const origin = new URL(page.url()).origin;
    expect(copied).toHaveLength(1);
    expect(copied[0]!.startsWith(origin)).toBe(false);
    expect(copied[0]).toMatch(/^https:\/\/[^/]+\/acme\/tarvels\/launch\/threads\/tmsg_1$/);
  });
});
