// Signing out in the real application while the service never answers the
// revoke: the account menu's "Log out" shows the sign-in screen at once with
// the keychain's record a tombstone, and the sign-in screen stays; the revoke
// went to the stand-in with the old token and hangs there. Afterwards the
// sync cache file ("sync-cache.sqlite3" with its journal) and the record
// cache hold nothing of the signed-out identity, read as anyone reading the
// files would, and no window opens a subscription or keeps reconnecting.
//
// Runs inside with_keyring_display.sh (HOME, the XDG folders and a private
// Secret Service), on the X display, against the stand-in on the port the
// interface was built for.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, keyboard, prepareDesktopTest, readKeychain, run, say, signInWithKeys, sleep, waitFor } from './harness.mjs';

const SERVICE = 'app.tarvels.desktop';
const RECORD = 'auth_credentials_v1';
const EMAIL = 'ada@example.com';
const PASSWORD = 'analytical-engine-1843';
const WORKSPACE = 'ada-lab';
const ACCOUNT_ID = 'acct_ada';
const USER_ID = 'user_ada';
const DISPLAY_NAME = 'Ada Lovelace';
const SCOPE = ACCOUNT_ID + ':' + USER_ID;
const REVOKE = 'RevokeDesktopAuthSession';
const DATA = () => join(process.env.XDG_DATA_HOME, SERVICE);
const SYNC_CACHE = () => join(DATA(), 'sync-cache.sqlite3');
const RECORD_CACHE = () => join(DATA(), 'tarvels-relay-cache.json');
// What the signed-out identity's rows say; none of it may stay on disk.
const TRACES = [ACCOUNT_ID, USER_ID, 't_launch', 'Launch plan', 'm_kickoff', 'Kick-off notes'];

const { values } = parseArgs({
  options: {
    app: { type: 'string' },
    standin: { type: 'string' },
    origin: { type: 'string' },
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

// The scope's rows and meta in the sync cache, through SQLite.
async function cached() {
  const script = [
    'import sqlite3, sys, json',
    'db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)',
    'rows = db.execute("SELECT record_key FROM sync_records WHERE scope = ?", (sys.argv[2],)).fetchall()',
    'meta = db.execute("SELECT meta_key FROM sync_meta WHERE scope = ?", (sys.argv[2],)).fetchall()',
    'print(json.dumps({"keys": sorted(r[0] for r in rows), "meta": sorted(m[0] for m in meta)}))',
  ].join('\n');
  const { stdout } = await run('python3', ['-c', script, SYNC_CACHE(), SCOPE]);
  return JSON.parse(stdout);
}

// Every byte of a file, as text; a file that is not there holds nothing.
function bytesOf(path) {
  try {
    return readFileSync(path).toString('latin1');
  } catch {
    return '';
  }
}

function tracesIn(text) {
  return TRACES.filter((t) => text.includes(t));
}

async function mainWindow() {
  const windows = await waitFor('a visible application window', async () => {
    const found = await app.windows();
    return found.length > 0 ? found : undefined;
  });
  return windows[0];
}

async function signIn() {
  step = 'signing in; the sync host keeps the rows in the sync cache';
  await standin.control('POST', 'sidebar-lane/seed', {
    rows: [
      { accountId: ACCOUNT_ID, itemKind: 'tarvel', targetId: 't_launch', tarvelId: 't_launch', title: 'Launch plan' },
      { accountId: ACCOUNT_ID, itemKind: 'thread', targetId: 'm_kickoff', tarvelId: 't_launch', title: 'Kick-off notes', metadata: { replyCount: 1 } },
    ],
    push: false,
  });
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const mark = await signInWithKeys(app, await mainWindow(), EMAIL, PASSWORD);
  await app.waitForConsole(`[Auth] Signed in to workspace ${WORKSPACE}`, { mark });
  await app.waitForConsole(`[sidebar-sync-host] store ${SCOPE} started`, { mark });
  await app.waitForScreens('the seeded tarvel in the sidebar', ['Launch plan'], { timeoutMs: 60000 });
  const saved = await waitFor('the rows in the sync cache', async () => {
    const c = await cached();
    return c.keys.includes('thread:m_kickoff') ? c : undefined;
  });
  check(saved.meta.includes('accountId'), `the sync cache holds the meta ${JSON.stringify(saved.meta)}`);
  check(tracesIn(bytesOf(SYNC_CACHE()) + bytesOf(SYNC_CACHE() + '-wal')).includes('Kick-off notes'), 'the sync cache file does not hold the rows as text');
  await waitFor('the main window to save its records', async () => {
    try {
      return JSON.parse(readFileSync(RECORD_CACHE(), 'utf8')).snapshot?.meta?.userId === USER_ID;
    } catch {
      return undefined;
    }
  });
  say(step);
}

async function signOut() {
  step = 'logging out from the account menu while the revoke never answers';
  const held = await storedRecord();
  check(held?.kind === 'credentials', `before signing out the keychain holds ${JSON.stringify(held?.kind ?? null)}`);
  await standin.control('POST', 'unanswered', { operationName: REVOKE });
  await standin.control('DELETE', 'requests');
  const [window] = await app.windows();
  await keyboard.focus(window);
  await app.tabTo(`Account: ${DISPLAY_NAME}`);
  const mark = app.logMark();
  // The menu opens on its first entry; "Log out" is its last.
  await keyboard.key('Return');
  await app.waitForScreens('the account menu', ['Log out']);
  await keyboard.key('End', 'Return');
  // The revoke is held unanswered for good, so a sign-out that waited for it
  // would never show the sign-in screen; that it comes without waiting out
  // a time-out is held by the browser test on the page's own clock.
  await app.waitForConsole('[Auth] Not signed in', { mark });
  await app.waitForScreens('the sign-in screen after logging out', ['Sign in', 'Create account']);
  const record = await storedRecord();
  check(record?.kind === 'tombstone', `after logging out the keychain holds ${JSON.stringify(record?.kind ?? null)}`);
  const revokes = (await standin.requests()).filter((r) => r.operationName === REVOKE);
  check(revokes.length === 1, `the stand-in saw ${revokes.length} revokes`);
  check(revokes[0].failure === 'unanswered', 'the revoke was answered');
  check(revokes[0].headers.authorization === 'Bearer ' + held.accessToken, 'the revoke did not carry the token that was cleared');
  const sessions = await standin.control('GET', 'sessions');
  check(sessions.every((s) => !s.revoked), 'a session was revoked though the revoke never answered');
  say(step);
  return mark;
}

async function nothingLeft() {
  step = 'the sync cache and the record cache hold nothing of the identity';
  await waitFor('the scope gone from the sync cache', async () => {
    const now = await cached();
    return now.keys.length === 0 && now.meta.length === 0;
  });
  const syncFiles = () => tracesIn(bytesOf(SYNC_CACHE()) + bytesOf(SYNC_CACHE() + '-wal'));
  await waitFor('no trace of the identity in sync-cache.sqlite3 or its journal', async () => syncFiles().length === 0, { timeoutMs: 10000 }).catch(() => {
    throw new Failure(`the sync cache files still hold ${JSON.stringify(syncFiles())}`);
  });
  const records = () => tracesIn(bytesOf(RECORD_CACHE()));
  await waitFor('no trace of the identity in the record cache', async () => records().length === 0, { timeoutMs: 10000 }).catch(() => {
    throw new Failure(`the record cache still holds ${JSON.stringify(records())}`);
  });
  say(step);
}

async function staysSignedOut(mark) {
  step = 'the sign-in screen stays, and nothing opens a subscription';
  const since = Date.now();
  // The real application has no clock to move, and an absence has no event
  // to wait for: watch it as a person would. The client's back-off starts at
  // 2 s, so one that kept trying has tried twice by now.
  await sleep(7000);
  const lines = app.logLinesSince(mark);
  const trying = lines.filter((l) => /\[subscription\] (Reconnection failed|No auth headers)|\[sse-client\] No auth token/.test(l));
  check(trying.length === 0, `after the sign-out the log says:\n${trying.join('\n')}`);
  check(!lines.some((l) => l.includes('[Auth] Signed in to workspace')), 'the application signed in again');
  const connects = (await standin.requests()).filter((r) => r.channel === 'connect' && r.at > since);
  check(connects.length === 0, `${connects.length} sockets were opened after the sign-out`);
  check((await standin.control('GET', 'subscriptions')).length === 0, 'a subscription is still open at the stand-in');
  await app.waitForScreens('the sign-in screen, still', ['Sign in', 'Create account']);
  check((await storedRecord())?.kind === 'tombstone', 'the keychain holds credentials again');
  // No late save wrote the identity back.
  const late = tracesIn(bytesOf(SYNC_CACHE()) + bytesOf(SYNC_CACHE() + '-wal') + bytesOf(RECORD_CACHE()));
  check(late.length === 0, `after the sign-out the caches hold ${JSON.stringify(late)} again`);
  say(step);
}

let status = 0;
try {
  standin = await Standin.start(values.standin, port);
  await standin.control('POST', 'reset');
  await standin.control('POST', 'accounts', {
    email: EMAIL,
    password: PASSWORD,
    workspace: WORKSPACE,
    user: { id: USER_ID, displayName: DISPLAY_NAME },
    account: { id: ACCOUNT_ID, kind: 'personal', workspace: WORKSPACE },
  });
  await signIn();
  const mark = await signOut();
  await nothingLeft();
  await staysSignedOut(mark);
  say('done');
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  console.error('---- webview.log ----');
  console.error(app.logText());
  if (standin) {
    try {
      console.error('---- stand-in requests ----');
      console.error(JSON.stringify((await standin.requests()).map((r) => [r.channel, r.operationName, r.status, r.failure]), null, 1));
    } catch {
      // the stand-in is gone
    }
  }
} finally {
  if (app.current?.running()) await app.stop().catch(() => {});
  await standin?.stop().catch(() => {});
}
process.exit(status);
