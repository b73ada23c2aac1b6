// A coding folder added in the real application: with the bundled tarvels
// stand-in behind it and the demo's service data, the demo person's "Launch
// plan" lists the folder registered for it; "Add folder" opens the GTK
// chooser titled "Choose a coding folder", an empty folder chosen there is
// set up through the folder settings, saving runs the program's
// `init … --yes` in that folder (its call log says so), and the folder is
// listed.
//
// Runs inside with_keyring_display.sh (HOME, the XDG folders, a private
// session bus and Secret Service), on the X display, against the stand-in on
// the port the interface was built for.
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { fileChooser } from './file_chooser.mjs';
import { DEMO_SEED, press, registerLaunchSite, startDemoStandin } from './page_buttons.mjs';
import { Application, Failure, check, prepareDesktopTest, run, say, signInWithKeys, waitFor } from './harness.mjs';

const PICKER_TITLE = 'Choose a coding folder';

const { values } = parseArgs({ options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' } } });
const port = await prepareDesktopTest(values.origin, ['xdotool']);

const person = JSON.parse(readFileSync(DEMO_SEED, 'utf8')).accounts[0];
const home = process.env.HOME;
const calls = join(process.env.XDG_STATE_HOME, 'tarvels-calls.jsonl');
process.env.TARVELS_STANDIN_CALLS = calls;

// The empty folder the test adds beside the one "Launch plan" already has.
const added = join(home, 'Code', 'brochure');
function register() {
  registerLaunchSite(home, person.workspace);
  mkdirSync(added, { recursive: true });
}

// The folder settings' step counter ("2 of 3" before the step's title).
function waitForStep(app, n) {
  return waitFor(`step ${n} of 3 of the folder settings`, async () => (await app.screens()).some((screen) => screen.texts.some((t) => t.startsWith(`${n} of 3`))), {
    timeoutMs: 30000,
    intervalMs: 250,
  });
}

function loggedCalls() {
  try {
    return readFileSync(calls, 'utf8').split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l)).filter((c) => Array.isArray(c.args));
  } catch {
    return [];
  }
}

const app = new Application(values.app);
let standin;
let step = 'starting the stand-in with the demo data';
let status = 0;
try {
  register();
  standin = await startDemoStandin(values.standin, port);

  step = 'signing in';
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const window = await waitFor('a visible application window', async () => (await app.windows())[0]);
  await signInWithKeys(app, window, person.email, person.password);
  await app.waitForScreens('the demo workspace', ['Customer research'], { timeoutMs: 60000 });
  say(step);

  step = 'the registered folder is listed in "Launch plan"';
  // A link into the application, opened by a second launch, as the desktop
  // hands one over; the build pane's connections place holds the folders.
  await run(values.app, ['tarvels://tarvels/launch-plan?build=connections'], { allowFailure: true });
  await app.waitForScreens('the folder list', ['launch-site', 'Add folder'], { timeoutMs: 60000 });
  say(step);

  step = '"Add folder" opens the chooser, and an empty folder chosen there is set up';
  await press(app, 'Add folder');
  const chooser = await fileChooser.find(app, PICKER_TITLE);
  await fileChooser.choose(chooser, added);
  for (const n of [1, 2, 3]) {
    await waitForStep(app, n);
    await press(app, n < 3 ? 'Next' : 'Save changes');
  }
  const init = await waitFor('the program\'s init in the chosen folder', () =>
    loggedCalls().find((c) => c.args[0] === 'init' && c.args.includes('--yes') && c.cwd === added), { timeoutMs: 30000 });
  check(!init.args.includes('--dry-run'), `init ran with ${JSON.stringify(init.args)}`);
  await app.waitForScreens('the added folder in the list', ['brochure', 'launch-site'], { timeoutMs: 30000 });
  say(step);
  say('done');
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  console.error('---- program calls ----');
  console.error(JSON.stringify(loggedCalls().map((c) => [c.args, c.cwd])));
  try {
    console.error('---- screens ----');
    console.error(JSON.stringify(await app.screens()));
  } catch {
    // the application is gone
  }
  console.error('---- webview.log ----');
  console.error(app.logText());
} finally {
  if (app.current?.running()) await app.stop().catch(() => {});
  standin?.child.kill();
}
process.exit(status);
