// Windows of the real application, as a person uses them: after signing in
// the menu opens Settings and a new workspace window; quitting and starting
// again brings both back, the settings window at its route; then Ctrl+K
// opens the search and Ctrl+Shift+C, which the page leaves to the menu,
// opens the agents page. The sign-in
// also signed the bundled command-line program in (the desktop approved the
// code the program printed, at the stand-in) and synced its skills.
//
// Runs inside with_keyring_display.sh (HOME, the XDG folders and a private
// Secret Service), on the X display, against the stand-in on the port the
// interface was built for.
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, keyboard, prepareDesktopTest, run, say, signInWithKeys, waitFor } from './harness.mjs';

const SERVICE = 'app.tarvels.desktop';
const EMAIL = 'ada@example.com';
const PASSWORD = 'analytical-engine-1843';
const WORKSPACE = 'ada-lab';
const SETTINGS_ROUTE = `/${WORKSPACE}/settings/profile`;
const DISPLAY_NAME = 'Ada Lovelace';
const USER_CODE = 'WXYZ-2345';
const SESSION_FILE = () => join(process.env.XDG_DATA_HOME, SERVICE, 'tarvels-window-session.json');

const { values } = parseArgs({
  options: {
    app: { type: 'string' },
    standin: { type: 'string' },
    origin: { type: 'string' },
  },
});

const port = await prepareDesktopTest(values.origin, ['xdotool', 'secret-tool']);

// The bundled program is the stand-in: it logs its calls, and prints a known
// device code when asked to sign in.
const CALLS = join(process.env.HOME, 'companion-calls.jsonl');
const SCENARIO = join(process.env.HOME, 'companion-scenario.json');
await writeFile(
  SCENARIO,
  JSON.stringify({
    responses: [
      {
        args: ['auth', 'login'],
        stdout: JSON.stringify({ event: 'device_authorization', userCode: USER_CODE, verificationUri: `http://localhost:${port}/device` }) + '\n{"event":"signed_in"}\n',
      },
    ],
  }),
);
process.env.TARVELS_STANDIN_CALLS = CALLS;
process.env.TARVELS_STANDIN_SCENARIO = SCENARIO;

const app = new Application(values.app);
let standin;
let step = 'starting the stand-in';
async function companionCalls() {
  try {
    return (await readFile(CALLS, 'utf8'))
      .split('\n')
      .filter((l) => l.startsWith('{'))
      .map((l) => JSON.parse(l))
      .filter((c) => Array.isArray(c.args));
  } catch {
    return [];
  }
}

async function sessionEntries() {
  try {
    const file = JSON.parse(await readFile(SESSION_FILE(), 'utf8'));
    const list = Array.isArray(file) ? file : Object.values(file).find(Array.isArray);
    return Array.isArray(list) ? list : [];
  } catch {
    return [];
  }
}

async function firstWindow() {
  const windows = await waitFor('a visible application window', async () => {
    const found = await app.windows();
    return found.length > 0 ? found : undefined;
  });
  return windows[0];
}

async function signIn() {
  step = 'signing in';
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const main = await firstWindow();
  const mark = await signInWithKeys(app, main, EMAIL, PASSWORD);
  await app.waitForConsole(`[Auth] Signed in to workspace ${WORKSPACE}`, { mark });
  await app.waitForScreens('the signed-in workspace', [DISPLAY_NAME, 'Sign out']);
  say(step);
  return main;
}

async function companionSignedIn() {
  step = 'the command-line program is signed in and its skills synced';
  const calls = await waitFor(
    'the companion to be called for the sign-in and the skill sync',
    async () => {
      const all = await companionCalls();
      const login = all.find((c) => c.args[0] === 'auth' && c.args[1] === 'login');
      const skills = all.find((c) => c.args[0] === 'skills' && c.args[1] === 'sync');
      return login && skills ? { login, skills } : undefined;
    },
    { timeoutMs: 60000 },
  );
  const args = calls.login.args;
  check(args.includes('--desktop-provision'), `the sign-in call was ${JSON.stringify(args)}`);
  check(args[args.indexOf('--desktop-user') + 1] === 'user_ada', `the sign-in was for ${JSON.stringify(args)}`);
  const approval = await waitFor('the approval at the stand-in', async () =>
    (await standin.requests()).find((r) => r.operationName === 'useTerminalCliSignInApproveMutation'),
  );
  check(approval.variables?.input?.userCode === USER_CODE, `the stand-in approved ${JSON.stringify(approval.variables)}, not ${USER_CODE}`);
  say(step);
}

async function menuWindows(main) {
  step = 'the menu opens Settings and a new window';
  let mark = app.logMark();
  await keyboard.focus(main);
  await keyboard.key('ctrl+comma');
  await app.waitForConsole('[boot] auxiliary-settings window started', { mark, timeoutMs: 60000 });
  // The menu asks for the settings root; the route table lands it on the profile page.
  await waitFor('the settings window to be remembered', async () =>
    (await sessionEntries()).find((e) => e.label === 'settings' && e.route === SETTINGS_ROUTE),
  );
  mark = app.logMark();
  await keyboard.focus(main);
  await keyboard.key('ctrl+shift+n');
  await app.waitForConsole('[boot] workspace window started', { mark, timeoutMs: 60000 });
  await waitFor('three visible windows', async () => ((await app.windows()).length >= 3 ? true : undefined));
  await waitFor('the new window to be remembered', async () =>
    (await sessionEntries()).find((e) => e.label === 'workspace-1' && e.route === `/${WORKSPACE}`),
  );
  say(step);
}

async function restart() {
  step = 'quitting and starting again brings both windows back';
  await app.stop();
  const kept = await sessionEntries();
  check(kept.some((e) => e.label === 'settings') && kept.some((e) => e.label === 'workspace-1'), `after quitting the remembered windows are ${JSON.stringify(kept)}`);
  const mark = app.logMark();
  app.start();
  await app.waitForConsole(`[Auth] Signed in to workspace ${WORKSPACE}`, { mark, timeoutMs: 90000 });
  await app.waitForConsole('[boot] auxiliary-settings window started', { mark, timeoutMs: 60000 });
  await app.waitForConsole('[boot] workspace window started', { mark, count: 2, timeoutMs: 60000 });
  await waitFor('three visible windows again', async () => ((await app.windows()).length >= 3 ? true : undefined));
  const entries = await sessionEntries();
  const settings = entries.find((e) => e.label === 'settings');
  check(settings?.route === SETTINGS_ROUTE, `the settings window came back at ${JSON.stringify(settings)}`);
  check(entries.some((e) => e.label === 'workspace-1'), `the extra window is not remembered again: ${JSON.stringify(entries)}`);
  say(step);
}

// A workspace window of the running application (not the settings window).
async function workspaceWindow() {
  for (const id of await app.windows()) {
    const { stdout } = await run('xdotool', ['getwindowname', id], { allowFailure: true });
    if (!/settings/i.test(stdout)) return id;
  }
  throw new Failure('no workspace window is showing');
}

async function searchAndAgents() {
  step = 'Ctrl+K opens Search, and Ctrl+Shift+C outside any field opens the agents page through the menu';
  const description = 'Find Tarvels, people, Library items, and messages.';
  const main = await workspaceWindow();
  await keyboard.focus(main);
  await keyboard.key('ctrl+k');
  await app.waitForScreens('the search dialog', ['Search', description]);
  await keyboard.key('Escape');
  await waitFor('the search dialog to close', async () =>
    (await app.screens()).some((screen) => screen.texts.includes(description)) ? undefined : true,
  );
  await keyboard.key('ctrl+shift+c');
  await waitFor('the settings window to show the agents page', async () =>
    (await sessionEntries()).find((e) => e.label === 'settings' && e.route === `/${WORKSPACE}/settings/agents`),
  );
  say(step);
}

async function report(error) {
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  console.error('---- webview.log ----');
  console.error(app.logText());
  for (const run of app.runs) {
    console.error(`---- output of ${run.name} (exit ${JSON.stringify(run.exit)}) ----`);
    console.error(run.output);
  }
  console.error('---- remembered windows ----');
  console.error(JSON.stringify(await sessionEntries()));
  console.error('---- companion calls ----');
  console.error(JSON.stringify((await companionCalls()).map((c) => c.args)));
  if (standin) {
    try {
      console.error('---- stand-in operations ----');
      console.error(JSON.stringify((await standin.requests()).map((r) => r.operationName ?? r.path)));
    } catch (e) {
      console.error(`(could not read them: ${e.message})`);
    }
  }
}

let status = 0;
try {
  standin = await Standin.start(values.standin, port);
  await standin.control('POST', 'reset');
  await standin.control('POST', 'accounts', {
    email: EMAIL,
    password: PASSWORD,
    workspace: WORKSPACE,
    user: { id: 'user_ada', displayName: DISPLAY_NAME },
    account: { id: 'acct_ada', kind: 'personal', workspace: WORKSPACE },
  });
  await standin.control('POST', 'fixtures', {
    operationName: 'useTerminalCliSignInRequestQuery',
    data: { cliDeviceAuthorization: { userCode: USER_CODE, status: 'PENDING', consentCatalogDigest: 'catalogue-1' } },
  });
  await standin.control('POST', 'fixtures', {
    operationName: 'useTerminalCliSignInApproveMutation',
    data: { approveCliDeviceAuthorization: { userCode: USER_CODE, status: 'APPROVED' } },
  });
  const main = await signIn();
  await companionSignedIn();
  await menuWindows(main);
  await restart();
  await searchAndAgents();
  say('done');
} catch (error) {
  status = 1;
  await report(error);
} finally {
  if (app.current?.running()) {
    try {
      await app.stop();
    } catch (error) {
      if (status === 0) {
        status = 1;
        console.error(error.message);
      }
    }
  }
  await standin?.stop().catch(() => {});
}
process.exit(status);
