// @vitest-environment node
// The stand-in service's sign-in mode, spoken to by the session requests of
// this module.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { CreateDesktopAuthSession, RefreshDesktopAuthSession, RevokeDesktopAuthSession } from '@data/graphql/index.ts';
import {
  AuthContextBeginPasswordLoginMutation,
  AuthContextCompleteAccountSelectionMutation,
  AuthContextMeQuery,
} from '@data/session/index.ts';
import { startStandin, type RunningStandin } from '@data/transport/standin.testkit.ts';
import { createSessionTransport, decodeTokenClaims } from './session.ts';

let standin: RunningStandin;
let send: ReturnType<typeof createSessionTransport>;

const ADA = {
  email: 'ada@example.test',
  password: 'correct horse',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada' },
  account: { id: 'acct_acme', kind: 'team' },
};
const DEVICE = {
  deviceInstanceId: 'device_' + '0'.repeat(32),
  deviceName: 'Linux desktop',
  platform: 'Linux',
  appVersion: '2.19.0',
  buildCommit: null,
  refreshSecret: 'S'.repeat(43),
};

beforeAll(async () => {
  standin = await startStandin();
  send = createSessionTransport({ endpoint: () => standin.graphqlUrl, pageOrigin: () => undefined });
}, 60_000);

afterAll(async () => {
  await standin?.stop();
});

beforeEach(async () => {
  await standin.control('POST', 'reset');
  await standin.control('POST', 'accounts', ADA);
});

async function signInToken(password = ADA.password): Promise<Record<string, unknown>> {
  const answer = await send(AuthContextBeginPasswordLoginMutation.params.text!, { input: { email: ' Ada@Example.test ', password, source: 'desktop' } });
  expect(answer.status).toBe('success');
  return (answer as unknown as { data: { beginPasswordLogin: Record<string, unknown> } }).data.beginPasswordLogin;
}

async function desktopSession(): Promise<{ accessToken: string; refreshToken: string; session: { id: string } }> {
  const { token } = await signInToken();
  const answer = await send(CreateDesktopAuthSession.text, { input: DEVICE }, token as string);
  return (answer as unknown as { data: { createDesktopAuthSession: { accessToken: string; refreshToken: string; session: { id: string } } } }).data.createDesktopAuthSession;
}

const me = async (token: string) => send(AuthContextMeQuery.params.text!, {}, token);

describe('the stand-in sign-in mode', () => {
  it('signs in with the right password only', async () => {
    expect(await signInToken('wrong')).toMatchObject({ status: 'failed', success: false, token: null, error: 'Invalid email or password' });
    const outcome = await signInToken();
    expect(outcome).toMatchObject({ status: 'authenticated', success: true, user: { id: 'user_ada', account: { workspace: 'acme', id: 'acct_acme' } } });
    expect(decodeTokenClaims(outcome.token as string)).toMatchObject({ sub: 'user_ada' });
  });

  it('asks which account when one address has two, and signs into the chosen one', async () => {
    await standin.control('POST', 'accounts', { ...ADA, workspace: 'beta', account: { id: 'acct_beta', kind: 'personal' } });
    const outcome = await signInToken();
    expect(outcome).toMatchObject({ status: 'account_selection_required', accounts: [{ id: 'acct_acme' }, { id: 'acct_beta', kind: 'personal' }] });
    const chosen = await send(AuthContextCompleteAccountSelectionMutation.params.text!, {
      input: { authenticationAttemptToken: outcome.authenticationAttemptToken, selectedAccountId: 'acct_beta' },
    });
    expect(chosen).toMatchObject({ status: 'success', data: { completeAccountSelection: { status: 'authenticated', user: { account: { workspace: 'beta' } } } } });
  });

  it('a desktop session lives through refreshes until it is revoked', async () => {
    await standin.control('POST', 'token-ttl', { seconds: 240 });
    const session = await desktopSession();
    const claims = decodeTokenClaims(session.accessToken)!;
    expect(claims).toMatchObject({ sub: 'user_ada', desktopSessionId: session.session.id });
    expect((claims.exp as number) * 1000 - Date.now()).toBeLessThanOrEqual(240_000);
    expect(await me(session.accessToken)).toMatchObject({ status: 'success', data: { me: { id: 'user_ada', displayName: 'Ada' } } });

    const refreshed = await send(RefreshDesktopAuthSession.text, { refreshToken: session.refreshToken });
    expect(refreshed).toMatchObject({ status: 'success', data: { refreshDesktopAuthSession: { success: true, errorCode: null } } });

    await standin.control('POST', 'refresh-failures', { errorCode: 'USER_DISABLED' });
    expect(await send(RefreshDesktopAuthSession.text, { refreshToken: session.refreshToken })).toMatchObject({
      data: { refreshDesktopAuthSession: { success: false, accessToken: null, errorCode: 'USER_DISABLED' } },
    });

    expect(await send(RevokeDesktopAuthSession.text, { id: session.session.id }, session.accessToken)).toEqual({
      status: 'success',
      data: { revokeDesktopAuthSession: true },
    });
    expect(await standin.control('GET', 'sessions')).toMatchObject([{ id: session.session.id, revoked: true, refreshCount: 1, userId: 'user_ada' }]);
    expect(await me(session.accessToken)).toEqual({ status: 'invalid', error: 'Not authenticated', code: 'UNAUTHENTICATED' });
    expect(await send(RefreshDesktopAuthSession.text, { refreshToken: session.refreshToken })).toMatchObject({
      data: { refreshDesktopAuthSession: { success: false, errorCode: 'REVOKED' } },
    });
  });

  it.each([
    ['no token', undefined],
    ['a token it never issued', 'h.e30.s'],
  ])('refuses a session for %s', async (_name, token) => {
    expect(await send(CreateDesktopAuthSession.text, { input: DEVICE }, token)).toEqual({ status: 'invalid', error: 'Not authenticated', code: 'UNAUTHENTICATED' });
  });

  it('logs the session requests under their document names, and seeded fixtures still win', async () => {
    await standin.control('POST', 'fixtures', { operationName: 'AuthContextMeQuery', data: { me: { id: 'user_fixture' } } });
    expect(await me('anything')).toMatchObject({ data: { me: { id: 'user_fixture' } } });
    const names = (await standin.requests()).map((r) => r.operationName);
    expect(names).toEqual(['AuthContextMeQuery']);
  });

  it('discovery answers password unless an answer was seeded', async () => {
    const discover = async (email: string) => (await fetch(standin.url + '/auth/enterprise/discover?source=desktop&email=' + encodeURIComponent(email))).json();
    expect(await discover('ada@example.test')).toEqual({ method: 'password' });
    await standin.control('POST', 'discover', { email: 'sso@corp.test', answer: { method: 'sso', startUrl: 'https://idp.test/start' } });
    expect(await discover('SSO@corp.test')).toEqual({ method: 'sso', startUrl: 'https://idp.test/start' });
    expect(await discover('ada@example.test')).toEqual({ method: 'password' });
  });
});
