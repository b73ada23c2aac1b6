// Themes in chromium against the stand-in, on a test page of their own
// (e2e/themes-page): contrast issues listed, repaired and the repair undone;
// a five-digit colour refused with its hint; a font family written to break
// out of its declaration that changes nothing outside the preview; a stale
// save that keeps the draft; and an App's appearance applied, refused and
// duplicated from its frozen version.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import updateDraft from '../src/features/account/themes/__generated__/themeOperationsUpdateDraftMutation.graphql.ts';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('themes-page');
const shells: FakeShell[] = [];

const PUBLISHED = { light: { accent: '#2244AA' } };
const SEED = {
  themes: [
    { id: 'theme_failing', name: 'Failing', definition: { light: { surfaceRaised: '#E9ECEF' } }, workingRevision: 2 },
    { id: 'theme_acme', name: 'Acme', definition: PUBLISHED, workingRevision: 3, currentVersionId: 'themever_a1', versions: [{ id: 'themever_a1', version: 1, definition: PUBLISHED }] },
  ],
  apps: [
    { appId: 'app_board', themeId: null },
    { appId: 'app_frozen', themeId: 'theme_gone', themeName: 'Old brand', themeVersion: 3, followState: 'frozen', definition: { light: { accent: '#AA2244' } } },
  ],
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'themes/seed', SEED);
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(query: string): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', '/?api=' + encodeURIComponent(shared.standin.url) + query);
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

type State = { themes: { id: string; workingRevision: number; definition: Record<string, any> }[]; apps: { appId: string; themeId: string | null; followState: string }[] };
const state = () => shared.standin.control<State>('GET', 'themes/state');
const MUTED_ISSUE = 'Secondary text on Raised surface: 4.25:1, needs 4.5:1';

describe('the theme editor', () => {
  it('lists muted text failing on the raised surface, fixes it and undoes the fix', async () => {
    const page = await open('&theme=theme_failing');
    const issues = page.getByRole('region', { name: 'Contrast issues' });
    await issues.getByText('Fix these before publishing. Select a color to edit it.').waitFor();
    await issues.getByRole('button', { name: MUTED_ISSUE }).click();
    const muted = page.getByRole('textbox', { name: 'Secondary text' });
    expect(await muted.evaluate((input) => input === document.activeElement)).toBe(true);
    await issues.getByText('Adjusts failing colors only. You can Undo the repair.').waitFor();

    await issues.getByRole('button', { name: 'Fix contrast' }).click();
    await issues.getByText('No contrast issues.').waitFor();
    const repaired = await muted.inputValue();
    expect(repaired).toMatch(/^#[0-9A-F]{6}$/);
    expect(repaired).not.toBe('#637080');
    // the preview draws with the repaired colour
    const previewMuted = await page.locator('.theme-preview-raised .theme-preview-muted').evaluate((el) => getComputedStyle(el).color);
    expect(previewMuted).toBe(rgb(repaired));

    await issues.getByRole('button', { name: 'Undo' }).click();
    await issues.getByRole('button', { name: MUTED_ISSUE }).waitFor();
    expect(await muted.inputValue()).toBe('#637080');
    expect(await issues.getByRole('button', { name: 'Undo' }).count()).toBe(0);
  });

  it('refuses a five-digit colour with its hint and will not save it', async () => {
    const page = await open('&theme=theme_failing');
    const accent = page.getByRole('textbox', { name: 'Primary buttons' });
    await accent.fill('#12345');
    await page.getByRole('alert').getByText('Use six hex digits, such as #123456.').waitFor();
    expect(await page.getByRole('button', { name: 'Save version' }).isDisabled()).toBe(true);
    await accent.fill('#123456');
    await expect.poll(() => page.getByText('Use six hex digits, such as #123456.').count()).toBe(0);
  });

  it('keeps a font family that tries to close its declaration inside the preview', async () => {
    const page = await open('&theme=theme_failing');
    const before = await page.evaluate(() => ({ sheets: document.styleSheets.length, display: getComputedStyle(document.body).display }));
    await page.getByRole('combobox', { name: 'Body font' }).click();
    await page.getByRole('option', { name: 'Company font' }).click();
    const family = page.getByRole('textbox', { name: 'Body font family' });
    await family.fill('x;}body{display:none');
    await family.blur();
    const preview = page.getByRole('region', { name: 'Theme preview' });
    await expect.poll(() => preview.evaluate((el) => el.style.getPropertyValue('--tarvels-host-body-font'))).toBe('"x;}body{display:none", system-ui, sans-serif');
    const after = await page.evaluate(() => ({
      sheets: document.styleSheets.length,
      display: getComputedStyle(document.body).display,
      outside: getComputedStyle(document.getElementById('outside')!).display,
      previewDisplay: getComputedStyle(document.querySelector('.theme-preview')!).display,
      styleText: Array.from(document.querySelectorAll('style')).some((s) => s.textContent?.includes('display:none')),
    }));
    expect(after).toEqual({ sheets: before.sheets, display: before.display, outside: 'block', previewDisplay: 'block', styleText: false });
    expect(await page.getByText('Outside the preview').isVisible()).toBe(true);
  });

  it('saves a version, and keeps the draft when the theme moved on elsewhere', async () => {
    const page = await open('&theme=theme_failing');
    const accent = page.getByRole('textbox', { name: 'Primary buttons' });
    await accent.fill('#223344');
    await page.getByRole('button', { name: 'Save version' }).click();
    await page.getByText('Version 1 (current)').waitFor();
    expect((await state()).themes.find((t) => t.id === 'theme_failing')!.definition.light.accent).toBe('#223344');

    // another window changes the theme
    const theme = (await state()).themes.find((t) => t.id === 'theme_failing')!;
    const moved = await fetch(shared.standin.graphqlUrl, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({
        operationName: 'themeOperationsUpdateDraftMutation',
        query: updateDraft.params.text,
        variables: { input: { themeId: 'theme_failing', definition: {}, expectedWorkingRevision: theme.workingRevision } },
      }),
    });
    expect(((await moved.json()) as { data: { updateThemeDraft: { ok: boolean } } }).data.updateThemeDraft.ok).toBe(true);
    await accent.fill('#556677');
    await page.getByRole('button', { name: 'Save draft' }).click();
    await page.getByRole('alert').getByText('This theme changed since you opened it. Your draft was kept; reload to see the latest version.').waitFor();
    expect(await accent.inputValue()).toBe('#556677');
    expect((await state()).themes.find((t) => t.id === 'theme_failing')!.definition).toEqual({});
  });
});

describe('generation', () => {
  it('polls a generation until it finishes and offers its theme', async () => {
    await shared.standin.control('POST', 'themes/seed', { generationPolls: 2, generatedDefinition: { light: { accent: '#AA2244' } } });
    const page = await open('&theme=theme_failing');
    await page.getByRole('textbox', { name: 'Describe the theme' }).fill('Warm and bold');
    await page.getByRole('button', { name: 'Generate', exact: true }).click();
    await page.getByRole('button', { name: 'Use generated theme' }).click({ timeout: 20_000 });
    expect(await page.getByRole('textbox', { name: 'Primary buttons' }).inputValue()).toBe('#AA2244');
  });

  it('cancels a running generation', async () => {
    await shared.standin.control('POST', 'themes/seed', { generationPolls: 1000 });
    const page = await open('&theme=theme_failing');
    await page.getByRole('textbox', { name: 'Describe the theme' }).fill('Calm');
    await page.getByRole('button', { name: 'Generate', exact: true }).click();
    await page.getByText('Generating…').waitFor();
    await page.getByRole('button', { name: 'Cancel' }).click();
    await page.getByText('Generation cancelled.').waitFor();
    expect((await shared.standin.control<{ generations: { status: string }[] }>('GET', 'themes/state')).generations.map((g) => g.status)).toEqual(['cancelled']);
  });
});

describe('an App’s appearance', () => {
  it('previews a published theme and applies it', async () => {
    const page = await open('&app=app_board');
    await page.getByText('Preview a published theme, then apply it to this app.').waitFor();
    expect(await page.getByRole('button', { name: 'Failing' }).count()).toBe(0);
    await page.getByRole('button', { name: 'Acme' }).click();
    const preview = page.getByRole('region', { name: 'App theme preview' });
    await expect.poll(() => preview.evaluate((el) => el.style.getPropertyValue('--tarvels-host-accent'))).toBe('#2244AA');
    await page.getByText('Apply updates the saved branding for everyone using this app.').waitFor();

    await shared.standin.control('POST', 'themes/refuse', { field: 'setAppTheme' });
    await page.getByRole('button', { name: 'Apply theme' }).click();
    await page.getByText('The theme could not be applied. Your preview was kept.').waitFor();
    expect(await preview.evaluate((el) => el.style.getPropertyValue('--tarvels-host-accent'))).toBe('#2244AA');

    await page.getByRole('button', { name: 'Apply theme' }).click();
    await expect.poll(async () => (await state()).apps.find((a) => a.appId === 'app_board')!.themeId).toBe('theme_acme');
    await page.getByText('Acme · version 1').waitFor();
  });

  it('duplicates the frozen version of an App whose theme went away', async () => {
    const page = await open('&app=app_frozen');
    await page.getByRole('button', { name: 'Reconnect theme' }).click();
    await page.getByText('App appearance could not be updated. Try again.').waitFor();
    await page.getByRole('button', { name: 'Duplicate published version' }).click();
    await page.getByText('Old brand copy · version 1').waitFor();
    expect((await state()).apps.find((a) => a.appId === 'app_frozen')!.followState).toBe('active');
    expect(await page.getByRole('button', { name: 'Duplicate published version' }).count()).toBe(0);
  });

  it('says how to make a theme when none is published', async () => {
    await shared.standin.control('POST', 'reset');
    await shared.standin.control('POST', 'themes/seed', { apps: [{ appId: 'app_board' }] });
    const page = await open('&app=app_board');
    await page.getByText("No published themes available. Create one from Memory's New › Theme and publish it to use it here.").waitFor();
  });

  it('offers to try again when the themes cannot be loaded', async () => {
    await shared.standin.control('POST', 'themes/refuse', { field: 'readableThemes' });
    const page = await open('&app=app_board');
    await page.getByText('Themes could not be loaded. Try again.').waitFor();
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.getByRole('button', { name: 'Acme' }).waitFor();
  });
});

function rgb(hex: string): string {
  const n = Number.parseInt(hex.slice(1), 16);
  return `rgb(${(n >> 16) & 255}, ${(n >> 8) & 255}, ${n & 255})`;
}
