// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createDesktopFetch } from './desktopFetch.ts';
import { createIdentityCheck, type StoredCredentials } from './identity.ts';
import type { LogLevel } from './nativeLog.ts';
import { createPushFocusReporter, createSyncLatencyReporter, type SyncLatencyObservation } from './rest.ts';

interface Sent {
  url: string;
  init: RequestInit;
}

function fakeFetch(answer: () => Response = () => new Response(null, { status: 204 })) {
  const sent: Sent[] = [];
  const fetch = (async (url: RequestInfo | URL, init?: RequestInit) => {
    sent.push({ url: String(url), init: init ?? {} });
    return answer();
  }) as typeof globalThis.fetch;
  return { sent, fetch };
}

describe('the desktop fetch wrapper', () => {
  it('warns about a slow answer with its size', async () => {
    const logs: [LogLevel, string][] = [];
    let now = 0;
    const { fetch } = fakeFetch(() => {
      now += 1200;
      return new Response('{"data":{}}', { status: 200, headers: { 'content-length': '11' } });
    });
    const wrapped = createDesktopFetch({ fetch, log: (l, m) => logs.push([l, m]), now: () => now, route: () => undefined, buildId: '0a1b2c3d' });
    await wrapped('http://localhost/graphql', {
      method: 'POST',
      headers: { 'X-Tarvels-Request-Id': 'req_1', 'X-Tarvels-Error-Id': 'err_1' },
      body: JSON.stringify({ query: 'query AuthContextMeQuery { me { id } }' }),
    });
    expect(logs).toEqual([['warn', '[graphql] slow response operation=AuthContextMeQuery requestId=req_1 errorId=err_1 durationMs=1200 status=200 responseBytes=11']]);
  });

  it('adds the client headers and leaves out the route outside a page', async () => {
    const { sent, fetch } = fakeFetch();
    await createDesktopFetch({ fetch, log: () => undefined, route: () => undefined, buildId: '0a1b2c3d' })('http://localhost/graphql', { method: 'POST', body: '{}' });
    const headers = new Headers(sent[0].init.headers);
    expect(headers.get('x-tarvels-client-platform')).toBe('desktop');
    expect(headers.get('x-tarvels-client-build')).toBe('0a1b2c3d');
    expect(headers.has('x-tarvels-client-route')).toBe(false);
  });

  it('takes the error id of a failed answer from the service', async () => {
    const logs: string[] = [];
    const { fetch } = fakeFetch(() => new Response('boom', { status: 500, statusText: 'Internal Server Error', headers: { 'x-tarvels-error-id': 'err_server' } }));
    const wrapped = createDesktopFetch({ fetch, log: (_, m) => logs.push(m), now: () => 0, route: () => '/w' });
    const response = await wrapped('http://localhost/graphql', { method: 'POST', headers: { 'X-Tarvels-Error-Id': 'err_sent' }, body: '{"operationName":"X"}' });
    expect(await response.text()).toBe('boom');
    expect(logs).toEqual(['[graphql] HTTP 500 Internal Server Error operation=X errorId=err_server route=/w durationMs=0: boom']);
  });
});

describe('the identity check', () => {
  const token = (claims: Record<string, unknown>) => 'h.' + btoa(JSON.stringify(claims)).replace(/=+$/, '') + '.s';
  const sent = (value: string) => ({ headers: { authorization: 'Bearer ' + value }, credentialRevision: 1 });
  const present = (accessToken: string): StoredCredentials => ({ status: 'present', accessToken, revision: 2 });
  it.each<[string, { headers: Record<string, string>; credentialRevision: number | null }, StoredCredentials, boolean]>([
    ['no credential was sent', { headers: {}, credentialRevision: null }, { status: 'missing', revision: 0 }, true],
    ['a non-bearer credential was sent', { headers: { Authorization: 'Basic x' }, credentialRevision: null }, { status: 'missing', revision: 0 }, true],
    ['the user signed out', sent('t1'), { status: 'missing', revision: 3 }, false],
    ['the vault is unavailable', sent('t1'), { status: 'unavailable', revision: 3, errorCode: 'LOCKED' }, false],
    ['the same token is stored', sent('t1'), present('t1'), true],
    ['another token is stored', sent('t1'), present('t2'), false],
    ['a refresh kept the desktop session', sent(token({ desktopSessionId: 'ds1', exp: 1 })), present(token({ desktopSessionId: 'ds1', exp: 2 })), true],
    ['a workspace switch made a new session', sent(token({ desktopSessionId: 'ds1' })), present(token({ desktopSessionId: 'ds2' })), false],
  ])('when %s the answer is current: %s', async (_, authContext, stored, current) => {
    await expect(createIdentityCheck(async () => stored)(authContext)).resolves.toBe(current);
  });
});

describe('push focus', () => {
  it('tells the service which tarvel this window shows', async () => {
    const { sent, fetch } = fakeFetch();
    const report = createPushFocusReporter({ apiBase: () => 'http://localhost:9', getAccessToken: () => 'tok', getConnectionId: () => 'conn-1', fetch });
    await report('tarvel-1');
    expect(sent).toHaveLength(1);
    expect(sent[0].url).toBe('http://localhost:9/api/push/focus');
    expect(sent[0].init.method).toBe('PUT');
    expect(new Headers(sent[0].init.headers).get('authorization')).toBe('Bearer tok');
    expect(JSON.parse(String(sent[0].init.body))).toEqual({ connectionId: 'conn-1', tarvelId: 'tarvel-1' });
  });

  it('sends nothing while signed out and swallows failures', async () => {
    const { sent, fetch } = fakeFetch();
    await createPushFocusReporter({ getAccessToken: () => null, getConnectionId: () => 'c', fetch })('t');
    expect(sent).toEqual([]);
    const failing = (async () => {
      throw new TypeError('Failed to fetch');
    }) as typeof globalThis.fetch;
    await expect(createPushFocusReporter({ getAccessToken: () => 'tok', getConnectionId: () => 'c', fetch: failing })('t')).resolves.toBeUndefined();
  });
});

describe('sync latency', () => {
  const NOW = Date.parse('2026-12-15T12:00:10.000Z');
  const observation = (overrides: Partial<SyncLatencyObservation> = {}): SyncLatencyObservation => ({
    lane: 'chat',
    deliveryMode: 'push',
    serverTime: '2026-12-15T12:00:09.000Z',
    sources: [
      { id: ' m2 ', sourceFreshnessAt: '2026-12-15T12:00:08.000Z' },
      { id: 'm1', sourceFreshnessAt: '2026-12-15T12:00:05.000Z' },
      { id: '', sourceFreshnessAt: '2026-12-15T12:00:09.500Z' },
      { id: 'm3', sourceFreshnessAt: 'not a time' },
    ],
    ...overrides,
  });

  function reporter(random = () => 0.5, now = () => NOW) {
    const { sent, fetch } = fakeFetch();
    return { sent, report: createSyncLatencyReporter({ apiBase: () => 'http://localhost:9', getAccessToken: () => 'tok', fetch, now, random, buildId: '0a1b2c3d' }) };
  }

  it('reports the newest usable source', async () => {
    const { sent, report } = reporter();
    await report(observation());
    expect(sent).toHaveLength(1);
    expect(sent[0].url).toBe('http://localhost:9/api/client-telemetry/sync-latency');
    expect(sent[0].init.keepalive).toBe(true);
    expect(JSON.parse(String(sent[0].init.body))).toEqual({
      schemaVersion: 1,
      context: { platform: 'desktop', release: '0a1b2c3d' },
      observation: {
        lane: 'chat',
        deliveryMode: 'push',
        sourceId: 'm2',
        sourceFreshnessAt: '2026-12-15T12:00:08.000Z',
        serverTime: '2026-12-15T12:00:09.000Z',
        clientAppliedAt: '2026-12-15T12:00:10.000Z',
        rowCount: 2,
        clientObservedSourceToApplyMs: 2000,
        clientObservedPublishToApplyMs: 1000,
        sampleRate: 1,
      },
    });
  });

  it.each<[string, Partial<SyncLatencyObservation>, number, number]>([
    ['an unreadable server time', { serverTime: 'soon' }, 0.0, 0],
    ['no usable source', { sources: [{ id: ' ', sourceFreshnessAt: '2026-12-15T12:00:08.000Z' }] }, 0.0, 0],
    ['a fast delivery outside the sample', { serverTime: '2026-12-15T12:00:09.900Z', sources: [{ id: 'a', sourceFreshnessAt: '2026-12-15T12:00:09.800Z' }] }, 0.1, 0],
    ['a fast delivery inside the sample', { serverTime: '2026-12-15T12:00:09.900Z', sources: [{ id: 'a', sourceFreshnessAt: '2026-12-15T12:00:09.800Z' }] }, 0.09, 1],
  ])('%s sends %#', async (_, overrides, draw, count) => {
    const { sent, report } = reporter(() => draw);
    await report(observation(overrides));
    expect(sent).toHaveLength(count);
  });

  it('sends at most six observations per lane a minute', async () => {
    let now = NOW;
    const { sent, report } = reporter(() => 0, () => now);
    for (let i = 0; i < 8; i += 1) await report(observation());
    await report(observation({ lane: 'sidebar' }));
    expect(sent).toHaveLength(7);
    now += 60_000;
    await report(observation());
    expect(sent).toHaveLength(8);
  });
});
