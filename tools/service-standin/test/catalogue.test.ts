// The operation manifest: a query under a catalogued name must send its
// compiled text, and a fixture seeded for a catalogued operation must fit
// the fields its document selects, through fragments and aliases, the first
// misfit named.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Catalogue } from '../src/manifest.ts';
import { useStandin } from './standin.testkit.ts';

const QUERY =
  'query catalogueProbeQuery($targetIds: [ID!]!) {\n  sidebarNavigationTargets(targetIds: $targetIds) {\n    ...catalogueProbeRow\n    name: title\n  }\n}\n\nfragment catalogueProbeRow on SidebarNavigationRow {\n  targetId\n  itemKind\n}\n';

const catalogue = new Catalogue(JSON.stringify({ operations: [{ name: 'catalogueProbeQuery', kind: 'query', id: 'q1', text: QUERY }] }));

const { control, graphql } = useStandin({ standin: { catalogue } });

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
