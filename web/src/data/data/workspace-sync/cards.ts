// Thread cards: the service's answer mapped to the store's card, the
// signature that says whether a card still describes its thread, and the
// projection of a card onto the thread's root message.
import type { JsonObject, ServiceThreadCard } from './inputs.ts';
import type { CardActor, CardMetadata, IconReaction, ParticipantMark, ThreadCard, ThreadRecord } from './types.ts';
import { integer, isObject, nonEmpty, text } from './values.ts';

const PRESENCE = new Set(['online', 'away', 'offline']);

export function mapActor(value: unknown): CardActor | null {
  if (!isObject(value)) return null;
  const presence = text(value.presenceStatus);
  return {
    userId: text(value.userId),
    displayName: text(value.displayName),
    handle: text(value.handle),
    avatarUrl: text(value.avatarUrl),
    presenceStatus: presence !== null && PRESENCE.has(presence) ? (presence as CardActor['presenceStatus']) : null,
  };
}

function mapMark(value: unknown): ParticipantMark | null {
  if (!isObject(value)) return null;
  const workstreamId = nonEmpty(value.workstreamId);
  if (value.kind === 'WORKSTREAM' && workstreamId !== null) {
    const avatar = isObject(value.workstreamAvatar) ? value.workstreamAvatar : null;
    return {
      kind: 'workstream',
      workstreamId,
      avatar: avatar && {
        workstreamClass: text(avatar.workstreamClass),
        touchedItemCount: integer(avatar.touchedItemCount),
        majorityItemKind: text(avatar.majorityItemKind),
        originatingAi: text(avatar.originatingAi),
        liveness: text(avatar.liveness),
        activeUntil: text(avatar.activeUntil),
      },
      owner: mapActor(value.workstreamOwner),
    };
  }
  const actor = mapActor(value.user);
  return actor ? { kind: 'user', actor } : null;
}

export function mapReaction(value: unknown): IconReaction | null {
  if (!isObject(value)) return null;
  const kind = text(value.kind)?.toLowerCase();
  if (kind === 'unicode') {
    const emoji = nonEmpty(value.emojiNative);
    return emoji === null ? null : { kind: 'unicode', emojiNative: emoji };
  }
  if (kind === 'custom') {
    const name = nonEmpty(value.customReactionName);
    const fileId = nonEmpty(value.customReactionFileId);
    const imageUrl = nonEmpty(value.customReactionImageUrl);
    if (name === null || (fileId === null && imageUrl === null)) return null;
    return { kind: 'custom', customReactionName: name, customReactionFileId: fileId, customReactionImageUrl: imageUrl };
  }
  return null;
}

function count(value: unknown): number {
  const n = integer(value);
  return n !== null && n >= 0 ? n : 0;
}

function actors(value: unknown): CardActor[] {
  return Array.isArray(value) ? value.map(mapActor).filter((a): a is CardActor => a !== null) : [];
}

function importedThread(value: unknown): CardMetadata['importedThread'] {
  if (!isObject(value)) return null;
  const latest = isObject(value.latestMessage) ? value.latestMessage : null;
  const latestId = latest ? nonEmpty(latest.id) : null;
  return {
    providerType: text(value.providerType),
    providerLabel: text(value.providerLabel),
    messageCount: integer(value.messageCount),
    latestMessage:
      latest && latestId !== null
        ? { id: latestId, senderLabel: text(latest.senderLabel), preview: text(latest.preview), sentAt: text(latest.sentAt) }
        : null,
  };
}

// The card metadata in the store's form; `unreadCount` is always 0 here,
// since a shown card takes it from the thread's attention record.
export function mapCardMetadata(value: unknown, tarvelId: string): CardMetadata {
  const meta = isObject(value) ? value : {};
  const container = isObject(meta.container) ? meta.container : {};
  const activityCount = count(meta.activityCount);
  const chat = integer(meta.chatMessageCount);
  return {
    title: text(meta.title),
    primaryActor: mapActor(meta.primaryActor),
    participants: actors(meta.participants),
    participantMarks: Array.isArray(meta.participantMarks)
      ? meta.participantMarks.map(mapMark).filter((m): m is ParticipantMark => m !== null)
      : [],
    activityCount,
    unreadCount: 0,
    chatMessageCount: chat !== null && chat >= 0 ? chat : activityCount,
    unreadChatMessageCount: count(meta.unreadChatMessageCount),
    unreadAiMessageCount: count(meta.unreadAiMessageCount),
    lastActivityAt: text(meta.lastActivityAt),
    lastActivityPreview: text(meta.lastActivityPreview),
    lastActivityActor: mapActor(meta.lastActivityActor),
    container: {
      kind: text(container.kind),
      id: tarvelId,
      name: text(container.name),
      color: text(container.color),
      icon: text(container.icon),
      iconReaction: mapReaction(container.iconReaction),
      visibility: text(container.visibility),
    },
    attachedWorkstreamCount: count(meta.attachedWorkstreamCount),
    hasRetro: false,
    importedThread: importedThread(meta.importedThread),
  };
}

export function mapServiceCard(card: ServiceThreadCard, tarvelId: string, sourceSignature: string, hydratedAt: string): ThreadCard {
  return {
    rootMessageId: card.rootMessageId,
    tarvelId,
    sourceSignature,
    hydratedAt,
    cardMetadata: mapCardMetadata(card.cardMetadata, tarvelId),
  };
}

export interface SignatureFacts {
  rootRowVersion: number | null;
  latestReply: { messageId: string; rowVersion: number } | null;
}

// A card is valid only while the thread it was fetched for is unchanged.
export function threadSourceSignature(thread: ThreadRecord, facts: SignatureFacts): string {
  const attached = integer(thread.metadata.attachedWorkstreamCount);
  return JSON.stringify([
    thread.id,
    thread.tarvelId,
    thread.rowVersion,
    thread.sourceFreshnessAt,
    thread.meaningfulActivityAt,
    thread.title,
    thread.replyCount,
    thread.latestReplyId,
    facts.rootRowVersion,
    attached,
    facts.latestReply ? [facts.latestReply.messageId, facts.latestReply.rowVersion] : null,
  ]);
}

// The payload of a thread root: the stale brief goes; a shown card lends its
// summary of the thread.
export function projectRootPayload(payload: JsonObject, card: ThreadCard | null, thread: ThreadRecord | null): JsonObject {
  const { threadBrief: _brief, ...rest } = payload;
  void _brief;
  if (!card) return rest;
  const meta = card.cardMetadata;
  return {
    ...rest,
    threadTopic: meta.title ?? thread?.title ?? null,
    attachedWorkstreamCount: meta.attachedWorkstreamCount,
    threadParticipants: meta.participants.map((p) => ({
      id: p.userId,
      displayName: p.displayName,
      handle: p.handle,
      avatarUrl: p.avatarUrl,
      presenceStatus: p.presenceStatus,
    })),
    lastReplyAt: meta.lastActivityAt,
    lastReplyPreview: meta.lastActivityPreview,
    lastReplyActor: meta.lastActivityActor,
    importedThread: meta.importedThread,
  };
}
