// Chart and calendar modules in chromium under the application's policy (no
// eval): Vega runs on its expression interpreter and both load on first use.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openTestPage, type TestPage } from './test-page.ts';

let testPage: TestPage;
let page: Page;

beforeAll(async () => {
  testPage = await openTestPage('page-modules-page', { relay: true });
  page = await testPage.browser.newPage();
  await page.goto(testPage.origin + '/index.html');
  await page.waitForFunction(() => document.title === 'ready');
}, 120_000);

afterAll(async () => {
  await testPage?.close();
});

type Modules = { violations: string[]; reads: unknown[] };
const modules = <T>(fn: (m: Modules) => T) => page.evaluate(`(${fn.toString()})(window.__modules)`) as Promise<T>;

describe('chart and calendar modules under the page policy', () => {
  it('draws a bar per bucket with its value, and a band under two lines', async () => {
    const bars = page.locator('#chart svg .mark-rect path');
    await expect.poll(() => bars.count(), { timeout: 15_000 }).toBe(3);
    expect(await page.locator('#chart svg .mark-text.role-mark text').allTextContents()).toEqual(['4', '7', '5']);
    expect(await page.locator('#chart svg .role-axis-label text').allTextContents()).toEqual(expect.arrayContaining(['30 Nov', '7 Dec', '14 Dec']));
    await expect.poll(() => page.locator('#band svg .mark-line path').count(), { timeout: 15_000 }).toBe(2);
    expect(await page.locator('#band svg .mark-area path').count()).toBe(2);
    expect(await modules((m) => m.violations)).toEqual([]);
  });

  it('shows the month’s events at their time in the viewer’s zone, and reads the next month', async () => {
    const calendar = page.locator('#calendar');
    await calendar.locator('[role="listitem"]', { hasText: 'Venue walkthrough' }).waitFor({ timeout: 15_000 });
    expect(await calendar.locator('[role="heading"]').textContent()).toBe('December 2026');
    expect(await calendar.locator('[role="listitem"]', { hasText: 'Venue walkthrough' }).textContent()).toContain('9:30');
    // Through its last day, the 24th, and not beyond.
    const launch = (await calendar.locator('[role="listitem"]', { hasText: 'Launch week' }).boundingBox())!;
    const [last, after] = await Promise.all(['2026-12-24', '2026-12-25'].map(async (d) => (await calendar.locator(`[role="cell"][data-date="${d}"]`).boundingBox())!));
    expect(launch.x + launch.width).toBeGreaterThan(last!.x + last!.width / 2);
    expect(launch.x + launch.width).toBeLessThan(after!.x + after!.width / 2);
    await calendar.locator('button[aria-label="Next Month"]').click();
    await calendar.locator('[role="listitem"]', { hasText: 'New year review' }).waitFor({ timeout: 15_000 });
    expect(await modules((m) => m.reads)).toEqual([{ rangeStart: '2027-01-01' }]);
    expect(await modules((m) => m.violations)).toEqual([]);
  });
});
