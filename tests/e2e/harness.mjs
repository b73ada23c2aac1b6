// Pieces the end-to-end tests share: the application process, the service
// stand-in, the webview log, the keychain and keyboard input on the X display.
// Every wait polls with a time limit, so a slow machine only makes a run
// longer, and a fault ends it with what each side saw.
import { spawn, execFile } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const HERE = dirname(fileURLToPath(import.meta.url));

export const SKIP = 77;

export class Failure extends Error {}

// Fails the scenario with the message, as a failure of the checked
// behaviour rather than of the script.
export function check(condition, message) {
  if (!condition) throw new Failure(message);
}

// A progress line with the seconds since the script began, so that a slow
// step shows in the log of a failed run.
const began = Date.now();
export function say(text) {
  console.log(`[${((Date.now() - began) / 1000).toFixed(1)} s] ${text}`);
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Polls `probe` until it answers something other than undefined/false.
export async function waitFor(what, probe, { timeoutMs = 30000, intervalMs = 100 } = {}) {
  const deadline = Date.now() + timeoutMs;
  let last;
  for (;;) {
    try {
      const value = await probe();
      if (value !== undefined && value !== false && value !== null) return value;
    } catch (error) {
      last = error;
    }
    if (Date.now() >= deadline) {
      throw new Failure(`timed out after ${timeoutMs} ms waiting for ${what}` + (last ? ` (last error: ${last.message})` : ''));
    }
    await sleep(intervalMs);
  }
}

export function run(file, args, { allowFailure = false, input, maxBuffer = 1 << 20 } = {}) {
  return new Promise((resolve, reject) => {
    // No time limit of its own: each program ends on its own, and a test
    // that hangs is ended by ctest's limit for the whole test.
    const child = execFile(file, args, { maxBuffer }, (error, stdout, stderr) => {
      const status = error ? (typeof error.code === 'number' ? error.code : -1) : 0;
      if (error && !allowFailure) {
        reject(new Failure(`${file} ${args.join(' ')} failed (${error.code ?? error.signal}): ${stderr.trim()}`));
        return;
      }
      resolve({ status, stdout, stderr });
    });
    if (input !== undefined) child.stdin.end(input);
  });
}

export async function haveCommand(name) {
  const { status } = await run('sh', ['-c', `command -v ${name}`], { allowFailure: true });
  return status === 0;
}

export async function haveAtspi() {
  const probe = "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi";
  const { status } = await run('/usr/bin/python3', ['-c', probe], { allowFailure: true });
  return status === 0;
}

// Starts the session's accessibility bus and registry and waits for them.
// An application that comes up before the registry may never appear in it,
// and its windows could then not be read.
export async function startAccessibility() {
  const probe = "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi; Atspi.get_desktop(0).get_child_count()";
  await run('/usr/bin/python3', ['-c', probe]);
}

// A child whose output is kept for the failure report.
class Child {
  constructor(name, file, args, options) {
    this.name = name;
    this.output = '';
    this.exit = null;
    this.process = spawn(file, args, { ...options, stdio: ['ignore', 'pipe', 'pipe'] });
    const keep = (chunk) => {
      this.output += chunk.toString('utf8');
      if (this.output.length > 400000) this.output = this.output.slice(-300000);
    };
    this.process.stdout.on('data', keep);
    this.process.stderr.on('data', keep);
    this.exited = new Promise((resolve) => {
      this.process.on('exit', (code, signal) => {
        this.exit = { code, signal };
        resolve(this.exit);
      });
      this.process.on('error', (error) => {
        this.output += `\n[could not start: ${error.message}]\n`;
        this.exit = { code: -1, signal: null };
        resolve(this.exit);
      });
    });
  }

  get pid() {
    return this.process.pid;
  }

  running() {
    return this.exit === null;
  }

  // SIGTERM, then the exit within the time limit (SIGKILL after it).
  async stop(timeoutMs = 20000) {
    if (!this.running()) return this.exit;
    this.process.kill('SIGTERM');
    const timer = sleep(timeoutMs).then(() => 'late');
    if ((await Promise.race([this.exited, timer])) === 'late') {
      this.process.kill('SIGKILL');
      await this.exited;
      throw new Failure(`${this.name} did not end within ${timeoutMs} ms of SIGTERM`);
    }
    return this.exit;
  }
}

// The service stand-in on a fixed loopback port (the interface of a test
// build is pointed at it when it is built).
// Checks what a test in the real application needs and starts the
// accessibility bus; answers the stand-in's port the interface was built
// for. Exits with SKIP when the build or the machine lacks something.
export async function prepareDesktopTest(origin, tools) {
  // A build without a test service origin talks to the deployed service,
  // which a test never reaches.
  if (!origin) {
    console.log('the interface was built without TARVELS_TEST_SERVICE_ORIGIN');
    process.exit(SKIP);
  }
  const match = /^http:\/\/localhost:(\d+)$/.exec(origin);
  if (!match) {
    console.error(`TARVELS_TEST_SERVICE_ORIGIN must be http://localhost:<port>, not ${origin}`);
    process.exit(1);
  }
  for (const tool of [...tools, '/usr/bin/python3']) {
    if (!(await haveCommand(tool))) {
      console.log(`${tool} is not installed`);
      process.exit(SKIP);
    }
  }
  if (!(await haveAtspi())) {
    console.log('the AT-SPI bindings for Python (python3-gi, gir1.2-atspi-2.0) are not installed');
    process.exit(SKIP);
  }
  await startAccessibility();
  return Number(match[1]);
}

export class Standin {
  static async start(dir, port) {
    if (!existsSync(join(dir, 'node_modules'))) {
      throw new Failure(`${dir}/node_modules is missing: run scripts/setup`);
    }
    const standin = new Standin();
    standin.port = port;
    // It ends by itself after the test's own time limit without requests,
    // should this process be killed before it can stop it.
    const args = ['--import', 'tsx', 'src/main.ts', '--port', String(port), '--idle-ms', '300000'];
    standin.child = new Child('the stand-in', process.execPath, args, { cwd: dir });
    await waitFor(
      'the stand-in to listen',
      () => {
        if (!standin.child.running()) throw new Failure(`the stand-in ended: ${standin.child.output}`);
        return standin.child.output.includes(`"port":${port}`);
      },
      { timeoutMs: 30000 },
    );
    return standin;
  }

  async control(method, path, body) {
    const response = await fetch(`http://127.0.0.1:${this.port}/__standin/${path}`, {
      method,
      headers: body === undefined ? {} : { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!answer.ok) throw new Failure(`stand-in ${method} ${path}: ${answer.error}`);
    return answer.value;
  }

  requests() {
    return this.control('GET', 'requests');
  }

  async stop() {
    await this.child.stop();
  }
}

// The application as a person starts it; HOME and the XDG folders come from
// the environment (the keyring wrapper's private ones), so a second start
// finds what the first one left.
export class Application {
  constructor(binary, identifier = 'app.tarvels.desktop') {
    this.binary = binary;
    this.logDir = join(process.env.XDG_STATE_HOME, identifier, 'logs');
    this.runs = [];
  }

  get webviewLog() {
    return join(this.logDir, 'webview.log');
  }

  start() {
    this.current = new Child(`the application (run ${this.runs.length + 1})`, this.binary, [], { env: process.env });
    this.runs.push(this.current);
    return this.current;
  }

  async stop() {
    const exit = await this.current.stop();
    if (exit.code !== 0) throw new Failure(`the application ended with ${exit.code ?? exit.signal} on SIGTERM`);
  }

  // The webview log's text; a mark taken before an action lets a wait look
  // only at what came after it.
  logText() {
    try {
      return readFileSync(this.webviewLog, 'utf8');
    } catch {
      return '';
    }
  }

  logMark() {
    try {
      return statSync(this.webviewLog).size;
    } catch {
      return 0;
    }
  }

  logLinesSince(mark) {
    const text = this.logText();
    // A rotated log starts again from the beginning.
    const tail = text.length >= mark ? text.slice(mark) : text;
    return tail.split('\n').filter((line) => line !== '');
  }

  // Console lines (info level or above) of the interface that contain
  // `text`, written after `mark`.
  consoleLines(text, mark = 0) {
    return this.logLinesSince(mark).filter((line) => line.includes('[webview.console.') && line.includes(text));
  }

  async waitForConsole(text, { mark = 0, count = 1, timeoutMs = 30000 } = {}) {
    return waitFor(
      `${count} console line(s) with "${text}" in webview.log`,
      () => {
        if (!this.current.running()) throw new Failure(`${this.current.name} ended: ${JSON.stringify(this.current.exit)}`);
        const lines = this.consoleLines(text, mark);
        return lines.length >= count ? lines : undefined;
      },
      { timeoutMs },
    );
  }

  // What each window's page shows, read over AT-SPI: [{window, texts}],
  // without the hidden sync window. A page of long texts reads as more than
  // the usual megabyte: each container's text holds its children's again.
  async screens({ maxBuffer } = {}) {
    const { stdout } = await run('/usr/bin/python3', [join(HERE, 'screen_text.py'), String(this.current.pid)], {
      allowFailure: true,
      maxBuffer,
    });
    return stdout
      .split('\n')
      .filter((line) => line.startsWith('{'))
      .map((line) => JSON.parse(line))
      .filter((screen) => screen.window !== 'Tarvels Sync');
  }

  // Waits until `count` windows show every one of `texts`.
  async waitForScreens(what, texts, { count = 1, timeoutMs = 30000 } = {}) {
    return waitFor(
      what,
      async () => {
        if (!this.current.running()) throw new Failure(`${this.current.name} ended: ${JSON.stringify(this.current.exit)}`);
        const showing = (await this.screens()).filter((screen) => texts.every((text) => screen.texts.includes(text)));
        return showing.length >= count ? showing : undefined;
      },
      { timeoutMs, intervalMs: 250 },
    );
  }

  // The name of the page element that has the keyboard focus, read over
  // AT-SPI as a screen reader would; null when none has it.
  async focusedName() {
    const { stdout } = await run('/usr/bin/python3', [join(HERE, 'screen_text.py'), String(this.current.pid), '--focused'], { allowFailure: true });
    const line = stdout.split('\n').find((l) => l.startsWith('{'));
    return line ? JSON.parse(line).focused : null;
  }

  // Presses Tab until the element named `name` has the focus, as a person
  // moving through the page with the keyboard would.
  async tabTo(name, { maxPresses = 60 } = {}) {
    for (let i = 0; i <= maxPresses; i += 1) {
      if ((await this.focusedName()) === name) return;
      await keyboard.key('Tab');
    }
    throw new Failure(`"${name}" did not take the focus within ${maxPresses} presses of Tab (last: ${JSON.stringify(await this.focusedName())})`);
  }

  // The application's visible top-level X windows.
  async windows() {
    const { stdout } = await run('xdotool', ['search', '--onlyvisible', '--pid', String(this.current.pid)], {
      allowFailure: true,
    });
    return stdout.split('\n').filter((id) => /^\d+$/.test(id));
  }
}

// Keyboard input through the XTEST extension into the window that has the
// input focus, as a person types (GTK ignores synthesized events sent to a
// window). There is no window manager on Xvfb, so focus is set directly.
export const keyboard = {
  async focus(window) {
    await run('xdotool', ['windowfocus', '--sync', window]);
    // The web view takes the focus from its toplevel once it is mapped;
    // wait until the server reports the window as focused.
    await waitFor(`window ${window} to have the input focus`, async () => {
      const { stdout } = await run('xdotool', ['getwindowfocus', '-f']);
      return stdout.trim() === window || undefined;
    }, { timeoutMs: 5000 });
  },
  async type(text) {
    await run('xdotool', ['type', '--delay', '25', '--', text]);
  },
  async key(...keys) {
    await run('xdotool', ['key', '--delay', '25', ...keys]);
  },
};

// The Secret Service items of the application, read as another program
// would: by their "service" and "account" attributes.
export async function readKeychain(service, account) {
  const { status, stdout } = await run('secret-tool', ['lookup', 'service', service, 'account', account], {
    allowFailure: true,
  });
  return status === 0 ? stdout : null;
}

// Every item of a service with its attributes, secret and times, as one
// text: two equal dumps mean nothing was written in between.
export async function dumpKeychain(service) {
  const { stdout, stderr } = await run('secret-tool', ['search', '--all', '--unlock', 'service', service], {
    allowFailure: true,
  });
  return stdout + stderr;
}

// Signs in on the sign-in screen of `window` with the keyboard, as a person
// does: the e-mail step, then the password. Answers the log mark taken just
// before the password went, to await "[Auth] Signed in …" from.
export async function signInWithKeys(app, window, email, password) {
  await keyboard.focus(window);
  const [screen] = await app.waitForScreens('the sign-in screen', ['Sign in', 'Create account']);
  if (screen.texts.includes('Create your account')) await keyboard.key('Tab', 'Return');
  await app.waitForScreens('the e-mail step of "Sign in"', ['Sign in to Tarvels', 'Continue with email']);
  await keyboard.type(email);
  await keyboard.key('Return');
  await app.waitForScreens('the password step', ['Sign in to Tarvels', 'Password']);
  const mark = app.logMark();
  await keyboard.type(password);
  await keyboard.key('Return');
  return mark;
}

// The main window comes back where it was left, so the application's next
// start opens it on this route.
export function leaveMainWindowAt(route, workspace) {
  const sessionFile = join(process.env.XDG_DATA_HOME, 'app.tarvels.desktop', 'tarvels-window-session.json');
  let file = {};
  try {
    file = JSON.parse(readFileSync(sessionFile, 'utf8'));
  } catch {
    mkdirSync(dirname(sessionFile), { recursive: true });
  }
  const others = (file.windows ?? []).filter((e) => e.label !== 'main');
  file.windows = [{ label: 'main', role: 'workspace', route, workspace, title: null }, ...others];
  writeFileSync(sessionFile, JSON.stringify(file, null, 2));
}

// The settings window is open at `route` when the application next starts.
export function leaveSettingsWindowAt(route, workspace) {
  const sessionFile = join(process.env.XDG_DATA_HOME, 'app.tarvels.desktop', 'tarvels-window-session.json');
  const file = JSON.parse(readFileSync(sessionFile, 'utf8'));
  const others = file.windows.filter((e) => e.label !== 'settings');
  file.windows = [...others, { label: 'settings', role: 'settings', route, workspace, title: null }];
  writeFileSync(sessionFile, JSON.stringify(file, null, 2));
}
