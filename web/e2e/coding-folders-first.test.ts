// First tarvels in chromium, offered by the frame's host over the fake
// shell's folder commands (e2e/coding-folders-first-page): a new user in the
// main window picks a project folder, it is made into a tarvel, and after a
// pause the offer asks which one the AI sets up first.
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { foldersOf } from './fake-shell-folders.ts';
import { openTestPage, type TestPage } from './test-page.ts';

let testPage: TestPage;
const shells: FakeShell[] = [];

beforeAll(async () => {
  testPage = await openTestPage('coding-folders-first-page');
}, 120_000);
afterAll(async () => {
  await testPage?.close();
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

describe('first tarvels', () => {
  it('a selectable candidate is made into a tarvel, kept in the progress, and 400 ms later offered to set up first', async () => {
    const shell = await FakeShell.start(testPage.browser, testPage.origin);
    shells.push(shell);
    foldersOf(shell).scenario.candidates = [{ path: '/home/tester/site', name: 'site', selectable: true, tools: ['claude'] }];
    await shell.context.clock.install();
    const page = await shell.open('main', '/index.html');
    await page.waitForFunction(() => document.title === 'ready');

    await page.getByRole('dialog', { name: 'Which projects should get a Tarvel?' }).waitFor();
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
    await page.getByRole('button', { name: 'Make 1 Tarvel' }).click();
    const made = await shell.until(() => shell.callsOf('first_tarvels_make').at(0), 'the make');
    expect(made.args).toMatchObject({ rootDir: '/home/tester/site', name: 'site', workspace: 'acme' });

    const progress = async () => JSON.parse((await page.evaluate(() => localStorage.getItem('tarvels:first-tarvels:user_new'))) ?? 'null');
    await expect.poll(async () => (await progress())?.made?.map((m: { tarvelId: string; name: string }) => [m.tarvelId, m.name])).toEqual([['tarvel_site', 'site']]);
    const setUpFirst = page.getByRole('dialog', { name: 'Which Tarvel should your AI set up first?' });
    await page.clock.runFor(399);
    expect(await setUpFirst.count()).toBe(0);
    await page.clock.runFor(1);
    await setUpFirst.waitFor();
    expect(await setUpFirst.getByText('site').first().isVisible()).toBe(true);
  });
});
