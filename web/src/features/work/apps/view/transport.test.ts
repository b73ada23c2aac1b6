// @vitest-environment node
import { Environment, Network, RecordSource, Store, type Variables } from 'relay-runtime';
import { describe, expect, it } from 'vitest';
import { TransportFailure } from '../bridge/index.ts';
import { createRelayBridgeTransport, failureOf, fetchLifecycleContext, HOST_SESSION_INVALID, type HostSession } from './transport.ts';

type Call = { name: string; variables: Variables };
type Reply = (call: Call) => unknown;

// An environment whose network answers from a function and records what was sent.
function setup(reply: Reply, session: { current: HostSession | null; renewed?: HostSession | null } = { current: live('cred_1') }) {
  const calls: Call[] = [];
  const source = new RecordSource();
  const network = Network.create(async (request, variables) => {
    const call = { name: request.name, variables };
    calls.push(call);
    const answer = reply(call);
    if (answer instanceof Error) throw answer;
    return answer as { data: Record<string, unknown> };
  });
  const environment = new Environment({ network, store: new Store(source) });
  let renewals = 0;
  const transport = createRelayBridgeTransport({
    environment,
    appId: 'app_1',
    publicationId: 'pub_1',
    hostSession: () => session.current,
    renewHostSession: async () => {
      renewals++;
      return session.renewed ?? null;
    },
    now: () => Date.parse('2026-01-01T00:00:00Z'),
  });
  return { transport, calls, source, environment, renewals: () => renewals };
}

function live(credential: string, inMs = 3_600_000): HostSession {
  return { credential, expiresAt: new Date(Date.parse('2026-01-01T00:00:00Z') + inMs).toISOString() };
}

const signal = () => new AbortController().signal;
const interaction = { id: 'int_1', occurredAt: '2026-01-01T00:00:00Z' };
const commandArgs = () => ({ name: 'tarvel.calendarEvents.create', input: { title: 'x' }, idempotencyKey: 'k1', interaction, confirmationApprovalId: null, signal: signal() });
const OK_QUERY = { data: { appBridgeQuery: { ok: true, result: { name: 'datatable.rows.read', params: { limit: 2 }, data: { rows: [1] }, asOf: '2026-01-01T00:00:00Z', revision: 'r7', pageInfo: null, table: { id: 'dt_1' } }, error: null } } };

describe('bridge queries', () => {
  it('sends the catalogued query and answers the result, leaving the record store empty', async () => {
    const { transport, calls, source } = setup(() => OK_QUERY);
    const answer = await transport.query({ name: 'datatable.rows.read', params: { limit: 2 }, signal: signal() });
    expect(answer).toEqual({ ok: true, result: { name: 'datatable.rows.read', params: { limit: 2 }, data: { rows: [1] }, asOf: '2026-01-01T00:00:00Z', revision: 'r7', table: { id: 'dt_1' } } });
    expect(calls).toEqual([{ name: 'artifactGraphqlAppBridgeQuery', variables: { appId: 'app_1', publicationId: 'pub_1', name: 'datatable.rows.read', params: { limit: 2 } } }]);
    expect(JSON.stringify(source.toJSON())).not.toContain('appBridge');
  });

  it('reads the host session without leaving it in the record store', async () => {
    const { environment, source } = setup(() => ({ data: { app: { id: 'app_1', versionKey: 'v1', sandboxUrl: 'https://apps.example/?token=t', themeAppearance: null, manifestVersion: 2 }, appBridgeContext: { ok: true, context: {}, hostSession: { credential: 'cred_secret', expiresAt: '2026-01-01T01:00:00Z' }, error: null } } }));
    const answer = await fetchLifecycleContext(environment, 'app_1', null);
    expect(answer.appBridgeContext.hostSession?.credential).toBe('cred_secret');
    expect(JSON.stringify(source.toJSON())).not.toMatch(/cred_secret|token=/);
  });

  it.each<[string, unknown, unknown]>([
    ['a refusal keeps its code, message and details', { data: { appBridgeQuery: { ok: false, result: null, error: { code: 'CAPABILITY_REVOKED', message: 'Revoked', details: { why: 'x' } } } } }, { ok: false, error: { code: 'CAPABILITY_REVOKED', message: 'Revoked', details: { why: 'x' } } }],
    ['ok without a result is a failed answer, not a crash', { data: { appBridgeQuery: { ok: true, result: null, error: null } } }, { ok: false, error: { code: 'BRIDGE_REQUEST_FAILED' } }],
    ['a coded GraphQL error is an answer', { errors: [{ message: 'Nope', extensions: { code: 'CAPABILITY_NOT_GRANTED' } }] }, { ok: false, error: { code: 'CAPABILITY_NOT_GRANTED', message: 'Nope' } }],
  ])('%s', async (_name, reply, expected) => {
    const { transport } = setup(() => reply);
    expect(await transport.query({ name: 'datatable.rows.read', params: null, signal: signal() })).toMatchObject(expected as object);
  });

  it('throws a transport failure when the network fails', async () => {
    const { transport } = setup(() => new TypeError('fetch failed'));
    await expect(transport.query({ name: 'datatable.rows.read', params: null, signal: signal() })).rejects.toMatchObject({ kind: 'network', status: null });
  });
});

describe('commands', () => {
  it('carries the host session credential and maps the result', async () => {
    const { transport, calls } = setup(() => ({ data: { appBridgeCommand: { ok: true, result: { invocationId: 'inv_1', name: 'tarvel.calendarEvents.create', data: null, committedAt: null, replayed: false }, error: null } } }));
    expect(await transport.command(commandArgs())).toEqual({ ok: true, result: { invocationId: 'inv_1', name: 'tarvel.calendarEvents.create', data: null, committedAt: null, replayed: false } });
    expect(calls[0].variables).toMatchObject({ hostSessionCredential: 'cred_1', idempotencyKey: 'k1', interaction, confirmationApprovalId: null });
  });

  it.each<[string, HostSession | null, HostSession | null, string | null]>([
    ['a session about to end is renewed first', live('cred_old', 10_000), live('cred_new'), 'cred_new'],
    ['no session and none to renew: refused without a request', null, null, null],
    ['an expired renewal is refused too', live('cred_old', -1), live('cred_new', 5_000), null],
  ])('%s', async (_name, current, renewed, sent) => {
    const { transport, calls, renewals } = setup(() => ({ data: { appBridgeCommand: { ok: true, result: { invocationId: 'inv_1', name: 'n', data: null, committedAt: null, replayed: false }, error: null } } }), { current, renewed });
    const answer = await transport.command(commandArgs());
    expect(renewals()).toBe(1);
    if (sent === null) {
      expect(answer).toEqual({ ok: false, error: HOST_SESSION_INVALID });
      expect(calls).toHaveLength(0);
    } else expect(calls[0].variables.hostSessionCredential).toBe(sent);
  });

  it('approves with the challenge id and answers the approval id', async () => {
    const { transport, calls } = setup(() => ({ data: { appBridgeCommandApproveConfirmation: { ok: true, approvalId: 'appr_1', error: null } } }));
    expect(await transport.approveConfirmation({ name: 'n', confirmationChallengeId: 'chal_1', signal: signal() })).toEqual({ ok: true, result: { approvalId: 'appr_1' } });
    expect(calls[0]).toMatchObject({ name: 'appBridgeCommandApproveConfirmationMutation', variables: { confirmationChallengeId: 'chal_1', hostSessionCredential: 'cred_1' } });
  });
});

describe('failures', () => {
  it.each<[string, unknown, object]>([
    ['a failed fetch', new TypeError('fetch failed'), { failure: { kind: 'network', status: null } }],
    ['an HTTP 503 answer', Object.assign(new Error('x'), { response: { status: 503 } }), { failure: { kind: 'http', status: 503 } }],
    ['a status on the error itself', Object.assign(new Error('x'), { status: 502 }), { failure: { kind: 'http', status: 502 } }],
    ['the rate-limit gate', Object.assign(new Error('x'), { isRateLimited: true }), { failure: { kind: 'http', status: 429 } }],
    ['coded GraphQL errors', Object.assign(new Error('x'), { graphQLErrors: [{ message: 'Gone', extensions: { code: 'PUBLICATION_INACTIVE' } }] }), { answer: { code: 'PUBLICATION_INACTIVE', message: 'Gone' } }],
    ['uncoded GraphQL errors', Object.assign(new Error('x'), { graphQLErrors: [{ message: 'Bad' }] }), { answer: { code: 'BRIDGE_REQUEST_FAILED', message: 'Bad' } }],
    ['anything else', 'boom', { failure: { kind: 'network' } }],
  ])('%s', (_name, error, expected) => {
    const mapped = failureOf(error);
    expect(mapped).toMatchObject(expected);
    if ('failure' in mapped) expect(mapped.failure).toBeInstanceOf(TransportFailure);
  });
});
