// The Library in chromium against the stand-in: the address narrows it by
// tag and search, "Move" files what is shown (never what the address hides)
// into a work group on the Memory board, and the files section deletes a file.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('library-page');
const shells: FakeShell[] = [];
const T = 'tarvel_launch';

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

type Logged = { operationName?: string; variables?: Record<string, any> };
const sent = async (name: string): Promise<Logged[]> => ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName === name);

const artifact = (id: string, type: string, title: string, tags: string[] | null) => ({ id, type, title, slug: null, updatedAt: '2026-12-01T10:00:00Z', ownerName: 'Robin Vale', activityCount: 1, details: null, tags });
const boardItem = (id: string, title: string) => ({ id, kind: 'ARTIFACT', title, workGroupId: null, replyCount: 0, pinned: false, artifact: { type: 'document' } });

async function seed() {
  await shared.standin.control('POST', 'type-homes/seed', {
    tarvels: [{ tarvelId: T, artifacts: [artifact('doc_plan', 'document', 'Launch plan', ['launch']), artifact('doc_press', 'document', 'Press kit', ['press']), artifact('file_brand', 'file', 'Brand.pdf', null)] }],
  });
  await shared.standin.control('POST', 'tasks/seed', { tarvels: [{ tarvelId: T, lists: [], workGroups: [{ id: 'wg_site', name: 'Site', todoListId: null, position: 0 }] }] });
  await shared.standin.control('POST', 'memory-board/seed', {
    tarvels: [{ tarvelId: T, groups: [{ id: 'wg_site', name: 'Site', todoListId: null, position: 0 }], items: [boardItem('doc_plan', 'Launch plan'), boardItem('doc_press', 'Press kit')] }],
  });
}

async function open(query: string): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', `/harbor-lab/tarvels/launch-plan/types/artifact?api=${encodeURIComponent(shared.standin.url)}&${query}`);
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

const titles = (page: Page) => page.locator('tbody a').allTextContents();

describe('the Library', () => {
  it('moves only the rows its tag shows into the group chosen, where the board has them', async () => {
    await seed();
    const page = await open('tag=launch');
    await expect.poll(() => titles(page)).toEqual(['Launch plan']);
    await page.getByRole('checkbox', { name: 'Select all artifacts' }).click();
    await page.getByRole('button', { name: 'Move', exact: true }).click();
    await page.getByRole('menuitem', { name: 'Site' }).click();
    await page.locator('[data-sonner-toast]', { hasText: 'Moved 1 artifact to Site.' }).waitFor();
    expect((await sent('tarvelWorkSetItemsGroupMutation')).map((r) => r.variables)).toEqual([{ tarvelId: T, items: [{ kind: 'ARTIFACT', id: 'doc_plan' }], workGroupId: 'wg_site' }]);
    const state = await shared.standin.control<Record<string, { items: { id: string; workGroupId: string | null }[] }>>('GET', 'memory-board/state');
    expect(state[T]!.items).toEqual([
      { id: 'doc_plan', workGroupId: 'wg_site' },
      { id: 'doc_press', workGroupId: null },
    ]);
  });

  it('searches by the words in the address, and deletes a file from the files section', async () => {
    await seed();
    const page = await open('q=press');
    await expect.poll(() => titles(page)).toEqual(['Press kit']);
    await page.getByRole('button', { name: 'Files', exact: true }).click();
    await page.getByRole('textbox', { name: 'Search the Library' }).fill('');
    await expect.poll(() => titles(page)).toEqual(['Brand.pdf']);
    expect(new URL(page.url()).searchParams.get('view')).toBe('files');
    await page.getByRole('checkbox', { name: 'Select Brand.pdf' }).click();
    expect(await page.getByRole('button', { name: 'Move', exact: true }).isDisabled()).toBe(true);
    await page.getByRole('button', { name: 'Delete', exact: true }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Delete' }).click();
    await page.getByText('No files here yet').waitFor();
    expect((await sent('tarvelTypeHomeOperationsDeleteFileMutation')).map((r) => r.variables)).toEqual([{ fileId: 'file_brand' }]);
  });
});
