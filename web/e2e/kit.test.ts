// The interface kit in chromium, under the application's policy (no eval,
// scripts and styles from the asset origin): a test page of its own
// (e2e/kit-page) holds the modal surfaces, a toast, a hover card and the
// directory, driven with a real pointer and keyboard.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, afterEach, describe, expect, it } from 'vitest';
import { openTestPage, type TestPage } from './test-page.ts';

let testPage: TestPage;
let page: Page;

beforeAll(async () => {
  testPage = await openTestPage('kit-page');
}, 120_000);

afterAll(async () => {
  await testPage?.close();
});

beforeEach(async () => {
  page = await testPage.browser.newPage();
  await page.goto(testPage.origin + '/index.html');
  await page.waitForFunction(() => document.title === 'ready');
});

afterEach(async () => {
  await page?.close();
});

type Kit = { violations: string[]; reorders: unknown[]; fetches: string[]; focusInDialog(): boolean };
const kit = <T>(fn: (k: Kit) => T) => page.evaluate(`(${fn.toString()})(window.__kit)`) as Promise<T>;

describe('the interface kit under the page policy', () => {
  it('opens its modal surfaces, and focus inside them is told apart', async () => {
    expect(await kit((k) => k.focusInDialog())).toBe(false);
    await page.click('#open-dialog');
    await page.waitForSelector('[data-slot="dialog-content"][data-modal-surface]');
    await page.focus('#dialog-field');
    expect(await kit((k) => k.focusInDialog())).toBe(true);
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-slot="dialog-content"]', { state: 'detached' });

    await page.click('#open-drawer');
    await page.waitForSelector('[data-slot="drawer-content"]');
    await page.focus('#drawer-field');
    expect(await kit((k) => k.focusInDialog())).toBe(true);
    await page.keyboard.press('Escape');

    await page.click('#open-confirm');
    await page.waitForSelector('[data-slot="alert-dialog-content"]');
    expect(await kit((k) => k.focusInDialog())).toBe(true);
    await page.keyboard.press('Escape');

    await page.click('#toast');
    await page.getByText('Marked for Review').waitFor();
    expect(await kit((k) => k.violations)).toEqual([]);
  });

  it('opens a hover card after its delay and fetches its data once', async () => {
    await page.hover('#hover-target');
    await page.getByText('Engine notes').waitFor();
    await page.mouse.move(600, 600);
    await page.waitForSelector('[data-slot="hover-card-content"]', { state: 'detached' });
    await page.hover('#hover-target');
    await page.getByText('Engine notes').waitFor();
    expect(await kit((k) => k.fetches)).toEqual(['user_ada']);
  });

  it('reorders the directory by dragging past 5 pixels and with Alt+ArrowDown', async () => {
    const box = async (id: string) => (await page.locator(`[data-tarvel-id="${id}"]`).boundingBox())!;
    const from = await box('tarvel_alpha');
    const to = await box('tarvel_gamma');
    await page.mouse.move(from.x + from.width - 60, from.y + from.height / 2);
    await page.mouse.down();
    for (let step = 1; step <= 10; step += 1) await page.mouse.move(from.x + from.width - 60, from.y + from.height / 2 + ((to.y - from.y + 4) * step) / 10);
    await page.mouse.up();
    await page.waitForFunction(() => (window as unknown as { __kit: Kit }).__kit.reorders.length === 1);
    expect(await kit((k) => k.reorders)).toEqual([['tarvel_alpha', 'tarvel_gamma', null]]);
    const order = () => page.$$eval('[data-slot="tarvel-entry"]', (els) => els.map((el) => el.getAttribute('data-tarvel-id')));
    expect(await order()).toEqual(['tarvel_beta', 'tarvel_gamma', 'tarvel_alpha']);

    await page.focus('[data-tarvel-id="tarvel_beta"]');
    await page.keyboard.press('Alt+ArrowDown');
    expect(await kit((k) => k.reorders)).toEqual([['tarvel_alpha', 'tarvel_gamma', null], ['tarvel_beta', 'tarvel_gamma', 'tarvel_alpha']]);
    expect(await kit((k) => k.violations)).toEqual([]);
  });
});

describe("the kit's look", () => {
  it('leaves no control to the engine\'s native look', async () => {
    const looks = await page.$$eval(
      '#controls :is([data-slot="button"], button, select, input, textarea, [data-slot="switch"], [data-slot="checkbox"], [data-slot="radio-group-item"], [data-slot="select-trigger"], [data-slot="tabs-trigger"])',
      (els) => els.map((el) => `${el.outerHTML.slice(0, 60)} ${getComputedStyle(el).appearance}`),
    );
    expect(looks.length).toBeGreaterThan(20);
    expect(looks.filter((look) => !look.endsWith(' none'))).toEqual([]);
  });

  it('shows keyboard focus on every control it reaches', async () => {
    await page.focus('#controls [data-slot="button"]');
    const seen: string[] = [];
    let reached = 0;
    for (let stop = 0; stop < 24; stop += 1) {
      const focus = await page.evaluate(() => {
        const el = document.activeElement as HTMLElement;
        const style = getComputedStyle(el);
        return { what: `${el.tagName.toLowerCase()}[${el.getAttribute('data-slot') ?? el.id}]`, drawn: style.outlineStyle !== 'none' || style.boxShadow !== 'none', inside: !!el.closest('#controls') };
      });
      if (!focus.inside) break;
      reached += 1;
      if (!focus.drawn) seen.push(focus.what);
      await page.keyboard.press('Tab');
    }
    expect(reached).toBeGreaterThan(15);
    expect(seen).toEqual([]);
  });

  it('moves a switch\'s thumb with its state and marks a checked box', async () => {
    const thumbX = async (id: string) => (await page.locator(`#${id} [data-slot="switch-thumb"]`).boundingBox())!.x - (await page.locator(`#${id}`).boundingBox())!.x;
    expect(await thumbX('switch-on')).toBeGreaterThan((await thumbX('switch-off')) + 8);
    await page.click('#switch-off');
    await page.waitForSelector('#switch-off[data-state="checked"]');
    await page.waitForFunction(() => {
      const track = document.querySelector('#switch-off')!.getBoundingClientRect();
      return document.querySelector('#switch-off [data-slot="switch-thumb"]')!.getBoundingClientRect().x - track.x > 12;
    });
    expect(await page.locator('#checkbox-on [data-slot="checkbox-indicator"] svg').isVisible()).toBe(true);
    await page.click('#checkbox-on');
    await page.waitForSelector('#checkbox-on [data-slot="checkbox-indicator"]', { state: 'detached' });
  });

  it('keeps a dialog of 130 rows inside the window, its body scrolling and its buttons on screen', async () => {
    await page.setViewportSize({ width: 1280, height: 720 });
    await page.click('#open-long');
    const content = page.locator('[data-slot="dialog-content"]');
    await content.waitFor();
    const box = (await content.boundingBox())!;
    expect(box.y).toBeGreaterThanOrEqual(0);
    expect(box.y + box.height).toBeLessThanOrEqual(720);
    const done = (await page.locator('#long-done').boundingBox())!;
    expect(done.y + done.height).toBeLessThanOrEqual(box.y + box.height);
    const body = await page.$eval('[data-slot="dialog-body"]', (el) => ({ scroll: el.scrollHeight, client: el.clientHeight }));
    expect(body.scroll).toBeGreaterThan(body.client);
    await page.click('#long-done');
    await page.waitForSelector('[data-slot="dialog-content"]', { state: 'detached' });
    expect(await page.textContent('#picked')).toBe('1');
  });

  it('draws popovers and menus opaque, with a shadow, above the page', async () => {
    for (const [trigger, surface] of [['#open-popover', 'popover-content'], ['#open-menu', 'dropdown-menu-content']]) {
      await page.click(trigger);
      const look = await page.locator(`[data-slot="${surface}"]`).evaluate((el) => {
        const style = getComputedStyle(el);
        return { background: style.backgroundColor, shadow: style.boxShadow };
      });
      expect(look.background).toMatch(/^rgb\(/);
      expect(look.shadow).not.toBe('none');
      await page.keyboard.press('Escape');
      await page.waitForSelector(`[data-slot="${surface}"]`, { state: 'detached' });
    }
  });
});
