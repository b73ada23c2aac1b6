// Signs the bundled command-line program in as the user of the main window,
// without asking: only the request that the program itself just opened for
// this sign-in is approved.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';
import { invoke } from '@ground/platform/index.ts';
import { executeGraphQLRequest, getApiUrl } from '@data/transport/index.ts';

export const useTerminalCliSignInRequestQuery = graphql`
  query useTerminalCliSignInRequestQuery($userCode: String!) {
    cliDeviceAuthorization(userCode: $userCode) {
      userCode
      status
      consentCatalogDigest
    }
  }
` as ConcreteRequest;

export const useTerminalCliSignInApproveMutation = graphql`
  mutation useTerminalCliSignInApproveMutation($input: ApproveCliDeviceAuthorizationInput!) {
    approveCliDeviceAuthorization(input: $input) {
      userCode
      status
    }
  }
` as ConcreteRequest;

export const CLI_SIGN_IN_BUSY = 'Another sign-in is still finishing. Try again shortly.';
const LOG_PREFIX = '[cli-sign-in] terminal CLI sign-in failed: ';

interface GraphQLAnswerLike {
  data?: unknown;
  errors?: readonly { message?: unknown }[] | null;
}

export interface CliSignInPorts {
  start(args: { apiUrl: string; userId: string; replace?: true }): Promise<unknown>;
  request(userCode: string): Promise<GraphQLAnswerLike>;
  approve(input: { userCode: string; consentCatalogDigest: string | null }): Promise<GraphQLAnswerLike>;
}

const defaultPorts: CliSignInPorts = {
  start: (args) => invoke('start_cli_desktop_sign_in', { ...args }),
  request: (userCode) => executeGraphQLRequest(useTerminalCliSignInRequestQuery, { userCode }),
  approve: (input) => executeGraphQLRequest(useTerminalCliSignInApproveMutation, { input }),
};

interface CliRequestRecord {
  userCode?: unknown;
  status?: unknown;
  consentCatalogDigest?: unknown;
}

function firstError(answer: GraphQLAnswerLike): string | null {
  const first = answer.errors?.[0];
  if (!first) return null;
  return typeof first.message === 'string' && first.message !== '' ? first.message : 'Request failed';
}

export type CliSignInOutcome = 'approved' | 'already_signed_in' | 'busy' | 'failed' | 'other';

// Answers what happened; failures are logged. A replacing sign-in, which a
// person asked for, rejects with the reason instead, so that they read it.
export async function signInTerminalCli(
  userId: string,
  options: { replace?: boolean; apiUrl?: string; ports?: CliSignInPorts } = {},
): Promise<CliSignInOutcome> {
  const ports = options.ports ?? defaultPorts;
  try {
    const answer = (await ports.start({
      apiUrl: options.apiUrl ?? getApiUrl(),
      userId,
      ...(options.replace ? { replace: true as const } : {}),
    })) as { state?: unknown; userCode?: unknown } | null;
    const state = answer?.state;
    if (state === 'busy' && options.replace) throw new Error(CLI_SIGN_IN_BUSY);
    if (state === 'busy') return 'busy';
    if (state === 'already_signed_in') return 'already_signed_in';
    if (state !== 'pending' || typeof answer?.userCode !== 'string' || answer.userCode === '') return 'other';
    // The code comes from this call's own answer and from nowhere else.
    const userCode = answer.userCode;
    const fetched = await ports.request(userCode);
    const fetchError = firstError(fetched);
    if (fetchError) throw new Error(fetchError);
    const record = (fetched.data as { cliDeviceAuthorization?: CliRequestRecord | null } | null)?.cliDeviceAuthorization ?? null;
    if (!record || record.status !== 'PENDING') {
      throw new Error('sign-in request is ' + (record ? String(record.status) : 'missing'));
    }
    const digest = typeof record.consentCatalogDigest === 'string' ? record.consentCatalogDigest : null;
    const approved = await ports.approve({ userCode, consentCatalogDigest: digest });
    const approveError = firstError(approved);
    if (approveError) throw new Error(approveError);
    return 'approved';
  } catch (error) {
    console.warn(LOG_PREFIX + (error instanceof Error ? error.message : String(error)));
    if (options.replace) throw error instanceof Error ? error : new Error(String(error));
    return 'failed';
  }
}
