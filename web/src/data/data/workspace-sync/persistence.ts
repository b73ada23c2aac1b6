// The store's own facts across restarts: artifact ownership, the tarvel
// order and the most recently hydrated thread cards, in local storage.
import { z } from 'zod';
import type { WorkspaceSyncPersistence } from './inputs.ts';
import type { ArtifactOwnershipRecord, ThreadCard } from './types.ts';

// The page's policy forbids eval, which zod's compiled checks would use.
z.config({ jitless: true });

export const PERSISTED_SCHEMA_VERSION = 6;
const KEY_PREFIX = 'tarvels.workspace-sync.';

export function persistedKey(version: 2 | 6, accountId: string, userId: string): string {
  return KEY_PREFIX + 'v' + version + '.' + accountId + '.' + userId;
}

const text = z.string().min(1);
const maybeText = z.string().nullable();
const count = z.number().int().nonnegative();

const ownership = z.object({
  artifactId: text,
  artifactType: text,
  tarvelId: text,
  rootMessageId: z.string().nullable().optional().transform((v) => v ?? null),
  sourceFreshnessAt: text,
  version: z.number().int(),
  metadata: z.record(z.string(), z.unknown()).optional(),
});

const actor = z.object({
  userId: maybeText,
  displayName: maybeText,
  handle: maybeText,
  avatarUrl: maybeText,
  presenceStatus: z.enum(['online', 'away', 'offline']).nullable(),
});

const mark = z.discriminatedUnion('kind', [
  z.object({ kind: z.literal('user'), actor }),
  z.object({
    kind: z.literal('workstream'),
    workstreamId: text,
    avatar: z
      .object({
        workstreamClass: maybeText,
        touchedItemCount: z.number().int().nullable(),
        majorityItemKind: maybeText,
        originatingAi: maybeText,
        liveness: maybeText,
        activeUntil: maybeText,
      })
      .nullable(),
    owner: actor.nullable(),
  }),
]);

const reaction = z.discriminatedUnion('kind', [
  z.object({ kind: z.literal('unicode'), emojiNative: text }),
  z.object({ kind: z.literal('custom'), customReactionName: text, customReactionFileId: maybeText, customReactionImageUrl: maybeText }),
]);

const cardMetadata = z
  .object({
    title: maybeText,
    primaryActor: actor.nullable(),
    participants: z.array(actor),
    participantMarks: z.array(mark),
    activityCount: count,
    chatMessageCount: count.optional(),
    lastActivityAt: maybeText,
    lastActivityPreview: maybeText,
    lastActivityActor: actor.nullable(),
    container: z.object({
      kind: maybeText,
      id: text,
      name: maybeText,
      color: maybeText,
      icon: maybeText,
      iconReaction: reaction.nullable(),
      visibility: maybeText,
    }),
    attachedWorkstreamCount: count,
    hasRetro: z.boolean(),
    importedThread: z
      .object({
        providerType: maybeText,
        providerLabel: maybeText,
        messageCount: z.number().int().nullable(),
        latestMessage: z.object({ id: text, senderLabel: maybeText, preview: maybeText, sentAt: maybeText }).nullable(),
      })
      .nullable(),
  })
  .transform((m) => ({ ...m, chatMessageCount: m.chatMessageCount ?? m.activityCount }));

const card = z.object({
  rootMessageId: text,
  tarvelId: text,
  sourceSignature: text,
  hydratedAt: text,
  cardMetadata,
});

const distinctIds = z.array(text).refine((ids) => new Set(ids).size === ids.length, 'tarvel order repeats an id');

const version6 = z.object({
  schemaVersion: z.literal(6),
  accountId: text,
  userId: text,
  artifactOwnership: z.array(ownership),
  tarvelOrder: distinctIds,
  tarvelOrderReady: z.boolean(),
  threadCards: z.array(card),
});

const version2 = z.object({
  schemaVersion: z.literal(2),
  accountId: text,
  userId: text,
  artifactOwnership: z.array(ownership),
});

export interface PersistedWorkspaceState {
  schemaVersion: 6;
  accountId: string;
  userId: string;
  artifactOwnership: ArtifactOwnershipRecord[];
  tarvelOrder: string[];
  tarvelOrderReady: boolean;
  // Without the three unread counts, which belong to the moment they were read.
  threadCards: PersistedThreadCard[];
}

type UnreadCounts = 'unreadCount' | 'unreadChatMessageCount' | 'unreadAiMessageCount';
export type PersistedThreadCard = Omit<ThreadCard, 'cardMetadata'> & { cardMetadata: Omit<ThreadCard['cardMetadata'], UnreadCounts> };

// The older form holds only ownership; it is read as the newer one.
export function upgradePersisted(raw: unknown): unknown {
  const old = version2.safeParse(raw);
  if (!old.success) return raw;
  return { ...old.data, schemaVersion: 6, tarvelOrder: [], tarvelOrderReady: false, threadCards: [] };
}

// The state, when it validates and belongs to this identity; else null.
export function parsePersisted(raw: unknown, accountId: string, userId: string): { ownership: ArtifactOwnershipRecord[]; tarvelOrder: string[]; tarvelOrderReady: boolean; threadCards: ThreadCard[] } | null {
  const parsed = version6.safeParse(upgradePersisted(raw));
  if (!parsed.success || parsed.data.accountId !== accountId || parsed.data.userId !== userId) return null;
  const state = parsed.data;
  return {
    ownership: state.artifactOwnership.map((r) => {
      const { metadata, ...rest } = r;
      return metadata === undefined ? rest : { ...rest, metadata };
    }),
    tarvelOrder: state.tarvelOrder,
    tarvelOrderReady: state.tarvelOrderReady,
    threadCards: state.threadCards.map((c) => ({
      ...c,
      cardMetadata: { ...c.cardMetadata, unreadCount: 0, unreadChatMessageCount: 0, unreadAiMessageCount: 0 },
    })),
  };
}

export function persistedCards(cards: Iterable<ThreadCard>, limit: number): PersistedThreadCard[] {
  return [...cards]
    .sort((a, b) => (a.hydratedAt === b.hydratedAt ? (a.rootMessageId < b.rootMessageId ? -1 : 1) : a.hydratedAt > b.hydratedAt ? -1 : 1))
    .slice(0, limit)
    .map((c) => {
      const { unreadCount: _u, unreadChatMessageCount: _c, unreadAiMessageCount: _a, ...meta } = c.cardMetadata;
      void _u;
      void _c;
      void _a;
      return { ...c, cardMetadata: meta };
    });
}

// Local storage: the newest form under its key; the older key is read when
// the newer is missing and removed once the newer is written.
export function createLocalStoragePersistence(storage: () => Storage | undefined): WorkspaceSyncPersistence {
  const read = (key: string): unknown => {
    const raw = storage()?.getItem(key);
    if (raw === null || raw === undefined) return null;
    try {
      return JSON.parse(raw) as unknown;
    } catch {
      // Unreadable text fails the check and is removed like any invalid state.
      return raw;
    }
  };
  return {
    async load(accountId, userId) {
      const current = read(persistedKey(6, accountId, userId));
      if (current !== null) return current;
      const old = read(persistedKey(2, accountId, userId));
      return old === null ? null : upgradePersisted(old);
    },
    async save(accountId, userId, state) {
      const s = storage();
      if (!s) return;
      s.setItem(persistedKey(6, accountId, userId), JSON.stringify(state));
      s.removeItem(persistedKey(2, accountId, userId));
    },
    async remove(accountId, userId) {
      const s = storage();
      if (!s) return;
      s.removeItem(persistedKey(6, accountId, userId));
      s.removeItem(persistedKey(2, accountId, userId));
    },
  };
}
