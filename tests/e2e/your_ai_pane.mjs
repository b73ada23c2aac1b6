// The "Your AI" pane in the real application with the bundled companion
// stand-in: the pane knows this computer by the installation key of the
// program's device record and names it as the service names that
// installation, and a run started there is announced by an empty
// "<run id>.<sequence>" file in the mailbox and journal folders the record
// names. Started again on a task of the demo's "Launch plan", "Send to…" →
// Codex hands the desktop's opener a Codex draft of the task's prompt in its
// folder on this computer, and the service hears where the task went.
//
// Runs inside with_keyring_display.sh, against a stand-in started with the
// demo's seed, in which the demo's computer is made this one.
import { spawn } from 'node:child_process';
import { chmodSync, mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, keyboard, leaveMainWindowAt, prepareDesktopTest, run, say, signInWithKeys, sleep, waitFor } from './harness.mjs';
import { press, registerLaunchSite } from './page_buttons.mjs';

const GOAL = 'Tidy the launch checklist';
const TASK = { id: 'tdi_launch_redirects', title: 'Set up redirects from the old blog' };

// An xdg-open first on the PATH that only notes what it was asked to open.
const opened = join(process.env.XDG_STATE_HOME, 'xdg-open-calls.txt');
function recordOpener() {
  const bin = join(process.env.XDG_STATE_HOME, 'bin');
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

const { values } = parseArgs({ options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' } } });
const port = await prepareDesktopTest(values.origin, ['xdotool']);
const program = join(dirname(values.app), '..', 'Resources', 'bin', 'tarvels');
const app = new Application(values.app);
let standin;
let standinOutput = '';
let step = 'reading the device record';

// Gives the input focus to the page's object with this accessible name, as
// a person clicking into it would.
const FOCUS = `
import sys, gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
pid, name = int(sys.argv[1]), sys.argv[2]
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    a = desktop.get_child_at_index(i)
    if a is None or a.get_process_id() != pid:
        continue
    stack = [a]
    while stack:
        node = stack.pop()
        try:
            if (node.get_name() or "").strip() == name and "Component" in node.get_interfaces():
                sys.exit(0 if Atspi.Component.grab_focus(node) else 2)
            stack.extend(node.get_child_at_index(j) for j in range(node.get_child_count()))
        except Exception:
            pass
sys.exit(1)
`;

// The stand-in runs with a seed of its own; its controls are the harness's.
const controls = Object.assign(new Standin(), { port });

let status = 0;
try {
  // The program as the desktop runs it, in this test's HOME: the record it
  // answers is the one the application reads.
  const { stdout } = await run(program, ['agent', 'device', '--json']);
  const record = JSON.parse(stdout);
  check(typeof record.displayName === 'string' && record.displayName !== '', `the device record names no computer: ${stdout}`);
  say(`${step}: ${record.displayName}, ${record.installationKey}`);

  step = 'starting the stand-in with the demo seed on this computer';
  const seedText = readFileSync(join(values.standin, 'fixtures', 'demo.json'), 'utf8');
  const seed = JSON.parse(seedText);
  const demoKey = seed.agentPane.computers[0].delegationService.installationKey;
  const mine = JSON.parse(seedText.replaceAll(JSON.stringify(demoKey), JSON.stringify(record.installationKey)));
  mine.agentPane.computers[0].displayName = record.displayName;
  const seedFile = join(process.env.XDG_STATE_HOME, 'seed.json');
  writeFileSync(seedFile, JSON.stringify(mine));
  standin = spawn(process.execPath, ['--import', 'tsx', 'src/main.ts', '--port', String(port), '--idle-ms', '300000', '--seed', seedFile], {
    cwd: values.standin,
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  standin.stdout.on('data', (c) => (standinOutput += c));
  standin.stderr.on('data', (c) => (standinOutput += c));
  await waitFor('the stand-in to listen', () => {
    if (standin.exitCode !== null) throw new Failure(`the stand-in ended: ${standinOutput}`);
    return standinOutput.includes(`"port":${port}`);
  });
  say(step);

  step = 'signing in to the demo workspace';
  const person = seed.accounts[0];
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const window = await waitFor('a visible application window', async () => (await app.windows())[0]);
  await signInWithKeys(app, window, person.email, person.password);
  say(step);

  step = 'the pane names this computer and offers its folder';
  await app.waitForScreens('the first tarvel', ['Open Your AI'], { timeoutMs: 90000 });
  await keyboard.focus(window);
  await run('/usr/bin/python3', ['-c', FOCUS, String(app.current.pid), 'Open Your AI']);
  await keyboard.key('Return');
  // The folder menu is there only for a runner of this computer.
  const [pane] = await app.waitForScreens('the Your AI pane on the first tarvel', ['Your AI', 'launch-site'], { timeoutMs: 45000 });
  check(
    pane.texts.some((t) => t.includes(` · ${record.displayName} · `) || t.includes(` on ${record.displayName} `)),
    `no runner of ${record.displayName} in ${JSON.stringify(pane.texts)}`,
  );
  say(step);

  step = 'a run started in the pane is announced in the mailbox';
  await keyboard.focus(window);
  await run('/usr/bin/python3', ['-c', FOCUS, String(app.current.pid), 'What should your AI do?']);
  await keyboard.type(GOAL);
  await keyboard.key('Tab', 'Return');
  const started = await waitFor('the run to reach the stand-in', async () => (await controls.control('GET', 'agent-pane/state')).runs.find((r) => r.goal === GOAL), { timeoutMs: 30000 });
  check(started.installationKey === record.installationKey, `the run was started on ${started.installationKey}`);
  const name = `${started.id}.${started.instructionSeq}`;
  for (const folder of [record.announcementMailbox, record.announcementJournal]) {
    await waitFor(`${name} in ${folder}`, () => readdirSync(folder).includes(name), { timeoutMs: 20000 });
    check(statSync(join(folder, name)).size === 0, `${join(folder, name)} is not empty`);
  }
  say(`${step} (${name})`);

  step = '"Send to…" → Codex on a task reaches the desktop opener';
  await app.stop();
  leaveMainWindowAt(`/${person.workspace}/tarvels/launch-plan/tasks/${TASK.id}`, person.workspace);
  const folder = registerLaunchSite(process.env.HOME, person.workspace);
  recordOpener();
  const mark = app.logMark();
  app.start();
  await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { mark, timeoutMs: 90000 });
  await app.waitForScreens('the task page', [TASK.title, 'Send to…'], { timeoutMs: 60000 });
  // A button that opens a popup reads as a combo box to assistive technology.
  await press(app, 'Send to…', { role: 'combo box' });
  await press(app, 'My AI · Codex', { role: 'menu item', prefix: true });
  const [link] = await waitFor('the opener to be asked for a link', () => (openedTargets().length > 0 ? openedTargets() : undefined), { timeoutMs: 20000 });
  const query = new URLSearchParams(link.slice('codex://new?'.length));
  check(link.startsWith('codex://new?'), `the opener got ${link}`);
  check(query.get('prompt')?.includes(TASK.id), `the prompt does not name the task: ${query.get('prompt')}`);
  check(query.get('path') === folder, `the link's folder is ${query.get('path')}, not ${folder}`);
  const calls = await waitFor('the launch to reach the stand-in', async () => {
    const told = (await controls.requests()).filter((r) => r.operationName?.startsWith('useAiTaskMutations'));
    return told.length >= 2 ? told : undefined;
  });
  check(
    JSON.stringify(calls.map((r) => [r.operationName, r.variables])) ===
      JSON.stringify([
        ['useAiTaskMutationsSendMutation', { item: TASK.id, target: { kind: 'tool', tool: 'codex' } }],
        ['useAiTaskMutationsMarkLaunchedMutation', { itemId: TASK.id, tool: 'codex' }],
      ]),
    `the stand-in heard ${JSON.stringify(calls)}`,
  );
  check(openedTargets().length === 1, `the opener was asked ${openedTargets().length} times`);
  say(step);
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  if (app.current?.running()) console.error(`---- screens ----\n${JSON.stringify(await app.screens().catch(() => []))}`);
  console.error(`---- opened ----\n${openedTargets().join('\n')}`);
  console.error('---- webview.log ----');
  console.error(app.logText());
  console.error(`---- stand-in output ----\n${standinOutput}`);
} finally {
  if (app.current?.running()) await app.stop().catch(() => {});
  if (standin && standin.exitCode === null) {
    standin.kill('SIGTERM');
    await Promise.race([new Promise((resolve) => standin.on('exit', resolve)), sleep(10000)]);
  }
}
process.exit(status);
