// A data reset for a page that stays signed in: fixtures, REST answers,
// scripted failures, sign-in scripts and the log go; the accounts and the
// sessions signed in with them stay, and a full reset ends those too.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { standin, control, graphql } = useStandin();

const ACCOUNT = { email: 'ada@example.test', password: 'correct horse battery', workspace: 'acme', user: { id: 'user_ada' }, account: { id: 'acct_acme' } };
const ME = 'query meQuery { me { id } }';

function signInDevice(): string {
  const resolvers = standin.signIn.resolvers(undefined) as Record<string, (args: unknown) => { token: string }>;
  const { token } = resolvers.beginPasswordLogin({ input: { email: ACCOUNT.email, password: ACCOUNT.password } });
  const create = standin.signIn.resolvers(token) as Record<string, (args: unknown) => { session: { id: string } }>;
  return create.createDesktopAuthSession({ input: { deviceInstanceId: 'dev_1', deviceName: 'Laptop', platform: 'linux', appVersion: '2.19.0', refreshSecret: 'x' } }).session.id;
}

describe('reset-data', () => {
  test('keeps the accounts and their sessions and forgets the rest; reset forgets both', async () => {
    await control('POST', 'accounts', ACCOUNT);
    const session = signInDevice();
    await control('POST', 'fixtures', { operationName: 'meQuery', data: { me: { id: 'user_seeded' } } });
    await control('POST', 'token-ttl', { seconds: 5 });
    assert.equal((await graphql(ME)).data?.me?.id, 'user_seeded');

    assert.ok((await control('POST', 'reset-data')).ok);
    assert.notEqual((await graphql(ME)).data?.me?.id, 'user_seeded');
    assert.equal((await control<unknown[]>('GET', 'requests')).value?.length, 1);
    assert.deepEqual((await control<{ id: string; revoked: boolean }[]>('GET', 'sessions')).value?.map((s) => [s.id, s.revoked]), [[session, false]]);
    assert.equal(standin.signIn.accessTokenSeconds, 3600);

    await control('POST', 'reset');
    assert.deepEqual((await control('GET', 'sessions')).value, []);
  });
});
