// The demo as a person runs it: scripts/demo starts the stand-in and the
// application, the credentials it prints sign in, and the window shows the
// demo's person and workspace, with the first tarvel's chat, where Ctrl+Shift+C
// on selected words writes code rather than opening the agents page. A second
// demo meanwhile says that one runs.
// Quitting the application ends the demo: no process of it is left, HOME and
// the XDG folders hold nothing new outside the demo folder, and the Secret
// Service holds no item.
//
// Runs inside with_keyring_display.sh, with this build's development
// application in place of the one scripts/demo would build.
import { spawn } from 'node:child_process';
import { existsSync, readFileSync, readdirSync, readlinkSync, lstatSync, realpathSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { Application, Failure, check, keyboard, prepareDesktopTest, run, say, signInWithKeys, sleep, waitFor } from './harness.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
const SEED = join(HERE, '../../tools/service-standin/fixtures/demo.json');
const IDENTIFIER = 'app.tarvels.desktop.dev';

const { values } = parseArgs({ options: { demo: { type: 'string' }, app: { type: 'string' }, origin: { type: 'string' } } });
const port = await prepareDesktopTest(values.origin, ['xdotool', 'gdbus', 'flock']);

const person = JSON.parse(readFileSync(SEED, 'utf8')).accounts[0];
// The demo's default folder, under the test's own state folder.
const folder = join(process.env.XDG_STATE_HOME, 'tarvels-demo');
let step = 'starting';
const roots = ['HOME', 'XDG_DATA_HOME', 'XDG_CONFIG_HOME', 'XDG_STATE_HOME', 'XDG_CACHE_HOME', 'XDG_RUNTIME_DIR'].map((name) => process.env[name]);

// Every entry under the test's HOME and XDG folders with what it is, so
// that two listings show what was written in between.
function listing() {
  const entries = new Map();
  const walk = (path) => {
    let st;
    try {
      st = lstatSync(path);
    } catch {
      return;
    }
    entries.set(path, st.isDirectory() ? 'folder' : st.isSymbolicLink() ? 'link ' + readlinkSync(path) : `${st.size} ${st.mtimeMs}`);
    if (st.isDirectory()) for (const name of readdirSync(path)) walk(join(path, name));
  };
  for (const root of roots) walk(root);
  return entries;
}

// The object paths of every item in every collection of the Secret Service.
async function secretItems() {
  const get = async (path, iface, property) => {
    const { stdout } = await run('gdbus', ['call', '--session', '--dest', 'org.freedesktop.secrets', '--object-path', path,
      '--method', 'org.freedesktop.DBus.Properties.Get', iface, property]);
    return [...stdout.matchAll(/'(\/[^']*)'/g)].map((m) => m[1]);
  };
  const items = [];
  for (const collection of await get('/org/freedesktop/secrets', 'org.freedesktop.Secret.Service', 'Collections')) {
    items.push(...(await get(collection, 'org.freedesktop.Secret.Collection', 'Items')));
  }
  return items.sort();
}

function alive(pid) {
  try {
    process.kill(pid, 0);
    return !readFileSync(`/proc/${pid}/stat`, 'utf8').match(/\) Z /);
  } catch {
    return false;
  }
}

function children(pid) {
  const found = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === pid) found.push({ pid: Number(name), cmdline: readFileSync(`/proc/${name}/cmdline`, 'utf8').split('\0'), exe: readlinkSync(`/proc/${name}/exe`) });
    } catch {
      // gone meanwhile, or not ours to read
    }
  }
  return found;
}

// Processes that run with the demo's folders (the application and whatever
// it started), found by their environment.
function demoProcesses() {
  const mark = `XDG_RUNTIME_DIR=${folder}/run`;
  const found = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name) || Number(name) === process.pid) continue;
    try {
      if (readFileSync(`/proc/${name}/environ`, 'utf8').split('\0').includes(mark) && alive(Number(name))) found.push(Number(name));
    } catch {
      // gone meanwhile
    }
  }
  return found;
}

function startDemo(name) {
  const child = spawn(values.demo, [], {
    env: { ...process.env, TARVELS_DEMO_APP: values.app, TARVELS_DEMO_PORT: String(port) },
    stdio: ['ignore', 'pipe', 'pipe'],
    detached: true,
  });
  const demo = { name, child, output: '', exit: null };
  child.stdout.on('data', (c) => (demo.output += c));
  child.stderr.on('data', (c) => (demo.output += c));
  demo.exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve((demo.exit = { code, signal }))));
  return demo;
}

async function standinSessions() {
  const answer = await (await fetch(`http://127.0.0.1:${port}/__standin/sessions`)).json();
  return answer.value;
}

const app = new Application(values.app, IDENTIFIER);
app.logDir = join(folder, 'state', IDENTIFIER, 'logs');
let demo;
let second;
let status = 0;
try {
  step = 'the demo starts and prints its account';
  const before = listing();
  const secretsBefore = await secretItems();
  demo = startDemo('the demo');
  const printed = await waitFor('the demo to print its account', () => {
    if (demo.exit) throw new Failure(`the demo ended: ${JSON.stringify(demo.exit)}`);
    const email = /e-mail:\s+(\S+)/.exec(demo.output);
    const password = /password:\s+(\S+)/.exec(demo.output);
    return email && password ? { email: email[1], password: password[1] } : undefined;
  });
  const appExe = realpathSync(values.app);
  const { appPid, standinPid } = await waitFor('the demo to start the stand-in and the application', () => {
    const kids = children(demo.child.pid);
    const a = kids.find((k) => k.exe === appExe);
    const s = kids.find((k) => k.cmdline.includes('src/main.ts'));
    return a && s ? { appPid: a.pid, standinPid: s.pid } : undefined;
  });
  app.current = { name: 'the demo application', pid: appPid, exit: null, running: () => alive(appPid) };
  say(`${step} (${printed.email})`);

  step = 'the printed account signs in';
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const window = await waitFor('a visible application window', async () => (await app.windows())[0]);
  await signInWithKeys(app, window, printed.email, printed.password);
  // The workspace frame's sidebar lists the demo's tarvels.
  await app.waitForScreens('the demo workspace', ['Customer research', 'Infrastructure', 'Onboarding'], { timeoutMs: 60000 });
  // The landing opens the first tarvel: its chat and activity feed hold the demo's data.
  await app.waitForScreens('the first tarvel\'s chat and feed', ['Who owns what on launch day? I started the list:', 'Recent Activity'], { timeoutMs: 60000 });
  const sessions = (await standinSessions()).filter((s) => !s.revoked);
  check(sessions.length === 1 && sessions[0].email === printed.email, `the stand-in keeps ${JSON.stringify(sessions)}`);
  check(existsSync(join(folder, 'data', IDENTIFIER, 'dev-credentials.json')), 'the credentials are not in the demo\'s development credentials file');
  say(step);

  step = 'Ctrl+Shift+C on words selected in the composer marks them as code and leaves the menu alone';
  {
    const mark = app.logMark();
    await keyboard.focus(window);
    await keyboard.type('npm run ship');
    await keyboard.key('shift+Home', 'ctrl+shift+c', 'Return');
    const sent = await waitFor('the message to reach the stand-in', async () => {
      const answer = await (await fetch(`http://127.0.0.1:${port}/__standin/requests`)).json();
      return (answer.value ?? []).find((r) => r.operationName === 'tarvelSlugDataOperationsCreateTarvelMessageMutation' && JSON.stringify(r.variables).includes('npm run ship'));
    });
    const runs = sent.variables.input.payload.content.flatMap((block) => block.runs ?? []);
    check(runs.some((run) => run.type === 'text' && run.text === 'npm run ship' && run.marks?.includes('code')), `the message was sent as ${JSON.stringify(runs)}`);
    check(app.consoleLines('auxiliary-settings window started', mark).length === 0, 'Ctrl+Shift+C in the composer also opened the settings window');
  }
  say(step);

  step = 'a second demo says that one runs';
  second = startDemo('the second demo');
  const again = await Promise.race([second.exited, sleep(30000).then(() => null)]);
  check(again !== null, 'the second demo did not end');
  check(again.code === 1, `the second demo ended with ${JSON.stringify(again)}`);
  check(/already running/.test(second.output), `the second demo said: ${second.output}`);
  check(alive(appPid) && alive(standinPid), 'the second demo ended the first one');
  say(step);

  step = 'quitting the application ends the demo';
  await keyboard.focus(window);
  await keyboard.key('ctrl+q');
  const ended = await Promise.race([demo.exited, sleep(30000).then(() => null)]);
  check(ended !== null, 'the demo still runs 30 s after Ctrl+Q');
  check(ended.code === 0, `the demo ended with ${JSON.stringify(ended)}`);
  await waitFor('the stand-in to end', () => !alive(standinPid), { timeoutMs: 10000 });
  const left = await waitFor('no process of the demo to be left', () => (demoProcesses().length === 0 ? true : undefined), { timeoutMs: 10000 }).catch(() =>
    demoProcesses(),
  );
  check(left === true, `processes of the demo are left: ${JSON.stringify(left)}`);
  say(step);

  step = 'nothing outside the demo folder was written';
  const after = listing();
  const outside = [...after]
    .filter(([path, what]) => relative(folder, path).startsWith('..') && path !== folder && before.get(path) !== what)
    .map(([path]) => path);
  const removed = [...before.keys()].filter((path) => !after.has(path));
  check(outside.length === 0 && removed.length === 0, `written outside ${folder}: ${JSON.stringify({ outside, removed })}`);
  const secretsAfter = await secretItems();
  check(secretsAfter.length === 0 && secretsBefore.length === 0, `Secret Service items: ${JSON.stringify({ before: secretsBefore, after: secretsAfter })}`);
  say(step);
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  console.error('---- webview.log ----');
  console.error(app.logText());
  for (const d of [demo, second]) {
    if (d) console.error(`---- output of ${d.name} (exit ${JSON.stringify(d.exit)}) ----\n${d.output}`);
  }
  try {
    console.error(`---- stand-in log ----\n${readFileSync(join(folder, 'standin.log'), 'utf8')}`);
  } catch {
    // it never started
  }
} finally {
  for (const d of [demo, second]) {
    if (d && !d.exit) {
      try {
        process.kill(-d.child.pid, 'SIGTERM');
      } catch {
        // already gone
      }
      await Promise.race([d.exited, sleep(20000)]);
    }
  }
}
process.exit(status);
