// Pressing a button of the application's page in a test of the real
// application, as assistive technology does (its default action over
// AT-SPI), the stand-in started with the demo's data, and the folder the
// demo's "Launch plan" has on this computer.
import { spawn } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Failure, run, sleep, waitFor } from './harness.mjs';

export const DEMO_SEED = join(dirname(fileURLToPath(import.meta.url)), '../../tools/service-standin/fixtures/demo.json');

const PRESS = `
import re, sys, gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
pid, name, role, prefix = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4] == "prefix"
skipped = re.compile(sys.argv[5], re.I) if len(sys.argv) > 5 and sys.argv[5] else None
def named(node):
    own = (node.get_name() or "").strip()
    return own.startswith(name) if prefix else own == name
def walk(node, depth=0):
    if node is None or depth > 80:
        return False
    try:
        if node.get_role_name() == role and named(node) and node.get_state_set().contains(Atspi.StateType.ENABLED):
            Atspi.Action.do_action(node, 0)
            return True
        for i in range(node.get_child_count()):
            if walk(node.get_child_at_index(i), depth + 1):
                return True
    except Exception:
        return False
    return False
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is None or app.get_process_id() != pid:
        continue
    for j in range(app.get_child_count()):
        window = app.get_child_at_index(j)
        if window is None or (skipped and skipped.search(window.get_name() or "")):
            continue
        if walk(window):
            sys.exit(0)
sys.exit(1)
`;

// Presses the enabled button named `name`, waiting until there is one. A
// menu's entry is named by its title and the detail under it, so `prefix`
// matches the title alone. Windows whose title matches `skipWindows` (a
// pattern) are passed over, for a button that two windows show.
export async function press(app, name, { role = 'push button', prefix = false, skipWindows = '' } = {}) {
  const args = ['-c', PRESS, String(app.current.pid), name, role, prefix ? 'prefix' : 'exact', skipWindows];
  await waitFor(`the ${role} "${name}"`, async () => (await run('/usr/bin/python3', args, { allowFailure: true })).status === 0, { timeoutMs: 30000, intervalMs: 300 });
}


// The stand-in on `port` with the demo's data; `exited` and `output` say how it is.
// Resolves once the stand-in listens; one that ends first, or never listens,
// is a failure (and is not left running).
export async function startDemoStandin(dir, port) {
  const child = spawn(process.execPath, ['--import', 'tsx', 'src/main.ts', '--port', String(port), '--idle-ms', '300000', '--seed', DEMO_SEED], {
    cwd: dir,
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const standin = { child, output: '', exited: false };
  child.stdout.on('data', (c) => (standin.output += c));
  child.stderr.on('data', (c) => (standin.output += c));
  child.on('exit', () => (standin.exited = true));
  try {
    await waitFor('the stand-in to listen', () => {
      if (standin.exited) throw new Failure(`the stand-in ended: ${standin.output}`);
      return standin.output.includes(`"port":${port}`);
    });
  } catch (error) {
    if (!standin.exited) child.kill('SIGTERM');
    throw error;
  }
  return standin;
}

// Stops what a check started, whatever it reached: the application, then
// the demo stand-in, given 10 seconds to end.
export async function stopDemoRun(app, standin) {
  if (app.current?.running()) await app.stop().catch(() => {});
  if (standin && !standin.exited) {
    standin.child.kill('SIGTERM');
    await Promise.race([new Promise((resolve) => standin.child.on('exit', resolve)), sleep(10000)]);
  }
}

// "Launch plan"'s folder `~/Code/launch-site`, as the bundled program's
// registry keeps it; answers its path.
export function registerLaunchSite(home, workspace) {
  const folder = join(home, 'Code', 'launch-site');
  mkdirSync(join(folder, '.tarvels'), { recursive: true });
  writeFileSync(join(folder, '.tarvels', 'config.json'), JSON.stringify({ tarvelId: 'tarvel_launch', workspace }) + '\n');
  const roots = join(home, 'Library', 'Application Support', 'tarvels');
  mkdirSync(roots, { recursive: true });
  const root = {
    rootDir: folder, displayName: 'launch-site', workspace, tarvelId: 'tarvel_launch', bindingId: 'bind_e2e_launch',
    enabledTools: ['claude'], integrationsExplicit: true, bindingScope: 'family', configPath: join(folder, '.tarvels', 'config.json'), healthIssues: [],
  };
  writeFileSync(join(roots, 'local-roots.json'), JSON.stringify({ roots: [root] }, null, 2) + '\n');
  return folder;
}
