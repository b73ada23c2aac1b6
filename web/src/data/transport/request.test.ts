// @vitest-environment node
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { cliAuthDesktopDenyMutation } from '@data/session/index.ts';
import { AuthContextLoginMutation, AuthContextMeQuery } from '@data/session/index.ts';
import { createDesktopFetch } from './desktopFetch.ts';
import { GraphQLNetworkError, GraphQLRequestError } from './errors.ts';
import type { LogLevel } from './nativeLog.ts';
import { createRateLimitGate } from './rateLimitGate.ts';
import { createGraphQLRequestFunction, type AuthContext, type AuthRecoveryOutcome, type GraphQLRequestOptions } from './request.ts';
import { startStandin, type RunningStandin } from './standin.testkit.ts';

const ME = { me: { id: 'u1', displayName: 'Ada', account: { id: 'a1', workspace: 'acme' } } };
const DENIED = { denyCliDeviceAuthorization: { userCode: 'ABCD', status: 'denied' } };
const SIGNED_IN: AuthContext = { headers: { Authorization: 'Bearer token-1' }, credentialRevision: 4 };

let standin: RunningStandin;

// Starting the stand-in compiles it first, which takes a while on a busy machine.
beforeAll(async () => {
  standin = await startStandin();
}, 60_000);

afterAll(async () => {
  await standin?.stop();
});

beforeEach(async () => {
  await standin.control('POST', 'reset');
  await standin.control('POST', 'fixtures', { operationName: 'AuthContextMeQuery', data: ME });
  await standin.control('POST', 'fixtures', { operationName: 'cliAuthDesktopDenyMutation', data: DENIED });
});

// Waits are recorded rather than slept, so the tests read how long the
// transport chose to wait without depending on the clock.
function harness(options: Partial<GraphQLRequestOptions> = {}) {
  const gateWaits: number[] = [];
  const admissionWaits: number[] = [];
  const logs: [LogLevel, string][] = [];
  const recoveries: GraphQLRequestError[] = [];
  const failures: GraphQLRequestError[] = [];
  const execute = createGraphQLRequestFunction({
    graphqlUrl: standin.graphqlUrl,
    getAuthContext: () => SIGNED_IN,
    customFetch: createDesktopFetch({ log: (level, message) => logs.push([level, message]), route: () => '/w/acme' }),
    rateLimitGate: createRateLimitGate({ now: () => 1_000_000, sleep: async (ms) => void gateWaits.push(ms), random: () => 0.999 }),
    sleep: async (ms) => void admissionWaits.push(ms),
    recoverAuthFailure: async (error): Promise<AuthRecoveryOutcome> => {
      recoveries.push(error);
      return 'unavailable';
    },
    onAuthFailure: (error) => void failures.push(error),
    warn: () => undefined,
    ...options,
  });
  return { execute, gateWaits, admissionWaits, logs, recoveries, failures };
}

async function graphqlRequests() {
  return (await standin.requests()).filter((r) => r.channel === 'graphql');
}

function caught(promise: Promise<unknown>): Promise<unknown> {
  return promise.then(
    () => {
      throw new Error('expected the request to fail');
    },
    (error: unknown) => error,
  );
}

describe('a request to the service', () => {
  it('sends the client headers and answers the data', async () => {
    const { execute } = harness();
    await expect(execute(AuthContextMeQuery)).resolves.toMatchObject({ data: ME });
    const [sent] = await graphqlRequests();
    expect(sent.operationName).toBe('AuthContextMeQuery');
    expect(sent.headers['content-type']).toBe('application/json');
    expect(sent.headers['x-tarvels-request-id']).toMatch(/^req_[0-9a-f]{16}$/);
    expect(sent.headers['x-tarvels-error-id']).toMatch(/^err_[0-9a-f]{16}$/);
    expect(sent.headers.authorization).toBe('Bearer token-1');
    expect(sent.headers['x-tarvels-client-platform']).toBe('desktop');
    expect(sent.headers['x-tarvels-client-build']).toMatch(/^([0-9a-f]{8}|unknown)$/);
    expect(sent.headers['x-tarvels-client-route']).toBe('/w/acme');
    expect(sent.headers.cookie).toBeUndefined();
  });

  it('names an operation the service does not know', async () => {
    const { execute } = harness();
    const error = await caught(execute({ name: 'unlistedProbeQuery', operationKind: 'query', text: 'query unlistedProbeQuery { me { id } }' }));
    expect(error).toBeInstanceOf(GraphQLRequestError);
    expect((error as Error).message).toBe('Unknown operation unlistedProbeQuery');
  });

  it('retries a rate-limited query once, after the time the service asked for', async () => {
    await standin.control('POST', 'failures', { kind: 'rate_limit', operationName: 'AuthContextMeQuery', retryAfter: '3' });
    const { execute, gateWaits } = harness();
    await expect(execute(AuthContextMeQuery)).resolves.toMatchObject({ data: ME });
    expect(gateWaits).toHaveLength(1);
    expect(gateWaits[0]).toBeGreaterThanOrEqual(3000);
    expect(gateWaits[0]).toBeLessThan(3000 + 750);
    const sent = await graphqlRequests();
    expect(sent.map((r) => r.status)).toEqual([429, 200]);
    expect(sent[1].headers['x-tarvels-request-id']).toBe(sent[0].headers['x-tarvels-request-id']);
  });

  it('gives up on a query limited twice in a row', async () => {
    await standin.control('POST', 'failures', { kind: 'rate_limit', operationName: 'AuthContextMeQuery', retryAfter: '3', times: 2 });
    const { execute } = harness();
    const error = await caught(execute(AuthContextMeQuery));
    expect(error).toMatchObject({ message: 'GraphQL request rate limited (HTTP 429); retry after 3s', isRateLimited: true });
    expect(await graphqlRequests()).toHaveLength(2);
  });

  it('fails a rate-limited mutation at once, naming the delay', async () => {
    await standin.control('POST', 'failures', { kind: 'rate_limit', retryAfter: '3' });
    const { execute, gateWaits } = harness();
    const error = await caught(execute(cliAuthDesktopDenyMutation, { userCode: 'ABCD' }));
    expect(error).toBeInstanceOf(GraphQLRequestError);
    expect(error).toMatchObject({
      message: 'GraphQL request rate limited (HTTP 429); retry after 3s',
      isRateLimited: true,
      retryAfterMs: 3000,
    });
    expect(gateWaits).toEqual([]);
    expect(await graphqlRequests()).toHaveLength(1);
  });

  it('prefers the retry delay of the body over the header', async () => {
    await standin.control('POST', 'failures', { kind: 'rate_limit', retryAfter: '3', bodyRetryAfter: 7 });
    const { execute } = harness();
    await expect(caught(execute(cliAuthDesktopDenyMutation, { userCode: 'ABCD' }))).resolves.toMatchObject({
      message: 'GraphQL request rate limited (HTTP 429); retry after 7s',
      retryAfterMs: 7000,
    });
  });

  it.each<[string | undefined, number]>([
    ['1.5', 1500],
    ['30', 2000],
    ['0', 1000],
    [undefined, 1000],
  ])('retries a query refused for admission once (retry-after %s waits %d ms)', async (retryAfter, wait) => {
    await standin.control('POST', 'failures', { kind: 'admission', retryAfter });
    const { execute, admissionWaits } = harness();
    await expect(execute(AuthContextMeQuery)).resolves.toMatchObject({ data: ME });
    expect(admissionWaits).toEqual([wait]);
    expect((await graphqlRequests()).map((r) => r.status)).toEqual([503, 200]);
  });

  it('retries admission only once per request', async () => {
    await standin.control('POST', 'failures', { kind: 'admission', retryAfter: '1', times: 2 });
    const { execute, admissionWaits } = harness();
    const error = await caught(execute(AuthContextMeQuery));
    expect(error).toMatchObject({ message: 'Authentication is temporarily unavailable', retryAfterMs: 1000 });
    expect(admissionWaits).toEqual([1000]);
    expect(await graphqlRequests()).toHaveLength(2);
  });

  it('does not retry a mutation refused for admission', async () => {
    await standin.control('POST', 'failures', { kind: 'admission', retryAfter: '1' });
    const { execute, admissionWaits } = harness();
    const error = await caught(execute(cliAuthDesktopDenyMutation, { userCode: 'ABCD' }));
    expect(error).toMatchObject({ name: 'GraphQLRequestError', message: 'Authentication is temporarily unavailable' });
    expect(admissionWaits).toEqual([]);
    expect(await graphqlRequests()).toHaveLength(1);
  });

  it.each<[Record<string, unknown>, string]>([
    [{ kind: 'empty', status: 502 }, 'GraphQL request returned empty body (HTTP 502 Bad Gateway)'],
    [{ kind: 'empty', status: 200 }, 'GraphQL request returned empty body (HTTP 200 OK)'],
    [{ kind: 'non_json', status: 502, body: '<html>' + 'x'.repeat(300) }, 'GraphQL request returned non-JSON body (HTTP 502): <html>' + 'x'.repeat(194)],
    [{ kind: 'non_json', status: 200, body: 'Captive portal' }, 'GraphQL request returned non-JSON body (HTTP 200): Captive portal'],
  ])('reports a broken answer %o', async (failure, message) => {
    await standin.control('POST', 'failures', failure);
    const { execute, recoveries, failures } = harness();
    const error = await caught(execute(AuthContextMeQuery));
    expect(error).toBeInstanceOf(GraphQLRequestError);
    expect((error as Error).message).toBe(message);
    expect(recoveries).toEqual([]);
    expect(failures).toEqual([]);
  });

  it('reports a request that got no answer as a network error', async () => {
    await standin.control('POST', 'failures', { kind: 'drop' });
    const { execute, logs } = harness();
    const error = await caught(execute(AuthContextMeQuery));
    expect(error).toBeInstanceOf(GraphQLNetworkError);
    expect((error as Error).message).toMatch(/^GraphQL operation AuthContextMeQuery failed before receiving a response: /);
    expect(logs).toHaveLength(1);
    expect(logs[0][0]).toBe('error');
    expect(logs[0][1]).toMatch(/^\[graphql\] fetch error operation=AuthContextMeQuery requestId=req_[0-9a-f]{16} errorId=err_[0-9a-f]{16} route=\/w\/acme durationMs=\d+: TypeError /);
  });
});

describe('an authentication failure', () => {
  it('without the echoed request id starts no recovery and signs no one out', async () => {
    await standin.control('POST', 'failures', { kind: 'unauthenticated', echoRequestId: false });
    const { execute, recoveries, failures } = harness();
    const error = await caught(execute(AuthContextMeQuery));
    expect(error).toMatchObject({ message: 'Not authenticated', trustedAuthRejection: false, authWasSent: true, authCredentialRevision: 4 });
    expect(recoveries).toEqual([]);
    expect(failures).toEqual([]);
  });

  it('with the echoed request id is handed to recovery', async () => {
    await standin.control('POST', 'failures', { kind: 'unauthenticated' });
    const { execute, recoveries, failures } = harness();
    const error = await caught(execute(AuthContextMeQuery));
    expect(error).toMatchObject({ trustedAuthRejection: true, isAuthRecoveryUnavailable: true });
    expect(recoveries).toEqual([error]);
    expect(failures).toEqual([]);
  });

  it('is retried once after a recovery', async () => {
    await standin.control('POST', 'failures', { kind: 'unauthenticated', times: 2 });
    let outcomes = 0;
    const { execute } = harness({ recoverAuthFailure: async (): Promise<AuthRecoveryOutcome> => (outcomes++, 'recovered') });
    const error = await caught(execute(AuthContextMeQuery));
    // The retry's own rejection goes to recovery again (which may then end
    // the session), but the request is not sent a third time.
    expect(outcomes).toBe(2);
    expect(error).toMatchObject({ trustedAuthRejection: true, authRecoverySucceeded: true });
    expect(await graphqlRequests()).toHaveLength(2);

    await standin.control('POST', 'failures', { kind: 'unauthenticated' });
    await expect(execute(AuthContextMeQuery)).resolves.toMatchObject({ data: ME });
  });

  it.each<['invalid' | 'throws', number]>([
    ['invalid', 1],
    ['throws', 0],
  ])('answered %s by recovery reaches the failure hook %d times', async (outcome, calls) => {
    await standin.control('POST', 'failures', { kind: 'unauthenticated' });
    const { execute, failures } = harness({
      recoverAuthFailure: async () => {
        if (outcome === 'throws') throw new Error('refresh crashed');
        return outcome;
      },
    });
    const error = await caught(execute(AuthContextMeQuery));
    expect(failures).toHaveLength(calls);
    expect(error).toMatchObject({ isAuthRecoveryUnavailable: outcome === 'throws' });
  });

  it('goes to the failure hook directly without a recovery step', async () => {
    await standin.control('POST', 'failures', { kind: 'unauthenticated' });
    const { execute, failures } = harness({ recoverAuthFailure: undefined });
    const error = await caught(execute(AuthContextMeQuery));
    expect(failures).toEqual([error]);
  });

  it('of a request sent without credentials is not trusted', async () => {
    await standin.control('POST', 'failures', { kind: 'unauthenticated' });
    const { execute, recoveries, failures } = harness({ getAuthContext: () => ({ headers: {}, credentialRevision: null }) });
    const error = await caught(execute(AuthContextLoginMutation, { input: { email: 'a@b.c', password: 'p' } }));
    expect(error).toMatchObject({ trustedAuthRejection: true, authWasSent: false });
    expect(recoveries).toEqual([]);
    expect(failures).toEqual([]);
  });
});

describe('an answer for a previous identity', () => {
  it('is discarded', async () => {
    const { execute } = harness({ isResponseCurrent: async () => false });
    const error = await caught(execute(AuthContextMeQuery));
    expect(error).toBeInstanceOf(GraphQLRequestError);
    expect((error as Error).message).toBe('Discarded GraphQL response for a previous identity');
  });
});

describe('the request log', () => {
  it('records a failed answer with the body cut short', async () => {
    await standin.control('POST', 'failures', { kind: 'non_json', status: 502, body: 'y'.repeat(1500) });
    const { execute, logs } = harness();
    await caught(execute(AuthContextMeQuery));
    expect(logs).toHaveLength(1);
    const [level, message] = logs[0];
    expect(level).toBe('error');
    expect(message).toMatch(/^\[graphql\] HTTP 502 Bad Gateway operation=AuthContextMeQuery requestId=req_[0-9a-f]{16} errorId=err_[0-9a-f]{16} route=\/w\/acme durationMs=\d+: y+\.\.\.$/);
    expect(message.endsWith(': ' + 'y'.repeat(1000) + '...')).toBe(true);
  });
});
