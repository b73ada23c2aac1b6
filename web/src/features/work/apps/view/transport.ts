// The bridge's way to the service inside the workspace: the catalogued
// operations sent over the window's network. They go past the record store
// on purpose: the host session credential, the frame address and an App's
// data are nobody's records, and what the store never holds can never be
// saved with it.
import { getRequest, Observable, type Environment, type GraphQLResponse, type GraphQLTaggedNode, type OperationType, type Variables } from 'relay-runtime';
import { TransportFailure, type Answer, type BridgeError, type BridgeTransport, type CommandResult, type Json, type QueryResult, type RuntimeErrorRecord } from '../bridge/index.ts';
import { appBridgeCommandApproveConfirmationMutation, appBridgeEventsAppBridgeEventSubscription, appBridgeLifecycleContextQuery } from './graphql/appBridge.ts';
import { artifactGraphqlAppBridgeCommandMutation, artifactGraphqlAppBridgeQuery } from './graphql/artifactGraphql.ts';
import { appRuntimeErrorsReportMutation } from './graphql/appRuntimeErrors.ts';
import type { appBridgeLifecycleContextQuery as LifecycleQuery } from './graphql/__generated__/appBridgeLifecycleContextQuery.graphql.ts';
import type { artifactGraphqlAppBridgeQuery as BridgeQuery } from './graphql/__generated__/artifactGraphqlAppBridgeQuery.graphql.ts';
import type { artifactGraphqlAppBridgeCommandMutation as CommandMutation } from './graphql/__generated__/artifactGraphqlAppBridgeCommandMutation.graphql.ts';
import type { appBridgeCommandApproveConfirmationMutation as ApproveMutation } from './graphql/__generated__/appBridgeCommandApproveConfirmationMutation.graphql.ts';
import type { appBridgeEventsAppBridgeEventSubscription as EventSubscription } from './graphql/__generated__/appBridgeEventsAppBridgeEventSubscription.graphql.ts';

export const HOST_SESSION_INVALID: BridgeError = { code: 'APP_BRIDGE_HOST_SESSION_INVALID', message: 'The trusted app host session is unavailable or expired' };
const MALFORMED_ANSWER = 'The service answered the app bridge without a result';
// A host session this close to its end is renewed before a command uses it.
export const HOST_SESSION_MARGIN_MS = 30_000;

export interface HostSession {
  credential: string;
  expiresAt: string;
}

export type LifecycleAnswer = LifecycleQuery['response'];

// ---- mapping (pure) --------------------------------------------------------------

type PayloadError = { readonly code: string; readonly message: string; readonly details?: unknown } | null | undefined;

export function bridgeErrorOf(error: PayloadError): BridgeError {
  if (!error) return { code: 'BRIDGE_REQUEST_FAILED', message: MALFORMED_ANSWER };
  return error.details === undefined || error.details === null ? { code: error.code, message: error.message } : { code: error.code, message: error.message, details: error.details as Json };
}

// A payload {ok, result, error} as the engine's answer.
export function answerOf<P, T>(payload: { readonly ok: boolean; readonly error?: PayloadError } & P, result: (payload: P) => T | null | undefined): Answer<T> {
  if (!payload.ok) return { ok: false, error: bridgeErrorOf(payload.error) };
  const value = result(payload);
  return value === null || value === undefined ? { ok: false, error: bridgeErrorOf(null) } : { ok: true, result: value };
}

const revisionOf = (value: unknown): string | number | null => (typeof value === 'string' || (typeof value === 'number' && Number.isFinite(value)) ? value : null);

export function queryResultOf(result: NonNullable<BridgeQuery['response']['appBridgeQuery']['result']>): QueryResult {
  const out: QueryResult = { name: result.name, params: (result.params ?? null) as Json, data: (result.data ?? null) as Json, asOf: result.asOf ?? null, revision: revisionOf(result.revision) };
  if (result.pageInfo !== null && result.pageInfo !== undefined) out.pageInfo = result.pageInfo as Json;
  if (result.table !== null && result.table !== undefined) out.table = result.table as Json;
  return out;
}

export function commandResultOf(result: NonNullable<CommandMutation['response']['appBridgeCommand']['result']>): CommandResult {
  return { invocationId: result.invocationId, name: result.name, data: (result.data ?? null) as Json, committedAt: result.committedAt ?? null, replayed: result.replayed };
}

interface GraphQLErrorLike {
  message?: unknown;
  extensions?: { code?: unknown } | null;
}

function statusOf(error: unknown): number | null {
  const e = error as { status?: unknown; response?: { status?: unknown } | null } | null;
  const status = typeof e?.status === 'number' ? e.status : typeof e?.response?.status === 'number' ? e.response.status : null;
  return status !== null && status >= 400 ? status : null;
}

// What a failed request was: a service that answered with coded GraphQL
// errors is an answer like any other; everything else (no connection, an
// HTTP failure, a rate-limit refusal) is a transport failure the engine
// retries or maps.
export function failureOf(error: unknown): { answer: BridgeError } | { failure: TransportFailure } {
  if (error instanceof TransportFailure) return { failure: error };
  if ((error as { isRateLimited?: unknown } | null)?.isRateLimited === true) return { failure: new TransportFailure('http', 429, 'Rate limited') };
  const status = statusOf(error);
  if (status !== null) return { failure: new TransportFailure('http', status, 'HTTP ' + String(status)) };
  const errors = (error as { graphQLErrors?: unknown } | null)?.graphQLErrors;
  if (Array.isArray(errors) && errors.length > 0) return { answer: graphQLErrorOf(errors as GraphQLErrorLike[]) };
  return { failure: new TransportFailure('network', null, 'The connection was interrupted') };
}

function graphQLErrorOf(errors: readonly GraphQLErrorLike[]): BridgeError {
  const first = errors[0];
  const code = first?.extensions?.code;
  const message = typeof first?.message === 'string' && first.message !== '' ? first.message : MALFORMED_ANSWER;
  return { code: typeof code === 'string' && code !== '' ? code : 'BRIDGE_REQUEST_FAILED', message };
}

export function hostSessionUsable(session: HostSession | null, now: number): session is HostSession {
  if (!session || session.credential === '') return false;
  const end = Date.parse(session.expiresAt);
  return Number.isFinite(end) && end - now > HOST_SESSION_MARGIN_MS;
}

// ---- the network -----------------------------------------------------------------

// One operation straight over the environment's network: the answer's data,
// or a thrown failure for `failureOf`. A signal that aborts unsubscribes.
function execute<O extends OperationType>(environment: Environment, node: GraphQLTaggedNode, variables: O['variables'], signal?: AbortSignal): Observable<O['response']> {
  const request = getRequest(node);
  return Observable.create<O['response']>((sink) => {
    const responses = environment.getNetwork().execute(request.params, variables as Variables, { force: true });
    const subscription = responses.subscribe({
      next: (response: GraphQLResponse) => {
        const single = Array.isArray(response) ? response[0] : response;
        const errors = (single as { errors?: unknown }).errors;
        const data = (single as { data?: unknown }).data;
        if (data === null || data === undefined) sink.error(Object.assign(new Error('GraphQL errors'), { graphQLErrors: Array.isArray(errors) ? errors : [] }));
        else sink.next(data as O['response']);
      },
      error: (error: Error) => sink.error(error),
      complete: () => sink.complete(),
    });
    const abort = () => subscription.unsubscribe();
    signal?.addEventListener('abort', abort, { once: true });
    return () => {
      signal?.removeEventListener('abort', abort);
      subscription.unsubscribe();
    };
  });
}

function once<O extends OperationType>(environment: Environment, node: GraphQLTaggedNode, variables: O['variables'], signal?: AbortSignal): Promise<O['response']> {
  return new Promise((resolve, reject) => {
    if (signal?.aborted) return reject(new TransportFailure('network', null, 'Cancelled'));
    let settled = false;
    signal?.addEventListener('abort', () => !settled && reject(new TransportFailure('network', null, 'Cancelled')), { once: true });
    execute<O>(environment, node, variables, signal).subscribe({
      next: (data) => {
        settled = true;
        resolve(data);
      },
      error: (error: Error) => {
        settled = true;
        reject(error);
      },
      complete: () => !settled && reject(new TransportFailure('network', null, 'No answer')),
    });
  });
}

// Runs one request: a coded GraphQL error becomes an answer, other failures throw.
async function answered<T>(run: () => Promise<Answer<T>>): Promise<Answer<T>> {
  try {
    return await run();
  } catch (error) {
    const mapped = failureOf(error);
    if ('failure' in mapped) throw mapped.failure;
    return { ok: false, error: mapped.answer };
  }
}

export function fetchLifecycleContext(environment: Environment, appId: string, publicationId: string | null): Promise<LifecycleAnswer> {
  return once<LifecycleQuery>(environment, appBridgeLifecycleContextQuery, { appId, publicationId });
}

export interface RelayBridgeTransportOptions {
  environment: Environment;
  appId: string;
  publicationId: string;
  // The host session of the last context read; `renew` reads the context again.
  hostSession(): HostSession | null;
  renewHostSession(): Promise<HostSession | null>;
  now?(): number;
}

export function createRelayBridgeTransport(options: RelayBridgeTransportOptions): BridgeTransport {
  const { environment, appId, publicationId } = options;
  const now = options.now ?? Date.now;

  const credential = async (): Promise<string | null> => {
    const current = options.hostSession();
    if (hostSessionUsable(current, now())) return current.credential;
    const renewed = await options.renewHostSession().catch(() => null);
    return hostSessionUsable(renewed, now()) ? renewed.credential : null;
  };

  return {
    query: ({ name, params, signal }) =>
      answered(async () => {
        const data = await once<BridgeQuery>(environment, artifactGraphqlAppBridgeQuery, { appId, publicationId, name, params }, signal);
        return answerOf(data.appBridgeQuery, (p) => (p.result ? queryResultOf(p.result) : null));
      }),
    command: ({ name, input, idempotencyKey, interaction, confirmationApprovalId, signal }) =>
      answered(async () => {
        const hostSessionCredential = await credential();
        if (hostSessionCredential === null) return { ok: false, error: HOST_SESSION_INVALID };
        const data = await once<CommandMutation>(
          environment,
          artifactGraphqlAppBridgeCommandMutation,
          { appId, publicationId, name, input, idempotencyKey, interaction: { id: interaction.id, occurredAt: interaction.occurredAt }, hostSessionCredential, confirmationApprovalId },
          signal,
        );
        return answerOf(data.appBridgeCommand, (p) => (p.result ? commandResultOf(p.result) : null));
      }),
    approveConfirmation: ({ name, confirmationChallengeId, signal }) =>
      answered(async () => {
        const hostSessionCredential = await credential();
        if (hostSessionCredential === null) return { ok: false, error: HOST_SESSION_INVALID };
        const data = await once<ApproveMutation>(environment, appBridgeCommandApproveConfirmationMutation, { appId, publicationId, name, confirmationChallengeId, hostSessionCredential }, signal);
        return answerOf(data.appBridgeCommandApproveConfirmation, (p) => (p.approvalId ? { approvalId: p.approvalId } : null));
      }),
    subscribeEvents: ({ name, params }, sink) => {
      const subscription = execute<EventSubscription>(environment, appBridgeEventsAppBridgeEventSubscription, { appId, publicationId, name, params }).subscribe({
        next: (data) => {
          const frame = data.appBridgeEvent;
          if (frame.error) sink.error(bridgeErrorOf(frame.error));
          else sink.next({ event: (frame.event ?? null) as Json, asOf: frame.asOf ?? null, revision: revisionOf(frame.revision) });
        },
        error: (error: Error) => {
          const mapped = failureOf(error);
          sink.error('failure' in mapped ? mapped.failure : mapped.answer);
        },
        complete: () => sink.complete(),
      });
      return () => subscription.unsubscribe();
    },
    reportRuntimeErrors: async (errors: RuntimeErrorRecord[]) => {
      if (errors.length === 0) return;
      await once(environment, appRuntimeErrorsReportMutation, { appId, publicationId, errors });
    },
  };
}
