// Builds every test page of e2e/ once, in one build, before the browser
// files run: the pages share their libraries, so one build of all of them
// costs little more than one of a single page. Each file then serves its page
// from here instead of building it again.
//
// The application itself is built here once too (a full build is most of a
// minute on a small machine, and a dozen files run it), with a stand-in's
// origin of no one's: each file copies it and points the copy at its own
// stand-in. The same build carries every `hooks.ts` page script of e2e/ as
// entries of their own, beside the application's boot; a file that needs one
// gets it as one more script of its copy's page, the others get the page as
// it is. The boot tests get a copy whose service is unreachable.
import { cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { FLOOR_ALIASES } from '../build/aliases.ts';

export const PREBUILT_PAGES = 'TARVELS_TEST_PAGES';
export const PREBUILT_APPLICATION = 'TARVELS_TEST_APPLICATION';
// A folder to build the application into and leave in place.
export const KEEP_APPLICATION = 'TARVELS_KEEP_APPLICATION';

// The API origin the shared builds are made with; only copies reach a page.
const ORIGIN_MARK = 'http://api-origin.tarvels-test.invalid';
const MANIFEST = '.vite/manifest.json';

const E2E = fileURLToPath(new URL('.', import.meta.url));
const WEB_ROOT = join(E2E, '..');
const BOOT_DIST = join(WEB_ROOT, '.browser-dist');
const UNREACHABLE_ORIGIN = 'http://localhost:9';

// The page scripts, as a page names them ("/e2e/live-page/hooks.ts").
function pageScripts(): string[] {
  return readdirSync(E2E, { withFileTypes: true })
    .filter((entry) => entry.isDirectory() && existsSync(join(E2E, entry.name, 'hooks.ts')))
    .map((entry) => `/e2e/${entry.name}/hooks.ts`)
    .sort();
}

// The application as it ships: the test runner sets NODE_ENV to "test",
// which Vite would otherwise bake in, and with it React's and Relay's
// development builds (slower, and with warnings the shipped one never logs).
export async function asShipped<T>(work: () => Promise<T>): Promise<T> {
  const previous = process.env.NODE_ENV;
  process.env.NODE_ENV = 'production';
  try {
    return await work();
  } finally {
    if (previous === undefined) delete process.env.NODE_ENV;
    else process.env.NODE_ENV = previous;
  }
}

// Vite is loaded by the builds alone: the files import this module for
// `copyApplication`, and a file's start should not pay for loading it.
const vite = () => import('vite');

async function buildApplication(outDir: string, scripts: string[]): Promise<void> {
  const { build } = await vite();
  const previous = process.env.VITE_TARVELS_API_ORIGIN;
  process.env.VITE_TARVELS_API_ORIGIN = ORIGIN_MARK;
  try {
    await asShipped(() => build({
      root: WEB_ROOT,
      configFile: join(WEB_ROOT, 'vite.config.ts'),
      logLevel: 'error',
      build: {
        outDir,
        emptyOutDir: true,
        manifest: true,
        rollupOptions: {
          input: { index: join(WEB_ROOT, 'index.html'), ...Object.fromEntries(scripts.map((s) => [s.split('/')[2], join(WEB_ROOT, s)])) },
        },
      },
    }));
  } finally {
    if (previous === undefined) delete process.env.VITE_TARVELS_API_ORIGIN;
    else process.env.VITE_TARVELS_API_ORIGIN = previous;
  }
}

function copyTree(from: string, to: string, origin: string): number {
  let marks = 0;
  mkdirSync(to, { recursive: true });
  for (const entry of readdirSync(from, { withFileTypes: true })) {
    const source = join(from, entry.name);
    const target = join(to, entry.name);
    if (entry.isDirectory()) {
      if (entry.name !== '.vite') marks += copyTree(source, target, origin);
    } else if (['.js', '.html', '.css'].includes(extname(entry.name))) {
      const parts = readFileSync(source, 'utf8').split(ORIGIN_MARK);
      marks += parts.length - 1;
      writeFileSync(target, parts.join(origin));
    } else {
      cpSync(source, target);
    }
  }
  return marks;
}

// Copies the shared build of the application into `outDir` with `origin` as
// its API origin, and with the page script `script` (as `buildWithPageScript`
// names it) after the boot. False when there is no shared build (a run
// without the global set-up) or it lacks the script.
export function copyApplication(outDir: string, origin: string, script?: string): boolean {
  const from = process.env[PREBUILT_APPLICATION];
  if (!from) return false;
  let tag = '';
  if (script) {
    const manifest = JSON.parse(readFileSync(join(from, MANIFEST), 'utf8')) as Record<string, { file: string }>;
    const chunk = manifest[script.replace(/^\//, '')];
    if (!chunk) return false;
    tag = `<script type="module" crossorigin src="/${chunk.file}"></script>`;
  }
  rmSync(outDir, { recursive: true, force: true });
  if (copyTree(from, outDir, origin) === 0) throw new Error(`the shared application build does not hold its API origin ${ORIGIN_MARK}`);
  if (tag) {
    const index = join(outDir, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('</body>', `${tag}</body>`));
  }
  return true;
}

export function testPageNames(): string[] {
  return readdirSync(E2E, { withFileTypes: true })
    .filter((entry) => entry.isDirectory() && existsSync(join(E2E, entry.name, 'index.html')))
    .map((entry) => entry.name)
    .sort();
}

export default async function buildTestPages(): Promise<() => void> {
  const dist = mkdtempSync(join(tmpdir(), 'tarvels-test-pages-'));
  const names = testPageNames();
  const [{ build }, { default: relayPlugin }] = await Promise.all([vite(), import('vite-plugin-relay')]);
  await build({
    configFile: false,
    root: E2E,
    publicDir: false,
    // No .env file of the checkout reaches the pages.
    envDir: dist,
    logLevel: 'error',
    plugins: [relayPlugin],
    resolve: { alias: FLOOR_ALIASES },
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

  // The test script keeps the application's build for the screen tour that
  // follows, which would otherwise build it once more.
  const kept = process.env[KEEP_APPLICATION];
  const application = kept || mkdtempSync(join(tmpdir(), 'tarvels-test-application-'));
  await buildApplication(application, pageScripts());
  process.env[PREBUILT_APPLICATION] = application;
  copyApplication(BOOT_DIST, UNREACHABLE_ORIGIN);
  return () => {
    rmSync(dist, { recursive: true, force: true });
    if (!kept) rmSync(application, { recursive: true, force: true });
  };
}
