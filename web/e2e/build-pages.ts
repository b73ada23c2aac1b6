// Builds every test page of e2e/ once, in one build, before the browser
// files run: the pages share their libraries, so one build of all of them
// costs little more than one of a single page. Each file then serves its page
// from here instead of building it again.
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import relayPlugin from 'vite-plugin-relay';

export const PREBUILT_PAGES = 'TARVELS_TEST_PAGES';

const E2E = fileURLToPath(new URL('.', import.meta.url));

export function testPageNames(): string[] {
  return readdirSync(E2E, { withFileTypes: true })
    .filter((entry) => entry.isDirectory() && existsSync(join(E2E, entry.name, 'index.html')))
    .map((entry) => entry.name)
    .sort();
}

export default async function buildTestPages(): Promise<() => void> {
  const dist = mkdtempSync(join(tmpdir(), 'tarvels-test-pages-'));
  const names = testPageNames();
  await build({
    configFile: false,
    root: E2E,
    publicDir: false,
    // No .env file of the checkout reaches the pages.
    envDir: dist,
    logLevel: 'error',
    plugins: [relayPlugin],
    esbuild: { jsx: 'automatic' },
    build: {
      outDir: dist,
      emptyOutDir: true,
      assetsInlineLimit: 0,
      rollupOptions: { input: Object.fromEntries(names.map((name) => [name, join(E2E, name, 'index.html')])) },
    },
  });
  // A page's own public files are served from the root, as its own build
  // would serve them; two pages may not give one name different files.
  for (const name of names) {
    const own = join(E2E, name, 'public');
    if (!existsSync(own)) continue;
    for (const file of readdirSync(own)) {
      const target = join(dist, file);
      if (existsSync(target) && !readFileSync(target).equals(readFileSync(join(own, file)))) {
        throw new Error(`test pages give ${file} two different contents; rename one`);
      }
      cpSync(join(own, file), target, { recursive: true });
    }
  }
  process.env[PREBUILT_PAGES] = dist;
  return () => rmSync(dist, { recursive: true, force: true });
}
