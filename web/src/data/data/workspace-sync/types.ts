// The merged snapshot that the workspace views read. Every record is
// immutable; a part that did not change keeps its identity across rebuilds.
import type {
  ChatMessageItem,
  ChatTopicStatus,
  JsonObject,
  SidebarHistoryView,
  SidebarRowItem,
} from './inputs.ts';

export interface HoverParticipant {
  readonly id: string;
  readonly displayName: string | null;
  readonly handle: string | null;
  readonly avatarUrl: string | null;
}

export interface HoverCard {
  readonly schemaVersion: number;
  readonly summary: string | null;
  readonly createdAt: string | null;
  readonly itemCounts: readonly { readonly type: string; readonly count: number }[];
  readonly recentActivity: readonly number[];
  readonly participantCount: number;
  readonly localFolderConnectedUserCount?: number;
  readonly participants: readonly HoverParticipant[];
  readonly codeSource: {
    readonly displayName: string;
    readonly provider: string | null;
    readonly repositorySubpath: string | null;
    readonly connectedUserCount: number | null;
  } | null;
}

export interface TarvelRecord {
  readonly id: string;
  readonly accountId: string;
  readonly title: string;
  readonly meaningfulActivityAt: string;
  readonly sourceFreshnessAt: string;
  readonly metadata: JsonObject;
  readonly hover: HoverCard | null;
  readonly rowVersion: number;
}

export interface ThreadRecord {
  readonly id: string;
  readonly tarvelId: string;
  readonly accountId: string;
  readonly title: string;
  readonly structuralRankAt: string;
  readonly meaningfulActivityAt: string;
  readonly sourceFreshnessAt: string;
  readonly metadata: JsonObject;
  readonly hover: HoverCard | null;
  readonly rowVersion: number;
  readonly replyCount: number;
  readonly latestReplyId: string | null;
  readonly rootMessageAvailable: boolean;
  readonly structural: boolean;
}

export interface MembershipRecord {
  readonly tarvelId: string;
  readonly status: 'granted' | 'revoked';
  readonly changedAt: string;
  readonly source: 'sidebar';
}

export interface ProjectedMessage extends ChatMessageItem {
  readonly key: string;
  readonly rootThreadId: string;
  readonly sourcePayload: JsonObject;
  readonly threadCardProjectionKey: string | null;
}

export type AttentionTargetKind = 'tarvel' | 'thread' | 'workstream' | 'user' | 'artifact';

export interface CtaActor {
  readonly id: string | null;
  readonly displayName: string | null;
  readonly handle: string | null;
  readonly avatarUrl: string | null;
}

export interface CallToAction {
  readonly id: string;
  readonly targetKind: AttentionTargetKind;
  readonly targetId: string;
  readonly tarvelId: string | null;
  readonly kind: 'decision' | 'review';
  readonly status: 'open' | 'acknowledged' | 'resolved' | 'superseded';
  readonly blocking: boolean;
  readonly unread: boolean;
  readonly actor: CtaActor | null;
  readonly sourceMessageId: string | null;
  readonly lastOccurredAt: string;
  readonly sourceFreshnessAt: string;
  readonly payload: JsonObject;
}

export interface UnreadSource {
  readonly sourceId: string;
  readonly activityType: string;
}

export interface AttentionRecord {
  readonly key: string;
  readonly targetKind: AttentionTargetKind;
  readonly targetId: string;
  readonly tarvelId: string | null;
  readonly placedTarvelIds: readonly string[];
  readonly unread: boolean;
  readonly unreadCount: number;
  readonly unreadSources: readonly UnreadSource[];
  readonly lastRead: string | null;
  readonly hasCta: boolean;
  readonly ctas: readonly CallToAction[];
  readonly meaningfulActivityAt: string | null;
  readonly sourceFreshnessAt: string | null;
  readonly version: number;
}

export interface ArtifactOwnershipRecord {
  readonly artifactId: string;
  readonly artifactType: string;
  readonly tarvelId: string;
  readonly rootMessageId: string | null;
  readonly sourceFreshnessAt: string;
  readonly version: number;
  readonly metadata?: JsonObject;
}

export interface WorkGroup {
  readonly id: string;
  readonly tarvelId: string;
  readonly name: string;
  readonly todoListId: string;
  readonly position: number;
}

export interface CardActor {
  readonly userId: string | null;
  readonly displayName: string | null;
  readonly handle: string | null;
  readonly avatarUrl: string | null;
  readonly presenceStatus: 'online' | 'away' | 'offline' | null;
}

export type ParticipantMark =
  | { readonly kind: 'user'; readonly actor: CardActor }
  | {
      readonly kind: 'workstream';
      readonly workstreamId: string;
      readonly avatar: {
        readonly workstreamClass: string | null;
        readonly touchedItemCount: number | null;
        readonly majorityItemKind: string | null;
        readonly originatingAi: string | null;
        readonly liveness: string | null;
        readonly activeUntil: string | null;
      } | null;
      readonly owner: CardActor | null;
    };

export type IconReaction =
  | { readonly kind: 'unicode'; readonly emojiNative: string }
  | { readonly kind: 'custom'; readonly customReactionName: string; readonly customReactionFileId: string | null; readonly customReactionImageUrl: string | null };

export interface CardMetadata {
  readonly title: string | null;
  readonly primaryActor: CardActor | null;
  readonly participants: readonly CardActor[];
  readonly participantMarks: readonly ParticipantMark[];
  readonly activityCount: number;
  readonly unreadCount: number;
  readonly chatMessageCount: number;
  readonly unreadChatMessageCount: number;
  readonly unreadAiMessageCount: number;
  readonly lastActivityAt: string | null;
  readonly lastActivityPreview: string | null;
  readonly lastActivityActor: CardActor | null;
  readonly container: {
    readonly kind: string | null;
    readonly id: string;
    readonly name: string | null;
    readonly color: string | null;
    readonly icon: string | null;
    readonly iconReaction: IconReaction | null;
    readonly visibility: string | null;
  };
  readonly attachedWorkstreamCount: number;
  readonly hasRetro: boolean;
  readonly importedThread: {
    readonly providerType: string | null;
    readonly providerLabel: string | null;
    readonly messageCount: number | null;
    readonly latestMessage: { readonly id: string; readonly senderLabel: string | null; readonly preview: string | null; readonly sentAt: string | null } | null;
  } | null;
}

export interface ThreadCard {
  readonly rootMessageId: string;
  readonly tarvelId: string;
  readonly sourceSignature: string;
  readonly hydratedAt: string;
  readonly cardMetadata: CardMetadata;
}

export type CoverageState = 'idle' | 'loading' | 'complete';

export interface LaneCoverage {
  readonly state: CoverageState;
  readonly watermark: string | null;
  readonly reconcileInFlight: boolean;
  readonly materializedRowCount: number;
}

export interface NavigationHistory {
  readonly flat: SidebarHistoryView;
  readonly threads: SidebarHistoryView;
  readonly byTarvelId: ReadonlyMap<string, SidebarHistoryView>;
}

export interface WorkspaceSyncSnapshot {
  readonly revision: number;
  readonly tarvelsById: ReadonlyMap<string, TarvelRecord>;
  readonly threadsById: ReadonlyMap<string, ThreadRecord>;
  readonly threadCardsByRootId: ReadonlyMap<string, ThreadCard>;
  readonly messagesById: ReadonlyMap<string, ProjectedMessage>;
  readonly messageIdsByTarvelId: ReadonlyMap<string, readonly string[]>;
  readonly messagesByTarvelId: ReadonlyMap<string, readonly ProjectedMessage[]>;
  readonly attentionByTarget: ReadonlyMap<string, AttentionRecord>;
  readonly membershipsByTarvelId: ReadonlyMap<string, MembershipRecord>;
  readonly artifactOwnershipByKey: ReadonlyMap<string, ArtifactOwnershipRecord>;
  readonly workGroupsByTarvelId: ReadonlyMap<string, readonly WorkGroup[]>;
  readonly tarvelOrder: readonly string[];
  readonly tarvelOrderReady: boolean;
  readonly navigationRows: readonly SidebarRowItem[];
  readonly navigationHistory: NavigationHistory;
  readonly coverage: {
    readonly sidebar: LaneCoverage;
    readonly activity: LaneCoverage;
    readonly chatByTarvelId: ReadonlyMap<string, ChatTopicStatus>;
  };
}

export function attentionKey(kind: string, id: string): string {
  return kind + ':' + id;
}

export function ownershipKey(artifactType: string, artifactId: string): string {
  return artifactType + ':' + artifactId;
}

export function messageKey(tarvelId: string, messageId: string): string {
  return tarvelId + ':' + messageId;
}

function placeholderHistory(kind: 'flat' | 'threads'): SidebarHistoryView {
  return {
    scope: { kind },
    asOf: null,
    rows: [],
    loadedCount: 0,
    visibleCount: 0,
    visibleLimit: 30,
    canShowMore: true,
    canShowLess: false,
    hasMore: true,
    loading: false,
  };
}

const IDLE: LaneCoverage = { state: 'idle', watermark: null, reconcileInFlight: false, materializedRowCount: 0 };

export function emptySnapshot(): WorkspaceSyncSnapshot {
  return {
    revision: 0,
    tarvelsById: new Map(),
    threadsById: new Map(),
    threadCardsByRootId: new Map(),
    messagesById: new Map(),
    messageIdsByTarvelId: new Map(),
    messagesByTarvelId: new Map(),
    attentionByTarget: new Map(),
    membershipsByTarvelId: new Map(),
    artifactOwnershipByKey: new Map(),
    workGroupsByTarvelId: new Map(),
    tarvelOrder: [],
    tarvelOrderReady: false,
    navigationRows: [],
    navigationHistory: { flat: placeholderHistory('flat'), threads: placeholderHistory('threads'), byTarvelId: new Map() },
    coverage: { sidebar: IDLE, activity: IDLE, chatByTarvelId: new Map() },
  };
}
