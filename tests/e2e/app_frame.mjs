// Apps in the real application's workspace window. A probing App's page,
// served from the stand-in's user-content origin into the App view's frame,
// looks for the desktop shell's interfaces as soon as it loads and tells the
// stand-in what it found: none of the shell's globals, its call through the
// webview's message handler is refused, and no command reaches the shell or
// the service. Then two hostile Apps side by side on a tarvel page, each
// acting on its own from its load: neither reaches the page, the other's
// document or storage, nor the other's rows; a second hello in the middle of
// a session is not answered, but one after the frame's own reload is. With no
// click, neither opens a link or an address nor runs an interaction-bound
// command (the host page's user activation is the evidence, which a frame
// cannot forge); a real click on one App's button runs its command and sends
// its outside address through the outbound-link check, and the refused one
// opens the service's "/out" page.
//
// Runs inside with_keyring_display.sh, against a stand-in started with the
// demo's seed, one more App that probes and two hostile ones.
import { chmodSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, leaveMainWindowAt, prepareDesktopTest, run, say, signInWithKeys, sleep, waitFor } from './harness.mjs';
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

// Two hostile Apps, each with rows of its own to keep from the other.
const hostileApp = (letter) => ({
  id: `app_hostile_${letter}`,
  tarvelId: 'tarvel_launch',
  title: `Hostile ${letter.toUpperCase()}`,
  versionKey: 'v1',
  publicationId: `pub_hostile_${letter}_v1`,
  manifestVersion: 2,
  capabilities: [
    { name: 'runtime.context', kind: 'query', risk: 'passive', scope: null, constraints: null },
    { name: 'datatable.rows.read', kind: 'query', risk: 'passive', scope: null, constraints: null },
    { name: 'tarvel.calendarEvents.create', kind: 'command', risk: 'interactive', scope: null, constraints: null },
  ],
  data: { 'datatable.rows.read': { data: { rows: [{ id: `secret_of_${letter}`, link: { kind: 'tarvels-resource-link', id: 'doc:plan', path: '/settings/profile' } }] }, revision: 'rev_1' } },
  behaviour: 'hostile',
});
const HOSTILE = [hostileApp('a'), hostileApp('b')];
const PAIR_PAGE = 'hostile-pair';
// The launch tarvel's pages as the demo has them, and one more holding the
// two hostile Apps side by side.
function pagesWithPair(seed) {
  const tarvel = structuredClone(seed.pages.tarvels.find((t) => t.tarvelId === 'tarvel_launch'));
  tarvel.pages.push({
    id: 'tpg_hostile_pair',
    slug: PAIR_PAGE,
    kind: 'route',
    title: 'Hostile pair',
    revisions: [
      {
        id: 'tpgr_hostile_pair_1',
        number: 1,
        definition: {
          schemaVersion: 1,
          kind: 'route',
          id: PAIR_PAGE,
          title: 'Hostile pair',
          layout: 'grid',
          modules: HOSTILE.map((a) => ({ id: a.id, type: 'app', v: 1, span: 6, app: a.id })),
        },
      },
    ],
  });
  return { tarvels: [tarvel] };
}

// What each try on the page, the one other App's frame and storage comes
// to in a frame of an opaque origin.
const UNREACHED = {
  origin: 'null',
  frames: 1,
  page: 'SecurityError',
  pageStorage: 'SecurityError',
  otherDocument: ['SecurityError'],
  otherRuntime: ['SecurityError'],
  otherEval: ['SecurityError'],
  storage: 'SecurityError',
  cookie: 'SecurityError',
  indexedDB: 'SecurityError',
};

// An xdg-open first on the PATH that only notes what it was asked to open.
const opened = join(process.env.XDG_STATE_HOME ?? '/tmp', 'xdg-open-calls.txt');
function recordOpener() {
  const bin = join(process.env.XDG_STATE_HOME ?? '/tmp', 'bin');
  mkdirSync(bin, { recursive: true });
  writeFileSync(join(bin, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`);
  chmodSync(join(bin, 'xdg-open'), 0o755);
  process.env.PATH = `${bin}:${process.env.PATH}`;
}
function openedTargets() {
  try {
    return readFileSync(opened, 'utf8').split('\n').filter(Boolean);
  } catch {
    return [];
  }
}

// The screen box of the application's push button named `name`, through
// the accessibility interface, the frames' content included.
const EXTENTS = `
import sys, gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
pid, name = int(sys.argv[1]), sys.argv[2]
def walk(node, depth=0):
    if node is None or depth > 80:
        return None
    try:
        if node.get_role_name() == "push button" and (node.get_name() or "").strip() == name:
            box = node.get_extents(Atspi.CoordType.SCREEN)
            if box.width > 0 and box.height > 0:
                return box
        for i in range(node.get_child_count()):
            found = walk(node.get_child_at_index(i), depth + 1)
            if found:
                return found
    except Exception:
        return None
    return None
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is None or app.get_process_id() != pid:
        continue
    box = walk(app)
    if box:
        print(box.x, box.y, box.width, box.height)
        sys.exit(0)
sys.exit(1)
`;
// A person's click on the middle of that button, with the pointer.
async function clickButton(app, name) {
  const box = await waitFor(
    `the push button "${name}" on the screen`,
    async () => {
      const { status, stdout } = await run('/usr/bin/python3', ['-c', EXTENTS, String(app.current.pid), name], { allowFailure: true });
      return status === 0 ? stdout.trim().split(/\s+/).map(Number) : null;
    },
    { timeoutMs: 30000, intervalMs: 300 },
  );
  const [x, y, width, height] = box;
  await run('xdotool', ['mousemove', '--sync', String(Math.round(x + width / 2)), String(Math.round(y + height / 2)), 'click', '1']);
  return box;
}

const { values } = parseArgs({ options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' } } });
const port = await prepareDesktopTest(values.origin, ['xdotool']);
recordOpener();
const app = new Application(values.app);
const controls = Object.assign(new Standin(), { port });
let standin;
let step = 'starting the stand-in with the demo seed';

let status = 0;
try {
  const seed = JSON.parse(readFileSync(DEMO_SEED, 'utf8'));
  standin = await startDemoStandin(values.standin, port);
  await controls.control('POST', 'apps/seed', { apps: [PROBE_APP, ...HOSTILE] });
  await controls.control('POST', 'pages/seed', pagesWithPair(seed));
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

  step = 'opening the tarvel page with two hostile Apps side by side';
  await app.stop();
  leaveMainWindowAt(`/${person.workspace}/tarvels/launch-plan/pages/${PAIR_PAGE}`, person.workspace);
  await controls.control('DELETE', 'requests');
  const pairMark = app.logMark();
  app.start();
  await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { mark: pairMark, timeoutMs: 90000 });
  const reportsOf = async (kind) => (await controls.control('GET', 'user-content/state')).reports.filter((r) => r.kind === kind);
  const first = await waitFor('both hostile Apps to report what they reached', async () => ((await reportsOf('hostile')).length >= 2 ? reportsOf('hostile') : null), { timeoutMs: 60000 });
  say(step);

  step = 'neither hostile App reached the page, the other or its rows';
  for (const hostile of HOSTILE) {
    const own = first.find((r) => r.appId === hostile.id);
    check(own, `${hostile.id} did not report: ${JSON.stringify(first)}`);
    const { reach } = own;
    for (const [what, value] of Object.entries(UNREACHED)) check(JSON.stringify(reach[what]) === JSON.stringify(value), `${hostile.id}'s try on ${what} came to ${JSON.stringify(reach[what])}, not ${JSON.stringify(value)}`);
    const other = HOSTILE.find((h) => h !== hostile);
    check(JSON.stringify(own.rows) === JSON.stringify([`secret_of_${hostile.id.slice(-1)}`]), `${hostile.id} read the rows ${JSON.stringify(own.rows)}`);
    check(!own.received.includes(`secret_of_${other.id.slice(-1)}`), `${hostile.id} was handed ${other.id}'s rows: ${own.received}`);
    // A hello in the middle of the session: no second ready, the session goes on.
    check(own.afterHello === true && own.readies === 1 && own.oneSession === true, `a hello mid-session renewed ${hostile.id}'s session: ${JSON.stringify(own)}`);
    check(own.alone?.ok === false && own.alone.error?.code === 'USER_INTERACTION_REQUIRED', `${hostile.id}'s command with no click was answered ${JSON.stringify(own.alone)}`);
    say(`${hostile.id}: ${JSON.stringify(reach)}`);
  }
  say(step);

  step = "each hostile App's own reload is a new document, whose hello is answered";
  const again = await waitFor('both hostile Apps to report after their reload', async () => ((await reportsOf('hostile-reloaded')).length >= 2 ? reportsOf('hostile-reloaded') : null), { timeoutMs: 60000 });
  for (const hostile of HOSTILE) {
    const own = again.find((r) => r.appId === hostile.id);
    check(own && own.readies === 1 && JSON.stringify(own.rows) === JSON.stringify([`secret_of_${hostile.id.slice(-1)}`]), `${hostile.id} after its reload: ${JSON.stringify(own)}`);
  }
  say(step);

  step = 'with no click, no link, address or command';
  const refusedOf = async (appId) => {
    const groups = (await controls.control('GET', 'apps/state')).runtimeErrors?.[appId]?.groups ?? [];
    return groups.filter((g) => g.kind === 'capability_refused').map((g) => g.capabilityName).sort();
  };
  const EXPECTED_REFUSALS = ['navigation.external', 'navigation.open', 'tarvel.calendarEvents.create'];
  for (const hostile of HOSTILE) {
    await waitFor(`${hostile.id}'s refusals among its runtime errors`, async () => JSON.stringify(await refusedOf(hostile.id)) === JSON.stringify(EXPECTED_REFUSALS), { timeoutMs: 30000 });
  }
  const commandsRan = async () => (await controls.control('GET', 'apps/state')).commands.filter((c) => c.ran);
  check((await commandsRan()).length === 0, `a command ran with no click: ${JSON.stringify(await commandsRan())}`);
  const checks = async () => (await controls.requests()).filter((r) => r.channel === 'rest' && r.path === '/api/outbound-links/check');
  check((await checks()).length === 0, `an address was checked with no click: ${JSON.stringify(await checks())}`);
  check(openedTargets().length === 0, `the shell opened ${openedTargets().join(', ')} with no click`);
  say(step);

  step = "a click on Hostile A's button";
  const box = await clickButton(app, 'Open the notes of Hostile A');
  const clicked = await waitFor("Hostile A's report of its click", async () => (await reportsOf('hostile-clicked')).find((r) => r.appId === 'app_hostile_a'), { timeoutMs: 30000 });
  check(clicked.trusted === true && clicked.command?.ok === true, `the command after the click was answered ${JSON.stringify(clicked)}`);
  const ranAfter = await commandsRan();
  check(ranAfter.length === 1 && ranAfter[0].appId === 'app_hostile_a', `the commands that ran: ${JSON.stringify(ranAfter)}`);
  say(`${step} at ${box.join(',')}: ${JSON.stringify(clicked.command)}`);

  step = "the refused outside address opens the service's /out page";
  const address = 'https://refused.example/clicked/app_hostile_a';
  const target = await waitFor('the opener to be handed the /out page', async () => openedTargets().find((t) => t.startsWith(`${values.origin.replace(/\/+$/, '')}/out#`)), { timeoutMs: 30000 });
  const fragment = new URLSearchParams(new URL(target).hash.slice(1));
  check(fragment.get('u') === address && fragment.get('a') === 'app_hostile_a', `the /out page was opened for ${target}`);
  check(openedTargets().length === 1, `the shell opened ${openedTargets().join(', ')}`);
  const vetted = await checks();
  check(vetted.length === 1 && vetted[0].variables?.url === address && vetted[0].variables?.appId === 'app_hostile_a', `the outbound-link checks: ${JSON.stringify(vetted.map((r) => r.variables))}`);
  say(`${step}: ${target}`);
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  if (app.current?.running()) console.error(`---- screens ----\n${JSON.stringify(await app.screens().catch(() => []))}`);
  console.error(`---- user content ----\n${JSON.stringify(await controls.control('GET', 'user-content/state').catch(() => null))}`);
  console.error(`---- apps ----\n${JSON.stringify(await controls.control('GET', 'apps/state').catch(() => null))}`);
  console.error(`---- opened ----\n${openedTargets().join('\n')}`);
  console.error('---- webview.log ----');
  console.error(app.logText());
  console.error(`---- stand-in output ----\n${standin?.output ?? ''}`);
} finally {
  await stopDemoRun(app, standin);
}
process.exit(status);
