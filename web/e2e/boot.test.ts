// The built interface in chromium, each page a window of a fake shell.
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from './chromium.ts';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { serveAssets, type AssetServer } from './server.ts';

const DIST = process.env.TARVELS_WEB_DIST ?? fileURLToPath(new URL('../.browser-dist', import.meta.url));

// Notes, in every page, what the document looked like when the first node
// reached #root, and any request the page's policy refused.
const RECORDER = `(() => {
  window.__cspViolations = [];
  document.addEventListener('securitypolicyviolation', (e) => window.__cspViolations.push(e.violatedDirective + ' ' + e.blockedURI));
  const observer = new MutationObserver(() => {
    const root = document.getElementById('root');
    if (!root || root.childNodes.length === 0 || window.__firstRender) return;
    const el = document.documentElement;
    window.__firstRender = {
      theme: el.getAttribute('data-theme'),
      scheme: el.getAttribute('data-theme-scheme'),
      shader: el.getAttribute('data-sidebar-shader'),
      classes: Array.from(el.classList),
    };
    observer.disconnect();
  });
  observer.observe(document, { childList: true, subtree: true });
})();`;

// The boot line is written before React's first commit, so the record of
// the first render may still be on its way when the line arrives.
const firstRender = (page: Page) =>
  page.waitForFunction(() => (window as unknown as { __firstRender?: unknown }).__firstRender).then((handle) => handle.jsonValue());

const seedStorage = (entries: Record<string, string>) =>
  `(() => { for (const [k, v] of Object.entries(${JSON.stringify(entries)})) localStorage.setItem(k, v); })();`;

let browser: Browser;
let server: AssetServer;
const shells: FakeShell[] = [];

async function application(init: string[] = []): Promise<FakeShell> {
  const shell = await FakeShell.start(browser, server.origin, [RECORDER, ...init]);
  shells.push(shell);
  return shell;
}

const started = (shell: FakeShell, label: string) =>
  shell.until(
    () => shell.logs.find((r) => r.window === label && r.message.includes('[boot] ') && r.message.endsWith(' window started')),
    `the ${label} window to start`,
  );

beforeAll(async () => {
  if (!existsSync(`${DIST}/index.html`)) throw new Error(`no built interface in ${DIST}: run npm run test:browser`);
  server = await serveAssets(DIST);
  browser = await launchChromium();
});

afterEach(async () => {
  for (const shell of shells.splice(0)) {
    for (const label of shell.labels()) {
      expect(await shell.window(label).evaluate(() => (window as unknown as { __cspViolations: string[] }).__cspViolations), label).toEqual([]);
    }
    await shell.close();
  }
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

describe('window roles', () => {
  it('a page labelled sync-host renders nothing into #root, while the main window renders', async () => {
    const shell = await application();
    const requested: string[] = [];
    const host = await shell.open('sync-host');
    host.on('request', (r) => requested.push(new URL(r.url()).pathname));
    await shell.until(
      () => shell.calls.find((c) => c.window === 'sync-host' && c.command === 'plugin:event|listen' && c.args.event === 'sync-host://sidebar-command'),
      'the sync host to listen for commands',
    );
    await shell.open('main');
    await started(shell, 'main');
    expect(await shell.window('main').evaluate(() => document.getElementById('root')!.childElementCount)).toBeGreaterThan(0);
    expect(await host.evaluate(() => document.getElementById('root')!.childNodes.length)).toBe(0);
    // Nothing of the application runs there: no route restore, no paste
    // bridge, no application module.
    const hostCommands = shell.calls.filter((c) => c.window === 'sync-host').map((c) => c.command);
    expect(hostCommands).not.toContain('desktop_window_session_list');
    expect(shell.calls.some((c) => c.window === 'sync-host' && c.args.event === 'paste-match-style')).toBe(false);
    expect(requested.filter((p) => /\/assets\/App-/.test(p))).toEqual([]);
  });

  it('the stored theme and shader are in place before the first render', async () => {
    const shell = await application([seedStorage({ 'tarvels-theme': 'midnight', 'tarvels-sidebar-shader': 'contours' })]);
    const page = await shell.open('main');
    await started(shell, 'main');
    const first = await firstRender(page);
    expect(first).toEqual({ theme: 'midnight', scheme: 'dark', shader: 'contours', classes: ['midnight'] });
  });

  it('a legacy or unknown stored value falls back before the first render', async () => {
    const shell = await application([seedStorage({ 'tarvels-theme': 'sepia', 'tarvels-sidebar-shader': 'on' })]);
    const page = await shell.open('workspace-2');
    await started(shell, 'workspace-2');
    const first = (await firstRender(page)) as Record<string, unknown>;
    expect(first.shader).toBe('electricity');
    expect(['light', 'dark']).toContain(first.theme);
  });

  it("a theme chosen in one window colours the other at once, background included", async () => {
    const shell = await application();
    const main = await shell.open('main');
    const settings = await shell.open('settings');
    await Promise.all([started(shell, 'main'), started(shell, 'settings')]);
    const look = () => main.evaluate(() => [document.documentElement.dataset.theme, document.documentElement.dataset.sidebarShader, getComputedStyle(document.body).backgroundColor]);
    // what the picker stores when a person chooses
    await settings.evaluate(() => {
      localStorage.setItem('tarvels-theme', 'midnight');
      localStorage.setItem('tarvels-sidebar-shader', 'halftone');
    });
    await expect.poll(look).toEqual(['midnight', 'halftone', 'rgb(11, 16, 38)']);
    await settings.evaluate(() => localStorage.setItem('tarvels-theme', 'paper'));
    await expect.poll(look).toEqual(['paper', 'halftone', 'rgb(251, 246, 236)']);
  });
});

describe('console forwarding', () => {
  it('console output of the page reaches the log facility with the webview target', async () => {
    const shell = await application();
    const page = await shell.open('main');
    const boot = await started(shell, 'main');
    // The boot's own line names the page's code as its caller, not the forwarder.
    expect(boot.message).toMatch(/^\[webview\.console\.info\] .*\/assets\/index-[^ ]*:\d+:\d+\)?: \[boot\] workspace window started$/);
    expect(boot.message).not.toContain('error-logger');

    await page.evaluate(() => {
      console.warn('hello %d from %s%c', 7, 'the page', 'color: red', { token: 'abc', n: 1 });
      console.error('sent Authorization: Bearer abc.def');
      console.debug('x'.repeat(25_000));
    });
    const warn = await shell.until(() => shell.logs.find((r) => r.message.includes('hello 7')), 'the warning');
    expect(warn).toMatchObject({ window: 'main', level: 4, target: 'webview' });
    expect(warn.message).toMatch(/^\[webview\.console\.warn\] .+: hello 7 from the page \{\n {2}"token": "\[redacted\]",\n {2}"n": 1\n\}$/);
    const error = await shell.until(() => shell.logs.find((r) => r.level === 5), 'the error');
    expect(error.message.endsWith('sent Authorization: Bearer [REDACTED]')).toBe(true);
    const long = await shell.until(() => shell.logs.find((r) => r.level === 2), 'the long record');
    expect(long.message).toHaveLength(20_000 + '... [truncated]'.length);
    expect(long.message.endsWith('x... [truncated]')).toBe(true);
    expect(shell.logs.every((r) => r.target === 'webview')).toBe(true);
  });

  it('uncaught errors and rejections are reported at the error level', async () => {
    const shell = await application();
    const page = await shell.open('settings');
    await started(shell, 'settings');
    await page.evaluate(() => {
      setTimeout(() => {
        throw new Error('thrown late');
      });
      void Promise.reject(new Error('refused late'));
    });
    const thrown = await shell.until(() => shell.logs.find((r) => r.message.startsWith('Uncaught error: ')), 'the uncaught error');
    expect(thrown.level).toBe(5);
    expect(thrown.message).toMatch(/^Uncaught error: Uncaught Error: thrown late at .*:\d+:\d+\nError: thrown late/);
    const refused = await shell.until(() => shell.logs.find((r) => r.message.startsWith('Unhandled rejection: ')), 'the rejection');
    expect(refused.message).toMatch(/^Unhandled rejection: refused late\nError: refused late/);
  });
});

describe('main window route restore', () => {
  const remembered = { label: 'main', role: 'workspace', route: '/alpha/tarvels/x?tab=chat', workspace: 'alpha', title: 'X' };

  it.each([
    ['restores the remembered route for the signed-in workspace', '/', 'alpha', '/alpha/tarvels/x?tab=chat'],
    ['keeps "/" for another workspace', '/', 'beta', '/'],
    ['keeps a route that is not "/"', '/alpha/calendar', 'alpha', '/alpha/calendar'],
  ])('%s', async (_name, start, workspace, expected) => {
    const shell = await application();
    shell.sessions.push(remembered);
    shell.stores.set('tarvels-auth.json', new Map([['workspace', workspace]]));
    const page = await shell.open('main', start);
    await started(shell, 'main');
    expect(await page.evaluate(() => location.pathname + location.search + location.hash)).toBe(expected);
    expect(await page.locator('#route').textContent()).toBe(expected);
  });
});

describe('menu replay', () => {
  it('a pending command is claimed only for events beginning with menu-', async () => {
    const shell = await application();
    shell.pendingMenu = { event: 'paste-match-style', payload: 'not a menu event' };
    await shell.open('main');
    await started(shell, 'main');
    // Only events beginning with "menu-" are claimed.
    expect(shell.calls.some((c) => c.command === 'claim_pending_menu_command')).toBe(false);
    expect(shell.pendingMenu).not.toBeNull();
  });
});

interface Case {
  name: string;
  window: string;
  command: string;
  args: Record<string, unknown>;
  expect: { ok: boolean; value?: unknown; error?: unknown };
  // A long text put into the arguments at `path`, so the file stays small.
  fill?: { path: (string | number)[]; char: string; bytes: number };
}

function argsOf(c: Case): Record<string, unknown> {
  if (!c.fill) return c.args;
  const args = structuredClone(c.args);
  let at = args as Record<string | number, unknown>;
  const path = c.fill.path;
  for (const step of path.slice(0, -1)) at = at[step] as Record<string | number, unknown>;
  at[path[path.length - 1]] = c.fill.char.repeat(c.fill.bytes);
  return args;
}

describe('shared command cases', () => {
  const file = JSON.parse(
    readFileSync(fileURLToPath(new URL('../../tests/shared/command_cases.json', import.meta.url)), 'utf8'),
  ) as { windows: string[]; cases: Case[] };

  it('the fake shell answers each case as the application does', async () => {
    const shell = await application();
    for (const label of file.windows) await shell.open(label);
    await started(shell, 'main');
    for (const c of file.cases) {
      const answer = await shell.window(c.window).evaluate(
        ([cmd, args]) =>
          (window as unknown as { __TARVELS__: { invoke(c: string, a: unknown): Promise<unknown> } }).__TARVELS__.invoke(cmd, args).then(
            (value) => ({ ok: true, value }),
            (error: unknown) => ({ ok: false, error }),
          ),
        [c.command, argsOf(c)] as const,
      );
      expect(answer, c.name).toEqual(c.expect);
    }
  });
});
