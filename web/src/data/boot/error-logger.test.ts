import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { installFakeBridge, type FakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import {
  callerFromStack,
  consoleRecord,
  formatConsoleArgs,
  maskSecrets,
  renderConsoleArg,
  setupWebviewConsoleLogging,
  unhandledRejectionRecord,
  uncaughtErrorRecord,
  WINDOW_CONTROLS_NOTICE,
} from './error-logger.ts';

describe('console formatting', () => {
  const circular: Record<string, unknown> = { name: 'a' };
  circular.self = circular;
  const shared = { n: 1 };
  const cases: [string, unknown[], string][] = [
    ['%c prints nothing', ['%cHello', 'color: red'], 'Hello'],
    ['%c between words', ['a %cb%c c', 'x', 'y'], 'a b c'],
    ['%d takes the next argument', ['count %d', 42], 'count 42'],
    ['%i %f %s %o %O', ['%i %f %s %o %O', 1, 2.5, 'x', [1], { a: 1 }], '1 2.5 x [\n  1\n] {\n  "a": 1\n}'],
    ['%d renders, it does not convert', ['%d', 'abc'], 'abc'],
    ['%% is one percent sign', ['100%% of %d', 3], '100% of 3'],
    ['a directive without an argument stays', ['%d and %s', 1], '1 and %s'],
    ['an unknown directive stays', ['%x %d', 1], '%x 1'],
    ['the rest follows', ['a', 'b', 3], 'a b 3'],
    ['empty pieces are left out', ['%c', 'css', '', 'x'], 'x'],
    ['first argument not text', [1, 'a', null], '1 a null'],
    ['first argument not text keeps directives', [{ a: 1 }, '%d'], '{\n  "a": 1\n} %d'],
    ['no arguments', [], ''],
  ];
  it.each(cases)('%s', (_name, args, expected) => {
    expect(formatConsoleArgs(args)).toBe(expected);
  });

  const err = new Error('boom');
  err.stack = 'Error: boom\n    at here';
  const noStack = new TypeError('bad');
  noStack.stack = '';
  function named() {}
  const rendered: [string, unknown, string][] = [
    ['text', 'as is', 'as is'],
    ['undefined', undefined, 'undefined'],
    ['null', null, 'null'],
    ['a number', 1.5, '1.5'],
    ['a boolean', false, 'false'],
    ['a big integer', 10n, '10n'],
    ['a named function', named, '[Function named]'],
    ['an anonymous function', (() => () => {})(), '[Function anonymous]'],
    ['an error', err, 'Error: boom\n    at here'],
    ['an error without stack', noStack, 'TypeError: bad'],
    ['an object', { a: [1, 'b'] }, '{\n  "a": [\n    1,\n    "b"\n  ]\n}'],
    [
      'secret members redacted',
      { Authorization: 'x', cookie: 'c', userPassword: 'p', client_secret: 's', accessToken: 't', API_KEY: 'k', apikey: 'k', 'x-api-key': 'k', ok: 1 },
      JSON.stringify(
        { Authorization: '[redacted]', cookie: '[redacted]', userPassword: '[redacted]', client_secret: '[redacted]', accessToken: '[redacted]', API_KEY: '[redacted]', apikey: '[redacted]', 'x-api-key': '[redacted]', ok: 1 },
        null,
        2,
      ),
    ],
    ['a nested secret member', { a: { token: { deep: 1 } } }, '{\n  "a": {\n    "token": "[redacted]"\n  }\n}'],
    ['api and key apart stay', { api: 1, key: 2, apiVersion: 3 }, '{\n  "api": 1,\n  "key": 2,\n  "apiVersion": 3\n}'],
    ['an error member', { e: err }, JSON.stringify({ e: { name: 'Error', message: 'boom', stack: err.stack } }, null, 2)],
    ['a map', new Map([['a', 1]]), '{\n  "a": 1\n}'],
    ['a map member with a secret key', { m: new Map([['password', 'p']]) }, '{\n  "m": {\n    "password": "[redacted]"\n  }\n}'],
    ['a set', new Set([1, 2]), '[\n  1,\n  2\n]'],
    ['a circular object', circular, '{\n  "name": "a",\n  "self": "[Circular]"\n}'],
    ['a repeated object', { a: shared, b: shared }, '{\n  "a": {\n    "n": 1\n  },\n  "b": "[Circular]"\n}'],
    ['an object that cannot be rendered', { n: 1n }, '[object Object]'],
    ['a list that cannot be rendered', [1n], '[object Array]'],
  ];
  it.each(rendered)('renders %s', (_name, value, expected) => {
    expect(renderConsoleArg(value)).toBe(expected);
  });
});

describe('console records', () => {
  it('reads method, location and text', () => {
    expect(consoleRecord('warn', 'http://x/a.js:1:2', ['hi %d', 1])).toBe('[webview.console.warn] http://x/a.js:1:2: hi 1');
    expect(consoleRecord('log', undefined, ['hi'])).toBe('[webview.console.log] hi');
  });

  it('cuts a record longer than 20,000 characters', () => {
    const prefix = '[webview.console.log] ';
    const exact = consoleRecord('log', undefined, ['a'.repeat(20_000 - prefix.length)]);
    expect(exact.length).toBe(20_000);
    expect(exact.endsWith('a')).toBe(true);
    const long = consoleRecord('log', undefined, ['a'.repeat(30_000)]);
    expect(long).toBe((prefix + 'a'.repeat(30_000)).slice(0, 20_000) + '... [truncated]');
  });

  it('never cuts a character in half', () => {
    const prefix = '[webview.console.log] ';
    const text = 'a'.repeat(20_000 - prefix.length - 1) + '😀😀';
    const cut = consoleRecord('log', undefined, [text]);
    expect(cut).toBe(prefix + 'a'.repeat(20_000 - prefix.length - 1) + '... [truncated]');
  });

  const jwt = 'eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl';
  const masks: [string, string, string][] = [
    ['a bearer token', 'Authorization: Bearer abc.def-123==', 'Authorization: Bearer [REDACTED]'],
    ['bearer in lower case', 'sent bearer\tXYZ', 'sent bearer\t[REDACTED]'],
    ['a JWT', `token=${jwt} end`, 'token=[REDACTED] end'],
    ['a JWT of five segments', `${jwt}.a.b`, '[REDACTED]'],
    ['two segments are no JWT', 'eyJhbGci.eyJzdWIi', 'eyJhbGci.eyJzdWIi'],
    ['inside a word is no JWT', `xeyJa.b.c`, 'xeyJa.b.c'],
    ['bearer inside a word', 'unbearer abc', 'unbearer abc'],
    ['bearer without a token', 'Bearer ', 'Bearer '],
  ];
  it.each(masks)('masks %s', (_name, text, expected) => {
    expect(maskSecrets(text)).toBe(expected);
  });

  it('masks before it cuts', () => {
    const record = consoleRecord('log', undefined, ['a'.repeat(19_950), `Bearer ${'t'.repeat(100)}`]);
    expect(record).not.toContain('ttt');
    expect(record.endsWith('Bearer [REDACTED]')).toBe(true);
  });

  const stacks: [string, string | undefined, string | undefined][] = [
    [
      'skips its own frames',
      'Error\n    at send (http://h/assets/error-logger-1.js:1:1)\n    at console.log (http://h/assets/error-logger-1.js:1:9)\n    at load (http://h/assets/App-2.js:3:4)',
      'load (http://h/assets/App-2.js:3:4)',
    ],
    ['skips named frames', 'Error\n at formatConsoleArgs (a.js:1:1)\n at setupWebviewConsoleLogging (a.js:2:2)\n\n at b (b.js:1:1)', 'b (b.js:1:1)'],
    ['the first line is never the caller', 'caller@x.js:1:1', undefined],
    ['a stack without "at "', 'Error\nerror-logger@x.js:1:1\nrun@y.js:2:3', 'run@y.js:2:3'],
    ['no stack', undefined, undefined],
  ];
  it.each(stacks)('caller: %s', (_name, stack, expected) => {
    expect(callerFromStack(stack)).toBe(expected);
  });

  it('words uncaught errors and rejections', () => {
    const error = new Error('bad');
    error.stack = 'Error: bad\n    at x';
    expect(uncaughtErrorRecord({ message: 'Uncaught Error: bad', filename: 'http://h/a.js', lineno: 3, colno: 4, error })).toBe(
      'Uncaught error: Uncaught Error: bad at http://h/a.js:3:4\nError: bad\n    at x',
    );
    expect(uncaughtErrorRecord({ message: undefined as unknown as string, filename: 'f', lineno: 1, colno: 2, error: null })).toBe(
      'Uncaught error: Unknown error at f:1:2\n',
    );
    expect(unhandledRejectionRecord(error)).toBe('Unhandled rejection: bad\nError: bad\n    at x');
    expect(unhandledRejectionRecord('plain')).toBe('Unhandled rejection: plain\n');
    expect(unhandledRejectionRecord({ message: 'Bearer abc' })).toBe('Unhandled rejection: Bearer [REDACTED]\n');
  });
});

describe('console forwarding', () => {
  let fake: FakeBridge;
  let failing = false;
  const target = {
    debug: vi.fn(),
    info: vi.fn(),
    log: vi.fn(),
    warn: vi.fn(),
    error: vi.fn(),
    trace: vi.fn(),
  };
  const normal = { ...target };

  beforeAll(() => {
    fake = installFakeBridge('main', {
      'plugin:log|log': (args) => {
        // A log call that logs must not loop.
        (target as unknown as Console).log('inside the log call');
        if (failing) throw 'log unavailable';
        return args;
      },
    });
    setupWebviewConsoleLogging(target as unknown as Console);
  });
  afterAll(() => installFakeBridge(undefined));

  const records = () => fake.calls.filter((c) => c.cmd === 'plugin:log|log').map((c) => c.args);

  it('sends each method at its level, after its normal work', () => {
    fake.calls.length = 0;
    const console = target as unknown as Console;
    console.debug('d');
    console.trace('t');
    console.info('i');
    console.log('l');
    console.warn('w');
    console.error('e');
    expect(records().map((r) => r.level)).toEqual([2, 2, 3, 3, 4, 5]);
    expect(records().every((r) => !('location' in r))).toBe(true);
    expect(String(records()[0].message)).toMatch(/^\[webview\.console\.debug\] .+:\d+:\d+\)?: d$/);
    expect(normal.log).toHaveBeenCalledWith('l');
    expect(normal.error).toHaveBeenCalledWith('e');
  });

  it('leaves out the window-controls notice and survives a failing log', () => {
    fake.calls.length = 0;
    const console = target as unknown as Console;
    console.info(`${WINDOW_CONTROLS_NOTICE} for this window`);
    expect(records()).toEqual([]);
    failing = true;
    expect(() => console.error('still fine')).not.toThrow();
    failing = false;
    expect(records()).toHaveLength(1);
  });
});
