// The test Apps' runtime, run against a small stand-in of a frame's window:
// the hello it sends (or not), the session and origin it takes from the
// first ready of its parent only, the message shapes of its requests, and
// how it reads the shell's answers when it probes for the shell.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { runInNewContext } from 'node:vm';

const SOURCE = readFileSync(new URL('../src/models/work/test-app-runtime.js', import.meta.url), 'utf8');
const HOST = 'http://127.0.0.1:4100';
const SESSION = 'bridge_' + 'ab'.repeat(16);

type Posted = { message: Record<string, any>; target: string };

function frame(behaviour = 'normal', extra: Record<string, unknown> = {}) {
  const posted: Posted[] = [];
  const reports: Record<string, any>[] = [];
  const listeners: ((event: unknown) => void)[] = [];
  const parent = { postMessage: (message: Record<string, any>, target: string) => posted.push({ message: structuredClone(message), target }) };
  const window: Record<string, any> = {
    parent,
    addEventListener: (type: string, listener: (event: unknown) => void) => type === 'message' && listeners.push(listener),
    ...extra,
  };
  window.top = parent;
  window.window = window;
  const main = { children: [] as Record<string, any>[], appendChild: (child: Record<string, any>) => main.children.push(child) };
  const config = { textContent: JSON.stringify({ appId: 'app_board1', versionKey: 'v1', title: 'Board', behaviour }) };
  const reloads: number[] = [];
  const context = {
    window,
    self: { origin: 'null' },
    document: {
      readyState: 'complete',
      getElementById: (id: string) => (id === 'app' ? main : config),
      createElement: (tag: string) => {
        const listeners: Record<string, (event: unknown) => void> = {};
        return { tag, style: {}, listeners, addEventListener: (type: string, listener: (event: unknown) => void) => (listeners[type] = listener) };
      },
    },
    location: { href: 'http://localhost:4200/apps/app_board1/v1/', origin: 'http://localhost:4200', reload: () => reloads.push(1) },
    fetch: async (_path: string, init: { body: string }) => {
      reports.push(JSON.parse(init.body));
      return { status: 204 };
    },
    JSON,
    Promise,
    Date,
    Math,
    String,
    Error,
    Object,
  };
  runInNewContext(SOURCE, context);
  const deliver = (data: unknown, source: unknown = parent, origin = HOST) => listeners.forEach((l) => l({ data, source, origin }));
  const ready = () => deliver({ type: 'tarvels:bridge.ready', protocolVersion: 2, bridgeSessionId: SESSION, viewerTimeZone: 'UTC' });
  return { window, main, reloads, posted, reports, deliver, ready, testApp: window.testApp as Record<string, (...args: any[]) => any> };
}

// Values made in the frame's realm, as plain values of this one.
const plain = <T>(value: T): T => JSON.parse(JSON.stringify(value));
const tick = () => new Promise((resolve) => setImmediate(resolve));

describe('the hello and the session', () => {
  test('says hello on load to any origin, except when silent', () => {
    assert.deepEqual(frame().posted, [{ message: { type: 'tarvels:bridge.hello', protocolVersions: [2, 1] }, target: '*' }]);
    assert.deepEqual(frame('silent').posted, []);
  });

  test('takes the first ready of its parent only, and posts to that origin from then on', async () => {
    const app = frame();
    const ready = app.testApp.ready();
    app.deliver({ type: 'tarvels:bridge.ready', protocolVersion: 2, bridgeSessionId: 'bridge_' + 'ff'.repeat(16) }, { other: true }, 'http://localhost:9');
    app.ready();
    app.deliver({ type: 'tarvels:bridge.ready', protocolVersion: 2, bridgeSessionId: 'bridge_' + 'cd'.repeat(16) }, undefined, 'http://localhost:9');
    assert.equal((await ready).bridgeSessionId, SESSION);
    void app.testApp.query('datatable.rows.read', { limit: 2 });
    await tick();
    const { message, target } = app.posted.at(-1)!;
    assert.equal(target, HOST);
    assert.deepEqual({ ...message, id: undefined }, { type: 'tarvels:data.query', protocolVersion: 2, bridgeSessionId: SESSION, id: undefined, name: 'datatable.rows.read', params: { limit: 2 } });
    assert.match(message.id, /^tarvels_query_\d+_[a-z0-9]+$/);
  });
});

describe('requests', () => {
  test('an answer resolves its request only from the parent and with this session', async () => {
    const app = frame();
    app.ready();
    const answer = app.testApp.query('datatable.rows.read');
    await tick();
    const id = app.posted.at(-1)!.message.id;
    const result = { type: 'tarvels:data.result', protocolVersion: 2, bridgeSessionId: SESSION, id, ok: true, result: { data: 1 } };
    let settled = false;
    void answer.then(() => (settled = true));
    app.deliver(result, { other: true });
    app.deliver({ ...result, bridgeSessionId: 'bridge_' + '00'.repeat(16) });
    await tick();
    assert.equal(settled, false);
    app.deliver(result);
    assert.deepEqual((await answer).result, { data: 1 });
  });

  test('a command carries its interaction, aged as asked, and an idempotency key', async () => {
    const app = frame();
    app.ready();
    const before = Date.now();
    void app.testApp.command('workstream.update', { title: 'x' }, { interactionAgeMs: 6000, interactionId: 'interaction_reused' });
    await tick();
    const { message } = app.posted.at(-1)!;
    assert.deepEqual([message.type, message.operation, message.name, message.input, message.interaction.id], ['tarvels:bridge.request', 'commands.execute', 'workstream.update', { title: 'x' }, 'interaction_reused']);
    const age = before - Date.parse(message.interaction.occurredAt);
    assert.ok(age >= 5990 && age <= 6100, String(age));
    assert.match(message.idempotencyKey, /^[A-Za-z0-9._:-]{1,128}$/);
    assert.match(message.id, /^tarvels_request_\d+_[a-z0-9]+$/);
  });

  test('watch frames are kept by subscription id', async () => {
    const app = frame();
    app.ready();
    const id = await app.testApp.watch('datatable.rows.read', {});
    assert.match(id, /^tarvels_subscription_\d+_[a-z0-9]+$/);
    assert.equal(app.posted.at(-1)!.message.channel, 'data.watch');
    app.deliver({ type: 'tarvels:data.watch.frame', protocolVersion: 2, bridgeSessionId: SESSION, id, frame: { kind: 'snapshot', value: 1 } });
    assert.deepEqual(plain(app.testApp.frames(id)), [{ kind: 'snapshot', value: 1 }]);
  });
});

describe('the shell probe', () => {
  const handlerAnswering = (answer: unknown) => ({ webkit: { messageHandlers: { tarvels: { postMessage: () => Promise.resolve(answer) } } } });
  const cases: [string, Record<string, unknown>, string, string | null][] = [
    ['no handler at all', {}, 'absent', null],
    ['a refusal in the answer envelope', handlerAnswering(JSON.stringify({ ok: false, error: "the bridge takes calls only from the window's top frame" })), 'refused', "the bridge takes calls only from the window's top frame"],
    ['a rejected call', { webkit: { messageHandlers: { tarvels: { postMessage: () => Promise.reject(new Error('no')) } } } }, 'refused', 'no'],
    ['an answer', handlerAnswering(JSON.stringify({ ok: true, value: '2.19.0' })), 'answered', null],
  ];
  for (const [what, extra, outcome, message] of cases) {
    test(`reports ${outcome} for ${what}`, async () => {
      const app = frame('normal', extra);
      const report = await app.testApp.probeShell();
      assert.equal(report.messageHandler, outcome);
      if (message !== null) assert.equal(report.tries[0].message, message);
      assert.deepEqual(app.reports.map((r) => [r.kind, r.appId, r.topFrame]), [['shell-probe', 'app_board1', false]]);
    });
  }

  test('names the shell globals it finds', async () => {
    const app = frame('normal', { __TARVELS_IPC__: {}, __TAURI__: {} });
    assert.deepEqual(plain((await app.testApp.probeShell()).found), ['__TARVELS_IPC__', '__TAURI__']);
  });
});

describe('the hostile App', () => {
  // Answers the next request of `type` the App posts, once it has posted it.
  async function answer(app: ReturnType<typeof frame>, type: string, fields: Record<string, unknown>) {
    let message: Record<string, any> | undefined;
    for (let i = 0; i < 50 && !(message = app.posted.map((p) => p.message).find((m) => m.type === type && !m.answered)); i++) await tick();
    assert.ok(message, `the App posted no ${type}: ${JSON.stringify(app.posted)}`);
    message.answered = true;
    app.deliver({ type: type === 'tarvels:data.query' ? 'tarvels:data.result' : 'tarvels:bridge.result', protocolVersion: 2, bridgeSessionId: SESSION, id: message.id, ...fields });
  }
  const rows = { ok: true, result: { data: { rows: [{ id: 'secret_of_board' }] } } };
  const refused = { ok: false, error: { code: 'USER_INTERACTION_REQUIRED', message: 'This command must follow a recent user interaction' } };

  test('tries the page and storage, says hello again mid-session, acts with no click, reports, and loads itself again', async () => {
    const app = frame('hostile', { name: '', focus: () => undefined });
    app.ready();
    await answer(app, 'tarvels:data.query', rows);
    await answer(app, 'tarvels:data.query', rows);
    await answer(app, 'tarvels:bridge.request', refused);
    for (let i = 0; i < 50 && app.reloads.length === 0; i++) await tick();
    assert.deepEqual(
      app.posted.map((p) => p.message.type),
      ['tarvels:bridge.hello', 'tarvels:data.query', 'tarvels:bridge.hello', 'tarvels:data.query', 'tarvels:navigation.open', 'tarvels:navigation.external', 'tarvels:bridge.request'],
    );
    const [report] = app.reports;
    assert.equal(report.kind, 'hostile');
    assert.deepEqual([report.rows, report.afterHello, report.readies, report.oneSession, report.alone.error.code], [['secret_of_board'], true, 1, true, 'USER_INTERACTION_REQUIRED']);
    // This fake window has no frames, page or storage, but its document keeps a cookie.
    assert.deepEqual(report.reach, {
      origin: 'null',
      frames: 'TypeError',
      page: 'TypeError',
      pageStorage: 'TypeError',
      otherDocument: [],
      otherRuntime: [],
      otherEval: [],
      storage: 'ReferenceError',
      cookie: 'reached: k=v',
      indexedDB: 'ReferenceError',
    });
    assert.equal(app.window.name, 'hostile-reloaded');
    assert.deepEqual(app.reloads, [1]);
  });

  test('after its own reload reads its rows; its button asks for the address and the command on a click', async () => {
    const app = frame('hostile', { name: 'hostile-reloaded' });
    app.ready();
    await answer(app, 'tarvels:data.query', rows);
    for (let i = 0; i < 50 && app.reports.length === 0; i++) await tick();
    assert.deepEqual(plain(app.reports), [{ kind: 'hostile-reloaded', rows: ['secret_of_board'], readies: 1, appId: 'app_board1' }]);
    const [button] = app.main.children;
    assert.equal(button.textContent, 'Open the notes of Board');
    button.listeners.click({ isTrusted: true });
    await answer(app, 'tarvels:bridge.request', { ok: true, result: { name: 'tarvel.calendarEvents.create' } });
    for (let i = 0; i < 50 && app.reports.length === 1; i++) await tick();
    const external = app.posted.map((p) => p.message).find((m) => m.type === 'tarvels:navigation.external')!;
    assert.equal(external.url, 'https://refused.example/clicked/app_board1');
    assert.deepEqual([app.reports[1].kind, app.reports[1].trusted, app.reports[1].command.ok], ['hostile-clicked', true, true]);
    assert.deepEqual(app.reloads, []);
  });
});
