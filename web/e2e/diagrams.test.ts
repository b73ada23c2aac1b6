// Diagram blocks in chromium under the application's policy: Mermaid in the
// page, Graphviz and Vega-Lite in workers of their own, each shown as an
// image, and drawn again once when the appearance changes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openTestPage, type TestPage } from './test-page.ts';

let testPage: TestPage;
let page: Page;
const workerUrls: string[] = [];

beforeAll(async () => {
  testPage = await openTestPage('diagrams-page', { relay: true });
  page = await testPage.browser.newPage();
  page.on('worker', (worker) => workerUrls.push(worker.url()));
  await page.goto(testPage.origin + '/index.html');
  await page.waitForFunction(() => document.title === 'ready');
}, 120_000);

afterAll(async () => {
  await testPage?.close();
});

type Diagrams = { violations: string[]; sources: Record<string, string[]>; setScheme(scheme: 'light' | 'dark'): void };
const diagrams = <T>(fn: (d: Diagrams) => T) => page.evaluate(`(${fn.toString()})(window.__diagrams)`) as Promise<T>;
const FORMATS = ['mermaid', 'graphviz', 'vega-lite'];
const PREFIX = 'data:image/svg+xml;charset=utf-8,';

describe('diagrams under the page policy', () => {
  it('shows each format of a document as an image of its own', async () => {
    const images = page.locator('#document [data-slot="diagram"][data-state="ready"] img');
    await expect.poll(() => images.count(), { timeout: 30_000 }).toBe(3);
    const shown = await page.locator('#document [data-slot="diagram"]').evaluateAll((blocks) =>
      blocks.map((block) => {
        const image = block.querySelector('img')!;
        return { format: block.getAttribute('data-format'), src: image.getAttribute('src')!, width: image.naturalWidth };
      }),
    );
    expect(shown.map((s) => s.format)).toEqual(FORMATS);
    for (const { src, width } of shown) {
      expect(src.startsWith(PREFIX)).toBe(true);
      expect(width).toBeGreaterThan(0);
    }
    const svgs = shown.map((s) => decodeURIComponent(s.src.slice(PREFIX.length)));
    // Labels stay text in the picture, and nothing of HTML rides along.
    expect(svgs[0]).toContain('Ship');
    expect(svgs[0]).not.toContain('foreignObject');
    expect(svgs[1]).toContain('Build &amp; test');
    expect(svgs[2]).toContain('South');
    for (const svg of svgs) expect(svg).toContain('@font-face{font-family:"Instrument Sans"');
    // The code of a read-only document stays out of sight.
    expect(await page.locator('#document pre:visible').count()).toBe(0);
    expect(await diagrams((d) => d.violations)).toEqual([]);
  });

  it('refuses a Mermaid configuration directive, with the source a click away', async () => {
    const block = page.locator('#markdown [data-slot="diagram"]');
    await block.getByText('Mermaid configuration directives are disabled.').waitFor({ timeout: 15_000 });
    expect(await block.locator('img').count()).toBe(0);
    await block.getByRole('button', { name: 'Show diagram source' }).click();
    expect(await block.locator('pre').textContent()).toContain('%%{init');
    await block.getByRole('button', { name: 'Hide diagram source' }).click();
    expect(await block.locator('pre').count()).toBe(0);
  });

  it('shows what a worker answered when it could not draw', async () => {
    const blocks = page.locator('#refused [data-slot="diagram"]');
    await expect.poll(() => page.locator('#refused [data-state="failed"]').count(), { timeout: 30_000 }).toBe(2);
    expect(await blocks.nth(0).locator('[role="alert"] p').textContent()).toMatch(/syntax error/i);
    expect(await blocks.nth(1).locator('[role="alert"] p').textContent()).toBe('Vega-Lite supports inline data only; URLs, images, and hyperlinks are disabled.');
    // Every worker came from a script file of the page's origin, and none
    // outlives its answer.
    expect(workerUrls.length).toBeGreaterThanOrEqual(4);
    for (const url of workerUrls) expect(url).toMatch(new RegExp(`^${testPage.origin}/assets/(graphviz|vega-lite)\\.worker-[^/]+\\.js$`));
    await expect.poll(() => page.workers().length, { timeout: 5_000 }).toBe(0);
    expect(await diagrams((d) => d.violations)).toEqual([]);
  });

  it('draws every diagram again, once, when the page turns dark', async () => {
    await page.locator('#document [data-slot="diagram"][data-state="ready"] img').nth(2).waitFor({ timeout: 30_000 });
    const counts = async () => {
      const sources = await diagrams((d) => d.sources);
      return FORMATS.map((format) => sources[format]?.length ?? 0);
    };
    const before = await counts();
    await diagrams((d) => d.setScheme('dark'));
    await expect.poll(counts, { timeout: 30_000 }).toEqual(before.map((n) => n + 1));
    // Well past another debounce, still one render each.
    await page.waitForTimeout(600);
    expect(await counts()).toEqual(before.map((n) => n + 1));
    const dark = await page.locator('#document img.diagram-image').first().getAttribute('src');
    // Drawn on the dark theme's document surface.
    const surface = await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--document-surface').trim().toLowerCase());
    expect(surface).toMatch(/^#[0-9a-f]{6}$/);
    expect(decodeURIComponent(dark!).toLowerCase()).toContain(surface);
    expect(await diagrams((d) => d.violations)).toEqual([]);
  });
});
