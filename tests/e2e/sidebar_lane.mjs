// The sidebar lane in the real application: after a sign-in the hidden
// "sync-host" window runs the lane and keeps its copy in
// "sync-cache.sqlite3"; after a restart the lane comes up from that copy and
// only asks the service what changed since, with no snapshot query. The
// main window's sidebar shows the lane's rows, and a row pushed by the
// service appears there without a reload.
//
// Runs inside with_keyring_display.sh (HOME, the XDG folders and a private
// Secret Service), on the X display, against the stand-in on the port the
// interface was built for.
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, prepareDesktopTest, run, say, signInWithKeys, waitFor } from './harness.mjs';

const SERVICE = 'app.tarvels.desktop';
const EMAIL = 'ada@example.com';
const PASSWORD = 'analytical-engine-1843';
const WORKSPACE = 'ada-lab';
const ACCOUNT_ID = 'acct_ada';
const USER_ID = 'user_ada';
const SCOPE = ACCOUNT_ID + ':' + USER_ID;
const SYNC_CACHE = () => join(process.env.XDG_DATA_HOME, SERVICE, 'sync-cache.sqlite3');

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
// The lane's rows in the sync cache, read as the native side stores them.
async function cachedKeys() {
  const script = [
    'import sqlite3, sys, json',
    'db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)',
    'rows = db.execute("SELECT record_key FROM sync_records WHERE lane = ? AND scope = ?", ("sidebar", sys.argv[2])).fetchall()',
    'meta = dict(db.execute("SELECT meta_key, value FROM sync_meta WHERE lane = ? AND scope = ?", ("sidebar", sys.argv[2])).fetchall())',
    'print(json.dumps({"keys": sorted(r[0] for r in rows), "revision": meta.get("revision"), "schemaVersion": meta.get("schemaVersion")}))',
  ].join('\n');
  try {
    const { stdout } = await run('python3', ['-c', script, SYNC_CACHE(), SCOPE]);
    return JSON.parse(stdout);
  } catch {
    return { keys: [], revision: null, schemaVersion: null };
  }
}

async function mainWindow() {
  const windows = await waitFor('a visible application window', async () => {
    const found = await app.windows();
    return found.length > 0 ? found : undefined;
  });
  return windows[0];
}

async function signIn() {
  const mark = await signInWithKeys(app, await mainWindow(), EMAIL, PASSWORD);
  await app.waitForConsole(`[Auth] Signed in to workspace ${WORKSPACE}`, { mark });
}

const row = (itemKind, targetId, tarvelId, title) => ({ accountId: ACCOUNT_ID, itemKind, targetId, tarvelId, title });

async function road() {
  step = 'a first start signs in and the sync host starts its lane';
  await standin.control('POST', 'sidebar-lane/seed', {
    rows: [row('tarvel', 't_launch', 't_launch', 'Launch'), row('thread', 'm_1', 't_launch', 'Kick-off'), row('thread', 'm_2', 't_launch', 'Budget')],
    push: false,
  });
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  await signIn();
  await app.waitForConsole('[sync-host] sidebar lane started');
  await app.waitForConsole(`[sidebar-sync-host] store ${SCOPE} started with 3 rows`);
  say(step);

  step = "the main window's sidebar shows the seeded tarvel";
  await app.waitForScreens('the seeded tarvel in the sidebar', ['Launch'], { timeoutMs: 60000 });
  say(step);

  step = 'a thread pushed through the stand-in appears without a reload';
  const beforePush = app.logMark();
  // A thread with replies is a sidebar row of its own.
  const pushed = await standin.control('POST', 'sidebar-lane/seed', { rows: [{ ...row('thread', 'm_4', 't_launch', 'Pushed live'), metadata: { replyCount: 1 } }], push: true });
  await app.waitForScreens('the pushed thread in the sidebar', ['Launch', 'Pushed live']);
  check(!app.logLinesSince(beforePush).some((line) => line.includes('[Auth] Not signed in')), 'the main window loaded its page again');
  say(step);

  step = 'the lane keeps its copy in sync-cache.sqlite3';
  const saved = await waitFor('the lane rows in the sync cache', async () => {
    const c = await cachedKeys();
    return c.keys.length === 4 && c.revision === pushed.revision ? c : undefined;
  });
  check(saved.schemaVersion === '9', `the cache holds schema ${saved.schemaVersion}`);
  say(step);

  step = 'a restart hydrates from the cache and reconciles with changes-since';
  await app.stop();
  await standin.control('DELETE', 'requests');
  await standin.control('POST', 'sidebar-lane/seed', { rows: [row('thread', 'm_3', 't_launch', 'While away')], push: false });
  const mark = app.logMark();
  app.start();
  await app.waitForConsole(`[Auth] Signed in to workspace ${WORKSPACE}`, { mark, timeoutMs: 90000 });
  await app.waitForConsole(`[sidebar-sync-host] store ${SCOPE} started with 4 rows`, { mark });
  const changes = await waitFor('a changes-since request from the saved revision', async () => {
    const found = (await standin.requests()).filter((r) => r.operationName === 'sidebarSyncAdapterChangesSinceQuery');
    return found.length > 0 ? found : undefined;
  });
  check(changes[0].variables.afterRevision === pushed.revision, `changes-since started at ${changes[0].variables.afterRevision}, not ${pushed.revision}`);
  check(changes[0].headers.authorization?.startsWith('Bearer '), 'the sync host asked without the stored session');
  await waitFor('the row changed while away in the cache', async () => ((await cachedKeys()).keys.includes('thread:m_3') ? true : undefined));
  const snapshots = (await standin.requests()).filter((r) => r.operationName === 'sidebarSyncAdapterInitialSnapshotQuery');
  check(snapshots.length === 0, `the restart sent ${snapshots.length} initial snapshot queries`);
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
    user: { id: USER_ID, displayName: 'Ada Lovelace' },
    account: { id: ACCOUNT_ID, kind: 'personal', workspace: WORKSPACE },
  });
  await road();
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
      console.error(JSON.stringify((await standin.requests()).map((r) => [r.channel, r.operationName, r.variables, r.status]), null, 1));
    } catch {
      // the stand-in is gone
    }
  }
} finally {
  if (app.current?.running()) await app.stop().catch(() => {});
  await standin?.stop().catch(() => {});
}
process.exit(status);
