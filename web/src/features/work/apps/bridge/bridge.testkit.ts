// A host wired to a fake frame, a fake service and a fake page. Timers are
// the test's fake timers (the host's default clock reads them).
import { vi } from 'vitest';
import { createBridgeHost } from './host.ts';
import type { Answer, RuntimeErrorRecord, BridgeContext, BridgeHostEnvironment, BridgeHostOptions, BridgeTransport, Capability, CommandResult, Json, QueryResult } from './types.ts';

export const FRAME_ORIGIN = 'http://localhost:47001';

export function cap(name: string, kind: Capability['kind'], extra: Partial<Capability> = {}): Capability {
  return { key: name, name, kind, scope: null, constraints: null, risk: 'passive', ...extra };
}

export const BASE_CAPABILITIES: Capability[] = [
  cap('runtime.context', 'query'),
  cap('datatable.rows.read', 'query', { live: 'invalidation', invalidationLane: 'tarvel', invalidationTarvelId: 'tarvel_abcd' }),
  cap('tarvel.items.read', 'query'),
  cap('workstream.update', 'command', { risk: 'interactive' }),
  cap('tarvel.calendarEvents.create', 'command', { risk: 'confirm' }),
  cap('workstream.createFromThread', 'command', { risk: 'confirm', confirmationPolicy: 'once_per_mount' }),
  cap('tarvel.messages.read', 'event', { live: 'ephemeral' }),
];

export function contextOf(capabilities: Capability[] = BASE_CAPABILITIES, manifestVersion = 2): BridgeContext {
  return {
    protocolVersion: 2,
    appId: 'app_test1',
    manifestVersion,
    publicationId: 'pub_1',
    versionKey: 'v1',
    audience: 'member',
    actor: { id: 'user_abcd' },
    workspace: { id: 'acct_1' },
    tarvel: { id: 'tarvel_abcd' },
    capabilities,
    locale: 'en',
    timezone: 'Europe/Berlin',
    viewerTimeZone: 'Europe/Berlin',
  };
}

export function queryResult(revision: string | number | null, data: Json = { rows: [] }): QueryResult {
  return { name: 'datatable.rows.read', params: {}, data, asOf: '2026-12-17T08:00:00.000Z', revision };
}

export function commandResult(name: string): CommandResult {
  return { invocationId: 'inv_1', name, data: { done: true }, committedAt: '2026-12-17T08:00:00.000Z', replayed: false };
}

// A promise the test settles by hand.
export function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

type Posted = { type: string; id?: string; [key: string]: unknown };

export function setup(options: { context?: BridgeContext; appearance?: Json | null; heartbeatMs?: number; requestTimeoutMs?: number } = {}) {
  const frameWindow = { name: 'app frame' };
  const posted: Posted[] = [];
  const port = { window: frameWindow, origin: FRAME_ORIGIN, post: (message: Json) => void posted.push(message as Posted) };
  const transport = {
    query: vi.fn(async (_args: { name: string; params: Json; signal: AbortSignal }): Promise<Answer<QueryResult>> => ({ ok: true, result: queryResult(1) })),
    command: vi.fn(async (args: { name: string }): Promise<Answer<CommandResult>> => ({ ok: true, result: commandResult(args.name) })),
    approveConfirmation: vi.fn(async (): Promise<Answer<{ approvalId: string }>> => ({ ok: true, result: { approvalId: 'approval_1' } })),
    subscribeEvents: vi.fn((() => () => undefined) as BridgeTransport['subscribeEvents']),
    reportRuntimeErrors: vi.fn(async (_errors: RuntimeErrorRecord[]) => undefined),
  } satisfies BridgeTransport & Record<string, unknown>;
  const wakes: Array<(why: 'focus' | 'visible' | 'online') => void> = [];
  const lanes: Array<{ lane: string; tarvelId: string | null; listener: () => void; stopped: boolean }> = [];
  const state = { activated: true, visible: true };
  const environment = {
    userActivated: vi.fn(() => state.activated),
    visible: vi.fn(() => state.visible),
    online: vi.fn(() => true),
    onWake: vi.fn((listener: (why: 'focus' | 'visible' | 'online') => void) => {
      wakes.push(listener);
      return () => undefined;
    }),
    onInvalidation: vi.fn((lane: 'tarvel' | 'workspace', tarvelId: string | null, listener: () => void) => {
      const entry = { lane, tarvelId, listener, stopped: false };
      lanes.push(entry);
      return () => void (entry.stopped = true);
    }),
    confirm: vi.fn(async (_label: string) => true),
    openEntity: vi.fn(),
    preview: vi.fn(),
    openPath: vi.fn(),
    openExternal: vi.fn(),
    resolveAvatar: vi.fn(async (_id: string): Promise<string | null> => 'data:image/png;base64,iVBORw0KGgo='),
    contentHeight: vi.fn(),
    revoked: vi.fn(),
    assetError: vi.fn(),
    runtimeErrorsChanged: vi.fn(),
  } satisfies BridgeHostEnvironment;
  const hostOptions: BridgeHostOptions = {
    context: options.context ?? contextOf(),
    appearance: options.appearance === undefined ? null : options.appearance,
    viewerTimeZone: 'Europe/Berlin',
    port,
    transport,
    environment,
    random: () => 0,
    heartbeatMs: options.heartbeatMs,
    requestTimeoutMs: options.requestTimeoutMs,
  };
  const host = createBridgeHost(hostOptions);
  const from = { source: frameWindow as unknown, origin: FRAME_ORIGIN };
  const send = (data: unknown, sender: { source: unknown; origin: string } = from) => host.receive({ ...sender, data });
  const message = (type: string, fields: Record<string, unknown> = {}) => ({ type: `tarvels:${type}`, protocolVersion: 2, bridgeSessionId: host.bridgeSessionId, ...fields });
  let serial = 0;
  const nextId = (kind: 'request' | 'query' | 'subscription' = 'request') => `tarvels_${kind}_${++serial}_ab`;
  const interaction = (ageMs = 0, id = `click_${++serial}`) => ({ id, occurredAt: new Date(Date.now() - ageMs).toISOString() });
  return {
    host,
    port,
    posted,
    transport,
    environment,
    state,
    wakes,
    lanes,
    send,
    message,
    nextId,
    interaction,
    hello: () => send({ type: 'tarvels:bridge.hello', protocolVersions: [2, 1] }),
    answersTo: (id: string) => posted.filter((m) => m.id === id),
    lastAnswer: (id: string) => posted.filter((m) => m.id === id).at(-1) as Posted & { ok?: boolean; result?: unknown; error?: { code: string; message: string }; frame?: { kind: string; [key: string]: unknown } },
    query: (name: string, params: Json = {}) => {
      const id = nextId('query');
      send(message('data.query', { id, name, params }));
      return id;
    },
    command: (name: string, fields: Record<string, unknown> = {}) => {
      const id = nextId('request');
      send(message('bridge.request', { id, operation: 'commands.execute', name, input: { title: 'x' }, idempotencyKey: `key-${serial}`, interaction: interaction(), ...fields }));
      return id;
    },
    subscribe: (channel: 'data.watch' | 'events', name: string, params: Json = {}) => {
      const id = nextId('subscription');
      send(message('subscription.start', { id, channel, name, params }));
      return id;
    },
  };
}

export type Bench = ReturnType<typeof setup>;
