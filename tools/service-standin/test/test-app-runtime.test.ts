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
  const context = {
    window,
    document: { getElementById: () => ({ textContent: JSON.stringify({ appId: 'app_board1', versionKey: 'v1', title: 'Board', behaviour }) }) },
    location: { href: 'http://localhost:4200/apps/app_board1/v1/', origin: 'http://localhost:4200' },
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
  return { window, posted, reports, deliver, ready, testApp: window.testApp as Record<string, (...args: any[]) => any> };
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
