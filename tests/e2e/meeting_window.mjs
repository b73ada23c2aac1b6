// A meeting opened in the real application's main window: the main window
// hands it to a second window, titled with the meeting's event, and goes
// back to the workspace.
//
// Runs inside with_keyring_display.sh, against a stand-in started with the
// demo's seed and one meeting of its own; the meeting's address comes as
// the deep link of a second launch, which the main window opens.
import { readFile } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, prepareDesktopTest, run, say, signInWithKeys, waitFor } from './harness.mjs';
import { DEMO_SEED, startDemoStandin, stopDemoRun } from './page_buttons.mjs';

const TITLE = 'Meeting window check';
const SESSION_FILE = () => join(process.env.XDG_DATA_HOME, 'app.tarvels.desktop', 'tarvels-window-session.json');

const { values } = parseArgs({ options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' } } });
const port = await prepareDesktopTest(values.origin, ['xdotool']);
const app = new Application(values.app);
const controls = Object.assign(new Standin(), { port });
let standin;
let step = 'starting the stand-in with the demo seed';

async function windowNames() {
  const names = [];
  for (const id of await app.windows()) {
    const { stdout } = await run('xdotool', ['getwindowname', id], { allowFailure: true });
    names.push(stdout.trim());
  }
  return names;
}

async function mainRoute() {
  try {
    const file = JSON.parse(await readFile(SESSION_FILE(), 'utf8'));
    return (file.windows ?? []).find((e) => e.label === 'main')?.route ?? null;
  } catch {
    return null;
  }
}

let status = 0;
try {
  const seed = JSON.parse(readFileSync(DEMO_SEED, 'utf8'));
  const person = seed.accounts[0];
  standin = await startDemoStandin(values.standin, port);
  await controls.control('POST', 'meeting/seed', {
    meetings: [
      {
        meetingId: 'm_window_check',
        event: { id: 'cal_window_check', title: TITLE },
        currentUser: { id: person.user.id, displayName: person.user.displayName ?? null },
        meetingTarvel: { id: 'tarvel_window_check', name: 'window-check' },
      },
    ],
  });
  say(step);

  step = 'signing in to the demo workspace';
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const window = await waitFor('a visible application window', async () => (await app.windows())[0]);
  await signInWithKeys(app, window, person.email, person.password);
  await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { timeoutMs: 90000 });
  say(step);

  step = "opening the meeting's address in the main window";
  // A second launch with the meeting's deep link, as a click on a
  // tarvels:// link gives: the running application's main window takes it.
  await app.waitForConsole('[sidebar-sync-host] store', { timeoutMs: 60000 });
  const path = `/${person.workspace}/meeting/m_window_check`;
  const mark = app.logMark();
  await run(values.app, [`tarvels://${person.workspace}/meeting/m_window_check`], { allowFailure: true });
  const names = await waitFor(`a window titled "${TITLE}"`, async () => {
    const shown = await windowNames();
    return shown.includes(TITLE) ? shown : undefined;
  }, { timeoutMs: 60000 });
  check(names.length >= 2, `the meeting did not get a window of its own: ${JSON.stringify(names)}`);
  say(`${step}: windows ${JSON.stringify(names)}`);

  step = 'the main window back at the workspace';
  const route = await waitFor('the main window to leave the meeting', async () => {
    const r = await mainRoute();
    return r !== null && !r.includes('/meeting/') ? r : undefined;
  });
  check(route === `/${person.workspace}` || route.startsWith(`/${person.workspace}/`), `the main window is at ${route}, not in the workspace`);
  check(!app.consoleLines(`openMeetingWindow failed for ${path}`, mark).length, 'the meeting window failed to open');
  say(`${step}: ${route}`);
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  if (app.current?.running()) console.error(`---- windows ----\n${JSON.stringify(await windowNames().catch(() => []))}`);
  console.error('---- webview.log ----');
  console.error(app.logText());
  console.error(`---- stand-in output ----\n${standin?.output ?? ''}`);
} finally {
  await stopDemoRun(app, standin);
}
process.exit(status);
