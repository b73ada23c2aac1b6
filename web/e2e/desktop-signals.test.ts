// The workspace frame's desktop signals in chromium, mounted on a page of
// their own (e2e/desktop-signals-page) in fake-shell windows, against the
// stand-in's push paths: a pending notification shown once across a reload
// and again when updated, its click, the menu state on focus, a menu
// command, and the Ctrl keys that only a Windows user agent gets.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startStandin, type RunningStandin } from '../src/data/transport/standin.testkit.ts';
import { FakeShell } from './fake-shell.ts';
import { desktopOf } from './fake-shell-desktop.ts';
import { openTestPage, type TestPage } from './test-page.ts';

const WINDOWS_AGENT = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36';

let testPage: TestPage;
let standin: RunningStandin;
const shells: FakeShell[] = [];

beforeAll(async () => {
  testPage = await openTestPage('desktop-signals-page');
  standin = await startStandin();
}, 120_000);

afterAll(async () => {
  await testPage?.close();
  await standin?.stop();
});

beforeEach(async () => {
  await standin.control('POST', 'reset');
});

afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(options: { windows?: boolean; before?: (shell: FakeShell) => void } = {}): Promise<{ shell: FakeShell; page: Page }> {
  const init = options.windows ? [`Object.defineProperty(Navigator.prototype, 'userAgent', { get: () => ${JSON.stringify(WINDOWS_AGENT)} });`] : [];
  const shell = await FakeShell.start(testPage.browser, testPage.origin, init);
  shells.push(shell);
  options.before?.(shell);
  const page = await shell.open('main', '/index.html?api=' + encodeURIComponent(standin.url));
  await page.waitForFunction(() => document.title === 'ready');
  return { shell, page };
}

interface Signals {
  navigations: string[];
  commands: string[];
  keys: string[];
  resets: number;
  setTitles(titles: string[]): void;
}

const signals = <T>(page: Page, fn: (s: Signals) => T) => page.evaluate(`(${fn.toString()})(window.__signals)`) as Promise<T>;

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 20_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

interface PushLog {
  registrations: unknown[];
  reconciles: unknown[];
  reads: unknown[];
}

const pushLog = () => standin.control<PushLog>('GET', 'push');
const reply = (lastUpdatedAt: string) => ({
  activityType: 'thread',
  activitySourceId: 'm1',
  sourceMessageId: 'm2',
  lastUpdatedAt,
  title: 'Ada replied in Launch',
  body: 'The screenshots are in.',
  tarvelId: 't1',
  links: { thread: '/alpha/tarvels/t1/threads/m1' },
});
const TAG = 'workspace-notification:activity:thread:m1';

describe('desktop notifications from the push poll', () => {
  it('shows a pending one once across a reload, again when updated, and follows its click', async () => {
    await standin.control('POST', 'push/pending', { notifications: [reply('2026-01-01T00:00:00Z')] });
    const { shell, page } = await open();
    const desktop = desktopOf(shell);
    await shell.until(() => desktop.shown.length === 1, 'the notification');
    expect(desktop.shown[0]).toEqual({ identifier: TAG, title: 'Ada replied in Launch', body: 'The screenshots are in.', icon: null });
    expect((await pushLog()).registrations).toEqual([{ deviceId: expect.any(String), platform: 'desktop', token: expect.any(String) }]);
    const requests = await standin.requests();
    expect(requests.filter((r) => r.channel === 'rest').every((r) => r.headers.authorization === 'Bearer test-token')).toBe(true);
    const delivered = () => shell.stores.get('tarvels-desktop-push.json')?.get('delivered_keys') as string[] | undefined;
    await shell.until(() => delivered(), 'the delivered key');
    expect(delivered()).toEqual(['thread:m1:m2:2026-01-01T00:00:00Z']);

    // After a reload the notification is still on the desktop: the page
    // reconciles, and the same key is not shown again.
    await page.reload();
    await page.waitForFunction(() => document.title === 'ready');
    await eventually('the reconcile after the reload', async () => (await pushLog()).reconciles.length >= 1);
    const reconciled = (await pushLog()).reconciles.length;
    await page.evaluate(() => window.dispatchEvent(new Event('tarvels:desktop:push-refresh')));
    await eventually('one more reconcile', async () => (await pushLog()).reconciles.length > reconciled);
    expect(desktop.shown).toHaveLength(1);
    expect((await pushLog()).registrations).toHaveLength(2);

    await standin.control('POST', 'push/pending', { notifications: [reply('2026-01-02T00:00:00Z')] });
    await page.evaluate(() => window.dispatchEvent(new Event('tarvels:desktop:push-refresh')));
    await shell.until(() => desktop.shown.length === 2, 'the updated notification');
    expect(desktop.shown[1]).toMatchObject({ identifier: TAG });

    await shell.emit('desktop-notification-clicked', { identifier: TAG });
    await eventually('the navigation', async () => (await signals(page, (s) => s.navigations)).length === 1);
    expect(await signals(page, (s) => s.navigations)).toEqual(['/alpha/tarvels/t1/threads/m1']);
    await eventually('the read mark', async () => (await pushLog()).reads.length === 1);
    expect((await pushLog()).reads).toEqual([{ activityType: 'thread', activitySourceId: 'm1' }]);
    await shell.until(() => desktop.dismissed.some((ids) => ids.includes(TAG)), 'the dismissal');
    expect(desktop.windows.get('main')?.focused).toBe(true);
  });

  it('asks for the permission, and shows nothing once it is refused', async () => {
    await standin.control('POST', 'push/pending', { notifications: [reply('2026-01-01T00:00:00Z')] });
    const { shell, page } = await open({
      before: (s) => Object.assign(desktopOf(s), { notificationPermission: 'prompt', permissionAnswer: 'denied' }),
    });
    await shell.until(() => shell.callsOf('plugin:notification|request_permission').length === 1, 'the permission request');
    const pendingFetches = async () => (await standin.requests()).filter((r) => (r as { path?: string }).path === '/api/push/desktop/pending').length;
    await page.evaluate(() => window.dispatchEvent(new Event('tarvels:desktop:push-refresh')));
    await eventually('a second poll', async () => (await pendingFetches()) >= 2);
    expect(desktopOf(shell).shown).toEqual([]);
    expect(shell.stores.get('tarvels-desktop-push.json')?.get('delivered_keys')).toBeUndefined();
    // The badge goes out as a whole number whatever the permission.
    expect(shell.callsOf('report_app_badge_count').map((c) => c.args.count)).toEqual([150]);
  });
});

describe('the menu bridge and the workspace keys', () => {
  it('sends the first nine titles on focus and runs a menu command from the commands map', async () => {
    const { shell, page } = await open();
    const desktop = desktopOf(shell);
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await shell.until(() => desktop.menuStates.length > 0, 'the menu state');
    expect(desktop.menuStates.at(-1)).toEqual({
      window: 'main',
      state: { enabled: { 'new-tarvel': true }, tarvels: Array.from({ length: 9 }, (_, i) => 'Tarvel ' + (i + 1)) },
    });
    await shell.until(() => shell.callsOf('plugin:event|listen').some((c) => c.args.event === 'menu-command'), 'the menu listener');
    await shell.emit('menu-command', 'new-tarvel');
    await eventually('the command', async () => (await signals(page, (s) => s.commands)).length === 1);
    expect(await signals(page, (s) => s.commands)).toEqual(['new-tarvel']);
  });

  it.each([
    ['the default (macOS-style) key mode', false, [], 0],
    ['a Windows user agent', true, [{ window: 'main', direction: 'in' }], 1],
  ])('Ctrl+"=" under %s', async (_what, windows, zooms, menuButtons) => {
    const { shell, page } = await open({ windows });
    const desktop = desktopOf(shell);
    await page.keyboard.press('Control+Equal');
    await page.keyboard.press('Alt+ArrowLeft');
    await eventually('the history key', async () => (await signals(page, (s) => s.keys)).includes('back'));
    expect(desktop.zooms).toEqual(zooms);
    expect(await page.locator('[data-slot="app-menu-button"]').count()).toBe(menuButtons);
    if (menuButtons) {
      await page.locator('[data-slot="app-menu-button"]').click();
      await shell.until(() => desktop.appMenus === 1, 'the application menu');
    }
  });
});
