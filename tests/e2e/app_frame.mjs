// An App in the real application's workspace window: its page, served from
// the stand-in's user-content origin into the App view's frame, looks for
// the desktop shell's interfaces as soon as it loads and tells the stand-in
// what it found. It finds none of the shell's globals, its call through the
// webview's message handler is refused, and no command reaches the shell
// or the service.
//
// Runs inside with_keyring_display.sh, against a stand-in started with the
// demo's seed and one more App that probes.
import { readFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, leaveMainWindowAt, prepareDesktopTest, say, signInWithKeys, sleep, waitFor } from './harness.mjs';
import { DEMO_SEED, startDemoStandin, stopDemoRun } from './page_buttons.mjs';

const PROBE_APP = {
  id: 'app_shell_probe',
  tarvelId: 'tarvel_launch',
  title: 'Shell probe',
  versionKey: 'v1',
  publicationId: 'pub_shell_probe_v1',
  manifestVersion: 2,
  capabilities: [
    { name: 'runtime.context', kind: 'query', risk: 'passive', scope: null, constraints: null },
    { name: 'workstream.update', kind: 'command', risk: 'interactive', scope: null, constraints: null },
  ],
  behaviour: 'probe',
};
// The shell's refusal of a call without its token (gtk_backend.cpp).
const NOT_TOP_FRAME = "the bridge takes calls only from the window's top frame";

const { values } = parseArgs({ options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' } } });
const port = await prepareDesktopTest(values.origin, ['xdotool']);
const app = new Application(values.app);
const controls = Object.assign(new Standin(), { port });
let standin;
let step = 'starting the stand-in with the demo seed';

let status = 0;
try {
  const seed = JSON.parse(readFileSync(DEMO_SEED, 'utf8'));
  standin = await startDemoStandin(values.standin, port);
  await controls.control('POST', 'apps/seed', { apps: [PROBE_APP] });
  const { origin: userContent } = await controls.control('GET', 'user-content/origin');
  say(`${step} (Apps from ${userContent})`);

  step = 'signing in to the demo workspace';
  const person = seed.accounts[0];
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const window = await waitFor('a visible application window', async () => (await app.windows())[0]);
  await signInWithKeys(app, window, person.email, person.password);
  await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { timeoutMs: 90000 });
  say(step);

  step = "opening the App's artifact page in the workspace window";
  await app.stop();
  leaveMainWindowAt(`/${person.workspace}/artifacts/${PROBE_APP.id}`, person.workspace);
  const mark = app.logMark();
  app.start();
  await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { mark, timeoutMs: 90000 });
  const served = await waitFor(
    'the App page to be served into the frame',
    async () => (await controls.control('GET', 'user-content/state')).pages.find((p) => p.appId === PROBE_APP.id && p.status === 200),
    { timeoutMs: 60000 },
  );
  say(`${step} (served ${served.versionKey})`);

  step = 'the App reports what it found';
  const report = await waitFor(
    "the App's shell probe",
    async () => (await controls.control('GET', 'user-content/state')).reports.find((r) => r.kind === 'shell-probe' && r.appId === PROBE_APP.id),
    { timeoutMs: 30000 },
  );
  check(report.topFrame === false, `the App ran as a top frame: ${JSON.stringify(report)}`);
  check(Array.isArray(report.found) && report.found.length === 0, `the App found the shell's interfaces ${JSON.stringify(report.found)}`);
  check(report.messageHandler === 'refused', `the App's message-handler call was ${report.messageHandler}: ${JSON.stringify(report.tries)}`);
  const call = report.tries.find((t) => t.channel === 'messageHandler');
  check(call.message === NOT_TOP_FRAME, `the refusal reads ${JSON.stringify(call.message)}`);
  say(`${step}: ${JSON.stringify(report)}`);

  step = 'no command ran';
  // A moment for anything the call could have set off to arrive.
  await sleep(2000);
  const { commands } = await controls.control('GET', 'apps/state');
  check(commands.length === 0, `the service ran App commands ${JSON.stringify(commands)}`);
  const ran = app.logLinesSince(mark).filter((line) => line.includes('get_desktop_app_version') && !line.includes('refused'));
  check(ran.length === 0, `the shell took the App's call: ${ran.join('\n')}`);
  say(step);
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  if (app.current?.running()) console.error(`---- screens ----\n${JSON.stringify(await app.screens().catch(() => []))}`);
  console.error(`---- user content ----\n${JSON.stringify(await controls.control('GET', 'user-content/state').catch(() => null))}`);
  console.error('---- webview.log ----');
  console.error(app.logText());
  console.error(`---- stand-in output ----\n${standin?.output ?? ''}`);
} finally {
  await stopDemoRun(app, standin);
}
process.exit(status);
