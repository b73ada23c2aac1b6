// The operation manifest holds every channel alike: a subscription under a
// catalogued name must send its compiled text as a query over HTTP must,
// and a fixture seeded for a catalogued operation must fit the fields its
// document selects, through fragments and aliases, the first misfit named.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { Catalogue } from '../src/manifest.ts';
import { useStandin } from './standin.testkit.ts';

const SUBSCRIPTION = 'subscription catalogueProbeSubscription {\n  memberTarvelsChanged {\n    kind\n    tarvelId\n  }\n}\n';
const QUERY =
  'query catalogueProbeQuery($targetIds: [ID!]!) {\n  sidebarNavigationTargets(targetIds: $targetIds) {\n    ...catalogueProbeRow\n    name: title\n  }\n}\n\nfragment catalogueProbeRow on SidebarNavigationRow {\n  targetId\n  itemKind\n}\n';

const catalogue = new Catalogue(
  JSON.stringify({
    operations: [
      { name: 'catalogueProbeSubscription', kind: 'subscription', id: 's1', text: SUBSCRIPTION },
      { name: 'catalogueProbeQuery', kind: 'query', id: 'q1', text: QUERY },
    ],
  }),
);

const { url, control, graphql } = useStandin({ standin: { catalogue } });

interface Logged {
  channel: string;
  operationName?: string;
  status?: number;
  problem?: string;
}

// Subscriptions on one socket, each with the first thing it got: its first
// result, or the error it was refused with.
function socket() {
  const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
  const stops: (() => void)[] = [];
  return {
    first(operationName: string | undefined, query: string): Promise<unknown> {
      return new Promise<unknown>((resolve) => {
        stops.push(
          client.subscribe({ operationName, query }, { next: (result) => resolve(result), error: (error) => resolve({ error }), complete: () => resolve('completed') }),
        );
      });
    },
    async close() {
      stops.forEach((stop) => stop());
      await client.dispose();
    },
  };
}

// A stand-in takes a subscription once it has read its request; each round
// trip here lets it read one more message.
async function subscribed(count: number): Promise<void> {
  for (let i = 0; i < 200; i += 1) if ((await control<unknown[]>('GET', 'subscriptions')).value?.length === count) return;
  assert.fail('the subscriptions were never taken');
}

const PUSHED = { memberTarvelsChanged: { kind: 'added', tarvelId: 'tarvel_a' } };

test('a subscription that sends its compiled text is taken and gets what is pushed', async () => {
  const ws = socket();
  try {
    const first = ws.first('catalogueProbeSubscription', SUBSCRIPTION);
    await subscribed(1);
    const pushed = await control<{ delivered: number }>('POST', 'push', { operationName: 'catalogueProbeSubscription', data: PUSHED });
    assert.deepEqual(pushed.value, { delivered: 1 });
    assert.deepEqual(await first, { data: PUSHED });
  } finally {
    await ws.close();
  }
});

for (const [what, operationName] of [
  ['named in the request', 'catalogueProbeSubscription'],
  ['named by its document alone', undefined],
] as const) {
  test(`a subscription ${what} with another text is refused with the mismatch, logged, and gets nothing pushed`, async () => {
    const mismatch = 'The document sent as catalogueProbeSubscription is not its compiled text';
    const ws = socket();
    try {
      // Beside it on the same socket, one that sends the compiled text: once
      // that one is taken, the other has been answered.
      const refused = ws.first(operationName, 'subscription catalogueProbeSubscription { memberTarvelsChanged { kind } }');
      const taken = ws.first('catalogueProbeSubscription', SUBSCRIPTION);
      await subscribed(1);
      const pushed = await control<{ delivered: number }>('POST', 'push', { operationName: 'catalogueProbeSubscription', data: PUSHED });
      assert.deepEqual(pushed.value, { delivered: 1 });
      assert.deepEqual(await taken, { data: PUSHED });
      const { error } = (await refused) as { error?: { message: string; extensions?: { code?: string } }[] };
      assert.deepEqual(
        error?.map((e) => [e.message, e.extensions?.code]),
        [[mismatch, 'DOCUMENT_MISMATCH']],
      );
      const logged = (await control<Logged[]>('GET', 'requests')).value!.filter((r) => r.channel === 'subscribe' && r.problem !== undefined);
      assert.deepEqual(
        logged.map((r) => [r.operationName, r.status, r.problem]),
        [['catalogueProbeSubscription', 400, mismatch]],
      );
    } finally {
      await ws.close();
    }
  });
}

test('a query under a catalogued name is held to its compiled text', async () => {
  const answer = await graphql('query catalogueProbeQuery($targetIds: [ID!]!) { sidebarNavigationTargets(targetIds: $targetIds) { targetId } }', { targetIds: [] });
  assert.deepEqual(answer.errors?.map((e) => (e as { extensions?: { code?: string } }).extensions?.code), ['DOCUMENT_MISMATCH']);
});

const row = { targetId: 'target_1', itemKind: 'tarvel', name: 'Roadmap' };
for (const [what, data, problem] of [
  ['a field its fragment selects, missing', { sidebarNavigationTargets: [{ name: 'Roadmap' }] }, 'Cannot return null for non-nullable field SidebarNavigationRow.targetId. (at sidebarNavigationTargets.0.targetId)'],
  [
    'a value outside its enum, in the fragment',
    { sidebarNavigationTargets: [{ ...row, itemKind: 'folder' }] },
    'Enum "SidebarNavigationItemKind" cannot represent value: "folder" (at sidebarNavigationTargets.0.itemKind)',
  ],
  ['an object where an aliased text is due', { sidebarNavigationTargets: [{ ...row, name: {} }] }, 'String cannot represent value: {} (at sidebarNavigationTargets.0.name)'],
  ['a record where a list is due', { sidebarNavigationTargets: row }, 'Expected a list for field Query.sidebarNavigationTargets. (at sidebarNavigationTargets)'],
  ['a list where the root object is due', [], 'Expected an object for Query'],
] as const) {
  test(`a fixture with ${what} is refused with that misfit`, async () => {
    const seeded = await control('POST', 'fixtures', { operationName: 'catalogueProbeQuery', data });
    assert.deepEqual(seeded, { ok: false, error: 'The fixture for catalogueProbeQuery does not fit its document: ' + problem });
  });
}

test('a fixture that fits its document (keys under their aliases) is answered through it', async () => {
  const seeded = await control('POST', 'fixtures', { operationName: 'catalogueProbeQuery', data: { sidebarNavigationTargets: [{ ...row, title: 'Roadmap' }] } });
  assert.ok(seeded.ok, seeded.error);
  const answer = await graphql(QUERY, { targetIds: ['target_1'] }, 'catalogueProbeQuery');
  assert.deepEqual(answer, { data: { sidebarNavigationTargets: [{ targetId: 'target_1', itemKind: 'tarvel', name: 'Roadmap' }] } });
});
