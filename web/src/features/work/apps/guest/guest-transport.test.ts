// @vitest-environment node
// The engine over the guest bridge: what the frame asks becomes REST calls
// with the session, commands are attested first, and a publication that
// moved on ends a watch as revoked.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cap, contextOf, setup } from '../bridge/bridge.testkit.ts';
import { createGuestClient, type GuestCredentialStore } from './guest-client.ts';
import { guestBridgeTransport } from './guest-transport.ts';

const CONTEXT = contextOf([cap('datatable.rows.read', 'query', { live: 'invalidation', invalidationLane: 'tarvel' }), cap('tips.add', 'command', { risk: 'interactive' })]);
const SESSION = { guestCredential: 'gc_1', bridgeAuthorization: 'ba_1', publicationId: CONTEXT.publicationId };
const BOOT = { ok: true, app: { id: 'app_1', title: 'Tips', versionKey: CONTEXT.publicationId }, runtime: { frameUrl: null, context: CONTEXT }, session: SESSION };
const ROWS = { name: 'datatable.rows.read', params: {}, data: [{ id: 'r1' }], asOf: '2026-12-17T08:00:00.000Z', revision: 1 };

type Reply = { status: number; body: unknown };

async function bench(replies: Record<string, Reply[]>) {
  const kinds: string[] = [];
  const sent: Record<string, string>[] = [];
  const fetch = vi.fn(async (_url: RequestInfo | URL, init?: RequestInit) => {
    const kind = String((JSON.parse(String(init?.body)) as { kind: string }).kind);
    kinds.push(kind);
    sent.push(init?.headers as Record<string, string>);
    const queue = kind === 'bootstrap' ? [{ status: 200, body: BOOT }] : (replies[kind] ?? [{ status: 200, body: { ok: true, result: null } }]);
    const reply = queue.length > 1 ? queue.shift()! : queue[0];
    return new Response(JSON.stringify(reply.body), { status: reply.status });
  });
  const store: GuestCredentialStore = { read: async () => null, write: async () => undefined, delete: async () => undefined };
  const client = createGuestClient({ appId: 'app_1', apiBase: 'https://api.test', fetch: fetch as unknown as typeof globalThis.fetch, store });
  await client.bootstrap();
  kinds.length = 0;
  sent.length = 0;
  const b = setup({ context: CONTEXT, heartbeatMs: 10_000 });
  // The engine reads its transport's methods when it calls them.
  Object.assign(b.transport, guestBridgeTransport(client));
  b.hello();
  return { ...b, kinds, sent };
}

beforeEach(() => vi.useFakeTimers({ now: new Date('2026-12-17T08:00:00.000Z') }));
afterEach(() => vi.useRealTimers());

describe('the engine over the guest bridge', () => {
  it('answers a data query from the REST bridge, sent with the session', async () => {
    const b = await bench({ query: [{ status: 200, body: { ok: true, result: ROWS } }] });
    const id = b.query('datatable.rows.read');
    await vi.waitFor(() => expect(b.lastAnswer(id)?.ok).toBe(true));
    expect(b.lastAnswer(id).result).toMatchObject({ data: [{ id: 'r1' }] });
    expect(b.kinds).toEqual(['query']);
    expect(b.sent[0]['x-tarvels-app-bridge-authorization']).toBe('ba_1');
  });

  it('runs a command only once the service attested its interaction', async () => {
    const b = await bench({ command: [{ status: 200, body: { ok: true, result: { invocationId: 'i1', name: 'tips.add', data: {}, committedAt: null, replayed: false } } }] });
    const id = b.command('tips.add');
    await vi.waitFor(() => expect(b.lastAnswer(id)?.ok).toBe(true));
    expect(b.kinds).toEqual(['attest', 'command']);
  });

  it('refuses a command whose interaction the service could not verify', async () => {
    const b = await bench({ attest: [{ status: 403, body: { ok: false, error: { code: 'INTERACTION_ATTESTATION_INVALID', message: 'no' } } }] });
    const id = b.command('tips.add');
    await vi.waitFor(() => expect(b.lastAnswer(id)?.ok).toBe(false));
    expect(b.lastAnswer(id).error).toMatchObject({ code: 'INTERACTION_ATTESTATION_INVALID', message: 'The app interaction could not be verified' });
    expect(b.kinds).toEqual(['attest']);
  });

  it('ends a watch as revoked once the publication moved on', async () => {
    const moved = { status: 409, body: { ok: false, error: { code: 'PUBLICATION_INACTIVE', message: 'x' }, session: { ...SESSION, publicationId: 'pub_2' } } };
    const b = await bench({ query: [{ status: 200, body: { ok: true, result: ROWS } }, moved] });
    const id = b.subscribe('data.watch', 'datatable.rows.read');
    await vi.waitFor(() => expect(b.lastAnswer(id)?.frame?.kind).toBe('snapshot'));
    await vi.advanceTimersByTimeAsync(10_000);
    await vi.waitFor(() => expect(b.lastAnswer(id)?.frame?.kind).toBe('revoked'));
    expect(b.lastAnswer(id).frame).toMatchObject({ error: { code: 'PUBLICATION_INACTIVE', message: 'The public app publication changed' } });
  });
});
