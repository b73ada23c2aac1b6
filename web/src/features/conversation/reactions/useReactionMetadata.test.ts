// @vitest-environment node
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { describe, expect, it } from 'vitest';
import { loadItemReaction, loadReactionMetadata, updateItemReaction } from './useReactionMetadata.ts';

function service(answers: Record<string, unknown>) {
  const sent: [string, Record<string, unknown>][] = [];
  const environment = new Environment({
    network: Network.create(async (params, variables) => {
      sent.push([params.name, variables]);
      return { data: answers[params.name] } as never;
    }),
    store: new Store(new RecordSource()),
  });
  return { environment, sent };
}

const ICON = { kind: 'custom', emojiNative: null, customReactionName: 'party_parrot', customReactionFileId: 'file_1', customReactionImageUrl: null };

describe('reaction metadata and item icons', () => {
  it('drops shortcuts of kinds this client does not know', async () => {
    const { environment } = service({
      tarvelSlugDataOperationsTarvelReactionMetadataQuery: {
        reactionTypes: [{ id: 'rt_1', name: 'party_parrot', aliases: null, imageUrl: null }],
        viewerReactionShortcuts: [
          { key: 'unicode:👍', kind: 'unicode', emojiNative: '👍', customReactionName: null, customReactionFileId: null, customReactionImageUrl: null, useCount: 3, lastUsedAt: null },
          { key: 'sticker:x', kind: 'sticker', emojiNative: null, customReactionName: null, customReactionFileId: null, customReactionImageUrl: null, useCount: 9, lastUsedAt: null },
        ],
      },
    });
    const metadata = await loadReactionMetadata(environment, 'acct_1');
    expect(metadata.reactionTypes).toEqual([{ id: 'rt_1', name: 'party_parrot', aliases: [], imageUrl: null }]);
    expect(metadata.shortcuts.map((s) => s.key)).toEqual(['unicode:👍']);
  });

  it.each<[string, Parameters<typeof updateItemReaction>[3], Record<string, unknown>]>([
    ['sets an emoji', { kind: 'unicode', emojiNative: '🚀' }, { kind: 'unicode', emojiNative: '🚀', customReactionName: null }],
    ['sets a custom reaction', { kind: 'custom', customReactionName: 'party_parrot' }, { kind: 'custom', emojiNative: null, customReactionName: 'party_parrot' }],
    ['clears the icon', null, { kind: null, emojiNative: null, customReactionName: null }],
  ])('%s with the fields of its own kind only', async (_name, reaction, fields) => {
    const { environment, sent } = service({ useItemReactionUpdateMutation: { updateItemReaction: { itemType: 'skill', itemId: 'skl_1', iconReaction: reaction ? ICON : null } } });
    await updateItemReaction(environment, 'skill', 'skl_1', reaction);
    expect(sent).toEqual([['useItemReactionUpdateMutation', { input: { itemType: 'skill', itemId: 'skl_1', ...fields } }]]);
  });

  it('reads an item without an icon as none', async () => {
    const { environment } = service({ useItemReactionQuery: { itemReaction: null } });
    expect(await loadItemReaction(environment, 'app', 'app_1')).toBeNull();
  });
});
