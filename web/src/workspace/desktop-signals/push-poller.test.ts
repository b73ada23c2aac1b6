// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Clock } from '@data/desktop/index.ts';
import type { DesktopNotificationRecord } from '@data/desktop/index.ts';
import type { DismissalMatch } from './notification-tags.ts';
import { activityRowChanges, installPushTriggers, PushPoller, PUSH_REFRESH_EVENT, type PushCentre } from './push-poller.ts';
import type { WorkspaceNotificationInput } from './workspace-notifications.ts';

type Route = (body: unknown) => { status: number; body?: unknown } | Error;

function service(routes: Record<string, Route>) {
  const requests: { key: string; body: unknown; auth: string | null }[] = [];
  const fetch = (async (url: string, init: RequestInit = {}) => {
    const key = (init.method ?? 'GET') + ' ' + url.replace('http://api.test', '');
    const body = typeof init.body === 'string' ? JSON.parse(init.body) : undefined;
    requests.push({ key, body, auth: (init.headers as Record<string, string>).Authorization ?? null });
    const answer = (routes[key] ?? (() => ({ status: 204 })))(body);
    if (answer instanceof Error) throw answer;
    return new Response(answer.body === undefined ? null : JSON.stringify(answer.body), { status: answer.status });
  }) as unknown as typeof globalThis.fetch;
  return { fetch, requests, keys: () => requests.map((r) => r.key) };
}

function centre(active: Partial<DesktopNotificationRecord>[] = [], allow = true) {
  const shown: WorkspaceNotificationInput[] = [];
  const dismissed: DismissalMatch[] = [];
  const c: PushCentre & { allow: boolean } = {
    allow,
    show: async (input) => {
      if (!c.allow) return false;
      shown.push(input);
      return true;
    },
    dismiss: async (match) => (dismissed.push(match), 1),
    active: async () => active as DesktopNotificationRecord[],
  };
  return { c, shown, dismissed };
}

function poller(routes: Record<string, Route>, options: { active?: Partial<DesktopNotificationRecord>[]; stored?: Record<string, unknown> } = {}) {
  const api = service(routes);
  const box = centre(options.active);
  const files = new Map<string, unknown>(Object.entries(options.stored ?? {}));
  const logs: string[] = [];
  const navigations: string[] = [];
  const p = new PushPoller({
    workspace: 'alpha',
    token: async () => 'tok',
    apiBase: () => 'http://api.test',
    fetch: api.fetch,
    centre: box.c,
    navigate: (to) => void navigations.push(to),
    store: { get: async (k) => files.get(k), set: async (k, v) => void files.set(k, v) },
    randomUUID: () => 'device-1',
    log: (m) => void logs.push(m),
    registered: new Set(),
  });
  return { p, api, ...box, files, logs, navigations };
}

const pending = (...notifications: unknown[]): Route => () => ({ status: 200, body: { notifications } });
const thread = (id: string, at = '2026-01-01T00:00:00Z') => ({ activityType: 'thread', activitySourceId: id, lastUpdatedAt: at, title: 'New reply ' + id, body: 'hi', tarvelId: 't1', sender: { avatarUrl: 'data:a' } });

describe('the push poll', () => {
  it('makes a device id, registers once, shows each new notification once and saves its key', async () => {
    const t = poller({ 'GET /api/push/desktop/pending': pending(thread('m1'), thread('m2')) });
    await t.p.request();
    await t.p.request();
    expect(t.api.keys()).toEqual(['POST /api/push/register', 'GET /api/push/desktop/pending', 'GET /api/push/desktop/pending']);
    expect(t.api.requests[0]).toEqual({ key: 'POST /api/push/register', body: { deviceId: 'device-1', platform: 'desktop', token: 'device-1' }, auth: 'Bearer tok' });
    expect(t.files.get('device_id')).toBe('device-1');
    expect(t.shown.map((s) => [s.title, s.activityType, s.activitySourceId, s.icon, s.targetPath])).toEqual([
      ['New reply m1', 'thread', 'm1', 'data:a', '/alpha/tarvels/t1'],
      ['New reply m2', 'thread', 'm2', 'data:a', '/alpha/tarvels/t1'],
    ]);
    expect(t.files.get('delivered_keys')).toEqual(['thread:m1::2026-01-01T00:00:00Z', 'thread:m2::2026-01-01T00:00:00Z']);
  });

  it('skips keys saved by an earlier run and shows an update with a new time', async () => {
    const t = poller(
      { 'GET /api/push/desktop/pending': pending(thread('m1'), thread('m2', '2026-02-02T00:00:00Z')) },
      { stored: { device_id: 'kept', delivered_keys: ['thread:m1::2026-01-01T00:00:00Z', 'thread:m2::2026-01-01T00:00:00Z'] } },
    );
    await t.p.request();
    expect(t.api.requests[0].body).toEqual({ deviceId: 'kept', platform: 'desktop', token: 'kept' });
    expect(t.shown.map((s) => s.activitySourceId)).toEqual(['m2']);
  });

  it('reconciles while notifications are still shown, applying its dismissals', async () => {
    const t = poller(
      {
        'POST /api/push/desktop/reconcile': () => ({ status: 200, body: { notifications: [thread('m3')], dismiss: [{ activityType: 'thread', activitySourceId: 'm1' }] } }),
      },
      { active: [{ identifier: 'x', activityType: 'thread', activitySourceId: 'm1', tarvelId: 't1', sessionId: null }] },
    );
    await t.p.request();
    expect(t.api.requests[1]).toMatchObject({ key: 'POST /api/push/desktop/reconcile', body: { active: [{ activityType: 'thread', activitySourceId: 'm1', tarvelId: 't1', sessionId: null }] } });
    expect(t.dismissed).toMatchObject([{ activityType: 'thread', activitySourceId: 'm1' }]);
    expect(t.shown.map((s) => s.activitySourceId)).toEqual(['m3']);
  });

  it.each<[string, Record<string, Route>, string[]]>([
    ['a failed reconcile falls back to the pending list', { 'POST /api/push/desktop/reconcile': () => ({ status: 500 }), 'GET /api/push/desktop/pending': pending(thread('m1')) }, ['[desktop-push] reconcile failed: 500']],
    ['a failed pending fetch', { 'POST /api/push/desktop/reconcile': () => new TypeError('Failed to fetch'), 'GET /api/push/desktop/pending': () => ({ status: 503 }) }, ['[desktop-push] pending fetch failed: 503']],
    ['an unreachable service', { 'POST /api/push/register': () => new TypeError('Failed to fetch') }, ['[desktop-push] Poll failed: TypeError: Failed to fetch']],
  ])('%s is logged', async (_what, routes, logs) => {
    const t = poller(routes, { active: [{ identifier: 'x', activityType: 'thread', activitySourceId: 'm0', tarvelId: null, sessionId: null }] });
    await t.p.request();
    expect(t.logs).toEqual(logs);
  });

  it('registers once per device and token pair', async () => {
    const t = poller({});
    await t.p.request();
    await t.p.request();
    (t.p as unknown as { deps: { token: () => Promise<string> } }).deps.token = async () => 'tok-2';
    await t.p.request();
    expect(t.api.requests.filter((r) => r.key === 'POST /api/push/register').map((r) => r.auth)).toEqual(['Bearer tok', 'Bearer tok-2']);
  });

  it('does not save a refused notification, so the next poll shows it', async () => {
    const t = poller({ 'GET /api/push/desktop/pending': pending(thread('m1')) });
    t.c.allow = false;
    await t.p.request();
    expect(t.files.get('delivered_keys')).toBeUndefined();
    t.c.allow = true;
    await t.p.request();
    expect(t.shown).toHaveLength(1);
  });

  it('runs one poll at a time with one follow-up for any number of requests', async () => {
    let release: () => void = () => {};
    let calls = 0;
    const t = poller({ 'GET /api/push/desktop/pending': () => ({ status: 200, body: { notifications: [] } }) });
    const slow = t.api.fetch;
    const gated = (async (...args: Parameters<typeof fetch>) => {
      if (String(args[0]).endsWith('/pending') && calls++ === 0) await new Promise<void>((r) => (release = r));
      return slow(...args);
    }) as typeof fetch;
    (t.p as unknown as { deps: { fetch: typeof fetch } }).deps.fetch = gated;
    const first = t.p.request();
    await new Promise((r) => setTimeout(r, 0));
    void t.p.request();
    void t.p.request();
    void t.p.request();
    release();
    await first;
    expect(t.api.keys().filter((k) => k.endsWith('/pending'))).toHaveLength(2);
  });

  it('clicking navigates to the target and posts the read mark', async () => {
    const t = poller({ 'GET /api/push/desktop/pending': pending({ ...thread('m1'), links: { thread: '/alpha/tarvels/t1/threads/m1' } }) });
    await t.p.request();
    await t.shown[0].onClick!();
    expect(t.navigations).toEqual(['/alpha/tarvels/t1/threads/m1']);
    expect(t.api.requests.at(-1)).toEqual({ key: 'POST /api/push/read', body: { activityType: 'thread', activitySourceId: 'm1' }, auth: 'Bearer tok' });
  });
});

function fakeClock() {
  let now = 0;
  const timers: { at: number; every?: number; fn: () => void; id: number }[] = [];
  let nextId = 1;
  const clear = (id: unknown) => {
    const at = timers.findIndex((t) => t.id === id);
    if (at >= 0) timers.splice(at, 1);
  };
  const clock: Clock & { advance(ms: number): void } = {
    now: () => now,
    setTimeout: (fn, ms) => (timers.push({ at: now + ms, fn, id: nextId }), nextId++),
    clearTimeout: (id) => clear(id),
    setInterval: (fn, ms) => (timers.push({ at: now + ms, every: ms, fn, id: nextId }), nextId++),
    clearInterval: (id) => clear(id),
    advance(ms) {
      const end = now + ms;
      for (;;) {
        const due = timers.filter((t) => t.at <= end).sort((a, b) => a.at - b.at)[0];
        if (!due) break;
        now = due.at;
        if (due.every) due.at += due.every;
        else timers.splice(timers.indexOf(due), 1);
        due.fn();
      }
      now = end;
    },
  };
  return clock;
}

describe('what starts a poll', () => {
  function triggers(focused = true) {
    const clock = fakeClock();
    const target = new EventTarget() as unknown as Window;
    const doc = Object.assign(new EventTarget(), { visibilityState: 'visible', hasFocus: () => focused }) as unknown as Document;
    let wake: () => void = () => {};
    const seen: string[] = [];
    const stop = installPushTriggers({
      request: () => void seen.push('poll'),
      resetSubscriptionClient: () => void seen.push('reset'),
      clock,
      target,
      doc,
      listenWake: async (handler) => ((wake = handler), () => {}),
    });
    return { clock, target, doc, seen, stop, wake: () => wake() };
  }

  it('polls at start and every 5 minutes until stopped', () => {
    const t = triggers();
    t.clock.advance(10 * 60_000);
    expect(t.seen).toEqual(['poll', 'poll', 'poll']);
    t.stop();
    t.clock.advance(10 * 60_000);
    expect(t.seen).toHaveLength(3);
  });

  it.each([
    ['online', ['poll']],
    [PUSH_REFRESH_EVENT, ['poll']],
  ])('polls on %s', (event, seen) => {
    const t = triggers();
    t.seen.length = 0;
    t.target.dispatchEvent(new Event(event));
    expect(t.seen).toEqual(seen);
  });

  it('polls when the page turns visible, not when it turns hidden', () => {
    const t = triggers();
    t.seen.length = 0;
    (t.doc as { visibilityState: string }).visibilityState = 'hidden';
    t.doc.dispatchEvent(new Event('visibilitychange'));
    (t.doc as { visibilityState: string }).visibilityState = 'visible';
    t.doc.dispatchEvent(new Event('visibilitychange'));
    expect(t.seen).toEqual(['poll']);
  });

  it('regaining focus polls once, resetting the client after 60 seconds away', () => {
    const t = triggers();
    t.seen.length = 0;
    t.target.dispatchEvent(new Event('blur'));
    t.clock.advance(59_999);
    t.target.dispatchEvent(new Event('focus'));
    t.target.dispatchEvent(new Event('blur'));
    t.clock.advance(60_000);
    t.target.dispatchEvent(new Event('focus'));
    expect(t.seen).toEqual(['poll', 'reset', 'poll']);
  });

  it('counts a page that starts unfocused as away', () => {
    const t = triggers(false);
    t.seen.length = 0;
    t.clock.advance(60_000);
    t.target.dispatchEvent(new Event('focus'));
    expect(t.seen).toEqual(['reset', 'poll']);
  });

  it('a wake resets the client and polls', async () => {
    const t = triggers();
    await Promise.resolve();
    t.seen.length = 0;
    t.wake();
    expect(t.seen).toEqual(['reset', 'poll']);
  });
});

describe('activity rows and notifications', () => {
  const row = (sourceId: string, rowVersion: number, unread: boolean, activityType = 'thread') => ({ unread, row: { activityType, sourceId, rowVersion } });
  it('takes the first rows silently', () => {
    expect(activityRowChanges(null, [row('m1', 1, true)])).toMatchObject({ poll: false, read: [] });
  });
  it.each([
    ['a row turning unread asks for a poll', [row('m1', 1, false)], [row('m1', 2, true)], true, []],
    ['a new unread row asks for a poll', [], [row('m2', 1, true)], true, []],
    ['an unread row with a new version asks again', [row('m1', 1, true)], [row('m1', 2, true)], true, []],
    ['a row turning read takes its notification', [row('m1', 1, true)], [row('m1', 1, false)], false, [{ activityType: 'thread', activitySourceId: 'm1' }]],
    ['an unchanged row does nothing', [row('m1', 1, true)], [row('m1', 1, true)], false, []],
    ['attention rows are left alone', [row('c1', 1, false, 'cta')], [row('c1', 2, true, 'cta')], false, []],
  ])('%s', (_what, before, after, poll, read) => {
    const first = activityRowChanges(null, before);
    expect(activityRowChanges(first.next, after)).toMatchObject({ poll, read });
  });
});
