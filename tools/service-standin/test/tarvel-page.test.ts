// A tarvel's page as the stand-in answers it: the tarvel by its route name
// (kept records before the directory's, archived ones included), unarchiving,
// joining, the per-kind deletes, and the two pushes reaching only the
// subscriptions they are meant for; the store the settings model shares.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { useStandin } from './standin.testkit.ts';

const { standin, url, control, graphql } = useStandin();

const META = 'query tarvelSlugDataOperationsTarvelMetaQuery($name: String!) { tarvelByName(name: $name) { id name routeName archivedAt isMember viewerRole memberCount overlay { sidebarName } } }';
const UNARCHIVE = 'mutation tarvelSlugMutationOperationsUnarchiveTarvelMutation($tarvelId: ID!) { unarchiveTarvel(tarvelId: $tarvelId) { id archivedAt } }';
const JOIN = 'mutation tarvelSlugMutationOperationsJoinTarvelMutation($tarvelId: ID!) { joinTarvel(tarvelId: $tarvelId) { id isMember viewerRole memberCount } }';
const deleteOf = (kind: string) => `mutation tarvelSlugMutationOperationsDeleteItem${kind}Mutation($id: ID!) { deleteTarvel${kind}(id: $id) { id kind } }`;
const REVOKED = 'subscription useTarvelAccessRevokedDesktopSubscription($accountId: ID!) { tarvelAccessRevoked(accountId: $accountId) { tarvelId accountId userIds } }';
const OVERLAY = 'subscription tarvelSlugMutationOperationsTarvelOverlayChangedSubscription($accountId: ID!, $tarvelId: ID!) { tarvelOverlayChanged(accountId: $accountId, tarvelId: $tarvelId) { tarvelId sidebarName } }';

const LAUNCH = { id: 'tarvel_launch', name: 'Launch', routeName: 'launch', isMember: false, memberCount: 2, archivedAt: '2026-07-01T00:00:00.000Z' };

async function meta(name: string) {
  const answer = await graphql<{ tarvelByName: Record<string, unknown> | null }>(META, { name });
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return answer.data?.tarvelByName ?? null;
}

async function until(check: () => boolean | Promise<boolean>): Promise<void> {
  for (let i = 0; i < 100 && !(await check()); i += 1) await new Promise((r) => setTimeout(r, 20));
  assert.ok(await check(), 'gave up waiting');
}

test('finds a tarvel by route name or id, kept records before the directory fixture, archived ones included', async () => {
  standin.seedFixture('tarvelsTarvelsDirectoryQuery', {
    data: { tarvelDirectory: [{ id: 'tarvel_launch', name: 'old', routeName: 'launch' }, { id: 'tarvel_dir', name: 'dir', routeName: 'from-directory' }] },
  });
  assert.equal((await control('POST', 'tarvel-page/tarvels', { tarvels: [LAUNCH] })).ok, true);
  const cases: [string, string | null][] = [
    ['launch', 'Launch'],
    ['tarvel_launch', 'Launch'],
    ['from-directory', 'dir'],
    ['Launch', null],
    ['missing', null],
    ['', null],
  ];
  for (const [name, found] of cases) assert.equal((await meta(name))?.name ?? null, found, name);
  assert.equal((await meta('launch'))?.archivedAt, LAUNCH.archivedAt);
});

test('refuses tarvel records without an id or a name', async () => {
  for (const tarvels of [[{ id: 'tarvel_x' }], [{ name: 'x' }], 'x']) {
    assert.equal((await control('POST', 'tarvel-page/tarvels', { tarvels })).ok, false, JSON.stringify(tarvels));
  }
});

test('unarchiving clears the time and the next load sees it; an unknown tarvel answers null', async () => {
  await control('POST', 'tarvel-page/tarvels', { tarvels: [LAUNCH] });
  const restored = await graphql<{ unarchiveTarvel: { archivedAt: string | null } }>(UNARCHIVE, { tarvelId: LAUNCH.id });
  assert.equal(restored.data!.unarchiveTarvel.archivedAt, null);
  assert.equal((await meta('launch'))?.archivedAt, null);
  assert.deepEqual((await graphql(UNARCHIVE, { tarvelId: 'tarvel_none' })).data, { unarchiveTarvel: null });
});

test('a directory tarvel that is changed becomes a kept record', async () => {
  standin.seedFixture('tarvelsTarvelsDirectoryQuery', { data: { tarvelDirectory: [{ id: 'tarvel_dir', name: 'dir', routeName: 'dir', memberCount: 4 }] } });
  const joined = await graphql<{ joinTarvel: Record<string, unknown> }>(JOIN, { tarvelId: 'tarvel_dir' });
  assert.deepEqual(joined.data!.joinTarvel, { id: 'tarvel_dir', isMember: true, viewerRole: 'EDITOR', memberCount: 5 });
  // Joining again changes nothing.
  assert.deepEqual((await graphql<{ joinTarvel: unknown }>(JOIN, { tarvelId: 'tarvel_dir' })).data!.joinTarvel, joined.data!.joinTarvel);
  const kept = (await control<Record<string, unknown>[]>('GET', 'tarvel-page/tarvels')).value!;
  assert.deepEqual(kept.map((t) => [t.id, t.isMember]), [['tarvel_dir', true]]);
});

test('the store finds and updates records for the models that share it', () => {
  standin.tarvelPage.update('tarvel_none', { name: 'x' });
  assert.equal(standin.tarvelPage.find('tarvel_none'), null);
  standin.seedFixture('tarvelsTarvelsDirectoryQuery', { data: { tarvelDirectory: [{ id: 'tarvel_dir', name: 'dir', routeName: 'dir' }] } });
  assert.equal(standin.tarvelPage.update('dir', { routeName: 'x' }), null, 'updates go by id');
  assert.deepEqual(standin.tarvelPage.update('tarvel_dir', { routeName: 'renamed' }), { id: 'tarvel_dir', name: 'dir', routeName: 'renamed' });
  // The old route name no longer finds it, the new one does.
  assert.equal(standin.tarvelPage.find('dir'), null);
  assert.equal(standin.tarvelPage.find('renamed')?.id, 'tarvel_dir');
});

test('each per-kind delete answers its kind and is recorded', async () => {
  const kinds: [string, string][] = [
    ['CalendarEvent', 'calendar_event'],
    ['ArtifactThread', 'artifact_thread'],
    ['WebSearch', 'web_search'],
    ['TodoList', 'todolist'],
    ['App', 'app'],
    ['Datatable', 'datatable'],
    ['Plan', 'plan'],
    ['Document', 'document'],
  ];
  for (const [kind, answered] of kinds) {
    const answer = await graphql<Record<string, { id: string; kind: string }>>(deleteOf(kind), { id: 'item_' + kind });
    assert.deepEqual(answer.data?.['deleteTarvel' + kind], { id: 'item_' + kind, kind: answered }, kind);
  }
  assert.equal((await control<unknown[]>('GET', 'tarvel-page/deleted')).value!.length, 8);
});

test('pushes reach only the subscriptions of their account (and tarvel)', async () => {
  await control('POST', 'tarvel-page/tarvels', { tarvels: [LAUNCH] });
  const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
  const seen: [string, unknown][] = [];
  const listen = (name: string, query: string, variables: Record<string, unknown>) =>
    client.subscribe({ query, variables, operationName: name.split(':')[0] }, { next: (r) => seen.push([name, r.data]), error: () => undefined, complete: () => undefined });
  const ends = [
    listen('useTarvelAccessRevokedDesktopSubscription:acct', REVOKED, { accountId: 'acct' }),
    listen('useTarvelAccessRevokedDesktopSubscription:other', REVOKED, { accountId: 'other' }),
    listen('tarvelSlugMutationOperationsTarvelOverlayChangedSubscription:launch', OVERLAY, { accountId: 'acct', tarvelId: LAUNCH.id }),
    listen('tarvelSlugMutationOperationsTarvelOverlayChangedSubscription:else', OVERLAY, { accountId: 'acct', tarvelId: 'tarvel_else' }),
  ];
  try {
    await until(async () => ((await control<unknown[]>('GET', 'subscriptions')).value ?? []).length === 4);
    assert.deepEqual((await control('POST', 'tarvel-page/access-revoked', { tarvelId: LAUNCH.id, accountId: 'acct' })).value, { delivered: 1 });
    assert.deepEqual((await control('POST', 'tarvel-page/overlay', { tarvelId: LAUNCH.id, accountId: 'acct', overlay: { sidebarName: 'Ours' } })).value, { delivered: 1 });
    await until(() => seen.length === 2);
    assert.deepEqual(seen, [
      ['useTarvelAccessRevokedDesktopSubscription:acct', { tarvelAccessRevoked: { tarvelId: LAUNCH.id, accountId: 'acct', userIds: [] } }],
      ['tarvelSlugMutationOperationsTarvelOverlayChangedSubscription:launch', { tarvelOverlayChanged: { tarvelId: LAUNCH.id, sidebarName: 'Ours' } }],
    ]);
    // The pushed overlay is what the next load answers.
    assert.deepEqual((await meta('launch'))?.overlay, { sidebarName: 'Ours' });
    assert.equal((await control('POST', 'tarvel-page/access-revoked', { tarvelId: LAUNCH.id, accountId: 'acct', userIds: [1] })).ok, false);
  } finally {
    for (const end of ends) end();
    await client.dispose();
  }
});
