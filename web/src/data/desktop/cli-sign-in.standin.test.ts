// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { createGraphQLRequestFunction } from '@data/transport/index.ts';
import { startStandin, type RunningStandin } from '@data/transport/standin.testkit.ts';
import { signInTerminalCli, useTerminalCliSignInApproveMutation, useTerminalCliSignInRequestQuery, type CliSignInPorts } from './useTerminalCliSignIn.ts';

let standin: RunningStandin;

beforeAll(async () => {
  standin = await startStandin();
}, 60_000);

afterAll(async () => {
  await standin?.stop();
});

describe('command-line sign-in against the stand-in', () => {
  it.each([
    ['pending', { state: 'pending', userCode: 'K7Q2-M9XD' }, ['useTerminalCliSignInRequestQuery', 'useTerminalCliSignInApproveMutation']],
    ['busy', { state: 'busy' }, []],
  ])('a %s answer', async (_what, answer, operations) => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await standin.control('POST', 'reset');
    await standin.control('POST', 'fixtures', {
      operationName: 'useTerminalCliSignInRequestQuery',
      data: { cliDeviceAuthorization: { userCode: 'K7Q2-M9XD', status: 'PENDING', consentCatalogDigest: 'catalogue-1' } },
    });
    await standin.control('POST', 'fixtures', {
      operationName: 'useTerminalCliSignInApproveMutation',
      data: { approveCliDeviceAuthorization: { userCode: 'K7Q2-M9XD', status: 'APPROVED' } },
    });
    const execute = createGraphQLRequestFunction({
      graphqlUrl: standin.graphqlUrl,
      getAuthContext: () => ({ headers: { Authorization: 'Bearer token-1' }, credentialRevision: 1 }),
      warn: () => undefined,
    });
    const ports: CliSignInPorts = {
      start: async () => answer,
      request: (userCode) => execute(useTerminalCliSignInRequestQuery, { userCode }),
      approve: (input) => execute(useTerminalCliSignInApproveMutation, { input }),
    };
    await signInTerminalCli('user_1', { apiUrl: standin.url, ports });
    const seen = (await standin.control<{ channel: string; operationName?: string; variables?: unknown }[]>('GET', 'requests')).filter(
      (r) => r.channel === 'graphql',
    );
    expect(seen.map((r) => r.operationName)).toEqual(operations);
    if (operations.length) {
      expect(seen[1].variables).toEqual({ input: { userCode: 'K7Q2-M9XD', consentCatalogDigest: 'catalogue-1' } });
    }
  });
});
