// The page's console and its uncaught errors go to the native log, which
// keeps "webview" records in a file of their own. Kept in a chunk of its own
// (see vite.config.ts) so that the forwarder's own frames can be told apart
// from the caller's in a stack trace even after minification.
import { LogLevel, nativeLog } from '@ground/platform/index.ts';

export const RECORD_LIMIT = 20_000;
export const TRUNCATED_MARK = '... [truncated]';
// The window-decoration facility prints this when asked to draw controls a
// second time; forwarding it would only fill the log.
export const WINDOW_CONTROLS_NOTICE = 'Window controls already exist';

type ConsoleMethod = 'debug' | 'info' | 'log' | 'warn' | 'error' | 'trace';

const METHOD_LEVELS: Record<ConsoleMethod, LogLevel> = {
  debug: LogLevel.Debug,
  trace: LogLevel.Debug,
  info: LogLevel.Info,
  log: LogLevel.Info,
  warn: LogLevel.Warn,
  error: LogLevel.Error,
};

// ---- masking ---------------------------------------------------------------

const BEARER = /(?<![A-Za-z0-9_])(bearer[ \t]+)[A-Za-z0-9\-._~+/]+=*/gi;
const JWT = /(?<![A-Za-z0-9_-])eyJ[A-Za-z0-9_-]*(?:\.[A-Za-z0-9_-]+){2,}/g;
const REDACTED = '[REDACTED]';

// Console text can carry credentials: bearer tokens and JWT-shaped runs
// never leave the page.
export function maskSecrets(text: string): string {
  return text.replace(BEARER, `$1${REDACTED}`).replace(JWT, REDACTED);
}

// ---- rendering -------------------------------------------------------------

const SECRET_KEY = /authorization|cookie|password|secret|token|api[-_]?key/i;

function errorRecord(e: Error): Record<string, unknown> {
  return { name: e.name, message: e.message, stack: e.stack };
}

function renderObject(value: object): string {
  const seen = new WeakSet<object>();
  try {
    const text = JSON.stringify(
      value,
      function (this: unknown, key: string, member: unknown) {
        if (key !== '' && SECRET_KEY.test(key)) return '[redacted]';
        if (member instanceof Error) member = errorRecord(member);
        else if (member instanceof Map) member = Object.fromEntries(member);
        else if (member instanceof Set) member = Array.from(member);
        if (typeof member === 'object' && member !== null) {
          if (seen.has(member)) return '[Circular]';
          seen.add(member);
        }
        return member;
      },
      2,
    );
    return text ?? Object.prototype.toString.call(value);
  } catch {
    return Object.prototype.toString.call(value);
  }
}

export function renderConsoleArg(value: unknown): string {
  switch (typeof value) {
    case 'string':
      return value;
    case 'undefined':
    case 'number':
    case 'boolean':
    case 'symbol':
      return String(value);
    case 'bigint':
      return `${value}n`;
    case 'function':
      return `[Function ${value.name || 'anonymous'}]`;
    default:
      break;
  }
  if (value === null) return 'null';
  if (value instanceof Error) return value.stack || `${value.name}: ${value.message}`;
  return renderObject(value as object);
}

const DIRECTIVE = /%[%cdifosO]/g;

export function formatConsoleArgs(args: readonly unknown[]): string {
  if (args.length === 0) return '';
  const [first, ...rest] = args;
  if (typeof first !== 'string') return args.map(renderConsoleArg).filter((p) => p !== '').join(' ');
  let next = 0;
  const head = first.replace(DIRECTIVE, (directive) => {
    if (directive === '%%') return '%';
    if (next >= rest.length) return directive;
    const arg = rest[next++];
    return directive === '%c' ? '' : renderConsoleArg(arg);
  });
  return [head, ...rest.slice(next).map(renderConsoleArg)].filter((p) => p !== '').join(' ');
}

// ---- the record ------------------------------------------------------------

const OWN_FRAMES = ['setupWebviewConsoleLogging', 'formatConsoleArgs', 'error-logger'];

export function callerFromStack(stack: string | undefined): string | undefined {
  if (!stack) return undefined;
  for (const raw of stack.split('\n').slice(1)) {
    const line = raw.trim();
    if (line === '' || OWN_FRAMES.some((name) => line.includes(name))) continue;
    return line.startsWith('at ') ? line.slice(3) : line;
  }
  return undefined;
}

export function cutRecord(text: string): string {
  if (text.length <= RECORD_LIMIT) return text;
  let end = RECORD_LIMIT;
  // Never leave half of a surrogate pair at the end.
  const last = text.charCodeAt(end - 1);
  if (last >= 0xd800 && last <= 0xdbff) end -= 1;
  return text.slice(0, end) + TRUNCATED_MARK;
}

export function consoleRecord(method: string, location: string | undefined, args: readonly unknown[]): string {
  const where = location ? ` ${location}:` : '';
  return cutRecord(maskSecrets(`[webview.console.${method}]${where} ${formatConsoleArgs(args)}`));
}

function send(level: LogLevel, text: string): void {
  try {
    nativeLog(level, text).catch(() => {});
  } catch {
    // the log must never break the page
  }
}

// ---- installation ----------------------------------------------------------

let consoleInstalled = false;
let forwarding = false;

export function setupWebviewConsoleLogging(target: Console = console): void {
  if (consoleInstalled) return;
  consoleInstalled = true;
  for (const method of Object.keys(METHOD_LEVELS) as ConsoleMethod[]) {
    const original = target[method];
    if (typeof original !== 'function') continue;
    const level = METHOD_LEVELS[method];
    target[method] = function (this: unknown, ...args: unknown[]) {
      original.apply(target, args);
      if (forwarding) return;
      if (typeof args[0] === 'string' && args[0].startsWith(WINDOW_CONTROLS_NOTICE)) return;
      forwarding = true;
      try {
        send(level, consoleRecord(method, callerFromStack(new Error().stack), args));
      } catch {
        // a record that cannot be made is dropped
      } finally {
        forwarding = false;
      }
    };
  }
}

function reasonText(reason: unknown): string {
  if (reason instanceof Error) return reason.message;
  if (typeof reason === 'object' && reason !== null && typeof (reason as { message?: unknown }).message === 'string')
    return (reason as { message: string }).message;
  return renderConsoleArg(reason);
}

function stackOf(value: unknown): string {
  const stack = (value as { stack?: unknown } | null | undefined)?.stack;
  return typeof stack === 'string' ? stack : '';
}

export function uncaughtErrorRecord(e: Pick<ErrorEvent, 'message' | 'filename' | 'lineno' | 'colno' | 'error'>): string {
  const message = typeof e.message === 'string' ? e.message : 'Unknown error';
  return maskSecrets(`Uncaught error: ${message} at ${e.filename}:${e.lineno}:${e.colno}\n${stackOf(e.error)}`);
}

export function unhandledRejectionRecord(reason: unknown): string {
  return maskSecrets(`Unhandled rejection: ${reasonText(reason)}\n${stackOf(reason)}`);
}

let errorsInstalled = false;

// The page's own error handling still runs: nothing here prevents the
// default.
export function installErrorReports(target: Window = window): void {
  if (errorsInstalled) return;
  errorsInstalled = true;
  target.addEventListener('error', (e: ErrorEvent) => send(LogLevel.Error, uncaughtErrorRecord(e)));
  target.addEventListener('unhandledrejection', (e: PromiseRejectionEvent) =>
    send(LogLevel.Error, unhandledRejectionRecord(e.reason)),
  );
}
