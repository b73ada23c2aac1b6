// Thread cards seeded per tarvel: answered for exactly the roots asked, in
// their order; a seeded fixture still wins, and a reset forgets them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const QUERY = `query workspaceSyncAdapterThreadCardsQuery($tarvelId: ID!, $rootMessageIds: [ID!]!) {
  tarvelThreadCards(tarvelId: $tarvelId, rootMessageIds: $rootMessageIds) { rootMessageId cardMetadata { title activityCount } }
}`;

const { url, graphql } = useStandin();

async function post(route: string, body: unknown): Promise<{ status: number; body: { ok: boolean; error?: string } }> {
  const response = await fetch(url('/__standin/' + route), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) });
  return { status: response.status, body: (await response.json()) as { ok: boolean; error?: string } };
}

async function cards(tarvelId: string, rootMessageIds: string[]): Promise<unknown> {
  return graphql(QUERY, { tarvelId, rootMessageIds }, 'workspaceSyncAdapterThreadCardsQuery');
}

test('answers the seeded cards of the asked roots, in the asked order', async () => {
  assert.deepEqual(
    (await post('thread-cards', { tarvelId: 't1', cards: [{ rootMessageId: 'm1', cardMetadata: { title: 'One', activityCount: 1 } }, { rootMessageId: 'm2' }] })).body,
    { ok: true, value: true },
  );
  await post('thread-cards', { tarvelId: 't2', cards: [{ rootMessageId: 'm3', cardMetadata: { title: 'Elsewhere' } }] });
  assert.deepEqual(await cards('t1', ['m2', 'm3', 'm1']), {
    data: { tarvelThreadCards: [{ rootMessageId: 'm2', cardMetadata: null }, { rootMessageId: 'm1', cardMetadata: { title: 'One', activityCount: 1 } }] },
  });
});

test('refuses a seed that is not cards of one tarvel', async () => {
  for (const [body, error] of [
    [{ cards: [] }, 'tarvelId must be a text'],
    [{ tarvelId: 't1' }, 'cards must be a list'],
    [{ tarvelId: 't1', cards: [{ rootMessageId: '' }] }, 'cards[0].rootMessageId must be a text'],
    [{ tarvelId: 't1', cards: [{ rootMessageId: 'm1', cardMetadata: [] }] }, 'cards[0].cardMetadata must be an object'],
  ] as const) {
    assert.deepEqual(await post('thread-cards', body), { status: 400, body: { ok: false, error } });
  }
});

test('a seeded fixture wins, and a reset forgets the cards', async () => {
  await post('thread-cards', { tarvelId: 't1', cards: [{ rootMessageId: 'm1' }] });
  await post('fixtures', { operationName: 'workspaceSyncAdapterThreadCardsQuery', data: { tarvelThreadCards: [] } });
  assert.deepEqual(await cards('t1', ['m1']), { data: { tarvelThreadCards: [] } });
  await post('reset', {});
  const answer = (await cards('t1', ['m1'])) as { errors: { extensions: { code: string } }[] };
  assert.equal(answer.errors[0].extensions.code, 'UNKNOWN_OPERATION');
});
