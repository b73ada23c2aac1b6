// Browser tests against the service stand-in: the pages are built with their
// API origin at the stand-in, served from a folder of their own and opened
// in chromium as the windows of fake shells. The stand-in is reset and
// seeded with `account` before each test; shells close after each. The
// cases of a describe that need no start of their own can share one
// application signed in once (`signedInStart`).
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from './chromium.ts';
import type { Plugin } from 'vite';
import { afterAll, afterEach, beforeAll, beforeEach } from 'vitest';
import { startStandin, type RunningStandin } from '../src/data/transport/standin.testkit.ts';
import { asShipped, copyApplication } from './build-pages.ts';
import { FakeShell } from './fake-shell.ts';
import { serveAssets, type AssetServer } from './server.ts';

const WEB_ROOT = fileURLToPath(new URL('..', import.meta.url));

// The application's own pages, as `vite build` makes them: a copy of the
// build the global set-up made once (e2e/build-pages.ts), or, without one, a
// build of their own.
export function buildApplication(): (outDir: string) => Promise<unknown> {
  return async (outDir) => {
    if (copyApplication(outDir, apiOrigin())) return;
    const { build } = await import('vite');
    await asShipped(() => build({ root: WEB_ROOT, configFile: join(WEB_ROOT, 'vite.config.ts'), logLevel: 'error', build: { outDir, emptyOutDir: true } }));
  };
}

// The application's own pages with one more module script, bundled with the
// application's modules so that both share one instance of the data layer.
export function buildWithPageScript(script: string): (outDir: string) => Promise<unknown> {
  const own = buildOwnWithPageScript(script);
  return async (outDir) => {
    if (!copyApplication(outDir, apiOrigin(), script)) await own(outDir);
  };
}

// The stand-in's address, as `useStandinApplication` sets it for `build`.
function apiOrigin(): string {
  const origin = process.env.VITE_TARVELS_API_ORIGIN;
  if (!origin) throw new Error('the pages are built for a stand-in: build them inside useStandinApplication');
  return origin;
}

function buildOwnWithPageScript(script: string): (outDir: string) => Promise<unknown> {
  const plugin: Plugin = {
    name: 'page-script',
    transformIndexHtml: {
      order: 'pre',
      handler: (html) => html.replace('</body>', `<script type="module" src="${script}"></script></body>`),
    },
  };
  return async (outDir) => {
    const { build } = await import('vite');
    await asShipped(() => build({ root: WEB_ROOT, configFile: join(WEB_ROOT, 'vite.config.ts'), plugins: [plugin], logLevel: 'error', build: { outDir, emptyOutDir: true } }));
  };
}

// Signs in through the sign-in form, as a person does: e-mail, then password.
export async function fillSignInForm(page: Page, account: { email: string; password: string }): Promise<void> {
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(account.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(account.password);
  await page.locator('#login-password').press('Enter');
}

const CLOSE_MS = 15_000;

// `path` in the window as the application's own links show it: through the
// history, without a reload. Resolves once the page has painted a frame
// since, so the next route mounts after this one did.
async function show(page: Page, path: string): Promise<void> {
  await page.evaluate(
    (route) =>
      new Promise<void>((resolve) => {
        history.pushState(null, '', route);
        dispatchEvent(new PopStateEvent('popstate'));
        requestAnimationFrame(() => requestAnimationFrame(() => resolve()));
      }),
    path,
  );
}

// Whether `work` settled within `ms`.
async function within(ms: number, work: Promise<unknown>): Promise<boolean> {
  let timer: NodeJS.Timeout | undefined;
  const late = new Promise<false>((resolve) => {
    timer = setTimeout(() => resolve(false), ms);
  });
  try {
    return await Promise.race([work.then(() => true, () => true), late]);
  } finally {
    clearTimeout(timer);
  }
}

export interface StandinApplication {
  readonly standin: RunningStandin;
  // The origin the pages are served from.
  readonly origin: string;
  // A new application: a fake shell whose windows load the built pages.
  application(): Promise<FakeShell>;
  // Called in a describe: its cases share one application whose main window
  // was signed in through the form before the first of them.
  signedInStart(options?: { path?: string }): SignedInStart;
}

// What a case of a shared start gets. Before each case the stand-in's data is
// reset (the account and its sessions stay), every window but main is
// closed and main is back where sign-in left it; the case then seeds its
// data and goes to its route. The shell's records (calls, logs) run on from
// the sign-in, so a case reads them from its own start. The page's record
// store carries over: cases that read the same records with different data,
// or that need a clock, init scripts or a boot of their own, keep a fresh
// application. A case that signs the application out leaves the next one a
// start of its own.
export interface SignedInStart {
  readonly shell: FakeShell;
  // The signed-in main window.
  readonly page: Page;
  // Shows `path` in main as the application's own links do: no reload, so
  // the records already read stay in the page's store.
  goTo(path: string): Promise<void>;
}

export function useStandinApplication(options: {
  account: unknown;
  // Builds the pages into `outDir`; the stand-in's address is the API origin.
  build(outDir: string): Promise<unknown>;
  buildTimeoutMs?: number;
}): StandinApplication {
  let browser: Browser;
  let server: AssetServer;
  let standin: RunningStandin;
  let dist: string | undefined;
  const shells: FakeShell[] = [];
  // The shared start of the describe running now, if any.
  let shared: { shell: FakeShell; page: Page } | undefined;

  const account = options.account as { email: string; password: string; workspace: string };

  async function startSignedIn(path: string): Promise<{ shell: FakeShell; page: Page }> {
    await standin.control('POST', 'reset');
    await standin.control('POST', 'accounts', options.account);
    const shell = await FakeShell.start(browser, server.origin);
    const page = await shell.open('main', path);
    await fillSignInForm(page, account);
    await page.locator('#workspace-user').waitFor({ timeout: 30_000 });
    return { shell, page };
  }

  beforeAll(async () => {
    standin = await startStandin();
    dist = mkdtempSync(join(tmpdir(), 'tarvels-standin-app-'));
    const previous = process.env.VITE_TARVELS_API_ORIGIN;
    process.env.VITE_TARVELS_API_ORIGIN = standin.url;
    try {
      await options.build(dist);
    } finally {
      if (previous === undefined) delete process.env.VITE_TARVELS_API_ORIGIN;
      else process.env.VITE_TARVELS_API_ORIGIN = previous;
    }
    if (!existsSync(join(dist, 'index.html'))) throw new Error('the pages were not built');
    server = await serveAssets(dist);
    browser = await launchChromium();
  }, options.buildTimeoutMs ?? 180_000);

  beforeEach(async () => {
    if (shared) return void (await standin.control('POST', 'reset-data'));
    await standin.control('POST', 'reset');
    await standin.control('POST', 'accounts', options.account);
  });

  // Chromium now and then never answers a context's close; a test that
  // passed should not fail for it, so such a browser is killed and the
  // next test gets a new one.
  afterEach(async () => {
    let stuck = false;
    for (const shell of shells.splice(0)) {
      if (!stuck) stuck = !(await within(CLOSE_MS, shell.close()));
    }
    if (!stuck) return;
    const old = browser;
    // Not every playwright release types the launched browser's process.
    if (!(await within(CLOSE_MS, old.close()))) (old as Browser & { process?: () => { kill(signal: string): unknown } | null }).process?.()?.kill('SIGKILL');
    browser = await launchChromium();
  });

  afterAll(async () => {
    await browser?.close();
    await server?.close();
    await standin?.stop();
    if (dist) rmSync(dist, { recursive: true, force: true });
  });

  return {
    get standin() {
      return standin;
    },
    get origin() {
      return server.origin;
    },
    async application() {
      const shell = await FakeShell.start(browser, server.origin);
      shells.push(shell);
      return shell;
    },
    signedInStart(start = {}) {
      const path = start.path ?? '/' + account.workspace;
      beforeAll(async () => {
        shared = await startSignedIn(path);
      });
      beforeEach(async () => {
        const { shell, page } = shared!;
        if (page.isClosed() || shell.vault.credentials === null) {
          await within(CLOSE_MS, shell.close());
          shared = undefined;
          shared = await startSignedIn(path);
          await standin.control('POST', 'reset-data');
          return;
        }
        for (const label of shell.labels()) if (label !== 'main') await shell.window(label).close();
        // Each case's route mounts anew, from where sign-in left the window.
        await show(page, path);
      });
      afterAll(async () => {
        const ending = shared;
        shared = undefined;
        if (ending) await within(CLOSE_MS, ending.shell.close());
      });
      return {
        get shell() {
          return shared!.shell;
        },
        get page() {
          return shared!.page;
        },
        goTo: (to) => show(shared!.page, to),
      };
    },
  };
}
