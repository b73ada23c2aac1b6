// The needs-you count on the launcher entry in the real application: after
// a sign-in, a record with one error problem, two blocking decisions and one
// read review sends the launcher-entry "Update" signal on the session bus
// with count 3; logging out from the account menu leaves the workspace, and
// the entry is sent 0.
//
// Runs inside with_keyring_display.sh (HOME, the XDG folders, a private
// session bus and Secret Service), on the X display, against the stand-in on
// the port the interface was built for.
import { spawn } from 'node:child_process';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, keyboard, prepareDesktopTest, say, signInWithKeys, waitFor } from './harness.mjs';

const EMAIL = 'ada@example.com';
const PASSWORD = 'analytical-engine-1843';
const WORKSPACE = 'ada-lab';
const ACCOUNT_ID = 'acct_ada';
const USER_ID = 'user_ada';
const at = (hour) => `2025-03-01T${String(hour).padStart(2, '0')}:00:00.000Z`;

const { values } = parseArgs({
  options: {
    app: { type: 'string' },
    standin: { type: 'string' },
    origin: { type: 'string' },
  },
});

const port = await prepareDesktopTest(values.origin, ['xdotool', 'secret-tool', 'dbus-monitor']);
const app = new Application(values.app);
let standin;
let monitor;
let step = 'starting the stand-in';

// The counts of the launcher-entry signals seen on the session bus, in order.
const counts = [];
function watchLauncherEntry() {
  monitor = spawn('dbus-monitor', ['--session', "type='signal',interface='com.canonical.Unity.LauncherEntry',member='Update'"], { stdio: ['ignore', 'pipe', 'inherit'] });
  let pending = '';
  let inCount = false;
  monitor.stdout.setEncoding('utf8');
  monitor.stdout.on('data', (chunk) => {
    pending += chunk;
    const lines = pending.split('\n');
    pending = lines.pop();
    for (const line of lines) {
      if (line.includes('string "count"')) inCount = true;
      const value = /variant\s+int64 (\d+)/.exec(line);
      if (inCount && value) {
        counts.push(Number(value[1]));
        inCount = false;
      }
    }
  });
}

const cta = (sourceId, payload, hour) => ({
  accountId: ACCOUNT_ID, sourceId, activityType: 'cta', tarvelId: 't_launch', payload, lastSignalAt: at(hour), lastUpdatedAt: at(hour),
});
const decision = (id, root, title, hour) =>
  cta(id, { kind: 'decision', status: 'open', blocking: true, sourceType: 'thread', sourceId: root, reason: 'Design', entity: { artifactType: 'TarvelMessage', artifactId: root, title } }, hour);
const action = { kind: 'in_place', label: 'Reverify', action: 'reverify', destructive: null, connectionId: 'conn_slack', command: null, computer: null, section: null, path: null, prompt: null };

async function seed() {
  await standin.control('POST', 'sidebar-lane/seed', {
    rows: [{ accountId: ACCOUNT_ID, itemKind: 'tarvel', targetId: 't_launch', tarvelId: 't_launch', title: 'Launch', rankAt: at(9), sourceFreshnessAt: at(9) }],
    push: false,
  });
  await standin.control('POST', 'activity', {
    entries: [
      decision('cta_logo', 'msg_logo', 'Pick a logo', 8),
      decision('cta_colour', 'msg_colour', 'Pick a colour', 7),
      cta('cta_review', { kind: 'review', status: 'open', blocking: false, sourceType: 'artifact', entity: { artifactType: 'Document', artifactId: 'doc_brand', title: 'Brand guide' } }, 6),
    ],
    // The review was read after its last signal.
    readStates: [{ sourceId: 'cta_review', activityType: 'cta', lastRead: at(7) }],
  });
  await standin.control('POST', 'needs-you/seed', {
    records: [
      {
        tarvelId: 't_launch',
        health: {
          tarvelId: 't_launch', checkedAt: at(9), viewerCanConfigure: true, admins: [], unavailable: [],
          problems: [{
            id: 'conn_slack', kind: 'connection', scope: 'tarvel', severity: 'error', title: 'Slack', problem: 'disconnected', detail: 'The token was revoked.',
            surfaces: ['needs_you'], integrationType: 'slack', subject: null, nextStep: 'Reverify',
            fix: { audience: 'tarvel_admin', viewerCanApply: true, askAdmins: null, actions: [action] },
          }],
        },
      },
    ],
  });
}

async function signIn() {
  const windows = await waitFor('a visible application window', async () => {
    const found = await app.windows();
    return found.length > 0 ? found : undefined;
  });
  const mark = await signInWithKeys(app, windows[0], EMAIL, PASSWORD);
  await app.waitForConsole(`[Auth] Signed in to workspace ${WORKSPACE}`, { mark });
}

async function road() {
  step = 'signing in with a record that waits on the viewer';
  await seed();
  watchLauncherEntry();
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  await signIn();
  say(step);

  step = 'the launcher entry carries the count 3';
  await waitFor('a launcher-entry update with count 3', async () => counts.includes(3), { timeoutMs: 60000 });
  check(!counts.some((c) => c > 3), `the launcher entry was sent ${JSON.stringify(counts)}`);
  say(step);

  step = 'logging out from the account menu sends 0';
  const [window] = await app.windows();
  await keyboard.focus(window);
  await app.tabTo('Account: Ada Lovelace');
  const mark = app.logMark();
  // The menu opens on its first entry; "Log out" is its last.
  await keyboard.key('Return');
  await app.waitForScreens('the account menu', ['Log out']);
  await keyboard.key('End', 'Return');
  await app.waitForConsole('[Auth] Not signed in', { mark });
  await waitFor('a launcher-entry update with count 0 after the one with 3', async () => counts.lastIndexOf(0) > counts.indexOf(3), { timeoutMs: 30000 });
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
  console.error('launcher-entry counts: ' + JSON.stringify(counts));
  console.error('---- webview.log ----');
  console.error(app.logText());
  if (standin) {
    try {
      console.error('---- stand-in requests ----');
      console.error(JSON.stringify((await standin.requests()).map((r) => [r.channel, r.operationName, r.status]), null, 1));
    } catch {
      // the stand-in is gone
    }
  }
} finally {
  if (app.current?.running()) await app.stop().catch(() => {});
  await standin?.stop().catch(() => {});
  monitor?.kill();
}
process.exit(status);
