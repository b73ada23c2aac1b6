// Renaming a tarvel in chromium, under the application's policy, against
// the stand-in: Enter asks, confirming sends the name alone, says so and
// moves the address; Escape instead puts the saved name back.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const UPDATE = 'tarvelSlugMutationOperationsUpdateTarvelMutation';

const shared = standinTestPage('tarvel-settings-page');
let page: Page;

interface Logged {
  channel: string;
  operationName?: string;
  variables?: Record<string, unknown>;
}
const sent = async (operationName: string) =>
  (await shared.standin.control<Logged[]>('GET', 'requests')).filter((r) => r.channel === 'graphql' && r.operationName === operationName).map((r) => r.variables);

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'tarvel-settings/tarvel', { tarvel: { id: 'tarvel_launch', name: 'launch', color: 'blue' } });
  page = await shared.testPage.browser.newPage();
  await page.goto(shared.testPage.origin + '/acme/tarvels/launch?api=' + encodeURIComponent(shared.standin.graphqlUrl));
  await page.waitForFunction(() => document.title === 'ready');
});

afterEach(async () => {
  await page?.close();
});

describe('renaming a tarvel', () => {
  it('asks on Enter, sends the name alone, says "Name saved" and moves the address', async () => {
    const name = page.getByLabel('Name', { exact: true });
    await name.fill('Hello');
    await page.getByText('Becomes @hello.').waitFor();
    await name.press('Enter');
    const dialog = page.getByRole('alertdialog');
    await dialog.getByText('Rename this Tarvel to hello?').waitFor();
    await dialog.getByRole('button', { name: 'Rename' }).click();
    await page.getByText('Name saved').waitFor();
    await page.waitForURL((url) => url.pathname === '/acme/tarvels/hello');
    expect(await sent(UPDATE)).toEqual([{ input: { tarvelId: 'tarvel_launch', name: 'hello' } }]);
    // The field takes the saved name once the page has the answer, which a loaded machine may draw after the address moved.
    await expect.poll(() => page.getByLabel('Name', { exact: true }).inputValue()).toBe('hello');
    const state = await page.evaluate(() => (window as unknown as { __settings: { violations: string[] } }).__settings.violations);
    expect(state).toEqual([]);
  });

  it('Escape restores the saved name and sends nothing', async () => {
    const name = page.getByLabel('Name', { exact: true });
    await name.fill('Hello');
    await name.press('Escape');
    expect(await name.inputValue()).toBe('launch');
    await page.getByText('Same as the current name.').waitFor();
    await name.press('Enter');
    expect(await page.getByRole('alertdialog').count()).toBe(0);
    expect(await sent(UPDATE)).toEqual([]);
    expect(new URL(page.url()).pathname).toBe('/acme/tarvels/launch');
  });
});
