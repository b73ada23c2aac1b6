// @vitest-environment node
// The catalogue end to end: the transport sends each artifact's own name and
// text, the stand-in holds requests and fixtures to the compiled documents,
// and a mutation answered with errors fails with the first one.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { sidebarSyncAdapterTargetsQuery } from '@data/data/index.ts';
import { desktopAccountSignupEmailMutation } from '@data/session/index.ts';
import { AuthContextMeQuery } from '@data/session/index.ts';
import { createGraphQLEnvironment } from './environment.ts';
import { commitMutationAsync, MutationFailure } from './mutation.ts';
import { createGraphQLRequestFunction } from './request.ts';
import { startStandin, type RunningStandin } from './standin.testkit.ts';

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
});

async function post(operationName: string | undefined, query: string, variables: Record<string, unknown> = {}) {
  const response = await fetch(standin.graphqlUrl, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ operationName, query, variables }),
  });
  return { status: response.status, body: (await response.json()) as { data?: unknown; errors?: { message: string; extensions?: { code?: string } }[] } };
}

const ROW = { targetId: 't1', itemKind: 'tarvel', title: 'Roadmap', metadata: { pinned: true } };

describe('requests under a catalogued name', () => {
  it('pass with the compiled text, sent by the transport under the artifact name', async () => {
    await standin.control('POST', 'fixtures', { operationName: 'AuthContextMeQuery', data: { me: { id: 'u1', displayName: 'Ada' } } });
    const execute = createGraphQLRequestFunction({ graphqlUrl: standin.graphqlUrl, pageOrigin: () => undefined });
    await expect(execute(AuthContextMeQuery)).resolves.toMatchObject({ data: { me: { id: 'u1', displayName: 'Ada' } } });
    expect((await standin.requests()).map((r) => [r.operationName, r.status])).toEqual([['AuthContextMeQuery', 200]]);
  });

  it('are answered 400 naming the operation, and logged, when the text differs', async () => {
    await standin.control('POST', 'fixtures', { operationName: 'AuthContextMeQuery', data: { me: { id: 'u1' } } });
    const shortened = AuthContextMeQuery.params.text!.replace('    avatarUrl\n', '');
    expect(shortened).not.toBe(AuthContextMeQuery.params.text);
    const answer = await post('AuthContextMeQuery', shortened);
    expect(answer).toEqual({
      status: 400,
      body: { errors: [{ message: 'The document sent as AuthContextMeQuery is not its compiled text', extensions: { code: 'DOCUMENT_MISMATCH' } }] },
    });
    const [logged] = (await standin.requests()) as { operationName?: string; status?: number; problem?: string }[];
    expect(logged).toMatchObject({ operationName: 'AuthContextMeQuery', status: 400, problem: 'The document sent as AuthContextMeQuery is not its compiled text' });
  });

  it('are held to the text also when the name comes from the document alone', async () => {
    expect((await post(undefined, 'query AuthContextMeQuery { me { id } }')).status).toBe(400);
  });

  it('leave a name outside the manifest to the schema, answering an unknown operation as before', async () => {
    expect(await post('unlistedProbeQuery', 'query unlistedProbeQuery { me { id } }')).toEqual({
      status: 200,
      body: { errors: [{ message: 'Unknown operation unlistedProbeQuery', extensions: { code: 'UNKNOWN_OPERATION' } }] },
    });
  });
});

describe('a fixture seeded for a catalogued operation', () => {
  const seed = (data: unknown) =>
    standin.control('POST', 'fixtures', { operationName: 'sidebarSyncAdapterTargetsQuery', data }).then(
      () => 'seeded',
      (error: Error) => error.message,
    );

  it.each([
    [
      'a missing non-null field',
      { sidebarNavigationTargets: [{ itemKind: 'tarvel' }] },
      'Cannot return null for non-nullable field SidebarNavigationRow.targetId. (at sidebarNavigationTargets.0.targetId)',
    ],
    ['no list where one is due', { sidebarNavigationTargets: ROW }, 'Expected a list for field Query.sidebarNavigationTargets. (at sidebarNavigationTargets)'],
    ['a missing non-null list', {}, 'Cannot return null for non-nullable field Query.sidebarNavigationTargets. (at sidebarNavigationTargets)'],
    [
      'a value outside its enum',
      { sidebarNavigationTargets: [{ ...ROW, itemKind: 'folder' }] },
      'Enum "SidebarNavigationItemKind" cannot represent value: "folder" (at sidebarNavigationTargets.0.itemKind)',
    ],
  ])('is refused for %s, with the first problem', async (_case, data, problem) => {
    expect(await seed(data)).toBe(
      'Stand-in control fixtures: The fixture for sidebarSyncAdapterTargetsQuery does not fit its document: ' + problem,
    );
  });

  it('that fits is answered through the document', async () => {
    expect(await seed({ sidebarNavigationTargets: [ROW, { targetId: 't2' }] })).toBe('seeded');
    const execute = createGraphQLRequestFunction({ graphqlUrl: standin.graphqlUrl, pageOrigin: () => undefined });
    const answer = await execute(sidebarSyncAdapterTargetsQuery, { targetIds: ['t1', 't2'] });
    expect(answer.data).toMatchObject({ sidebarNavigationTargets: [{ ...ROW, deletedAt: null }, { targetId: 't2', title: null }] });
  });
});

describe('a mutation answered with errors', () => {
  const variables = { input: { email: 'ada@example.test', password: 'correct horse', workspace: 'acme' } };

  it.each([
    ['without data', null],
    ['with data beside them', { createAccountWithPassword: { accepted: false, message: null } }],
  ])('fails with the first error’s message, %s', async (_case, data) => {
    await standin.control('POST', 'fixtures', {
      operationName: 'desktopAccountSignupEmailMutation',
      data,
      errors: [{ message: 'Name taken', extensions: { code: 'NAME_TAKEN' } }, { message: 'Other' }],
    });
    const { environment } = createGraphQLEnvironment({ graphqlUrl: standin.graphqlUrl, pageOrigin: () => undefined });
    const failure = await commitMutationAsync(environment, desktopAccountSignupEmailMutation, variables).then(
      () => undefined,
      (error: unknown) => error,
    );
    expect(failure).toBeInstanceOf(MutationFailure);
    expect(failure).toMatchObject({ message: 'Name taken', code: 'NAME_TAKEN' });
  });

  it('without any message of its own fails with the fallback text', async () => {
    await standin.control('POST', 'fixtures', { operationName: 'desktopAccountSignupEmailMutation', data: null, errors: [{ extensions: { code: 'X' } }] });
    const { environment } = createGraphQLEnvironment({ graphqlUrl: standin.graphqlUrl, pageOrigin: () => undefined });
    await expect(commitMutationAsync(environment, desktopAccountSignupEmailMutation, variables)).rejects.toMatchObject({ message: 'Request failed', code: 'X' });
  });
});
