// The road of one sign-in in the real application, as a person takes it:
// a first start shows the sign-in screen; a wrong password shows the
// service's refusal and writes nothing; the right one leaves the session in
// the keychain at revision 1 and shows who is signed in; a restart comes up
// signed in without a second password sign-in, and so does one whose `me`
// request fails, from the records the main window saved; "Sign out" revokes
// the desktop session at the service and leaves a tombstone.
//
// With --windows it takes the other road: two windows are open while one of
// them signs in (after a sign-out, since a new window opens only from a
// signed-in workspace), and the other one must follow.
//
// Runs inside with_keyring_display.sh (HOME, the XDG folders and a private
// Secret Service), on the X display, against the stand-in on the port the
// interface was built for.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import {
  Application,
  Failure,
  Standin,
  check,
  say,
  dumpKeychain,
  keyboard,
  prepareDesktopTest,
  readKeychain,
  waitFor,
} from './harness.mjs';

const SERVICE = 'app.tarvels.desktop';
const RECORD = 'auth_credentials_v1';
const EMAIL = 'ada@example.com';
const PASSWORD = 'analytical-engine-1843';
const WORKSPACE = 'ada-lab';
const DISPLAY_NAME = 'Ada Lovelace';
const RECORD_CACHE = () => join(process.env.XDG_DATA_HOME, SERVICE, 'tarvels-relay-cache.json');
const SIGN_IN_OPERATIONS = new Set(['AuthContextBeginPasswordLoginMutation', 'AuthContextLoginMutation']);

const { values } = parseArgs({
  options: {
    app: { type: 'string' },
    standin: { type: 'string' },
    origin: { type: 'string' },
    windows: { type: 'boolean', default: false },
  },
});

const port = await prepareDesktopTest(values.origin, ['xdotool', 'secret-tool']);

const app = new Application(values.app);
let standin;
let step = 'starting the stand-in';
async function storedRecord() {
  const text = await readKeychain(SERVICE, RECORD);
  return text === null ? null : JSON.parse(text);
}

async function signInRequests() {
  return (await standin.requests()).filter((r) => SIGN_IN_OPERATIONS.has(r.operationName));
}

async function mainWindow() {
  const windows = await waitFor('a visible application window', async () => {
    const found = await app.windows();
    return found.length > 0 ? found : undefined;
  });
  return windows[0];
}

// A machine that never signed in shows the "Create account" tab; Tab
// reaches the "Sign in" tab first, and choosing it focuses the e-mail
// field. Once signed in before, the "Sign in" tab shows with that field
// focused.
async function openSignInForm(window) {
  await keyboard.focus(window);
  const [screen] = await app.waitForScreens('the sign-in screen', ['Sign in', 'Create account']);
  if (screen.texts.includes('Create your account')) await keyboard.key('Tab', 'Return');
  await app.waitForScreens('the e-mail step of "Sign in"', ['Sign in to Tarvels', 'Continue with email']);
}

async function enterEmail() {
  await keyboard.type(EMAIL);
  await keyboard.key('Return');
  // Discovery answers "password": the password field shows and takes the focus.
  await app.waitForScreens('the password step', ['Sign in to Tarvels', 'Password', 'Forgot password?']);
}

async function firstStart() {
  step = 'a first start shows the sign-in screen';
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  await app.waitForScreens('the sign-in screen', ['Sign in', 'Create account', 'Create your account']);
  say(step);
}

async function wrongPassword() {
  step = 'a wrong password shows the refusal and writes nothing';
  const before = await dumpKeychain(SERVICE);
  await keyboard.type('not-the-password');
  await keyboard.key('Return');
  await app.waitForScreens('the refusal on the sign-in screen', ['Invalid email or password', 'Sign in to Tarvels']);
  const attempts = await signInRequests();
  check(attempts.length === 1, `expected one password sign-in at the stand-in, saw ${attempts.length}`);
  check(await storedRecord() === null, 'a refused sign-in left a credentials record in the keychain');
  check((await dumpKeychain(SERVICE)) === before, 'a refused sign-in changed the keychain');
  say(step);
}

// Signs in with the right password from the password step (the field may
// still hold an earlier attempt) and answers the new record.
async function rightPassword({ expectedRevision, windows = 1 }) {
  const mark = app.logMark();
  await keyboard.key('ctrl+a');
  await keyboard.type(PASSWORD);
  await keyboard.key('Return');
  await app.waitForConsole(`[Auth] Signed in to workspace ${WORKSPACE}`, { mark, count: windows });
  await app.waitForScreens('the signed-in workspace', [DISPLAY_NAME, WORKSPACE, 'Sign out'], { count: windows });
  const record = await waitFor('the credentials record in the keychain', async () => {
    const r = await storedRecord();
    return r?.kind === 'credentials' ? r : undefined;
  });
  check(record.revision === expectedRevision, `the credentials record is at revision ${record.revision}, not ${expectedRevision}`);
  check(record.version === 1, `the credentials record has version ${record.version}`);
  const sessions = (await standin.control('GET', 'sessions')).filter((s) => !s.revoked);
  check(sessions.length === 1, `expected one live desktop session at the stand-in, saw ${sessions.length}`);
  check(
    record.refreshToken === sessions[0].refreshToken,
    "the keychain's refresh token is not the one the stand-in issued for the session",
  );
  check(typeof record.accessToken === 'string' && record.accessToken.split('.').length === 3, 'the stored access token is not JWT-shaped');
  return { record, session: sessions[0] };
}

async function restartSignedIn() {
  step = 'a restart comes up signed in without asking';
  await app.stop();
  await standin.control('DELETE', 'requests');
  const mark = app.logMark();
  app.start();
  await app.waitForConsole(`[Auth] Signed in to workspace ${WORKSPACE}`, { mark, timeoutMs: 90000 });
  await app.waitForScreens('the signed-in workspace after the restart', [DISPLAY_NAME, WORKSPACE, 'Sign out']);
  const requests = await standin.requests();
  const again = requests.filter((r) => SIGN_IN_OPERATIONS.has(r.operationName));
  check(again.length === 0, `the restart signed in with the password again (${again.map((r) => r.operationName).join(', ')})`);
  check(
    requests.some((r) => r.channel === 'graphql' && r.headers.authorization?.startsWith('Bearer ')),
    'the restarted application sent no request with the stored session',
  );
  say(step);
}

// The main window saves the store's records a few seconds after the sign-in
// filled it.
async function savedRecords() {
  step = 'the main window saves its records, without the password';
  const snapshot = await waitFor('a snapshot in tarvels-relay-cache.json', async () => {
    try {
      const saved = JSON.parse(await readFile(RECORD_CACHE(), 'utf8')).snapshot;
      return saved?.meta ? saved : undefined;
    } catch {
      return undefined;
    }
  });
  const { meta } = snapshot;
  check(meta.cacheVersion === 2, `the snapshot has format ${meta.cacheVersion}`);
  check(meta.appVersion === '2.19.0', `the snapshot was written by version ${meta.appVersion}`);
  check(meta.userId === 'user_ada' && meta.workspace === WORKSPACE, `the snapshot belongs to ${meta.userId} in ${meta.workspace}`);
  const text = JSON.stringify(snapshot);
  check(!text.includes(PASSWORD), 'the snapshot holds the password');
  check(!/drt_|eyJ[\w-]+\.[\w-]+\.[\w-]+/.test(text), 'the snapshot holds a token');
  say(step);
}

async function restartFromSavedRecords() {
  step = 'a restart whose `me` fails shows the workspace from the saved records';
  await app.stop();
  await standin.control('POST', 'failures', { kind: 'drop', operationName: 'AuthContextMeQuery', times: 20 });
  const mark = app.logMark();
  app.start();
  await app.waitForConsole(`[Auth] Signed in to workspace ${WORKSPACE}`, { mark, timeoutMs: 90000 });
  await app.waitForScreens('the signed-in workspace from the saved records', [DISPLAY_NAME, WORKSPACE, 'Sign out']);
  await app.waitForConsole('[Auth] Could not confirm the cached session', { mark });
  say(step);
}

// "Sign out" is focused on the signed-in screen; Enter presses it. The
// session may have been refreshed meanwhile, so the tombstone need only be
// above the revision the keychain held before.
async function signOut({ session, windows = 1 }) {
  const held = await storedRecord();
  check(held?.kind === 'credentials', `before signing out the keychain holds ${JSON.stringify(held?.kind ?? null)}`);
  const mark = app.logMark();
  await keyboard.focus(await mainWindow());
  await keyboard.key('Return');
  await app.waitForConsole('[Auth] Not signed in', { mark, count: windows });
  await app.waitForScreens('the sign-in screen after signing out', ['Sign in', 'Create account'], { count: windows });
  await waitFor(`the stand-in to see session ${session.id} revoked`, async () => {
    const sessions = await standin.control('GET', 'sessions');
    return sessions.find((s) => s.id === session.id)?.revoked === true;
  });
  const record = await waitFor('the tombstone in the keychain', async () => {
    const r = await storedRecord();
    return r?.kind === 'tombstone' ? r : undefined;
  });
  check(record.revision > held.revision, `the tombstone is at revision ${record.revision}, not above ${held.revision}`);
  check(!('accessToken' in record) && !('refreshToken' in record), 'the tombstone still holds tokens');
  const legacy = [await readKeychain(SERVICE, 'access_token'), await readKeychain(SERVICE, 'refresh_token')];
  check(legacy.every((v) => v === null), 'a token is left in the keychain after signing out');
}

// The sign-in road in one window.
async function road() {
  await firstStart();
  step = 'opening the sign-in form';
  await openSignInForm(await mainWindow());
  await enterEmail();
  await wrongPassword();

  step = 'the right password signs in';
  const { session } = await rightPassword({ expectedRevision: 1 });
  say(step);
  await savedRecords();

  await restartSignedIn();
  await restartFromSavedRecords();

  step = 'signing out revokes the session and leaves a tombstone';
  await signOut({ session });
  say(step);
}

// Two windows: both follow a sign-out and a sign-in made in one of them.
async function twoWindows() {
  await firstStart();
  step = 'signing in';
  const main = await mainWindow();
  await openSignInForm(main);
  await enterEmail();
  const first = await rightPassword({ expectedRevision: 1 });

  step = 'the new-window shortcut opens a second workspace window';
  const mark = app.logMark();
  await keyboard.focus(main);
  await keyboard.key('ctrl+shift+n');
  const windows = await waitFor(
    'a second visible window after Ctrl+Shift+N (the menu\'s "New Window")',
    async () => {
      const found = await app.windows();
      return found.length >= 2 ? found : undefined;
    },
    { timeoutMs: 20000 },
  );
  await app.waitForConsole('[boot] workspace window started', { mark });
  await app.waitForScreens('both windows signed in', [DISPLAY_NAME, 'Sign out'], { count: 2 });
  say(step);

  step = 'both windows follow a sign-out';
  await signOut({ session: first.session, windows: 2 });
  say(step);

  step = 'both windows follow a sign-in made in the other one';
  const other = windows.find((w) => w !== main);
  await openSignInForm(other);
  await enterEmail();
  const changeMark = app.logMark();
  const cleared = await storedRecord();
  await rightPassword({ expectedRevision: cleared.revision + 1, windows: 2 });
  check(
    app.consoleLines('[Auth] Applying credential change from another window', changeMark).length >= 1,
    'the other window did not apply the credential change',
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
  if (standin) {
    console.error('---- stand-in requests ----');
    try {
      console.error(JSON.stringify(await standin.requests(), null, 1));
      console.error('---- stand-in sessions ----');
      console.error(JSON.stringify(await standin.control('GET', 'sessions'), null, 1));
    } catch (e) {
      console.error(`(could not read them: ${e.message})`);
    }
    console.error('---- stand-in output ----');
    console.error(standin.child.output);
  }
  try {
    console.error('---- windows ----');
    console.error(JSON.stringify(await app.screens(), null, 1));
  } catch {
    // the application is gone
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
  await (values.windows ? twoWindows() : road());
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
        console.error(app.current.output);
      }
    }
  }
  await standin?.stop().catch(() => {});
}
process.exit(status);
