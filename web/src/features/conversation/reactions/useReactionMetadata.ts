// The workspace's custom reactions and the viewer's shortcuts, which the
// quick bar, the picker and ":name:" tokens in text read. A failed load
// leaves the defaults: the quick bar still offers its five emoji.
import { useEffect, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { fetchQuery, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { usableShortcuts, type ReactionShortcut } from './quick.ts';
import type { CustomReactionType } from '@features/conversation/message-content/index.ts';
import { tarvelSlugDataOperationsTarvelReactionMetadataQuery } from './tarvelSlugDataOperations.ts';
import { useItemReactionQuery, useItemReactionUpdateMutation } from './useItemReaction.ts';
import type { tarvelSlugDataOperationsTarvelReactionMetadataQuery as MetadataQuery } from './__generated__/tarvelSlugDataOperationsTarvelReactionMetadataQuery.graphql';
import type { useItemReactionQuery as ItemQuery } from './__generated__/useItemReactionQuery.graphql';
import type { useItemReactionUpdateMutation as ItemUpdate } from './__generated__/useItemReactionUpdateMutation.graphql';

export const REACTION_METADATA_FAILED_LOG = '[reactions] Failed to load reaction metadata';

export interface ReactionMetadata {
  reactionTypes: CustomReactionType[];
  shortcuts: ReactionShortcut[];
}

export const NO_REACTION_METADATA: ReactionMetadata = { reactionTypes: [], shortcuts: [] };

export async function loadReactionMetadata(environment: Environment, accountId: string): Promise<ReactionMetadata> {
  const answer = await fetchQuery<MetadataQuery>(environment, tarvelSlugDataOperationsTarvelReactionMetadataQuery, { accountId }).toPromise();
  return {
    reactionTypes: (answer?.reactionTypes ?? []).map((t) => ({ id: t.id, name: t.name, aliases: t.aliases ?? [], imageUrl: t.imageUrl ?? null })),
    shortcuts: usableShortcuts(answer?.viewerReactionShortcuts ?? []),
  };
}

export function useReactionMetadata(accountId: string | null | undefined): ReactionMetadata {
  const environment = useRelayEnvironment();
  const [metadata, setMetadata] = useState<ReactionMetadata>(NO_REACTION_METADATA);
  useEffect(() => {
    if (!accountId) return undefined;
    let live = true;
    loadReactionMetadata(environment, accountId).then(
      (loaded) => live && setMetadata(loaded),
      (failure: unknown) => console.warn(REACTION_METADATA_FAILED_LOG, failure),
    );
    return () => {
      live = false;
    };
  }, [environment, accountId]);
  return metadata;
}

export type ItemReactionType = 'app' | 'skill';

export interface IconReaction {
  kind: string | null;
  emojiNative: string | null;
  customReactionName: string | null;
  customReactionFileId: string | null;
  customReactionImageUrl: string | null;
}

type RawIcon = { readonly [K in keyof IconReaction]?: string | null } | null | undefined;

const iconOf = (icon: RawIcon): IconReaction | null =>
  icon
    ? {
        kind: icon.kind ?? null,
        emojiNative: icon.emojiNative ?? null,
        customReactionName: icon.customReactionName ?? null,
        customReactionFileId: icon.customReactionFileId ?? null,
        customReactionImageUrl: icon.customReactionImageUrl ?? null,
      }
    : null;

export async function loadItemReaction(environment: Environment, itemType: ItemReactionType, itemId: string): Promise<IconReaction | null> {
  const answer = await fetchQuery<ItemQuery>(environment, useItemReactionQuery, { itemType, itemId }, { fetchPolicy: 'network-only' }).toPromise();
  return iconOf(answer?.itemReaction?.iconReaction);
}

// Null clears the icon.
export async function updateItemReaction(
  environment: Environment,
  itemType: ItemReactionType,
  itemId: string,
  reaction: { kind: 'unicode'; emojiNative: string } | { kind: 'custom'; customReactionName: string } | null,
): Promise<IconReaction | null> {
  const input = {
    itemType,
    itemId,
    kind: reaction?.kind ?? null,
    emojiNative: reaction?.kind === 'unicode' ? reaction.emojiNative : null,
    customReactionName: reaction?.kind === 'custom' ? reaction.customReactionName : null,
  };
  const answer = await commitMutationAsync<ItemUpdate>(environment, useItemReactionUpdateMutation, { input });
  return iconOf(answer.updateItemReaction?.iconReaction);
}

export interface ItemReactionModel {
  icon: IconReaction | null;
  loading: boolean;
  // Answers once the service took the change; a failure leaves the icon.
  update(reaction: Parameters<typeof updateItemReaction>[3]): Promise<void>;
}

export function useItemReaction(itemType: ItemReactionType, itemId: string | null | undefined): ItemReactionModel {
  const environment = useRelayEnvironment();
  const [icon, setIcon] = useState<IconReaction | null>(null);
  const [loading, setLoading] = useState(false);
  useEffect(() => {
    setIcon(null);
    if (!itemId) return undefined;
    let live = true;
    setLoading(true);
    loadItemReaction(environment, itemType, itemId)
      .then(
        (loaded) => live && setIcon(loaded),
        (failure: unknown) => console.warn('[reactions] Failed to load the item reaction', failure),
      )
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [environment, itemType, itemId]);
  const update = async (reaction: Parameters<typeof updateItemReaction>[3]) => {
    if (!itemId) return;
    setIcon(await updateItemReaction(environment, itemType, itemId, reaction));
  };
  return { icon, loading, update };
}
