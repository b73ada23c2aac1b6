// An artifact's page in chromium against the stand-in, on a test page of its
// own (e2e/artifact-page-page) in a fake-shell window: the one-kind detail
// read, the redirects to the owning tarvel and to a plan's workstream, two
// refetches answered out of order, a delete asked for by the address, and
// the artifact chat as a bottom drawer in a narrow window.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const DETAIL = 'artifactGraphqlDetailQuery';
const shared = standinTestPage('artifact-page-page');
const shells: FakeShell[] = [];

const message = (id: string, minutes: number) => ({
  id,
  clientMessageId: null,
  type: 'user_message',
  payload: { content: [{ type: 'paragraph', runs: [{ type: 'text', text: 'Reply ' + id }] }] },
  createdAt: new Date(Date.UTC(2026, 11, 1, 9, 0) + minutes * 60_000).toISOString(),
  actorUserId: 'user_mara',
  actor: { id: 'user_mara', displayName: 'Mara Okafor', avatarUrl: null },
  parentMessageId: 'tmsg_root',
  deletedAt: null,
  editedAt: null,
});

const TARVEL = { id: 'tarvel_launch', name: 'launch-plan', displayName: 'Launch plan', viewerRole: 'ADMIN', isMember: true };
const SEARCH = { id: 'wsch_1', title: 'Competitors', query: 'Who else launches in January?', contentMarkdown: 'Two others.', status: 'complete', sources: [] };
const SEED = {
  tarvels: [TARVEL, { id: 'tarvel_research', name: 'customer-research', displayName: 'Customer research', viewerRole: 'EDITOR', isMember: true }],
  artifacts: [
    { kind: 'web_search', tarvelId: 'tarvel_launch', record: SEARCH },
    { kind: 'document', tarvelId: 'tarvel_launch', record: { id: 'doc_brief', title: 'Launch brief', revision: 2, content: '# Brief\n\nThe plan.' } },
    {
      kind: 'document',
      tarvelId: 'tarvel_launch',
      record: { id: 'doc_busy', title: 'Busy notes', revision: 1, content: 'Much to say.' },
      chat: { id: 'achat_busy', rootMessageId: 'tmsg_root', tarvelId: 'tarvel_launch', unreadReplyCount: 100, replies: Array.from({ length: 100 }, (_, i) => message(`tmsg_${i}`, i)) },
    },
    { kind: 'plan', tarvelId: 'tarvel_launch', record: { id: 'plan_1', title: 'Rollout', createdByWorkstreamId: 'ws_build', relatedWorkstreams: [{ id: 'ws_other' }, { id: 'ws_build' }] } },
  ],
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  expect(await shared.standin.control('POST', 'artifacts/seed', SEED)).toBe(true);
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

type Logged = { channel: string; operationName?: string; variables?: Record<string, unknown> };
const sent = async (name: string) => ((await shared.standin.requests()) as Logged[]).filter((r) => r.channel === 'graphql' && r.operationName === name);

async function open(path: string, options: { state?: unknown; width?: number } = {}): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', '/index.html?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl));
  if (options.width) await page.setViewportSize({ width: options.width, height: 800 });
  await page.waitForFunction(() => document.title === 'ready');
  await page.evaluate(([to, state]) => (window as unknown as { __go: (p: string, s: unknown) => void }).__go(to as string, state), [path, options.state ?? null] as const);
  return page;
}

const route = (page: Page) => page.locator('#route').textContent();
const heading = (page: Page) => page.locator('.artifact-page__title h1');

describe('opening an artifact', () => {
  it('asks for the web search alone, the other kinds by their placeholders, and moves to its tarvel', async () => {
    const page = await open('/harbor-lab/artifacts/wsch_1');
    await expect.poll(() => route(page)).toBe('/harbor-lab/tarvels/launch-plan/artifacts/wsch_1');
    await expect.poll(() => heading(page).textContent()).toBe('Competitors');
    const [first] = await sent(DETAIL);
    expect(first.variables).toEqual({
      artifactId: 'wsch_1',
      artifactType: 'web_search',
      withChat: true,
      appId: 'app_placeholder',
      adapterId: 'adp_placeholder',
      functionId: 'fn_placeholder',
      documentId: 'doc_placeholder',
      skillId: 'skill_placeholder',
      planId: 'plan_placeholder',
      webSearchId: 'wsch_1',
      datatableId: 'dt_placeholder',
      threadId: 'thread_placeholder',
      todoListId: 'tdl_placeholder',
      meetingTranscriptId: 'cal_tx_placeholder',
      isApp: false,
      isAdapter: false,
      isFunction: false,
      isDocument: false,
      isSkill: false,
      isPlan: false,
      isWebSearch: true,
      isDatatable: false,
      isThread: false,
      isTodoList: false,
      isMeetingTranscript: false,
    });
  });

  it("lands a document under another tarvel's slug on its owner's page with its query, hash and state", async () => {
    const page = await open('/harbor-lab/tarvels/customer-research/artifacts/doc_brief?tab=history#intro', { state: { from: 'search' } });
    await expect.poll(() => route(page)).toBe('/harbor-lab/tarvels/launch-plan/artifacts/doc_brief?tab=history#intro');
    expect(await page.locator('#route').getAttribute('data-state')).toBe('{"from":"search"}');
    await expect.poll(() => heading(page).textContent()).toBe('Launch brief');
    expect(await page.locator('.artifact-document-body h1').textContent()).toBe('Brief');
  });

  it('opens a plan link on its workstream', async () => {
    const page = await open('/harbor-lab/artifacts/plan_1');
    await expect.poll(() => route(page)).toBe('/harbor-lab/tarvels/launch-plan/ws_build');
    await page.getByRole('heading', { name: 'Workstream ws_build' }).waitFor();
  });

  it('shows only the newer of two refetches when the older answer comes last', async () => {
    const located = { id: 'tam_1', managedByUserId: null, viewerCanManage: true, copiedFrom: null, editorPolicy: { mode: 'members' }, reference: null, webUrl: null, tarvel: TARVEL };
    const answer = (title: string, delayMs = 0) => ({ data: { webSearch: { ...SEARCH, title }, artifactLocation: located, artifactChat: null }, delayMs });
    await shared.standin.control('POST', 'answers', { operationName: DETAIL, answers: [answer('First load'), answer('Slow older answer', 1500), answer('Newer answer')] });
    const page = await open('/harbor-lab/tarvels/launch-plan/artifacts/wsch_1');
    await expect.poll(() => heading(page).textContent()).toBe('First load');
    const subscribed = async () =>
      ((await shared.standin.control('GET', 'subscriptions')) as { operationName: string; variables: { artifactId?: string } }[]).some(
        (s) => s.operationName === 'artifactGraphqlArtifactUpdatedSubscription' && s.variables.artifactId === 'wsch_1',
      );
    await expect.poll(subscribed).toBe(true);
    await shared.standin.control('POST', 'artifacts/changed', { artifactId: 'wsch_1' });
    await expect.poll(async () => (await sent(DETAIL)).length).toBe(2);
    await shared.standin.control('POST', 'artifacts/changed', { artifactId: 'wsch_1' });
    await expect.poll(() => heading(page).textContent()).toBe('Newer answer');
    // The older answer arrives after the newer one and is dropped.
    await expect.poll(async () => ((await shared.standin.requests()) as { operationName?: string; status?: number }[]).filter((r) => r.operationName === DETAIL && r.status === 200).length, { timeout: 5000 }).toBe(3);
    await page.waitForTimeout(200);
    expect(await heading(page).textContent()).toBe('Newer answer');
  });
});

describe('actions asked for by the address', () => {
  it('opens the delete confirmation and deletes nothing until it is confirmed', async () => {
    const page = await open('/harbor-lab/tarvels/launch-plan/artifacts/doc_brief?artifactAction=delete');
    const confirm = page.getByRole('alertdialog', { name: 'Delete this document?' });
    await confirm.waitFor();
    await expect.poll(() => route(page)).toBe('/harbor-lab/tarvels/launch-plan/artifacts/doc_brief');
    const deleted = async () => ((await shared.standin.control('GET', 'artifacts')) as { id: string; deleted: boolean }[]).find((a) => a.id === 'doc_brief')?.deleted;
    expect(await deleted()).toBe(false);
    expect(await sent('artifactGraphqlDeleteDocumentMutation')).toHaveLength(0);
    await confirm.getByRole('button', { name: 'Cancel' }).click();
    await confirm.waitFor({ state: 'hidden' });
    expect(await deleted()).toBe(false);

    await page.getByRole('button', { name: 'Page actions' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await page.getByText('This document was deleted').waitFor();
    expect(await deleted()).toBe(true);
    await page.getByRole('button', { name: 'Restore' }).click();
    await expect.poll(() => heading(page).textContent()).toBe('Launch brief');
    expect(await deleted()).toBe(false);
  });
});

describe('the artifact chat in a narrow window', () => {
  it('shows 99+ for 100 unread replies, and is a drawer that keeps Tab inside, closes on Escape and gives focus back', async () => {
    const page = await open('/harbor-lab/tarvels/launch-plan/artifacts/doc_busy', { width: 500 });
    const toggle = page.getByRole('button', { name: /^Chat about this/ });
    await toggle.waitFor();
    expect(await toggle.locator('[data-slot="unread-badge"]').textContent()).toBe('99+');
    await toggle.click();
    const drawer = page.getByRole('dialog', { name: 'Artifact chat' });
    await drawer.waitFor();
    await drawer.getByText('Reply tmsg_99').waitFor();
    for (let i = 0; i < 8; i++) {
      await page.keyboard.press('Tab');
      expect(await page.evaluate(() => !!document.activeElement?.closest('[role="dialog"]'))).toBe(true);
    }
    // The newest reply was seen: the chat is marked read up to it.
    await expect.poll(async () => ((await shared.standin.control('GET', 'artifacts/marks')) as { messageId: string }[]).map((m) => m.messageId)).toContain('tmsg_99');
    await page.keyboard.press('Escape');
    await drawer.waitFor({ state: 'hidden' });
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent ?? '')).toMatch(/^Chat about this/);
    expect(await toggle.locator('[data-slot="unread-badge"]').count()).toBe(0);
  });

  it('is a side panel with its resize handle in a wide window', async () => {
    const page = await open('/harbor-lab/tarvels/launch-plan/artifacts/doc_busy', { width: 1400 });
    await page.getByRole('button', { name: /^Chat about this/ }).click();
    const panel = page.getByRole('complementary', { name: 'Artifact chat' });
    await panel.getByText('Reply tmsg_99').waitFor();
    await page.getByRole('separator', { name: 'Resize artifact chat' }).waitFor();
    expect(Math.round((await panel.boundingBox())!.width)).toBeGreaterThanOrEqual(240);
    expect(await page.getByRole('dialog').count()).toBe(0);
    await page.getByRole('button', { name: 'Close chat about this' }).click();
    await panel.waitFor({ state: 'detached' });
  });
});
