// A stand-in for the desktop shell, run in the test process. One FakeShell
// is one application: each of its pages is one window, with the shell's
// injected interface (the real interface script, over a transport that
// reaches this process). Commands answer as the native side does, with the
// same texts; tests/shared/command_cases.json holds both to that.
//
// What a test can see and set:
// - `calls`, `logs`, `sessions`, `stores` (file name → key → value, e.g.
//   `shell.stores.get('tarvels-auth.json')?.get('workspace')`; `seedStore`
//   fills one before a window opens);
// - `syncCache(lane)`: the sync cache's scopes of a lane, each with its
//   records and meta, as the sync storage commands left them;
// - `vault`: the credential vault behind the eight authentication commands:
//   `revision`, `credentials` ({accessToken, refreshToken} or null),
//   `secrets` (Map of "access_token", "refresh_token",
//   "device_refresh_secret", "app_guest_…"). Writes and clears check the
//   expected revision, answer conflicts as the native vault does, and send
//   "desktop-auth-credentials-changed" {kind, revision, reason, origin: the
//   writing window's label} to every window;
// - `intercept(command, (call, next) => Answer)`: answer one command
//   differently (a vault that reads back something else, a failing
//   secret read); `next()` runs the normal handler. Answers the undo;
// - `launchDeepLinks`: the URLs the application was started with, answered
//   once by `take_launch_deep_links`; `openDeepLinks(urls)` delivers later
//   ones as "deep-link://new-url" to every window, as the receiver does;
// - `cliLoginRequest`: the command-line program's pending login request
//   ({userCode, expiresAtMs} or null) read by `cli_login_request_is_local`
//   and removed by `clear_cli_login_request`;
// - `emit(event, payload, to?)`: any native event, e.g. "desktop-did-wake".
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { isGranted } from './grants.ts';
import { desktopOf } from './fake-shell-desktop.ts';
import { foldersOf } from './fake-shell-folders.ts';
import { agentOf } from './fake-shell-agent.ts';

export type Answer = { ok: true; value: unknown } | { ok: false; error: unknown };

export interface LogRecord {
  window: string;
  level: number;
  target: string;
  message: string;
}

export interface SessionEntry {
  label: string;
  role: string;
  route: string;
  workspace: string;
  title: string | null;
}

// The interface script exactly as the shell injects it.
export function bridgeScript(): string {
  const source = readFileSync(fileURLToPath(new URL('../../src/shell/bridge_script.cpp', import.meta.url)), 'utf8');
  const match = /R"JS\(([\s\S]*?)\)JS"/.exec(source);
  if (!match) throw new Error('the interface script was not found in bridge_script.cpp');
  return match[1];
}

// ---- argument checks with the native texts ---------------------------------

type ArgType = 'text' | 'u32' | 'bool' | 'list' | 'any' | { record: string };
type ArgSpec = [key: string, type: ArgType, optional?: boolean];

export class Rejection {
  constructor(readonly value: unknown) {}
}

export function describe(v: unknown): string {
  if (v === null || v === undefined) return 'null';
  if (typeof v === 'boolean') return `boolean \`${v}\``;
  if (typeof v === 'number') return Number.isInteger(v) ? `integer \`${v}\`` : `floating point \`${v}\``;
  if (typeof v === 'string') return `string ${JSON.stringify(v)}`;
  if (Array.isArray(v)) return 'sequence';
  return 'map';
}

function typeError(type: ArgType, v: unknown): string | undefined {
  if (type === 'any') return undefined;
  if (type === 'text') return typeof v === 'string' ? undefined : `invalid type: ${describe(v)}, expected a string`;
  if (type === 'bool') return typeof v === 'boolean' ? undefined : `invalid type: ${describe(v)}, expected a boolean`;
  if (type === 'u32') {
    if (typeof v === 'number' && Number.isInteger(v)) {
      return v >= 0 && v <= 0xffffffff ? undefined : `invalid value: integer \`${v}\`, expected u32`;
    }
    return `invalid type: ${describe(v)}, expected u32`;
  }
  if (type === 'list') {
    if (!Array.isArray(v)) return `invalid type: ${describe(v)}, expected a sequence`;
    const bad = v.find((x) => typeof x !== 'string');
    return bad === undefined ? undefined : `invalid type: ${describe(bad)}, expected a string`;
  }
  if (Array.isArray(v) || (typeof v === 'object' && v !== null)) return undefined;
  return `invalid type: ${describe(v)}, expected struct ${type.record}`;
}

function checkArgs(command: string, specs: readonly ArgSpec[], args: Record<string, unknown>): void {
  for (const [key, type, optional] of specs) {
    const absent = !(key in args);
    const v = args[key];
    if (absent || v === null) {
      if (optional) continue;
      if (absent) throw new Rejection(`invalid args \`${key}\` for command \`${command}\`: command ${command} missing required key ${key}`);
      if (type === 'any') continue;
    }
    const problem = typeError(type, v);
    if (problem) throw new Rejection(`invalid args \`${key}\` for command \`${command}\`: ${problem}`);
  }
}

// ---- the shell ---------------------------------------------------------------

interface Call {
  window: string;
  command: string;
  args: Record<string, unknown>;
}

type Handler = (call: Call) => unknown;

interface Own {
  args: ArgSpec[];
  run: Handler;
}

const SECRET_KEY = /^(access_token|refresh_token|device_refresh_secret|app_guest_[A-Za-z0-9_-]{1,128})$/;
const EVENT_NAME = /^[A-Za-z0-9\-/:_]+$/;

function syncName(what: string, value: string): void {
  const bytes = Buffer.byteLength(value, 'utf8');
  if (bytes === 0 || bytes > 512 || value.includes('\0')) throw new Rejection(`Invalid sync storage ${what}.`);
}

// The native storage refuses values past 4 MiB with these texts.
const SYNC_PAYLOAD_LIMIT = 4 * 1024 * 1024;

function checkSyncPayloads(change: { put?: { value: string }[]; meta?: { value: string | null }[] }): void {
  if ((change.put ?? []).some((p) => Buffer.byteLength(p.value, 'utf8') > SYNC_PAYLOAD_LIMIT)) throw new Rejection('Sync storage record exceeds the payload limit.');
  if ((change.meta ?? []).some((m) => m.value !== null && Buffer.byteLength(m.value, 'utf8') > SYNC_PAYLOAD_LIMIT)) throw new Rejection('Sync storage meta value exceeds the payload limit.');
}

interface Lane {
  records: Map<string, string>;
  meta: Map<string, string>;
}

export interface FakeVault {
  revision: number;
  credentials: { accessToken: string; refreshToken: string | null } | null;
  secrets: Map<string, string>;
}

export type Interceptor = (call: Call, next: () => Answer) => Answer;

// ---- vault records, read as the native side reads them ----------------------

type FieldType = 'text' | 'u64' | 'textOrNull' | readonly string[];
type FieldSpec = [key: string, type: FieldType, optional?: boolean];

function fieldError(type: FieldType, v: unknown, recordType: string, key: string): string | undefined {
  if (type === 'text') return typeof v === 'string' ? undefined : `invalid type: ${describe(v)}, expected a string`;
  if (type === 'textOrNull') return v === null || typeof v === 'string' ? undefined : `invalid type: ${describe(v)}, expected a string`;
  if (type === 'u64') {
    if (typeof v === 'number' && Number.isInteger(v)) return v >= 0 ? undefined : `invalid value: integer \`${v}\`, expected u64`;
    return `invalid type: ${describe(v)}, expected u64`;
  }
  const enumName = `${recordType.replace(/Input$/, '')}Reason`;
  if (typeof v !== 'string') return `invalid type: ${describe(v)}, expected enum ${enumName}`;
  if (type.includes(v)) return undefined;
  void key;
  return `unknown variant \`${v}\`, expected one of ${type.map((t) => `\`${t}\``).join(', ')}`;
}

// Fields are read in the order the page wrote them; then the first missing
// required one, in declaration order.
function readRecord(command: string, key: string, recordType: string, value: unknown, fields: readonly FieldSpec[]): Record<string, unknown> {
  const bad = (text: string) => new Rejection(`invalid args \`${key}\` for command \`${command}\`: ${text}`);
  if (typeof value !== 'object' || value === null || Array.isArray(value)) throw bad(`invalid type: ${describe(value)}, expected struct ${recordType}`);
  const record = value as Record<string, unknown>;
  for (const [k, v] of Object.entries(record)) {
    const spec = fields.find((f) => f[0] === k);
    if (!spec) continue;
    const problem = fieldError(spec[1], v, recordType, k);
    if (problem) throw bad(problem);
  }
  for (const [k, , optional] of fields) if (!optional && !(k in record)) throw bad(`missing field \`${k}\``);
  return record;
}

const WRITE_REASONS = ['login', 'refresh', 'legacyMigration'] as const;
const CLEAR_REASONS = ['explicitLogout', 'trustedInvalidation', 'userReset'] as const;
const WELL_FORMED_SECRET = /^[A-Za-z0-9_-]{43,128}$/;

function newDeviceSecret(): string {
  return randomBytes(32).toString('base64url');
}

function userCodeOf(code: unknown): string {
  return String(code ?? '').replace(/[^A-Za-z0-9]/g, '').toUpperCase();
}

export class FakeShell {
  readonly logs: LogRecord[] = [];
  // Addresses handed to the desktop's browser, in order.
  readonly openedUrls: string[] = [];
  readonly calls: Call[] = [];
  // Calls that came from a window's sub-frame, refused: their command and the
  // frame's address.
  readonly refusedFrameCalls: { command: string; frameUrl: string }[] = [];
  readonly sessions: SessionEntry[] = [];
  // Store files of the data folder: file name → key → value.
  readonly stores = new Map<string, Map<string, unknown>>();
  // The one menu command waiting for a window to claim it.
  pendingMenu: { event: string; payload: unknown } | null = null;
  readonly vault: FakeVault = { revision: 0, credentials: null, secrets: new Map() };
  launchDeepLinks: string[] = [];
  private launchLinksTaken = false;
  cliLoginRequest: { userCode: string; expiresAtMs: number } | null = null;
  private readonly interceptors = new Map<string, Interceptor>();

  private readonly pages = new Map<string, Page>();
  private readonly listeners = new Map<string, Map<string, Set<number>>>();
  private readonly resources: string[] = [];
  private readonly lanes = new Map<string, Lane>();
  private readonly own: Record<string, Own>;
  private readonly facilities: Record<string, Handler>;
  private nextEventId = 1;
  private readonly waiters: (() => void)[] = [];

  private constructor(
    readonly context: BrowserContext,
    private readonly origin: string,
  ) {
    this.own = this.ownCommands();
    this.facilities = this.facilityCommands();
  }

  // `init` scripts run in every page of the application before its own.
  static async start(browser: Browser, origin: string, init: string[] = []): Promise<FakeShell> {
    const context = await browser.newContext();
    const shell = new FakeShell(context, origin);
    // Playwright hands the binding to every frame; the shell answers only a
    // window's top frame, as the native shell refuses calls without its token.
    await context.exposeBinding('__fakeShellPost', async ({ page, frame }, command: string, args: Record<string, unknown>) => {
      if (frame !== page.mainFrame()) {
        shell.refusedFrameCalls.push({ command: String(command), frameUrl: frame.url() });
        return { ok: false, error: NOT_TOP_FRAME };
      }
      const label = shell.labelOf(page);
      if (label === undefined) return { ok: false, error: 'no such window' };
      const answer = shell.handle(label, command, args);
      // A command that finishes later (a held AI app set-up) answers once it has.
      return answer.ok && answer.value instanceof Promise ? answer.value.then((value: unknown) => ({ ok: true, value: value ?? null })) : answer;
    });
    for (const content of init) await context.addInitScript({ content });
    return shell;
  }

  async close(): Promise<void> {
    await this.context.close();
  }

  labelOf(page: Page): string | undefined {
    for (const [label, p] of this.pages) if (p === page) return label;
    return undefined;
  }

  window(label: string): Page {
    const page = this.pages.get(label);
    if (!page) throw new Error(`window ${label} is not open`);
    return page;
  }

  labels(): string[] {
    return [...this.pages.keys()];
  }

  // Opens a window: the page loads `path` of the served interface with the
  // interface script in place before any of its own scripts.
  async open(label: string, path = '/'): Promise<Page> {
    const page = await this.context.newPage();
    this.pages.set(label, page);
    const transport = `window.__TARVELS_IPC__ = { label: ${JSON.stringify(label)}, post: function (cmd, args) {
      return window.__fakeShellPost(cmd, args).then(function (a) { return a.ok ? a.value : Promise.reject(a.error); });
    } };`;
    // Only a window's top frame gets the interface; sub-frames (Apps, embeds) find none.
    await page.addInitScript({ content: `if (window === window.top) {\n${transport}\n${BRIDGE}\n}` });
    page.on('close', () => {
      if (this.pages.get(label) !== page) return;
      this.pages.delete(label);
      this.listeners.delete(label);
      if (label !== 'sync-host') void this.deliver('sync-host', 'sync-host://window-closed', label);
    });
    await page.goto(this.origin + path);
    return page;
  }

  // Resolves once `test` holds after some command has run.
  async until<T>(test: () => T | undefined | false | null, what: string, ms = 30_000): Promise<T> {
    const deadline = Date.now() + ms;
    for (;;) {
      const value = test();
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
      await new Promise<void>((resolve) => {
        const timer = setTimeout(resolve, 100);
        this.waiters.push(() => {
          clearTimeout(timer);
          resolve();
        });
      });
    }
  }

  handle(window: string, command: string, args: Record<string, unknown> | undefined): Answer {
    const call: Call = { window, command, args: args ?? {} };
    this.calls.push(call);
    const next = (): Answer => {
      try {
        return { ok: true, value: this.run(call) ?? null };
      } catch (e) {
        if (e instanceof Rejection) return { ok: false, error: e.value };
        throw e;
      }
    };
    try {
      const intercept = this.interceptors.get(command);
      return intercept ? intercept(call, next) : next();
    } finally {
      for (const wake of this.waiters.splice(0)) wake();
    }
  }

  intercept(command: string, interceptor: Interceptor): () => void {
    this.interceptors.set(command, interceptor);
    return () => {
      if (this.interceptors.get(command) === interceptor) this.interceptors.delete(command);
    };
  }

  // A store file as it is before any window opens.
  seedStore(path: string, entries: Record<string, unknown>): void {
    this.stores.set(path, new Map(Object.entries(entries)));
  }

  // URLs opened while the application runs, as the deep-link receiver sends them.
  async openDeepLinks(urls: string[]): Promise<void> {
    await this.emit('deep-link://new-url', urls);
  }

  // Calls of one command, optionally from one window.
  callsOf(command: string, window?: string): Call[] {
    return this.calls.filter((c) => c.command === command && (window === undefined || c.window === window));
  }

  private run(call: Call): unknown {
    const { command } = call;
    if (command.startsWith('plugin:')) {
      if (!isGranted(command)) throw new Rejection(`Command ${command} not allowed by ACL`);
      const handler = this.facilities[command];
      if (!handler) throw new Rejection(`${command} is not available in this build`);
      return handler(call);
    }
    const own = this.own[command];
    if (!own) throw new Rejection(`Command ${command} not found`);
    checkArgs(command, own.args, call.args);
    return own.run(call);
  }

  private async deliver(label: string, event: string, payload: unknown): Promise<void> {
    const page = this.pages.get(label);
    if (!page || !(this.listeners.get(label)?.get(event)?.size ?? 0)) return;
    await page
      .evaluate(([e, p]) => (window as unknown as { __TARVELS_EVENT__?: (e: unknown, p: unknown) => void }).__TARVELS_EVENT__?.(e, p), [event, payload] as const)
      .catch(() => {});
  }

  // An event sent by the native side.
  async emit(event: string, payload: unknown, to?: string): Promise<void> {
    const labels = to === undefined ? this.labels() : [to];
    await Promise.all(labels.map((l) => this.deliver(l, event, payload)));
  }

  // What the sync cache holds for `lane`: each scope with its records and meta.
  syncCache(lane: string): { scope: string; records: Map<string, string>; meta: Map<string, string> }[] {
    return [...this.lanes]
      .map(([key, l]) => ({ key: JSON.parse(key) as [string, string], l }))
      .filter(({ key }) => key[0] === lane)
      .map(({ key, l }) => ({ scope: key[1], records: new Map(l.records), meta: new Map(l.meta) }));
  }

  private lane(lane: string, scope: string): Lane {
    const key = JSON.stringify([lane, scope]);
    let l = this.lanes.get(key);
    if (!l) this.lanes.set(key, (l = { records: new Map(), meta: new Map() }));
    return l;
  }

  private ownCommands(): Record<string, Own> {
    const syncHostOnly = (call: Call) => {
      if (call.window !== 'sync-host') throw new Rejection('Only the desktop sync host may access sync storage.');
    };
    const secret = (call: Call) => {
      const key = String(call.args.key);
      if (!SECRET_KEY.test(key)) throw new Rejection('Credential vault unavailable (INVALID_SECRET_KEY)');
      return key;
    };
    const vault = this.vault;
    const changed = (kind: 'changed' | 'cleared', reason: unknown, origin: string) =>
      void this.emit('desktop-auth-credentials-changed', { kind, revision: vault.revision, reason, origin });
    const expected = (revision: unknown) => {
      if (revision !== vault.revision) throw new Rejection({ status: 'conflict', revision: vault.revision });
    };
    const invalidInput = () => new Rejection({ status: 'unavailable', revision: vault.revision, errorCode: 'INVALID_INPUT' });
    const blank = (v: unknown) => typeof v === 'string' && v.trim() === '';
    return {
      read_auth_credentials: {
        args: [],
        run: () =>
          vault.credentials
            ? { status: 'present', accessToken: vault.credentials.accessToken, refreshToken: vault.credentials.refreshToken, revision: vault.revision }
            : { status: 'missing', revision: vault.revision },
      },
      write_auth_credentials: {
        args: [['input', { record: 'WriteAuthCredentialsInput' }]],
        run: (c) => {
          const input = readRecord(c.command, 'input', 'WriteAuthCredentialsInput', c.args.input, [
            ['accessToken', 'text'],
            ['refreshToken', 'textOrNull', true],
            ['expectedRevision', 'u64'],
            ['reason', WRITE_REASONS],
          ]);
          expected(input.expectedRevision);
          if (blank(input.accessToken) || blank(input.refreshToken)) throw invalidInput();
          vault.credentials = { accessToken: input.accessToken as string, refreshToken: (input.refreshToken as string | null | undefined) ?? null };
          vault.revision += 1;
          changed('changed', input.reason, c.window);
          return { revision: vault.revision };
        },
      },
      clear_auth_credentials: {
        args: [['input', { record: 'ClearAuthCredentialsInput' }]],
        run: (c) => {
          const input = readRecord(c.command, 'input', 'ClearAuthCredentialsInput', c.args.input, [
            ['expectedRevision', 'u64'],
            ['reason', CLEAR_REASONS],
          ]);
          expected(input.expectedRevision);
          vault.credentials = null;
          vault.revision += 1;
          vault.secrets.delete('access_token');
          vault.secrets.delete('refresh_token');
          vault.secrets.set('device_refresh_secret', newDeviceSecret());
          changed('cleared', input.reason, c.window);
          return { revision: vault.revision };
        },
      },
      get_auth_secret: { args: [['key', 'text']], run: (c) => vault.secrets.get(secret(c)) ?? null },
      set_auth_secret: {
        args: [['key', 'text'], ['value', 'text']],
        run: (c) => {
          const key = secret(c);
          if (c.args.value === '') throw new Rejection('Credential vault unavailable (INVALID_INPUT)');
          vault.secrets.set(key, c.args.value as string);
          return null;
        },
      },
      delete_auth_secret: {
        args: [['key', 'text']],
        run: (c) => {
          vault.secrets.delete(secret(c));
          return null;
        },
      },
      get_or_create_device_refresh_secret: {
        args: [['input', { record: 'GetOrCreateDeviceRefreshSecretInput' }]],
        run: (c) => {
          const input = readRecord(c.command, 'input', 'GetOrCreateDeviceRefreshSecretInput', c.args.input, [['expectedRevision', 'u64']]);
          expected(input.expectedRevision);
          let current = vault.secrets.get('device_refresh_secret');
          if (current === undefined) vault.secrets.set('device_refresh_secret', (current = newDeviceSecret()));
          return current;
        },
      },
      rotate_device_refresh_secret: {
        args: [['input', { record: 'RotateDeviceRefreshSecretInput' }]],
        run: (c) => {
          const input = readRecord(c.command, 'input', 'RotateDeviceRefreshSecretInput', c.args.input, [
            ['expectedRevision', 'u64'],
            ['rejectedSecret', 'text'],
          ]);
          expected(input.expectedRevision);
          if (!WELL_FORMED_SECRET.test(input.rejectedSecret as string)) throw invalidInput();
          const current = vault.secrets.get('device_refresh_secret');
          if (current !== undefined && current !== input.rejectedSecret) return current;
          const fresh = newDeviceSecret();
          vault.secrets.set('device_refresh_secret', fresh);
          return fresh;
        },
      },
      take_launch_deep_links: {
        args: [],
        run: () => {
          if (this.launchLinksTaken) return [];
          this.launchLinksTaken = true;
          return this.launchDeepLinks.splice(0);
        },
      },
      cli_login_request_is_local: {
        args: [['userCode', 'text']],
        run: (c) => {
          const wanted = userCodeOf(c.args.userCode);
          const request = this.cliLoginRequest;
          return wanted !== '' && request !== null && userCodeOf(request.userCode) === wanted && request.expiresAtMs > Date.now();
        },
      },
      clear_cli_login_request: {
        args: [['userCode', 'text']],
        run: (c) => {
          const wanted = userCodeOf(c.args.userCode);
          const request = this.cliLoginRequest;
          if (wanted !== '' && request !== null && userCodeOf(request.userCode) === wanted && request.expiresAtMs > 0) this.cliLoginRequest = null;
          return null;
        },
      },
      claim_pending_menu_command: {
        args: [['event', 'text']],
        run: (c) => {
          const pending = this.pendingMenu;
          if (!pending || pending.event !== c.args.event) return null;
          this.pendingMenu = null;
          return { payload: pending.payload };
        },
      },
      desktop_window_session_list: { args: [], run: () => this.sessions.map((e) => ({ ...e })) },
      desktop_window_session_upsert: {
        args: [['entry', { record: 'DesktopWindowSessionEntry' }]],
        run: (c) => {
          const entry = c.args.entry as SessionEntry;
          const at = this.sessions.findIndex((e) => e.label === entry.label);
          if (at >= 0) this.sessions[at] = entry;
          else this.sessions.push(entry);
          return null;
        },
      },
      desktop_window_session_forget: {
        args: [['label', 'text']],
        run: (c) => {
          const at = this.sessions.findIndex((e) => e.label === c.args.label);
          if (at >= 0) this.sessions.splice(at, 1);
          return null;
        },
      },
      desktop_window_session_clear: { args: [], run: () => void this.sessions.splice(0) },
      report_app_badge_count: { args: [['count', 'u32']], run: () => null },
      sync_storage_load: {
        args: [['lane', 'text'], ['scope', 'text']],
        run: (c) => {
          syncHostOnly(c);
          syncName('lane', c.args.lane as string);
          syncName('scope', c.args.scope as string);
          const l = this.lane(c.args.lane as string, c.args.scope as string);
          const list = (m: Map<string, string>) => [...m].map(([key, value]) => ({ key, value }));
          return { meta: list(l.meta), records: list(l.records) };
        },
      },
      sync_storage_apply: {
        args: [['lane', 'text'], ['scope', 'text'], ['change', { record: 'SyncLaneChange' }]],
        run: (c) => {
          syncHostOnly(c);
          syncName('lane', c.args.lane as string);
          syncName('scope', c.args.scope as string);
          const change = c.args.change as { replace?: boolean; put?: { key: string; value: string }[]; delete?: string[]; meta?: { key: string; value: string | null }[] };
          checkSyncPayloads(change);
          const l = this.lane(c.args.lane as string, c.args.scope as string);
          if (change.replace) {
            l.records.clear();
            l.meta.clear();
          }
          for (const key of change.delete ?? []) l.records.delete(key);
          for (const { key, value } of change.put ?? []) l.records.set(key, value);
          for (const { key, value } of change.meta ?? []) {
            if (value === null) l.meta.delete(key);
            else l.meta.set(key, value);
          }
          return null;
        },
      },
      sync_storage_clear: {
        args: [['lane', 'text'], ['scope', 'text']],
        run: (c) => {
          syncHostOnly(c);
          syncName('lane', c.args.lane as string);
          syncName('scope', c.args.scope as string);
          this.lanes.delete(JSON.stringify([c.args.lane, c.args.scope]));
          return null;
        },
      },
      sync_storage_clear_except: {
        args: [['lane', 'text'], ['keepScope', 'text']],
        run: (c) => {
          syncHostOnly(c);
          syncName('lane', c.args.lane as string);
          syncName('scope', c.args.keepScope as string);
          for (const key of [...this.lanes.keys()]) {
            const [lane, scope] = JSON.parse(key) as [string, string];
            if (lane === c.args.lane && scope !== c.args.keepScope) this.lanes.delete(key);
          }
          return null;
        },
      },
      // Windows, updater and the desktop-integration commands.
      ...desktopOf(this).commands(),
      // This computer's coding folders, from a scenario.
      ...foldersOf(this).commands(),
      // The Your AI pane: device record, tool set-up, background runner, AI tool links.
      ...agentOf(this).commands(),
    };
  }

  private facilityCommands(): Record<string, Handler> {
    const eventName = (command: string, args: Record<string, unknown>): string => {
      checkArgs(command, [['event', 'text']], args);
      const name = args.event as string;
      if (!EVENT_NAME.test(name))
        throw new Rejection(
          `invalid args \`event\` for command \`${command}\`: Event name must include only alphanumeric characters, \`-\`, \`/\`, \`:\` and \`_\`.`,
        );
      return name;
    };
    const store = (args: Record<string, unknown>): Map<string, unknown> => {
      const rid = args.rid;
      const path = typeof rid === 'number' ? this.resources[rid - 1] : undefined;
      if (path === undefined) throw new Rejection(`resource id ${String(rid)} is invalid`);
      return this.stores.get(path)!;
    };
    return {
      'plugin:log|log': ({ window, args }) => {
        checkArgs('log', [['level', 'u32']], args);
        const level = args.level as number;
        if (level < 1 || level > 5)
          throw new Rejection(`invalid args \`level\` for command \`log\`: expected a level from 1 (trace) to 5 (error), got ${level}`);
        checkArgs('log', [['message', 'text'], ['location', 'text', true]], args);
        const location = args.location as string | undefined | null;
        this.logs.push({ window, level, target: location ? `webview:${location}` : 'webview', message: args.message as string });
        return null;
      },
      'plugin:event|listen': ({ window, args }) => {
        const event = eventName('listen', args);
        let mine = this.listeners.get(window);
        if (!mine) this.listeners.set(window, (mine = new Map()));
        let ids = mine.get(event);
        if (!ids) mine.set(event, (ids = new Set()));
        const id = this.nextEventId++;
        ids.add(id);
        return id;
      },
      'plugin:event|unlisten': ({ window, args }) => {
        const event = eventName('unlisten', args);
        this.listeners.get(window)?.get(event)?.delete(args.eventId as number);
        return null;
      },
      'plugin:event|emit': ({ args }) => {
        const event = eventName('emit', args);
        void this.emit(event, args.payload ?? null);
        return null;
      },
      'plugin:event|emit_to': ({ args }) => {
        checkArgs('emit_to', [['target', 'text']], args);
        const event = eventName('emit_to', args);
        void this.emit(event, args.payload ?? null, args.target as string);
        return null;
      },
      'plugin:window|get_all_windows': () => this.labels(),
      'plugin:store|load': ({ args }) => {
        checkArgs('load', [['path', 'text']], args);
        const path = args.path as string;
        if (path === '' || path.startsWith('/') || path.split('/').some((p) => p === '.' || p === '..'))
          throw new Rejection(`invalid store path \`${path}\`: a store is a relative file name inside the application data folder`);
        if (!this.stores.has(path)) this.stores.set(path, new Map());
        if (!this.resources.includes(path)) this.resources.push(path);
        return this.resources.indexOf(path) + 1;
      },
      'plugin:store|get': ({ args }) => {
        const s = store(args);
        checkArgs('get', [['key', 'text']], args);
        const key = args.key as string;
        return s.has(key) ? [s.get(key), true] : [null, false];
      },
      'plugin:store|set': ({ args }) => {
        const s = store(args);
        checkArgs('set', [['key', 'text']], args);
        s.set(args.key as string, args.value ?? null);
        return null;
      },
      'plugin:store|delete': ({ args }) => {
        const s = store(args);
        checkArgs('delete', [['key', 'text']], args);
        return s.delete(args.key as string);
      },
      'plugin:store|save': ({ args }) => {
        store(args);
        return null;
      },
      'plugin:app|version': () => '2.19.0',
      // The desktop would open these in the browser; a test reads them from `openedUrls`.
      'plugin:opener|open_url': ({ args }) => {
        checkArgs('open_url', [['url', 'text']], args);
        if (args.with !== undefined && args.with !== null) throw new Rejection(`Not allowed to open url ${String(args.url)} with ${String(args.with)}`);
        this.openedUrls.push(args.url as string);
        return null;
      },
      ...desktopOf(this).facilities(),
    };
  }
}

const BRIDGE = bridgeScript();
const NOT_TOP_FRAME = "the bridge takes calls only from the window's top frame";
