// Message content in chromium under the application's policy (no eval,
// scripts from the asset origin): markup from a message stays text, links
// go to the opener and the window stays, the highlighter and the emoji data
// load on first use.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openTestPage, type TestPage } from './test-page.ts';

let testPage: TestPage;
let page: Page;

beforeAll(async () => {
  // The opener comes through the navigation layer, which holds queries.
  testPage = await openTestPage('content-page', { relay: true });
  page = await testPage.browser.newPage();
  await page.goto(testPage.origin + '/index.html');
  await page.waitForFunction(() => document.title === 'ready');
}, 120_000);

afterAll(async () => {
  await testPage?.close();
});

type Content = { violations: string[]; alerts: unknown[]; opened: string[]; routed: string[]; toggles: unknown[] };
const content = <T>(fn: (c: Content) => T) => page.evaluate(`(${fn.toString()})(window.__content)`) as Promise<T>;

describe('message content under the page policy', () => {
  it('shows markup and script links from an AI message as text', async () => {
    const ai = page.locator('#ai');
    await expect.poll(() => ai.locator('p').first().textContent()).toBe('Here is <img src=x onerror=alert(1)> and x.');
    expect(await ai.locator('img').count()).toBe(0);
    expect(await ai.locator('a').allTextContents()).toEqual(['the notes', 'www.example.test', 'go home']);
    expect(await content((c) => c.alerts)).toEqual([]);
  });

  it('hands links to the opener or the router and leaves the window where it is', async () => {
    const before = page.url();
    const entries = await page.evaluate(() => window.history.length);
    await page.locator('#ai a', { hasText: 'the notes' }).click();
    await page.locator('#user a').click();
    await page.locator('#ai a', { hasText: 'go home' }).click();
    expect(await content((c) => c.opened)).toEqual(['https://example.test/notes?a=1', 'https://example.test/user']);
    expect(await content((c) => c.routed)).toEqual(['/acme']);
    expect(page.url()).toBe(before);
    expect(await page.evaluate(() => window.history.length)).toBe(entries);
  });

  it('loads the highlighter and the emoji data without breaking the policy', async () => {
    await page.locator('#ai .hljs-keyword').waitFor();
    await page.locator('[data-slot="picker-emoji"]').first().waitFor();
    await page.locator('[data-slot="reaction-pill"]').click();
    await page.locator('[data-slot="picker-emoji"]').first().click();
    expect(await content((c) => c.toggles)).toEqual([{ kind: 'custom', customReactionName: 'party_parrot' }, { kind: 'unicode', emojiNative: '😀' }]);
    expect(await content((c) => c.violations)).toEqual([]);
  });

  it('keeps the page its own base, sends no form and loads no plugin when markup slips into it', async () => {
    const url = page.url();
    const before = (await content((c) => c.violations)).length;
    const seen = await page.evaluate(() => {
      const base = document.createElement('base');
      base.href = 'https://evil.example/';
      document.head.prepend(base);
      const link = document.createElement('a');
      link.setAttribute('href', 'notes');
      const plugin = document.createElement('object');
      plugin.data = 'https://evil.example/x.swf';
      const form = document.createElement('form');
      form.action = 'https://evil.example/steal';
      form.method = 'post';
      document.body.append(plugin, form);
      form.submit();
      return { baseURI: document.baseURI, link: link.href, form: form.action };
    });
    const origin = new URL(url).origin;
    expect(seen.baseURI).toBe(url);
    expect(seen.link).toBe(new URL('notes', url).href);
    expect(new URL(seen.link).origin).toBe(origin);
    await expect
      .poll(async () => (await content((c) => c.violations)).slice(before).map((v) => v.split(' ')[0]).sort())
      .toEqual(['base-uri', 'form-action', 'object-src']);
    expect(page.url()).toBe(url);
  });
});
