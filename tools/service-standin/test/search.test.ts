// The workspace search: each list narrowed by the text, the tarvels only
// when asked for, related items by the text they answer, a delayed answer,
// and seeds that are not lists refused.
import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { SearchModel } from '../src/models/common/search.ts';
import { useStandin } from './standin.testkit.ts';

const { standin, control } = useStandin();
const model = new SearchModel();
beforeEach(() => model.reset());

const seed = (body: unknown) => control('POST', 'search', body);

const SEARCH = `query layoutWorkspaceCommandSearchQuery($accountId: ID!, $query: String, $messageQuery: String!, $includeArtifacts: Boolean!, $includeTarvels: Boolean!, $includeMessages: Boolean!) {
  tarvels(first: 100) @include(if: $includeTarvels) { id name }
  commandPaletteLibrary(accountId: $accountId, query: $messageQuery, first: 20) @include(if: $includeArtifacts) { artifactId title }
  tarvelMessageSearch(accountId: $accountId, query: $messageQuery, first: 10) @include(if: $includeMessages) { id match }
  autocompleteUsers(accountId: $accountId, query: $query, limit: 8) { id }
}`;
const RELATED = `query layoutWorkspaceCommandRelatedQuery($accountId: ID!, $query: String!, $first: Int!) { commandPaletteRelated(accountId: $accountId, query: $query, first: $first) { artifactId } }`;

const corpus = {
  tarvels: [{ id: 'tarvel_1', name: 'design' }, { id: 'tarvel_2', name: 'ops' }],
  library: [{ id: 'l1', artifactId: 'doc_1', artifactType: 'document', title: 'Design spec' }, { id: 'l2', artifactId: 'doc_2', artifactType: 'document', title: 'Budget' }],
  messages: [{ id: 'm1', title: 'Kickoff', snippet: 'the design review', match: 'message' }, { id: 'm2', title: 'Lunch', snippet: 'pizza', match: 'message' }],
  users: [{ id: 'user_1', displayName: 'Ada', email: 'ada@designers.io' }, { id: 'user_2', displayName: 'Bob', email: 'bob@x.io' }],
  related: [
    { id: 'r1', artifactId: 'doc_9', artifactType: 'document', title: 'Near', query: 'design' },
    { id: 'r2', artifactId: 'doc_8', artifactType: 'document', title: 'Any' },
  ],
};

const plain = (value: unknown): unknown => JSON.parse(JSON.stringify(value));

async function ask(name: string, query: string, variables: Record<string, unknown>): Promise<Record<string, unknown> | undefined> {
  const answer = await standin.answerEventually(name, query, variables);
  return (plain(answer.body) as { data?: Record<string, unknown> }).data;
}

test('every list is narrowed by the text and the tarvels come only when asked for', async () => {
  assert.deepEqual(await seed(corpus), { ok: true, value: true });
  const vars = { accountId: 'acct_1', query: 'design', messageQuery: 'design', includeArtifacts: true, includeTarvels: false, includeMessages: true };
  assert.deepEqual(await ask('layoutWorkspaceCommandSearchQuery', SEARCH, vars), {
    commandPaletteLibrary: [{ artifactId: 'doc_1', title: 'Design spec' }],
    tarvelMessageSearch: [{ id: 'm1', match: 'message' }],
    autocompleteUsers: [{ id: 'user_1' }],
  });
  const all = await ask('layoutWorkspaceCommandSearchQuery', SEARCH, { ...vars, query: null, messageQuery: '', includeArtifacts: false, includeMessages: false, includeTarvels: true });
  assert.deepEqual(all, { tarvels: [{ id: 'tarvel_1', name: 'design' }, { id: 'tarvel_2', name: 'ops' }], autocompleteUsers: [{ id: 'user_1' }, { id: 'user_2' }] });
});

test('related items answer the text they name, or every text', async () => {
  await seed(corpus);
  assert.deepEqual(await ask('layoutWorkspaceCommandRelatedQuery', RELATED, { accountId: 'a', query: 'Design', first: 5 }), { commandPaletteRelated: [{ artifactId: 'doc_9' }, { artifactId: 'doc_8' }] });
  assert.deepEqual(await ask('layoutWorkspaceCommandRelatedQuery', RELATED, { accountId: 'a', query: 'budget', first: 1 }), { commandPaletteRelated: [{ artifactId: 'doc_8' }] });
});

test('a delayed operation answers after its delay, and a reset forgets corpus and delays', async () => {
  model.control('POST search', { related: corpus.related, delays: { layoutWorkspaceCommandRelatedQuery: 60 } });
  const root = model.rootFor('layoutWorkspaceCommandRelatedQuery') as { commandPaletteRelated: (args: unknown) => unknown };
  const started = Date.now();
  const answer = await root.commandPaletteRelated({ query: 'design', first: 5 });
  assert.ok(Date.now() - started >= 50);
  assert.equal((answer as unknown[]).length, 2);
  model.reset();
  assert.deepEqual(model.control('GET search', {}), { ok: true, value: { tarvels: [], library: [], messages: [], users: [], related: [], delays: {} } });
});

test('seeds that are not lists or milliseconds are refused', () => {
  assert.deepEqual(model.control('POST search', { users: 'ada' }), { ok: false, error: 'users must be a list' });
  assert.deepEqual(model.control('POST search', { delays: { x: -1 } }), { ok: false, error: 'the delay of x must be a number of milliseconds' });
  assert.equal(model.control('POST other', {}), undefined);
  assert.equal(model.rootFor('someOtherQuery'), undefined);
});
