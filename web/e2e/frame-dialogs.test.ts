// The frame's dialogs in chromium, under the application's policy, against
// the stand-in: a test page of their own (e2e/frame-dialogs-page) driven
// with a real pointer and keyboard.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const COPY = 'workspaceNavigatorSidebarCopyArtifactMutation';

const shared = standinTestPage('frame-dialogs-page');
let page: Page;

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  page = await shared.testPage.browser.newPage();
  await page.goto(shared.testPage.origin + '/index.html?api=' + encodeURIComponent(shared.standin.graphqlUrl));
  await page.waitForFunction(() => document.title === 'ready');
});

afterEach(async () => {
  await page?.close();
});

type Frame = { violations: string[]; navigations: string[]; refreshes: string[]; copies: unknown[] };
const frame = () => page.evaluate(() => (window as unknown as { __frame: Frame }).__frame);

interface Logged {
  channel: string;
  operationName?: string;
  variables?: { input?: Record<string, unknown> } & Record<string, unknown>;
}
const sent = async (operationName: string) =>
  ((await shared.standin.control<Logged[]>('GET', 'requests')).filter((r) => r.channel === 'graphql' && r.operationName === operationName)).map((r) => r.variables?.input ?? r.variables);

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

describe('the frame dialogs against the stand-in', () => {
  it('creates a tarvel with the trimmed name and opens it', async () => {
    await page.click('#open-create');
    const name = page.getByPlaceholder('e.g. product, engineering, design');
    await name.fill('   Field notes  ');
    await name.press('Enter');
    await eventually('the new tarvel to open', async () => (await frame()).navigations.length > 0);
    expect(await sent('layoutTitlebarCreateTarvelMutation')).toEqual([
      { name: 'Field notes', visibility: 'ACCOUNT', memberUserIds: [], iconReaction: null, isProtected: false },
    ]);
    const state = await frame();
    expect(state.navigations).toEqual(['/tarvels/Field%20notes']);
    expect(state.refreshes).toEqual(['create-tarvel']);
    expect(state.violations).toEqual([]);
  });

  it('makes a copy after a refusal, with the same request id, and opens it from the toast', async () => {
    await shared.standin.control('POST', 'failures', { kind: 'unauthenticated', operationName: COPY, times: 1 });
    await page.click('#copy');
    const nameField = page.locator('input[name="copy-name"]');
    expect(await nameField.inputValue()).toBe('Copy of Launch plan');
    await page.getByRole('radio', { name: 'Beta team' }).click();
    await page.getByRole('button', { name: 'Make a copy' }).click();
    await page.getByText('Not authenticated').waitFor();
    await page.getByRole('button', { name: 'Make a copy' }).click();
    await page.getByText('Copied to Beta team').waitFor();
    await page.waitForSelector('[data-slot="copy-artifact-form"]', { state: 'detached' });

    const inputs = await sent(COPY);
    expect(inputs).toHaveLength(2);
    expect(inputs[1]).toEqual(inputs[0]);
    expect(inputs[0]).toMatchObject({ artifactId: 'doc_plan', artifactType: 'document', tarvelId: 'tarvel_beta', title: 'Copy of Launch plan' });
    const made = await shared.standin.control<{ copies: { artifactId: string; requestId: string }[] }>('GET', 'frame-dialogs');
    expect(made.copies).toHaveLength(1);
    expect(made.copies[0].requestId).toBe(inputs[0]?.requestId);

    await page.getByRole('button', { name: 'Open' }).click();
    const state = await frame();
    expect(state.navigations).toEqual(['/tarvels/beta/artifacts/' + made.copies[0].artifactId]);
    expect(state.copies).toHaveLength(1);
    expect(state.violations).toEqual([]);
  });
});
