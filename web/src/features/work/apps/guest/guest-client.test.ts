// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { TransportFailure } from '../bridge/types.ts';
import { accessScreen, failureOf } from './guest-access.ts';
import { createGuestClient, GuestBridgeError, readBootstrap, type GuestClientOptions, type GuestCredentialStore } from './guest-client.ts';

const CONTEXT = { protocolVersion: 2, appId: 'app_1', publicationId: 'pub_1', versionKey: 'pub_1', capabilities: [] };
const SESSION = { guestCredential: 'gc_1', bridgeAuthorization: 'ba_1', publicationId: 'pub_1' };
const BOOT = {
  ok: true,
  app: { id: 'app_1', title: 'Tip jar', versionKey: 'pub_1' },
  runtime: { frameUrl: 'http://localhost:9/apps/app_1/pub_1/?token=t', context: CONTEXT, appearance: null },
  session: SESSION,
};

type Reply = { status: number; body?: unknown } | 'network';
type Sent = { url: string; init: RequestInit; headers: Record<string, string>; body: Record<string, unknown> };

// A service that answers by kind, in turn; every request is kept.
function service(replies: Partial<Record<string, Reply[]>>) {
  const sent: Sent[] = [];
  const fetch = vi.fn(async (url: RequestInfo | URL, init?: RequestInit) => {
    const body = JSON.parse(String(init?.body)) as Record<string, unknown>;
    sent.push({ url: String(url), init: init!, headers: { ...(init?.headers as Record<string, string>) }, body });
    const queue = replies[String(body.kind)] ?? [];
    const reply = queue.length > 1 ? queue.shift()! : (queue[0] ?? { status: 200, body: { ok: true, result: null } });
    if (reply === 'network') throw new TypeError('Failed to fetch');
    return new Response(reply.body === undefined ? 'not json' : JSON.stringify(reply.body), { status: reply.status });
  });
  return { fetch: fetch as unknown as typeof globalThis.fetch, sent, kinds: () => sent.map((s) => s.body.kind) };
}

function memoryStore(initial: string | null = null) {
  let value = initial;
  const log: string[] = [];
  const store: GuestCredentialStore = {
    read: async () => value,
    write: async (_appId, v) => {
      log.push('write ' + v);
      value = v;
    },
    delete: async () => {
      log.push('delete');
      value = null;
    },
  };
  return { store, log, value: () => value };
}

function client(replies: Partial<Record<string, Reply[]>>, options: Partial<GuestClientOptions> = {}) {
  const s = service({ bootstrap: [{ status: 200, body: BOOT }], ...replies });
  const m = memoryStore();
  const c = createGuestClient({ appId: 'app_1', apiBase: 'https://api.test/', fetch: s.fetch, store: m.store, ...options });
  return { c, ...s, ...m };
}

describe('requests', () => {
  it('posts JSON with credentials to the App’s guest bridge', async () => {
    const { c, sent } = client({});
    await c.bootstrap();
    expect(sent[0].url).toBe('https://api.test/api/apps/app_1/guest-bridge');
    expect(sent[0].init).toMatchObject({ method: 'POST', credentials: 'include' });
    expect(sent[0].headers['content-type']).toBe('application/json');
    expect(sent[0].body).toEqual({ protocolVersion: 2, kind: 'bootstrap' });
  });

  it.each([
    ['a first visit', {}, null, {}],
    ['a returning guest', {}, 'gc_old', { authorization: 'TarvelsAppGuest gc_old', 'x-tarvels-app-guest-credential': 'gc_old' }],
    ['a signed-in viewer', { loginToken: async () => 'tok' }, 'gc_old', { authorization: 'Bearer tok' }],
    ['a link with a key', { publicationKey: 'pk_9' }, null, { 'x-tarvels-publication-key': 'pk_9' }],
  ])('bootstrap headers for %s', async (_, options, remembered, expected) => {
    const s = service({ bootstrap: [{ status: 200, body: BOOT }] });
    const c = createGuestClient({ appId: 'app_1', apiBase: 'https://api.test', fetch: s.fetch, store: memoryStore(remembered).store, ...options });
    await c.bootstrap();
    const { 'content-type': _type, ...headers } = s.sent[0].headers;
    expect(headers).toEqual(expected);
  });

  it.each([
    ['a guest', {}, { authorization: 'TarvelsAppGuest gc_1', 'x-tarvels-app-guest-credential': 'gc_1' }],
    ['a signed-in viewer', { loginToken: async () => 'tok' }, { authorization: 'Bearer tok' }],
  ])('later calls of %s carry the session', async (_, options, identity) => {
    const { c, sent } = client({}, { publicationKey: 'pk_9', ...options });
    await c.bootstrap();
    await c.call('query', { name: 'datatable.rows.read', params: {} });
    const { 'content-type': _type, ...headers } = sent[1].headers;
    expect(headers).toEqual({ ...identity, 'x-tarvels-publication-key': 'pk_9', 'x-tarvels-app-bridge-authorization': 'ba_1', 'x-tarvels-app-publication': 'pub_1' });
    expect(sent[1].body).toEqual({ protocolVersion: 2, kind: 'query', name: 'datatable.rows.read', params: {} });
  });

  it.each(['../x', 'app 1', '', 'a'.repeat(129)])('refuses the App id %j before any request', (appId) => {
    expect(() => createGuestClient({ appId, apiBase: 'https://api.test', fetch: vi.fn(), store: memoryStore().store })).toThrow('Invalid public app identifier');
  });

  it.each([
    ['a network failure', 'network' as const, 'network', null],
    ['a 429', { status: 429, body: {} }, 'http', 429],
    ['a 503', { status: 503, body: {} }, 'http', 503],
    ['an answer that is not JSON', { status: 500 }, 'http', 500],
  ])('%s throws a transport failure the engine retries or maps', async (_, reply, kind, status) => {
    const { c } = client({ query: [reply] });
    await c.bootstrap();
    const failure = await c.call('query', { name: 'q', params: {} }).catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(TransportFailure);
    expect(failure).toMatchObject({ kind, status });
  });
});

describe('bootstrap', () => {
  const without = (path: string[]) => {
    const copy = structuredClone(BOOT) as unknown as Record<string, unknown>;
    let at: Record<string, unknown> = copy;
    for (const key of path.slice(0, -1)) at = at[key] as Record<string, unknown>;
    delete at[path[path.length - 1]];
    return copy;
  };
  it.each([
    ['no app', without(['app'])],
    ['no runtime', without(['runtime'])],
    ['no runtime context', without(['runtime', 'context'])],
    ['no session', without(['session'])],
    ['no guest credential', without(['session', 'guestCredential'])],
    ['no bridge authorisation', without(['session', 'bridgeAuthorization'])],
    ['no publication id', without(['session', 'publicationId'])],
    ['a session naming another publication', { ...BOOT, session: { ...SESSION, publicationId: 'pub_2' } }],
    ['a context naming another publication', { ...BOOT, runtime: { ...BOOT.runtime, context: { ...CONTEXT, publicationId: 'pub_2' } } }],
    ['an App of another version', { ...BOOT, app: { ...BOOT.app, versionKey: 'pub_0' } }],
  ])('an answer with %s is malformed', (_, body) => {
    expect(() => readBootstrap(body)).toThrow(new GuestBridgeError('BRIDGE_SESSION_MALFORMED', 'The app bridge session is malformed'));
  });

  it('keeps nothing of a malformed answer', async () => {
    const { c, log, sent } = client({ bootstrap: [{ status: 200, body: { ...BOOT, session: { ...SESSION, publicationId: 'pub_2' } } }] });
    await expect(c.bootstrap()).rejects.toThrow('The app bridge session is malformed');
    await c.settled();
    expect(log).toEqual([]);
    expect(c.session()).toBeNull();
    expect((await c.call('query', { name: 'q', params: {} })).ok).toBe(false);
    expect(sent).toHaveLength(1);
  });

  it.each([
    ['PUBLICATION_DENIED', 403],
    ['PUBLICATION_LOGIN_REQUIRED', 403],
    ['PUBLICATION_INACTIVE', 410],
  ])('a %s refusal rejects with its code', async (code, status) => {
    const { c } = client({ bootstrap: [{ status, body: { ok: false, error: { code, message: 'no' } } }] });
    await expect(c.bootstrap()).rejects.toMatchObject({ code, status });
  });

  it('forgets a remembered credential the service no longer takes and comes in anew', async () => {
    const s = service({ bootstrap: [{ status: 401, body: { ok: false, error: { code: 'GUEST_SESSION_INVALID', message: 'Unknown guest' } } }, { status: 200, body: BOOT }] });
    const m = memoryStore('gc_old');
    const c = createGuestClient({ appId: 'app_1', apiBase: 'https://api.test', fetch: s.fetch, store: m.store });
    await c.bootstrap();
    expect(s.sent.map((r) => r.headers.authorization)).toEqual(['TarvelsAppGuest gc_old', undefined]);
    await c.settled();
    expect(m.log).toEqual(['delete', 'write gc_1']);
  });

  it('reads the store only after a drop on its way has landed', async () => {
    let value: string | null = null;
    let land = () => undefined as void;
    const store: GuestCredentialStore = {
      read: async () => value,
      write: async (_id, v) => void (value = v),
      // The drop is held until the test lets it land.
      delete: () => new Promise<void>((resolve) => (land = () => ((value = null), resolve()))),
    };
    const s = service({ bootstrap: [{ status: 200, body: BOOT }], query: [{ status: 401, body: {} }] });
    const c = createGuestClient({ appId: 'app_1', apiBase: 'https://api.test', fetch: s.fetch, store });
    await c.bootstrap();
    await c.call('query', { name: 'q', params: {} });
    const again = c.bootstrap();
    await new Promise((resolve) => setTimeout(resolve, 10));
    land();
    await again;
    expect(s.sent[2].headers.authorization).toBeUndefined();
  });

  it('stores the session’s guest credential', async () => {
    const { c, value } = client({});
    await c.bootstrap();
    await c.settled();
    expect(value()).toBe('gc_1');
  });
});

describe('the session', () => {
  it('ends when an answer names another publication', async () => {
    const onSessionEnded = vi.fn();
    const { c, sent } = client({ query: [{ status: 200, body: { ok: true, result: {}, session: { ...SESSION, publicationId: 'pub_2' } } }] }, { onSessionEnded });
    await c.bootstrap();
    const answer = await c.call('query', { name: 'q', params: {} });
    expect(answer).toEqual({ ok: false, error: { code: 'PUBLICATION_INACTIVE', message: 'The public app publication changed' } });
    expect(onSessionEnded).toHaveBeenCalledWith(answer.ok ? null : answer.error);
    expect(c.session()).toBeNull();
    await c.call('query', { name: 'q', params: {} });
    expect(sent).toHaveLength(2);
  });

  it('is dropped by a 401, credential and all', async () => {
    const onSessionEnded = vi.fn();
    const { c, log } = client({ command: [{ status: 401, body: { ok: false, error: { code: 'BRIDGE_AUTHORIZATION_INVALID', message: 'Expired' } } }] }, { onSessionEnded });
    await c.bootstrap();
    const answer = await c.call('command', { name: 'tips.add', input: {} });
    expect(answer).toEqual({ ok: false, error: { code: 'BRIDGE_AUTHORIZATION_INVALID', message: 'Expired' } });
    expect(c.session()).toBeNull();
    expect(onSessionEnded).toHaveBeenCalledTimes(1);
    await c.settled();
    expect(log).toEqual(['write gc_1', 'delete']);
  });

  it('follows rotated secrets of the same publication', async () => {
    const rotated = { ...SESSION, guestCredential: 'gc_2', bridgeAuthorization: 'ba_2' };
    const { c, sent, log } = client({ query: [{ status: 200, body: { ok: true, result: 1, session: rotated } }] });
    await c.bootstrap();
    await c.call('query', { name: 'q', params: {} });
    await c.call('query', { name: 'q', params: {} });
    expect(sent[2].headers['x-tarvels-app-bridge-authorization']).toBe('ba_2');
    expect(sent[2].headers['x-tarvels-app-guest-credential']).toBe('gc_2');
    await c.settled();
    expect(log).toEqual(['write gc_1', 'write gc_2']);
  });

  const STALE = { status: 409, body: { ok: false, error: { code: 'BRIDGE_AUTHORIZATION_STALE', message: 'stale' } } };
  const REFRESHED = { status: 200, body: { ok: true, session: { ...SESSION, bridgeAuthorization: 'ba_2' }, runtime: { frameUrl: 'http://localhost:9/fresh' } } };

  it('refreshes a stale authorisation and asks again with the new one', async () => {
    const { c, sent, kinds } = client({ query: [STALE, { status: 200, body: { ok: true, result: 'rows' } }], refresh: [REFRESHED] });
    await c.bootstrap();
    expect(await c.call('query', { name: 'q', params: {} })).toEqual({ ok: true, result: 'rows' });
    expect(kinds()).toEqual(['bootstrap', 'query', 'refresh', 'query']);
    expect(sent[2].headers['x-tarvels-app-bridge-authorization']).toBe('ba_1');
    expect(sent[3].headers['x-tarvels-app-bridge-authorization']).toBe('ba_2');
  });

  it('refreshes once for calls that went stale together', async () => {
    const { c, kinds } = client({ query: [STALE, STALE, { status: 200, body: { ok: true, result: 'rows' } }], refresh: [REFRESHED] });
    await c.bootstrap();
    const answers = await Promise.all([c.call('query', { name: 'a', params: {} }), c.call('query', { name: 'b', params: {} })]);
    expect(answers.every((a) => a.ok)).toBe(true);
    expect(kinds().filter((k) => k === 'refresh')).toHaveLength(1);
  });

  it('gives up after a second stale answer', async () => {
    const { c, kinds } = client({ query: [STALE], refresh: [REFRESHED] });
    await c.bootstrap();
    expect(await c.call('query', { name: 'q', params: {} })).toEqual({ ok: false, error: { code: 'BRIDGE_AUTHORIZATION_STALE', message: 'A newer app bridge session is available' } });
    expect(kinds()).toEqual(['bootstrap', 'query', 'refresh', 'query']);
  });

  it('hands out the refreshed frame URL', async () => {
    const { c } = client({ refresh: [REFRESHED] });
    await c.bootstrap();
    expect(await c.refresh()).toEqual({ ok: true, result: { frameUrl: 'http://localhost:9/fresh' } });
  });

  it('has the service attest interactions', async () => {
    const { c, sent } = client({ attest: [{ status: 403, body: { ok: false, error: { code: 'INTERACTION_ATTESTATION_INVALID', message: 'x' } } }] });
    await c.bootstrap();
    const answer = await c.attest({ id: 'i_1', occurredAt: '2026-01-01T00:00:00.000Z' });
    expect(answer).toEqual({ ok: false, error: { code: 'INTERACTION_ATTESTATION_INVALID', message: 'The app interaction could not be verified' } });
    expect(sent[1].body).toEqual({ protocolVersion: 2, kind: 'attest', interaction: { id: 'i_1', occurredAt: '2026-01-01T00:00:00.000Z' } });
  });
});

describe('credential writes', () => {
  it('land in the order the session changed, however long each takes', async () => {
    const landed: (string | null)[] = [];
    const releases: (() => void)[] = [];
    // The first write is held; the later ones would overtake it if not queued.
    const store: GuestCredentialStore = {
      read: async () => null,
      write: (_id, v) =>
        new Promise<void>((resolve) => {
          const land = () => {
            landed.push(v);
            resolve();
          };
          if (v === 'gc_1') releases.push(land);
          else land();
        }),
      delete: async () => {
        landed.push(null);
      },
    };
    const rotated = { ...SESSION, guestCredential: 'gc_2', bridgeAuthorization: 'ba_2' };
    const s = service({
      bootstrap: [{ status: 200, body: BOOT }],
      query: [{ status: 200, body: { ok: true, result: 1, session: rotated } }, { status: 401, body: {} }],
    });
    const c = createGuestClient({ appId: 'app_1', apiBase: 'https://api.test', fetch: s.fetch, store });
    await c.bootstrap();
    await c.call('query', { name: 'q', params: {} });
    await c.call('query', { name: 'q', params: {} });
    expect(landed).toEqual([]);
    releases[0]();
    await c.settled();
    expect(landed).toEqual(['gc_1', 'gc_2', null]);
  });

  it('keep going after a failed write and report it', async () => {
    const onStoreFailure = vi.fn();
    const writes: string[] = [];
    const store: GuestCredentialStore = {
      read: async () => null,
      write: async (_id, v) => {
        if (v === 'gc_1') throw new Error('Credential vault unavailable (LOCKED)');
        writes.push(v);
      },
      delete: async () => undefined,
    };
    const rotated = { ...SESSION, guestCredential: 'gc_2', bridgeAuthorization: 'ba_2' };
    const s = service({ bootstrap: [{ status: 200, body: BOOT }], query: [{ status: 200, body: { ok: true, result: 1, session: rotated } }] });
    const c = createGuestClient({ appId: 'app_1', apiBase: 'https://api.test', fetch: s.fetch, store, onStoreFailure });
    await c.bootstrap();
    await c.call('query', { name: 'q', params: {} });
    await c.settled();
    expect(onStoreFailure).toHaveBeenCalledTimes(1);
    expect(writes).toEqual(['gc_2']);
  });
});

describe('what a refusal shows', () => {
  it.each([
    [{ code: 'PUBLICATION_DENIED', message: 'x' }, 'You don’t have access', 'Switch account'],
    [{ code: 'PUBLICATION_LOGIN_REQUIRED', message: 'x' }, 'Sign in to open this App', 'Sign in'],
    [{ code: 'BRIDGE_SESSION_MALFORMED', message: 'The app bridge session is malformed' }, 'Unable to open this public app', 'Try again'],
  ])('%o', (error, title, action) => {
    expect(accessScreen(error)).toMatchObject({ title, action });
  });

  it.each([
    [new TransportFailure('network', null, 'x'), 'Tarvels could not be reached. The connection was interrupted.'],
    [new TransportFailure('http', 429, 'x'), 'Tarvels is busy. Try again in a moment.'],
    [new TransportFailure('http', 503, 'x'), 'Tarvels is temporarily unavailable (HTTP 503).'],
  ])('a bootstrap that failed with %o says why', (error, message) => {
    expect(failureOf(error).message).toBe(message);
  });
});
