// A test page of its own (a folder under e2e/ with an index.html) built into
// a fresh folder, served the way the shell serves its assets, and a chromium
// to open it in.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser } from 'playwright-core';
import { launchChromium } from './chromium.ts';
import { FLOOR_ALIASES } from '../build/aliases.ts';
import { afterAll, beforeAll } from 'vitest';
import { startStandin, type RunningStandin } from '../src/data/transport/standin.testkit.ts';
import { PREBUILT_PAGES } from './build-pages.ts';
import { serveAssets, type AssetServer } from './server.ts';


export interface TestPage {
  // The origin the built page is served from.
  readonly origin: string;
  readonly browser: Browser;
  close(): Promise<void>;
}

// `relay` compiles the page's graphql documents, for pages that hold queries.
export async function openTestPage(name: string, options: { relay?: boolean } = {}): Promise<TestPage> {
  const prebuilt = process.env[PREBUILT_PAGES];
  if (prebuilt && existsSync(join(prebuilt, name, 'index.html'))) {
    const server = await serveAssets(prebuilt, join(prebuilt, name, 'index.html'));
    const browser = await launchChromium().catch(async (error: unknown) => {
      await server.close();
      throw error;
    });
    return {
      origin: server.origin,
      browser,
      close: async () => {
        await browser.close();
        await server.close();
      },
    };
  }
  const root = fileURLToPath(new URL('./' + name, import.meta.url));
  const dist = mkdtempSync(join(tmpdir(), `tarvels-${name}-`));
  let server: AssetServer | undefined;
  let browser: Browser | undefined;
  const close = async () => {
    await browser?.close();
    await server?.close();
    rmSync(dist, { recursive: true, force: true });
  };
  try {
    // Vite is loaded only for a build of its own: the global set-up's builds
    // serve a whole run, and loading it is a good part of a file's start.
    const [{ build }, { default: relayPlugin }] = await Promise.all([import('vite'), import('vite-plugin-relay')]);
    await build({
      configFile: false,
      root,
      // No .env file of the checkout reaches the page.
      envDir: dist,
      logLevel: 'error',
      plugins: options.relay ? [relayPlugin] : [],
      resolve: { alias: FLOOR_ALIASES },
      esbuild: { jsx: 'automatic' },
      build: { outDir: dist, emptyOutDir: true, assetsInlineLimit: 0, rollupOptions: { input: join(root, 'index.html') } },
    });
    server = await serveAssets(dist);
    browser = await launchChromium();
  } catch (error) {
    await close();
    throw error;
  }
  return { origin: server.origin, browser, close };
}

export interface StandinTestPage {
  readonly standin: RunningStandin;
  readonly testPage: TestPage;
}

// A stand-in and a relay page of `name`, started once for the file's cases
// and closed after them; read the fields from inside the cases.
export function standinTestPage(name: string): StandinTestPage {
  const held: { standin?: RunningStandin; testPage?: TestPage } = {};
  beforeAll(async () => {
    held.standin = await startStandin();
    held.testPage = await openTestPage(name, { relay: true });
  }, 120_000);
  afterAll(async () => {
    await held.testPage?.close();
    await held.standin?.stop();
  });
  return held as StandinTestPage;
}
