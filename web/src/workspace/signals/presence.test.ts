import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  initialPresenceStatus,
  PRESENCE_CREATE_FAILED,
  PRESENCE_HEARTBEAT_FAILED,
  PRESENCE_MODE_FAILED,
  sendPresenceEndOnClose,
  startPresenceSession,
  systemActivityAt,
  usePresenceSession,
  type ActivityChannel,
  type PresenceService,
  type PresenceSessionState,
} from './presence.ts';
import { advance, createTestNetwork, renderHook } from './signals.testkit.ts';

const START = Date.parse('2026-12-16T09:00:00Z');
beforeEach(() => vi.useFakeTimers({ now: START }));
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

// Broadcast channels of several windows in one test: a message reaches
// every other member, never the sender.
function channelHub() {
  const members = new Set<{ listeners: ((event: { data: unknown }) => void)[] }>();
  const sent: unknown[] = [];
  const open = (): ActivityChannel => {
    const me = { listeners: [] as ((event: { data: unknown }) => void)[] };
    members.add(me);
    return {
      postMessage(message) {
        sent.push(message);
        for (const other of members) if (other !== me) for (const l of other.listeners) l({ data: message });
      },
      addEventListener: (_type, listener) => void me.listeners.push(listener),
      close: () => void members.delete(me),
    };
  };
  return { open, sent };
}

function fakeService(idle: unknown = null) {
  const heartbeats: { sessionId: string; hasActivity: boolean; at: number }[] = [];
  const service = {
    create: vi.fn(async () => 'ps_1'),
    heartbeat: vi.fn(async (sessionId: string, hasActivity: boolean) => void heartbeats.push({ sessionId, hasActivity, at: Date.now() - START })),
    end: vi.fn(async () => undefined),
    endOnClose: vi.fn(),
    readIdleState: vi.fn(async () => (typeof idle === 'function' ? (idle as () => unknown)() : idle)),
  } satisfies PresenceService;
  return { service, heartbeats };
}

function windowTarget() {
  return new EventTarget() as unknown as Window;
}

describe('the system idle sample', () => {
  it.each([
    { state: { supported: true, idleMs: 4_000, sampledAtMs: 10_000 }, want: { at: 6_000, sampledAt: 10_000 } },
    { state: { supported: true, idleMs: 50_000, sampledAtMs: 10_000 }, want: { at: 0, sampledAt: 10_000 } },
    { state: { supported: true, idleMs: 0, sampledAtMs: 0 }, want: { at: 0, sampledAt: 0 } },
    { state: { supported: false, idleMs: 4_000, sampledAtMs: 10_000 }, want: null },
    { state: { supported: true, idleMs: -1, sampledAtMs: 10_000 }, want: null },
    { state: { supported: true, idleMs: 4_000, sampledAtMs: -5 }, want: null },
    { state: { supported: true, idleMs: Number.NaN, sampledAtMs: 10_000 }, want: null },
    { state: { supported: true, idleMs: 1, sampledAtMs: Number.POSITIVE_INFINITY }, want: null },
    { state: { supported: true, idleMs: '5', sampledAtMs: 10_000 }, want: null },
    { state: null, want: null },
  ])('$state gives $want', ({ state, want }) => {
    expect(systemActivityAt(state)).toEqual(want);
  });
});

describe('the viewer status', () => {
  it.each([
    ['invisible', 'offline'],
    ['INVISIBLE', 'offline'],
    ['Invisible', 'offline'],
    ['active', 'online'],
    [null, 'online'],
  ] as const)('mode %s starts %s', (mode, status) => {
    expect(initialPresenceStatus(mode)).toBe(status);
  });
});

describe('the presence session', () => {
  it('beats at start and every 30 s; activity broadcast from another window makes the next beat active', async () => {
    const hub = channelHub();
    const { service, heartbeats } = fakeService();
    const otherWindow = windowTarget();
    const session = startPresenceSession({ service, hasToken: () => true, openChannel: hub.open, target: windowTarget() });
    const other = startPresenceSession({ service: fakeService().service, hasToken: () => true, openChannel: hub.open, target: otherWindow });
    await vi.advanceTimersByTimeAsync(0);
    expect(heartbeats).toEqual([{ sessionId: 'ps_1', hasActivity: false, at: 0 }]);
    await vi.advanceTimersByTimeAsync(10_000);
    otherWindow.dispatchEvent(new Event('keydown'));
    await vi.advanceTimersByTimeAsync(20_000);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(heartbeats.map((h) => [h.at, h.hasActivity])).toEqual([
      [0, false],
      [30_000, true],
      [60_000, false],
    ]);
    expect(hub.sent).toEqual([{ type: 'activity', timestamp: START + 10_000 }]);
    session.dispose();
    other.dispose();
  });

  it('broadcasts local activity at most once a second', async () => {
    const hub = channelHub();
    const target = windowTarget();
    const session = startPresenceSession({ service: fakeService().service, hasToken: () => true, openChannel: hub.open, target });
    for (const type of ['mousemove', 'keydown', 'scroll', 'touchstart', 'click']) target.dispatchEvent(new Event(type));
    await vi.advanceTimersByTimeAsync(999);
    target.dispatchEvent(new Event('click'));
    await vi.advanceTimersByTimeAsync(1);
    target.dispatchEvent(new Event('scroll'));
    expect(hub.sent.map((m) => (m as { timestamp: number }).timestamp - START)).toEqual([0, 1_000]);
    session.dispose();
  });

  it('counts the system idle time as activity and moves the beat time to the sample', async () => {
    let sample = { supported: true, idleMs: 0, sampledAtMs: START };
    const { service, heartbeats } = fakeService(() => sample);
    const session = startPresenceSession({ service, hasToken: () => true, openChannel: () => null, target: windowTarget() });
    await vi.advanceTimersByTimeAsync(0);
    // Idle since just before the first beat: nothing new.
    sample = { supported: true, idleMs: 30_000, sampledAtMs: START + 30_000 };
    await vi.advanceTimersByTimeAsync(30_000);
    // Used another app 5 s ago.
    sample = { supported: true, idleMs: 5_000, sampledAtMs: START + 60_000 };
    await vi.advanceTimersByTimeAsync(30_000);
    // An unusable sample counts for nothing.
    sample = { supported: true, idleMs: -1, sampledAtMs: START + 90_000 };
    await vi.advanceTimersByTimeAsync(30_000);
    expect(heartbeats.map((h) => h.hasActivity)).toEqual([true, false, true, false]);
    session.dispose();
  });

  it('sends no beats and no end without a session token', async () => {
    let token = false;
    const { service, heartbeats } = fakeService();
    const session = startPresenceSession({ service, hasToken: () => token, openChannel: () => null, target: windowTarget() });
    await vi.advanceTimersByTimeAsync(60_000);
    expect(heartbeats).toEqual([]);
    token = true;
    await vi.advanceTimersByTimeAsync(30_000);
    expect(heartbeats).toHaveLength(1);
    token = false;
    session.dispose();
    expect(service.end).not.toHaveBeenCalled();
  });

  it('ends on dispose, or on page close through the close path, once', async () => {
    const { service } = fakeService();
    const target = windowTarget();
    const session = startPresenceSession({ service, hasToken: () => true, openChannel: () => null, target });
    await vi.advanceTimersByTimeAsync(0);
    target.dispatchEvent(new Event('pagehide'));
    session.dispose();
    expect(service.endOnClose).toHaveBeenCalledWith('ps_1');
    expect(service.end).not.toHaveBeenCalled();

    const second = fakeService();
    const again = startPresenceSession({ service: second.service, hasToken: () => true, openChannel: () => null, target: windowTarget() });
    await vi.advanceTimersByTimeAsync(0);
    again.dispose();
    expect(second.service.end).toHaveBeenCalledWith('ps_1');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(second.heartbeats).toHaveLength(1);
  });

  it('ends a session that was created only after the window went away, without a beat', async () => {
    let answer!: (id: string) => void;
    const { service, heartbeats } = fakeService();
    service.create.mockImplementationOnce(() => new Promise<string>((resolve) => (answer = resolve)));
    const session = startPresenceSession({ service, hasToken: () => true, openChannel: () => null, target: windowTarget() });
    session.dispose();
    answer('ps_late');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(service.end).toHaveBeenCalledWith('ps_late');
    expect(heartbeats).toEqual([]);
  });

  it('logs failures without stopping: creation, heartbeats', async () => {
    const log = { warn: vi.fn(), error: vi.fn() };
    const failing = fakeService();
    failing.service.create.mockRejectedValueOnce(new Error('down'));
    startPresenceSession({ service: failing.service, hasToken: () => true, openChannel: () => null, target: windowTarget(), log }).dispose();
    await vi.advanceTimersByTimeAsync(0);
    expect(log.error).toHaveBeenCalledWith(PRESENCE_CREATE_FAILED, expect.any(Error));

    const beats = fakeService();
    beats.service.heartbeat.mockRejectedValueOnce(new Error('flaky'));
    const session = startPresenceSession({ service: beats.service, hasToken: () => true, openChannel: () => null, target: windowTarget(), log });
    await vi.advanceTimersByTimeAsync(30_000);
    expect(log.warn).toHaveBeenCalledWith(PRESENCE_HEARTBEAT_FAILED, expect.any(Error));
    expect(beats.service.heartbeat).toHaveBeenCalledTimes(2);
    session.dispose();
  });
});

describe('the close-time end', () => {
  it('is a keepalive POST carrying the bearer token', () => {
    const send = vi.fn(async () => new Response(null, { status: 204 }));
    sendPresenceEndOnClose('ps_9', 'tok_1', 'http://127.0.0.1:9', send as unknown as typeof fetch);
    expect(send).toHaveBeenCalledWith('http://127.0.0.1:9/api/presence/end', {
      method: 'POST',
      keepalive: true,
      credentials: 'omit',
      headers: { 'Content-Type': 'application/json', Authorization: 'Bearer tok_1' },
      body: JSON.stringify({ sessionId: 'ps_9' }),
    });
  });
});

describe('usePresenceSession', () => {
  function mount(presenceMode: string) {
    const network = createTestNetwork();
    network.autoAnswer('layoutCreatePresenceSessionMutation', () => ({ createPresenceSession: { id: 'ps_7' } }));
    network.autoAnswer('layoutPresenceHeartbeatMutation', () => ({ presenceHeartbeat: true }));
    network.autoAnswer('layoutEndPresenceSessionMutation', () => ({ endPresenceSession: true }));
    let state: PresenceSessionState | null = null;
    const view = renderHook(
      network.environment,
      (mode: string) => {
        state = usePresenceSession({ signedIn: true, presenceMode: mode, token: 'tok', service: { readIdleState: async () => null }, openChannel: () => null });
      },
      presenceMode,
    );
    return { network, view, state: () => state! };
  }

  it('starts offline for "invisible", creates, beats and ends through the mutations', async () => {
    const { network, view, state } = mount('Invisible');
    expect(state().status).toBe('offline');
    await advance(30_000);
    expect(network.named('layoutCreatePresenceSessionMutation')).toHaveLength(1);
    expect(network.named('layoutPresenceHeartbeatMutation').map((r) => r.variables)).toEqual([
      { sessionId: 'ps_7', hasActivity: false },
      { sessionId: 'ps_7', hasActivity: false },
    ]);
    view.unmount();
    expect(network.named('layoutEndPresenceSessionMutation').map((r) => r.variables)).toEqual([{ sessionId: 'ps_7' }]);
  });

  it('sets the mode, and takes it back with a log when the service refuses', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { network, view, state } = mount('active');
    expect(state().status).toBe('online');
    let done: Promise<void> | undefined;
    act(() => void (done = state().setPresenceMode('invisible')));
    expect(state().status).toBe('offline');
    const [request] = network.named('layoutSetPresenceModeMutation');
    expect(request.variables).toEqual({ mode: 'invisible' });
    await act(async () => {
      request.reject(new Error('nope'));
      await done;
    });
    expect(state().status).toBe('online');
    expect(error).toHaveBeenCalledWith(PRESENCE_MODE_FAILED, expect.anything());
    view.unmount();
  });
});
