// Routes and link handling of a signed-in window in chromium: the fake
// shell is the desktop, the loopback stand-in the service.
import type { Frame, Page, Route } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'grace@example.test',
  password: 'a member, not an admin',
  workspace: 'acme',
  user: { id: 'user_grace', displayName: 'Grace Hopper', isAdmin: false },
  account: { id: 'acct_acme', kind: 'team' },
};

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildApplication(),
});

const USER_AGENTS = {
  windows: { userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36', platform: 'Win32' },
  mac: { userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko)', platform: 'MacIntel' },
};

// Every page of the application reports this platform.
async function platform(shell: FakeShell, which: keyof typeof USER_AGENTS): Promise<void> {
  const { userAgent, platform: name } = USER_AGENTS[which];
  await shell.context.addInitScript({
    content: `Object.defineProperty(navigator, 'userAgent', { get: () => ${JSON.stringify(userAgent)} });
      Object.defineProperty(navigator, 'platform', { get: () => ${JSON.stringify(name)} });`,
  });
}

async function signedIn(shell: FakeShell): Promise<Page> {
  const page = await shell.open('main');
  await shell.until(() => shell.logs.find((r) => r.window === 'main' && r.message.endsWith('[Auth] Not signed in')), 'the sign-in screen');
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await page.locator('#workspace-user').waitFor();
  return page;
}

// Anchors outside the application's own tree, and a note of whether the
// page's own handling saw each click unprevented. The note prevents the
// browser's default afterwards, so no click leaves the page.
async function addLinks(page: Page, links: { id: string; href: string; rel?: string }[]): Promise<void> {
  await page.evaluate((list) => {
    const w = window as unknown as { __linkClicks: { id: string; prevented: boolean }[] };
    w.__linkClicks = [];
    const box = document.createElement('div');
    box.style.cssText = 'position:fixed;top:60px;left:10px;z-index:2147483647;display:flex;flex-direction:column;gap:8px;background:#fff;padding:8px';
    document.body.appendChild(box);
    for (const { id, href, rel } of list) {
      const a = document.createElement('a');
      a.id = id;
      a.href = href;
      if (rel) a.rel = rel;
      a.textContent = id;
      box.appendChild(a);
    }
    document.addEventListener('click', (e) => {
      const a = (e.target as Element).closest('a');
      if (!a) return;
      w.__linkClicks.push({ id: a.id, prevented: e.defaultPrevented });
      e.preventDefault();
    });
  }, links);
}

const pageClicks = (page: Page) => page.evaluate(() => (window as unknown as { __linkClicks: unknown[] }).__linkClicks);
const windowsCreated = (shell: FakeShell) =>
  shell.callsOf('plugin:webview|create_webview_window').map((c) => (c.args.options as { url: string }).url);

describe('routes', () => {
  const start = env.signedInStart();

  it('a non-administrator at an account-administration route is sent to the workspace', async () => {
    const { shell } = start;
    const other = await shell.open('workspace-2', '/acme/account-portal/members');
    await other.waitForFunction(() => location.pathname === '/acme');
    expect(await other.evaluate(() => location.pathname + location.search)).toBe('/acme');
    await other.locator('#workspace-user').waitFor();
  });

  it('sent on by the shell, the window shows a busy bar that says the next screen is on its way until that screen can show', async () => {
    const { shell, page } = start;
    // What the next screen asks for (its code, its reads) is held back: it
    // cannot show yet.
    const held: Route[] = [];
    let holding = true;
    await page.route('**/*', (route) => (holding ? void held.push(route) : route.continue()));
    await shell.emit('workspace-window-navigate', '/acme/tarvels/dev', 'main');
    const bar = page.getByRole('progressbar', { name: 'Opening the page' });
    await bar.waitFor();
    await shell.until(() => held.length > 0, 'what the next screen asks for');
    expect(await page.evaluate(() => location.pathname)).toBe('/acme/tarvels/dev');
    expect(await page.locator('[aria-busy="true"]:has([role=progressbar])').isVisible()).toBe(true);
    holding = false;
    await Promise.all(held.map((route) => route.continue()));
    await bar.waitFor({ state: 'hidden' });
    await page.unroute('**/*');
  });

  it('an old plan address moves to the artifact address, and a route of a later screen shows its stand-in with the route', async () => {
    const { shell } = start;
    const other = await shell.open('workspace-2', '/acme/plans/doc_1?x=1#y');
    await other.waitForFunction(() => location.pathname === '/acme/artifacts/doc_1' && location.search === '?x=1' && location.hash === '#y');
    const third = await shell.open('workspace-3', '/acme/suggestions?x=1#y');
    expect(await third.locator('[data-route-stand-in]').getAttribute('data-route-stand-in')).toBe('Workspace suggestions');
    expect(await third.locator('.route-stand-in-path').textContent()).toBe('/acme/suggestions?x=1#y');
  });
});

describe('link interception', () => {
  it.each([
    ['windows', 'Control'],
    ['mac', 'Meta'],
  ] as const)('under a %s user agent a %s click opens a new window; the other modifier does not', async (which, modifier) => {
    const shell = await env.application();
    shell.intercept('plugin:webview|create_webview_window', () => ({ ok: true, value: null }));
    await platform(shell, which);
    const page = await signedIn(shell);
    await addLinks(page, [
      { id: 'to-calendar', href: '/calendar' },
      { id: 'to-tarvel', href: '/acme/tarvels/dev' },
    ]);
    await page.locator('#to-calendar').click({ modifiers: [modifier] });
    await shell.until(() => windowsCreated(shell).length > 0, 'a new window');
    expect(windowsCreated(shell)).toEqual(['/acme/calendar']);
    await page.locator('#to-tarvel').click({ modifiers: [modifier === 'Meta' ? 'Control' : 'Meta'] });
    // The page saw only the second click, unprevented; this window stayed.
    expect(await pageClicks(page)).toEqual([{ id: 'to-tarvel', prevented: false }]);
    expect(windowsCreated(shell)).toEqual(['/acme/calendar']);
    expect(await page.evaluate(() => location.pathname)).toBe('/acme');
  });

  it('external anchors and Shift clicks are left to the page; a plain click moves this window', async () => {
    const shell = await env.application();
    shell.intercept('plugin:webview|create_webview_window', () => ({ ok: true, value: null }));
    await platform(shell, 'windows');
    const page = await signedIn(shell);
    await addLinks(page, [
      { id: 'external', href: '/acme/calendar', rel: 'noopener external' },
      { id: 'shifted', href: '/acme/calendar' },
      { id: 'plain', href: 'https://tarvels.app/acme/tarvels/dev?tab=chat' },
    ]);
    await page.locator('#external').click();
    await page.locator('#external').click({ modifiers: ['Control'] });
    await page.locator('#shifted').click({ modifiers: ['Shift'] });
    expect(await pageClicks(page)).toEqual([
      { id: 'external', prevented: false },
      { id: 'external', prevented: false },
      { id: 'shifted', prevented: false },
    ]);
    expect(await page.evaluate(() => location.pathname)).toBe('/acme');
    await page.locator('#plain').click();
    await page.waitForFunction(() => location.pathname === '/acme/tarvels/dev');
    expect(await page.evaluate(() => location.search)).toBe('?tab=chat');
    expect((await pageClicks(page)).at(-1)).toEqual({ id: 'plain', prevented: true });
    expect(windowsCreated(shell)).toEqual([]);
  });
});

const TARVEL = { id: 'tarvel_launch', name: 'launch', displayName: 'Launch', routeName: 'launch', visibility: 'ACCOUNT', side: 'host', isMember: true, viewerRole: 'ADMIN', memberCount: 2, isProtected: false };
const LINKS_APP = {
  id: 'app_links',
  tarvelId: TARVEL.id,
  title: 'Links',
  versionKey: 'v1',
  publicationId: 'pub_app_links_v1',
  manifestVersion: 2,
  capabilities: [{ name: 'runtime.context', kind: 'query', risk: 'passive', scope: null, constraints: null }],
};

describe('links from Apps', () => {
  it('an address the check refuses opens the service page "/out" with the address and the App', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [TARVEL] });
    await env.standin.control('POST', 'apps/seed', { apps: [LINKS_APP] });
    const shell = await env.application();
    shell.intercept('plugin:opener|open_url', () => ({ ok: true, value: null }));
    const page = await signedIn(shell);
    await page.evaluate((to) => {
      history.pushState(null, '', to);
      dispatchEvent(new PopStateEvent('popstate'));
    }, '/acme/tarvels/launch/shared/apps/app_links');
    const handle = await page.waitForSelector('iframe', { state: 'attached', timeout: 30_000 });
    let frame: Frame | null = null;
    await expect.poll(async () => (frame = await handle.contentFrame()) !== null && (await frame.evaluate(() => typeof (window as unknown as { testApp?: unknown }).testApp === 'object').catch(() => false)), { timeout: 30_000 }).toBe(true);
    await frame!.evaluate('window.testApp.ready()');
    // The person's click in the App, then the App asks for each address.
    const box = (await handle.boundingBox())!;
    await page.mouse.click(box.x + 20, box.y + 20);
    let asked = 0;
    const open = (url: string) =>
      frame!.evaluate(
        ([u, id]) => (window as unknown as { testApp: { send(m: object, o: object): void } }).testApp.send({ type: 'tarvels:navigation.external', url: u, interaction: { id, occurredAt: new Date().toISOString() } }, { session: true }),
        [url, 'interaction_' + ++asked] as const,
      );
    const opened = () => shell.callsOf('plugin:opener|open_url').map((c) => c.args.url as string);

    await open('https://refused.example/page?q=1');
    await shell.until(() => opened().length === 1, 'the interstitial to open');
    const out = new URL(opened()[0]);
    expect(out.origin + out.pathname).toBe(env.standin.url + '/out');
    const fragment = new URLSearchParams(out.hash.slice(1));
    expect([...fragment]).toEqual([
      ['u', 'https://refused.example/page?q=1'],
      ['a', 'app_links'],
    ]);

    await open('https://allowed.example/docs');
    await shell.until(() => opened().length === 2, 'the allowed address to open');
    expect(opened()[1]).toBe('https://allowed.example/docs');

    await open('https://user:pw@allowed.example/');
    const requests = (await env.standin.requests()) as unknown as { path?: string; variables?: unknown }[];
    const checks = requests.filter((r) => r.path === '/api/outbound-links/check');
    expect(checks.map((r) => r.variables)).toEqual([
      { url: 'https://refused.example/page?q=1', appId: 'app_links' },
      { url: 'https://allowed.example/docs', appId: 'app_links' },
    ]);
    expect(opened()).toHaveLength(2);
    // Only the cut address reaches the log.
    expect(shell.logs.some((r) => r.message.includes('refused.example/page'))).toBe(false);
  });
});
