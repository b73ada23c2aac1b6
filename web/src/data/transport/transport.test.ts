// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { clientRouteHeader } from './desktopFetch.ts';
import { getGraphQLApiUrl, getGraphQLStreamUrl, getGraphQLUrl, resolveApiResourceUrl, streamUrlFor } from './endpoints.ts';
import { errorCategory, GraphQLNetworkError, isRecoverableError, RateLimitedRequestError, retryAfterMsOf } from './errors.ts';
import { recordIdOf } from './environment.ts';
import { makeErrorId, makeRequestId } from './ids.ts';
import { desktopSessionIdOf } from './identity.ts';
import { operationKindOf, operationNameOf } from './operation.ts';
import { createRateLimitGate, rateLimitRetryDelayMs } from './rateLimitGate.ts';
import { receiptTargetOf } from './receipts.ts';

describe('endpoints', () => {
  it.each([
    ['https://api.example.test', 'https://api.example.test/graphql', 'wss://api.example.test/graphql/ws'],
    ['https://api.example.test/', 'https://api.example.test/graphql', 'wss://api.example.test/graphql/ws'],
    ['https://api.example.test/graphql/', 'https://api.example.test/graphql', 'wss://api.example.test/graphql/ws'],
    ['https://api.example.test/GraphQL//', 'https://api.example.test/graphql', 'wss://api.example.test/graphql/ws'],
    ['http://localhost:4000/graphql', 'http://localhost:4000/graphql', 'ws://localhost:4000/graphql/ws'],
    ['https://api.example.test/v2', 'https://api.example.test/v2/graphql', 'wss://api.example.test/v2/graphql/ws'],
  ])('%s gives %s and %s', (origin, graphql, stream) => {
    expect(getGraphQLUrl(origin)).toBe(graphql);
    expect(getGraphQLStreamUrl(origin)).toBe(stream);
  });

  it('strips the trailing path for the service base', () => {
    expect(getGraphQLApiUrl('https://api.example.test/graphql/')).toBe('https://api.example.test');
  });

  it.each([
    ['/graphql', { protocol: 'https:', host: 'app.example.test' }, 'wss://app.example.test/graphql/ws'],
    ['/graphql', { protocol: 'http:', host: 'localhost:5173' }, 'ws://localhost:5173/graphql/ws'],
    ['/svc', { protocol: 'https:', host: 'app.example.test' }, 'wss://app.example.test/svc/ws'],
  ])('relative endpoint %s on %o streams from %s', (endpoint, page, stream) => {
    expect(streamUrlFor(endpoint, page)).toBe(stream);
  });

  it.each([
    ['', null],
    [null, null],
    ['/api/files/f1/content', 'https://api.example.test/api/files/f1/content'],
    ['https://api.other.test/api/files/f1/content?delivery=bytes#x', 'https://api.example.test/api/files/f1/content?delivery=bytes#x'],
    ['https://api.example.test/api/images/i1/small', 'https://api.example.test/api/images/i1/small'],
    ['https://cdn.other.test/static/logo.png', 'https://cdn.other.test/static/logo.png'],
    ['not a url', 'not a url'],
  ])('resource link %s resolves to %s', (url, resolved) => {
    expect(resolveApiResourceUrl(url, 'https://api.example.test')).toBe(resolved);
  });
});

describe('error categories', () => {
  const withStatus = (status: number) => Object.assign(new Error('request failed'), { response: { status } });
  const named = (name: string, message = 'x') => Object.assign(new Error(message), { name });
  it.each<[string, unknown, string]>([
    ['an abort by the client', new Error('Connection aborted by the client'), 'client_abort'],
    ['a user abort', new Error('The user aborted a request.'), 'client_abort'],
    ['an aborted fetch', new Error('signal is aborted without reason'), 'client_abort'],
    ['status 400', withStatus(400), 'stale'],
    ['status 409', withStatus(409), 'stale'],
    ['a conflict message', new Error('Conflict while saving'), 'stale'],
    ['an undetected operation', new Error('Unable to detect operation AST'), 'stale'],
    ['an "error" event', new Event('error'), 'network'],
    ['status 429', withStatus(429), 'network'],
    ['status 503', withStatus(503), 'network'],
    ['status 504', withStatus(504), 'network'],
    ['status 401', withStatus(401), 'unknown'],
    ['status 404 with a network word', Object.assign(new Error('Failed to fetch'), { response: { status: 404 } }), 'unknown'],
    ['an HTTP 502 message', new Error('GraphQL request failed (HTTP 502 Bad Gateway)'), 'network'],
    ['a dropped connection', new TypeError('Failed to fetch'), 'network'],
    ['a Safari load failure', new TypeError('Load failed'), 'network'],
    ['a QUIC failure in the name', named('net::ERR_QUIC_PROTOCOL_ERROR'), 'network'],
    ['a refused connection', new Error('net::err_connection_refused'), 'network'],
    ['an AbortError name', named('AbortError'), 'network'],
    ['a missing response', { response: undefined, message: 'no answer' }, 'network'],
    ['a plain failure', new Error('Something else'), 'unknown'],
    ['a string', 'weird', 'unknown'],
    ['nothing', undefined, 'unknown'],
  ])('%s is %s', (_, error, category) => {
    expect(errorCategory(error)).toBe(category);
  });

  it('calls stale and network errors recoverable, and nothing else', () => {
    expect(isRecoverableError(withStatus(409))).toBe(true);
    expect(isRecoverableError(new TypeError('Failed to fetch'))).toBe(true);
    expect(isRecoverableError(new Error('aborted'))).toBe(false);
    expect(isRecoverableError(new Error('Something else'))).toBe(false);
  });

  it.each<[unknown, number | null]>([
    [{ retryAfterMs: 3000 }, 3000],
    [{ retryAfterMs: 0 }, null],
    [{ retryAfterMs: -5 }, null],
    [{ retryAfterMs: Infinity }, null],
    [{ retryAfterMs: '3000' }, null],
    [null, null],
  ])('retry delay of %o is %s', (error, ms) => {
    expect(retryAfterMsOf(error)).toBe(ms);
  });
});

describe('error texts', () => {
  it.each<[Error, string]>([
    [new GraphQLNetworkError(new TypeError('Failed to fetch'), { operationName: 'AuthContextMeQuery' }), 'GraphQL operation AuthContextMeQuery failed before receiving a response: Failed to fetch'],
    [new GraphQLNetworkError('offline'), 'GraphQL request failed before receiving a response: offline'],
    [new RateLimitedRequestError(2500, 'AuthContextMeQuery'), 'GraphQL request AuthContextMeQuery skipped: client is rate limited for 3s'],
    [new RateLimitedRequestError(61_000), 'GraphQL request skipped: client is rate limited for 61s'],
  ])('%s', (error, message) => {
    expect(error.message).toBe(message);
  });
});

describe('request ids', () => {
  it('are "req_" and "err_" with 16 lower-case hexadecimal digits, fresh each time', () => {
    const ids = new Set<string>();
    for (let i = 0; i < 20; i += 1) {
      const request = makeRequestId();
      const error = makeErrorId();
      expect(request).toMatch(/^req_[0-9a-f]{16}$/);
      expect(error).toMatch(/^err_[0-9a-f]{16}$/);
      ids.add(request);
    }
    expect(ids.size).toBe(20);
  });
});

describe('operations', () => {
  it.each<[{ name?: string; operationKind?: string; text?: string }, string | undefined, string]>([
    [{ name: 'AuthContextMeQuery', operationKind: 'query', text: 'query AuthContextMeQuery { me { id } }' }, 'AuthContextMeQuery', 'query'],
    [{ text: '# a comment\nmutation layoutPresenceHeartbeatMutation { x }' }, 'layoutPresenceHeartbeatMutation', 'mutation'],
    [{ text: 'subscription  sidebarChanged($id: ID!) { y }' }, 'sidebarChanged', 'subscription'],
    [{ text: '{ me { id } }' }, undefined, 'query'],
  ])('%o is named %s, a %s', (operation, name, kind) => {
    expect(operationNameOf(operation)).toBe(name);
    expect(operationKindOf(operation)).toBe(kind);
  });
});

describe('rate-limit gate', () => {
  function fakeClock() {
    let now = 1_000_000;
    const waits: number[] = [];
    return {
      waits,
      advance: (ms: number) => (now += ms),
      clock: { now: () => now, sleep: async (ms: number) => void waits.push(ms), random: () => 0.5 },
    };
  }

  it('waits out a short limit with some spread', async () => {
    const { waits, clock } = fakeClock();
    const gate = createRateLimitGate(clock);
    gate.notifyRateLimited(3000);
    await gate.waitForClearance('AuthContextMeQuery');
    expect(waits).toEqual([3375]);
  });

  it('caps a long limit at two minutes and drops requests that would wait over a minute', async () => {
    const { waits, clock, advance } = fakeClock();
    const gate = createRateLimitGate(clock);
    gate.notifyRateLimited(300_000);
    expect(gate.remainingMs()).toBe(120_000);
    await expect(gate.waitForClearance('AuthContextMeQuery')).rejects.toMatchObject({
      name: 'RateLimitedRequestError',
      droppedByRateLimitGate: true,
      retryAfterMs: 120_000,
    });
    advance(70_000);
    await gate.waitForClearance('AuthContextMeQuery');
    expect(waits).toEqual([50_375]);
  });

  it('keeps the later end when a shorter limit follows', () => {
    const { clock } = fakeClock();
    const gate = createRateLimitGate(clock);
    gate.notifyRateLimited(10_000);
    gate.notifyRateLimited(2_000);
    gate.notifyRateLimited(-50);
    expect(gate.remainingMs()).toBe(10_000);
  });

  it.each(['layoutPresenceHeartbeatMutation', 'useTarvelTypingSetTarvelTypingMutation', 'layoutCreatePresenceSessionMutation'])(
    'drops %s during any limit',
    async (name) => {
      const { waits, clock } = fakeClock();
      const gate = createRateLimitGate(clock);
      gate.notifyRateLimited(1000);
      await expect(gate.waitForClearance(name)).rejects.toBeInstanceOf(RateLimitedRequestError);
      expect(waits).toEqual([]);
    },
  );

  it.each<[unknown, string | null, number]>([
    [{ retryAfter: 3 }, '10', 3000],
    [{ retryAfter: 0.25 }, null, 250],
    [{}, '3', 3000],
    [undefined, ' 2.5 ', 2500],
    [undefined, 'Wed, 21 Oct 2026 07:28:00 GMT', 15_000],
    [undefined, null, 15_000],
    [{ retryAfter: 0 }, '7', 15_000],
    [{ retryAfter: '4' }, '4', 4000],
    [{ retryAfter: 600 }, null, 120_000],
  ])('a 429 with body %o and retry-after %s waits %d ms', (json, header, ms) => {
    expect(rateLimitRetryDelayMs(json, header)).toBe(ms);
  });
});

describe('receipt targets', () => {
  const mutation = (field: string, args: string) => `mutation artifactGraphqlSave($id: ID!, $input: Input) { ${field}(${args}) { id } }`;
  it.each<[string, Record<string, unknown>, unknown]>([
    [mutation('saveDocumentVersion', 'id: $id'), { id: 'doc_1' }, { kind: 'document', id: 'doc_1' }],
    [mutation('savePlanVersion', 'input: { id: "plan-2" }'), {}, { kind: 'plan', id: 'plan-2' }],
    [mutation('saveAppVersion', 'input: $input'), { input: { version: { id: 'app_3' } } }, { kind: 'app', id: 'app_3' }],
    [mutation('publishSkillDraft', 'input: $input'), { input: { a: { b: { id: 'too_deep' } } } }, null],
    [mutation('updateTodoItem', 'input: $input'), { input: { id: 't1', status: 'completed' } }, { kind: 'task', id: 't1' }],
    [mutation('updateTodoItemRich', 'input: $input'), { input: { id: 't1', completed: true } }, { kind: 'task', id: 't1' }],
    [mutation('updateTodoItem', 'input: $input'), { input: { id: 't1', status: 'open' } }, null],
    [mutation('saveDocumentVersion', 'id: $id'), { id: 'has space' }, null],
    [mutation('saveDocumentVersion', 'id: $id'), { id: 'x'.repeat(256) }, null],
    [mutation('renameDocument', 'id: $id'), { id: 'doc_1' }, null],
    ['mutation two($id: ID!) { saveDocumentVersion(id: $id) { id } savePlanVersion(id: $id) { id } }', { id: 'd' }, null],
    ['query q { saveDocumentVersion(id: "d") { id } }', {}, null],
    ['mutation broken {', {}, null],
  ])('%s with %o', (text, variables, target) => {
    expect(receiptTargetOf(text, variables)).toEqual(target);
  });

  it('ignores documents longer than 64 KiB', () => {
    const text = mutation('saveDocumentVersion', 'id: "d1"') + ' '.repeat(65_536);
    expect(receiptTargetOf(text, {})).toBeNull();
  });
});

describe('record identity', () => {
  it.each<[Record<string, unknown>, string, unknown]>([
    [{ id: 'u1' }, 'User', 'u1'],
    [{ id: 'u1' }, 'AutocompleteUser', 'AutocompleteUser:u1'],
    [{ id: 7 }, 'CalendarTask', 'CalendarTask:7'],
    [{ id: 'tdi_1' }, 'TodoItem', 'tdi_1'],
    [{ id: 'tdi_1' }, 'TarvelWorkTask', 'TarvelWorkTask:tdi_1'],
    [{ id: 'tdi_1' }, 'TarvelWorkRow', 'TarvelWorkRow:tdi_1'],
    [{}, 'TarvelFeedObject', undefined],
    [{}, 'User', undefined],
  ])('%o of %s is %s', (value, type, id) => {
    expect(recordIdOf(value, type)).toBe(id);
  });
});

describe('client route header', () => {
  it.each([
    ['/w/acme#thread-1', '/w/acme#thread-1'],
    ['/' + 'a'.repeat(179), '/' + 'a'.repeat(179)],
    ['/' + 'a'.repeat(180), '/' + 'a'.repeat(179) + '...'],
  ])('%s', (route, header) => {
    expect(clientRouteHeader(route)).toBe(header);
  });
});

describe('desktop session id of a token', () => {
  const token = (claims: unknown) => 'h.' + btoa(JSON.stringify(claims)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '') + '.s';
  it.each<[string, string | undefined]>([
    [token({ desktopSessionId: 'ds_1', exp: 1 }), 'ds_1'],
    [token({ sub: 'u' }), undefined],
    ['opaque-token', undefined],
    ['a.!!!.c', undefined],
  ])('%s', (value, id) => {
    expect(desktopSessionIdOf(value)).toBe(id);
  });
});
