// Reactions, item icons and typing as the stand-in answers them without a
// fixture: toggles add and take back the viewer's reaction, and a seeded
// fixture or a scripted failure still wins.
import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const TOGGLE =
  'mutation tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation($input: ToggleTarvelMessageReactionInput!) { ' +
  'toggleTarvelMessageReaction(input: $input) { id reactions { key kind emojiNative customReactionName customReactionImageUrl count users { id } hasReacted } } }';
const METADATA =
  'query tarvelSlugDataOperationsTarvelReactionMetadataQuery($accountId: ID!) { reactionTypes(accountId: $accountId) { id name aliases imageUrl } ' +
  'viewerReactionShortcuts(accountId: $accountId, limit: 5) { key kind } }';
const ITEM = 'query useItemReactionQuery($itemType: String!, $itemId: ID!) { itemReaction(itemType: $itemType, itemId: $itemId) { itemType itemId iconReaction { kind emojiNative customReactionName } } }';
const ITEM_UPDATE = 'mutation useItemReactionUpdateMutation($input: UpdateItemReactionInput!) { updateItemReaction(input: $input) { iconReaction { kind emojiNative customReactionName } } }';
const TYPING = 'mutation useTarvelTypingSetTarvelTypingMutation($tarvelId: ID!, $isTyping: Boolean!, $threadRootMessageId: ID) { setTarvelTyping(tarvelId: $tarvelId, isTyping: $isTyping, threadRootMessageId: $threadRootMessageId) }';

const { url, control, graphql: run } = useStandin();

beforeEach(async () => {
  await control('POST', 'tarvel-reactions', {
    viewer: { id: 'user_me', displayName: 'Me' },
    reactionTypes: [{ id: 'rt_1', name: 'party_parrot', aliases: ['parrot'], imageUrl: 'http://localhost:9/parrot.gif' }],
    shortcuts: [{ key: 'unicode:👍', kind: 'unicode', emojiNative: '👍' }],
    messages: [
      {
        id: 'tmsg_1',
        createdAt: '2026-07-14T10:00:00Z',
        reactions: [{ kind: 'custom', customReactionName: 'party_parrot', customReactionImageUrl: 'http://localhost:9/parrot.gif', users: [{ id: 'user_a', displayName: 'Ann' }] }],
      },
    ],
  });
});

const toggle = (input: Record<string, unknown>) => run(TOGGLE, { input: { emojiNative: null, customReactionName: null, ...input } });

test('a toggle adds the viewer to a reaction and a second takes them back', async () => {
  const first = await toggle({ messageId: 'tmsg_1', kind: 'custom', customReactionName: 'party_parrot' });
  assert.deepEqual(first.data?.toggleTarvelMessageReaction.reactions, [
    { key: 'custom:party_parrot', kind: 'custom', emojiNative: null, customReactionName: 'party_parrot', customReactionImageUrl: 'http://localhost:9/parrot.gif', count: 2, users: [{ id: 'user_a' }, { id: 'user_me' }], hasReacted: true },
  ]);
  const second = await toggle({ messageId: 'tmsg_1', kind: 'custom', customReactionName: 'party_parrot' });
  assert.deepEqual(second.data?.toggleTarvelMessageReaction.reactions.map((g: { count: number; hasReacted: boolean }) => [g.count, g.hasReacted]), [[1, false]]);
  const emoji = await toggle({ messageId: 'tmsg_1', kind: 'unicode', emojiNative: '👍' });
  assert.deepEqual(emoji.data?.toggleTarvelMessageReaction.reactions.map((g: { key: string }) => g.key), ['custom:party_parrot', 'unicode:👍']);
  const again = await toggle({ messageId: 'tmsg_1', kind: 'unicode', emojiNative: '👍' });
  assert.deepEqual(again.data?.toggleTarvelMessageReaction.reactions.map((g: { key: string }) => g.key), ['custom:party_parrot']);
  const written = (await control('GET', 'tarvel-reactions')).value as { toggles: unknown[] };
  assert.equal(written.toggles.length, 4);
});

test('answers no message for an unknown message or custom reaction', async () => {
  for (const input of [
    { messageId: 'tmsg_missing', kind: 'unicode', emojiNative: '👍' },
    { messageId: 'tmsg_1', kind: 'custom', customReactionName: 'no_such_reaction' },
    { messageId: 'tmsg_1', kind: 'sticker', emojiNative: '👍' },
  ]) {
    assert.deepEqual((await toggle(input)).data, { toggleTarvelMessageReaction: null }, JSON.stringify(input));
  }
});

test('a scripted failure wins over the model and leaves the reactions alone', async () => {
  await control('POST', 'failures', { kind: 'unauthenticated', operationName: 'tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation' });
  assert.equal((await toggle({ messageId: 'tmsg_1', kind: 'custom', customReactionName: 'party_parrot' })).errors?.[0].message, 'Not authenticated');
  const written = (await control('GET', 'tarvel-reactions')).value as { messages: { reactions: { count: number }[] }[] };
  assert.deepEqual(written.messages[0].reactions.map((g) => g.count), [1]);
});

test('answers the seeded reaction types and shortcuts', async () => {
  assert.deepEqual((await run(METADATA, { accountId: 'acct_1' })).data, {
    reactionTypes: [{ id: 'rt_1', name: 'party_parrot', aliases: ['parrot'], imageUrl: 'http://localhost:9/parrot.gif' }],
    viewerReactionShortcuts: [{ key: 'unicode:👍', kind: 'unicode' }],
  });
});

test('keeps an item’s icon reaction until it is cleared', async () => {
  const item = { itemType: 'app', itemId: 'app_1' };
  assert.deepEqual((await run(ITEM, item)).data?.itemReaction.iconReaction, null);
  await run(ITEM_UPDATE, { input: { ...item, kind: 'custom', customReactionName: ':Party_Parrot:' } });
  assert.deepEqual((await run(ITEM, item)).data?.itemReaction.iconReaction, { kind: 'custom', emojiNative: null, customReactionName: 'party_parrot' });
  await run(ITEM_UPDATE, { input: { ...item, kind: null } });
  assert.deepEqual((await run(ITEM, item)).data?.itemReaction.iconReaction, null);
});

test('takes typing announcements and refuses a typing push without its people', async () => {
  assert.deepEqual((await run(TYPING, { tarvelId: 'tarvel_a', isTyping: true, threadRootMessageId: null })).data, { setTarvelTyping: true });
  assert.deepEqual(((await control('GET', 'tarvel-reactions')).value as { typing: unknown[] }).typing, [{ tarvelId: 'tarvel_a', isTyping: true, threadRootMessageId: null }]);
  assert.deepEqual(await control('POST', 'tarvel-typing', { tarvelId: 'tarvel_a', userId: 'user_a', displayName: 'A' }), { ok: true, value: { delivered: 0 } });
  assert.equal((await control('POST', 'tarvel-typing', { tarvelId: 'tarvel_a' })).ok, false);
  assert.equal((await control('POST', 'tarvel-reactions', { messages: [{ id: 'tmsg_2' }] })).ok, false);
});

test('a toggle on a message the chat lane carries changes its row too', async () => {
  const RECENT =
    'query chatSyncAdapterRecentWindowQuery($tarvelId: ID!, $limit: Int, $threadRootId: ID) { tarvelChatRecentWindow(tarvelId: $tarvelId, limit: $limit, threadRootId: $threadRootId) { rows { messageId payload rowVersion } } }';
  await control('POST', 'chat-rows', {
    rows: [{ tarvelId: 'tarvel_a', messageId: 'tmsg_lane', createdAt: '2026-07-14T10:00:00Z', payload: { id: 'tmsg_lane', createdAt: '2026-07-14T10:00:00Z', type: 'user_message', reactions: [] } }],
  });
  const answer = await toggle({ messageId: 'tmsg_lane', kind: 'unicode', emojiNative: '🎉' });
  assert.deepEqual(answer.data?.toggleTarvelMessageReaction.reactions.map((g: { key: string; count: number }) => [g.key, g.count]), [['unicode:🎉', 1]]);
  const rows = (await run(RECENT, { tarvelId: 'tarvel_a' })).data?.tarvelChatRecentWindow.rows;
  assert.equal(rows[0].rowVersion, '2');
  assert.deepEqual(rows[0].payload.type, 'user_message');
  assert.deepEqual(rows[0].payload.reactions.map((g: { key: string; users: { id: string }[] }) => [g.key, g.users.map((u) => u.id)]), [['unicode:🎉', ['user_me']]]);
  const again = await toggle({ messageId: 'tmsg_lane', kind: 'unicode', emojiNative: '🎉' });
  assert.deepEqual(again.data?.toggleTarvelMessageReaction.reactions, []);
});

test("a custom reaction's seeded image is served at every variant of its image address", async () => {
  const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle cx="4" cy="4" r="4"/></svg>';
  assert.deepEqual(await control('POST', 'tarvel-reactions', { images: [{ id: 'rt_1', svg }] }), { ok: true, value: true });
  for (const variant of ['original', 'reaction-sm', 'reaction-xl']) {
    const response = await fetch(url('/api/images/rt_1/' + variant));
    assert.equal(response.status, 200, variant);
    assert.equal(response.headers.get('content-type'), 'image/svg+xml');
    assert.equal(response.headers.get('x-content-type-options'), 'nosniff');
    assert.match(response.headers.get('content-security-policy') ?? '', /default-src 'none'.*sandbox/);
    assert.equal(await response.text(), svg);
  }
  for (const path of ['/api/images/rt_2/original', '/api/images/rt_1', '/api/images/rt_1/a/b']) {
    assert.equal((await fetch(url(path))).status, 204, path);
  }
  for (const images of [[{ id: '../x', svg }], [{ id: 'rt_3', svg: '<script>alert(1)</script>' }], 'rt_4']) {
    assert.equal((await control('POST', 'tarvel-reactions', { images })).ok, false, JSON.stringify(images));
  }
});
