// The rows of the tour marked `webkit`, in the real application (WebKitGTK)
// under the X display, as the tests of tests/e2e drive it: the stand-in on
// the port the build's interface points at, seeded with the demo's data;
// the demo's account signed in with the keyboard; the application started
// again with its windows at each row's route. Each window is photographed
// beside the chromium pictures (webkit-<row>.png), with the console errors
// its log showed, and the gallery is written again.
//
// Runs inside tests/e2e/with_keyring_display.sh, from web/:
//   node --import tsx e2e/tour/webkit.ts --app BIN --standin DIR --origin URL [--out DIR] [--rows ID,…]
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { Application, leaveMainWindowAt, leaveSettingsWindowAt, prepareDesktopTest, run, say, signInWithKeys, waitFor } from '../../../tests/e2e/harness.mjs';
import { DEMO_SEED, startDemoStandin, stopDemoRun, type DemoStandin } from '../../../tests/e2e/page_buttons.mjs';
import { writeGallery } from './gallery.ts';
import { SCREENS, WORKSPACE } from './screens.ts';
import type { Row } from './table.ts';
import type { Failure, Shot } from './verdict.ts';

const HERE = fileURLToPath(new URL('.', import.meta.url));
const SIZE = { width: 1280, height: 800 };
const SCREEN_MS = 60_000;

interface Screen {
  window: string;
  texts: string[];
}

// The window that shows `text`, read over AT-SPI as a screen reader would.
async function windowShowing(app: Application, text: string): Promise<Screen> {
  return waitFor(`a window showing "${text}"`, async () => (await app.screens()).find((s: Screen) => s.texts.some((t) => t.includes(text))), {
    timeoutMs: SCREEN_MS,
    intervalMs: 250,
  });
}

// The X window of the application with this title.
async function windowId(app: Application, title: string): Promise<string> {
  const ids = await waitFor(`the X window titled "${title}"`, async () => {
    const { stdout } = await run('xdotool', ['search', '--onlyvisible', '--pid', String(app.current.pid), '--name', `^${title.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`], { allowFailure: true });
    const found = stdout.split('\n').filter((id: string) => /^\d+$/.test(id));
    return found.length > 0 ? found : undefined;
  });
  return ids[ids.length - 1];
}

// Console errors of the interface after `mark`, from the web view's log.
function consoleErrors(app: Application, mark: number): Failure[] {
  return app
    .logLinesSince(mark)
    .filter((line: string) => /\[webview\.console\.error\]|\[ERROR\]\[webview/.test(line))
    .map((line: string) => ({ rule: 'console-error', element: 'webkit', detail: line.slice(0, 400) }));
}

async function main(): Promise<number> {
  const { values } = parseArgs({
    options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' }, out: { type: 'string' }, rows: { type: 'string' } },
  });
  const out = values.out ?? join(HERE, '../../../build-test/tour');
  const only = values.rows ? new Set(values.rows.split(',')) : null;
  const rows = SCREENS.filter((r): r is Row & { webkit: { shows: string } } => r.webkit !== undefined && (!only || only.has(r.id)));
  mkdirSync(out, { recursive: true });
  const port = await prepareDesktopTest(values.origin, ['xdotool', '/usr/bin/import']);
  const started = Date.now();
  const seed = JSON.parse(readFileSync(DEMO_SEED, 'utf8')) as { accounts: { email: string; password: string; workspace: string }[] };
  const person = seed.accounts[0];
  const app = new Application(values.app);
  const shots: Shot[] = [];
  let standin: DemoStandin | undefined;
  let status = 0;
  try {
    standin = await startDemoStandin(values.standin, port);
    app.start();
    await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90_000 });
    const first = await waitFor('a visible application window', async () => (await app.windows())[0]);
    await signInWithKeys(app, first, person.email, person.password);
    await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { timeoutMs: 90_000 });
    say('signed in to the demo workspace');
    for (const row of rows) {
      const failures: Failure[] = [];
      const file = `webkit-${row.id}.png`;
      await app.stop();
      if (row.window === 'settings') {
        leaveMainWindowAt(`/${WORKSPACE}`, person.workspace);
        leaveSettingsWindowAt(row.route, person.workspace);
      } else {
        leaveMainWindowAt(row.route, person.workspace);
      }
      const mark = app.logMark();
      app.start();
      try {
        await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { mark, timeoutMs: 90_000 });
        const screen = await windowShowing(app, row.webkit.shows);
        const id = await windowId(app, screen.window);
        await run('xdotool', ['windowsize', '--sync', id, String(SIZE.width), String(SIZE.height)], { allowFailure: true });
        // The page lays itself out again at the new size before it is read.
        await windowShowing(app, row.webkit.shows);
        await run('/usr/bin/import', ['-window', id, join(out, file)]);
      } catch (error) {
        status = 1;
        failures.push({ rule: 'not-shown', element: `"${row.webkit.shows}"`, detail: String(error instanceof Error ? error.message : error).slice(0, 300) });
      }
      failures.push(...consoleErrors(app, mark));
      shots.push({ row: row.id, pass: 'webkit', file, route: row.route, failures });
      say(`${row.id}: ${failures.length === 0 ? 'ok' : failures.length + ' problem(s)'}`);
    }
  } catch (error) {
    status = 1;
    console.error(`tour (WebKitGTK): ${error instanceof Error ? error.message : String(error)}`);
    console.error(app.logText().slice(-4000));
    console.error(standin?.output ?? '');
  } finally {
    await stopDemoRun(app, standin);
  }
  writeFileSync(join(out, 'webkit.json'), JSON.stringify({ workspace: WORKSPACE, seconds: Math.round((Date.now() - started) / 1000), shots }, null, 2) + '\n');
  writeGallery(out);
  const failed = shots.filter((s) => s.failures.length > 0);
  for (const s of failed) for (const f of s.failures) console.log(`tour (WebKitGTK): ${s.row} ${f.rule} at ${f.element}: ${f.detail}`);
  console.log(`tour (WebKitGTK): ${shots.length - failed.length} passed, ${failed.length} failed; pictures in ${out}`);
  return status;
}

process.exit(await main());
