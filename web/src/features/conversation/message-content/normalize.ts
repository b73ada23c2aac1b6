// Every message the service answers passes through here: the author shown,
// the viewer's own reaction marks, and the permissions, which are worked out
// again for this viewer because a lane row carries the sender's view.
import { reactionKey } from './keys.ts';
import {
  messageTypeOf,
  type Attachment,
  type ExternalActor,
  type Message,
  type MessageActor,
  type MessageAuthor,
  type ReactionGroup,
  type WorkstreamQuestion,
} from './types.ts';

export const MAP_MESSAGE_FAILED = 'Failed to map message';

export const EDIT_WINDOW_MS = 900_000;

export interface TarvelAccess {
  // Everyone in the account can see the tarvel.
  accountVisible: boolean;
  private: boolean;
  viewerIsMember: boolean;
  viewerCanManage: boolean;
}

export interface ViewerContext {
  // Null when signed out.
  userId: string | null;
  now: number;
  tarvel: TarvelAccess;
  // Whether the viewer started this AI session.
  viewerCreatedWorkstream?(workstreamId: string): boolean;
}

type Raw = Record<string, unknown>;

const isRecord = (value: unknown): value is Raw => typeof value === 'object' && value !== null && !Array.isArray(value);
const str = (value: unknown): string | null => (typeof value === 'string' ? value : null);
const num = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);

function actorOf(raw: unknown): MessageActor | null {
  if (!isRecord(raw) || !str(raw.id)) return null;
  const presence = str(raw.presenceStatus);
  return {
    id: raw.id as string,
    displayName: str(raw.displayName),
    handle: str(raw.handle),
    avatarUrl: str(raw.avatarUrl),
    presenceStatus: presence === null ? null : presence.toLowerCase(),
  };
}

function externalActorOf(raw: unknown): ExternalActor | null {
  if (!isRecord(raw) || !str(raw.id)) return null;
  return {
    id: raw.id as string,
    displayName: str(raw.displayName),
    avatarUrl: str(raw.avatarUrl),
    externalHandle: str(raw.externalHandle),
    homeWorkspace: str(raw.homeWorkspace),
    homeWorkspaceBusinessName: str(raw.homeWorkspaceBusinessName),
  };
}

export function authorOf(id: string, actor: MessageActor | null, external: ExternalActor | null, guestName: string | null): MessageAuthor | null {
  if (external) {
    return {
      id: external.id,
      displayName: external.displayName,
      handle: external.externalHandle ?? null,
      avatarUrl: external.avatarUrl ?? null,
      presenceStatus: null,
      external: true,
      homeWorkspace: external.homeWorkspace ?? null,
      homeWorkspaceBusinessName: external.homeWorkspaceBusinessName ?? null,
    };
  }
  if (!actor && guestName) {
    return {
      id: 'guest:' + id,
      displayName: guestName + ' (guest)',
      handle: null,
      avatarUrl: null,
      presenceStatus: null,
      external: true,
      homeWorkspace: null,
      homeWorkspaceBusinessName: null,
    };
  }
  if (!actor) return null;
  return {
    id: actor.id,
    displayName: actor.displayName,
    handle: actor.handle ?? null,
    avatarUrl: actor.avatarUrl ?? null,
    presenceStatus: actor.presenceStatus ?? null,
    external: false,
    homeWorkspace: null,
    homeWorkspaceBusinessName: null,
  };
}

function reactionsOf(raw: unknown, viewerId: string | null): ReactionGroup[] {
  if (!Array.isArray(raw)) return [];
  const groups: ReactionGroup[] = [];
  for (const item of raw) {
    if (!isRecord(item)) continue;
    const kind = item.kind === 'custom' ? 'custom' : 'unicode';
    const emojiNative = str(item.emojiNative);
    const customReactionName = str(item.customReactionName);
    const key = str(item.key) ?? reactionKey({ kind, emojiNative, customReactionName });
    if (!key) continue;
    const users = (Array.isArray(item.users) ? item.users : [])
      .filter((u): u is Raw => isRecord(u) && typeof u.id === 'string')
      .map((u) => ({ id: u.id as string, displayName: str(u.displayName), handle: str(u.handle) }));
    groups.push({
      key,
      kind,
      emojiNative,
      customReactionName,
      customReactionFileId: str(item.customReactionFileId),
      customReactionImageUrl: str(item.customReactionImageUrl),
      count: num(item.count) ?? users.length,
      users,
      hasReacted: viewerId !== null && users.some((u) => u.id === viewerId),
    });
  }
  return groups;
}

function attachmentsOf(raw: unknown): Attachment[] {
  if (!Array.isArray(raw)) return [];
  return raw
    .filter((a): a is Raw => isRecord(a) && typeof a.id === 'string')
    .map((a) => ({
      id: a.id as string,
      filename: str(a.filename) ?? '',
      contentType: str(a.contentType),
      sizeBytes: num(a.sizeBytes),
      url: str(a.url),
      semanticMetadata: isRecord(a.semanticMetadata) ? (a.semanticMetadata as Attachment['semanticMetadata']) : null,
    }));
}

function questionOf(raw: unknown): WorkstreamQuestion | null {
  if (!isRecord(raw) || !isRecord(raw.question)) return null;
  const question = raw.question;
  const status = str(question.status);
  return {
    ...(raw as unknown as WorkstreamQuestion),
    question: { ...(question as unknown as WorkstreamQuestion['question']), status: status === null ? 'open' : status.toLowerCase() },
  };
}

function payloadOf(raw: unknown): Record<string, unknown> {
  if (isRecord(raw)) return raw;
  if (typeof raw === 'string') {
    try {
      const parsed: unknown = JSON.parse(raw);
      if (isRecord(parsed)) return parsed;
    } catch {
      // A payload that is not JSON reads as empty.
    }
  }
  return {};
}

export interface Permissions {
  viewerCanEdit: boolean;
  viewerCanDelete: boolean;
  viewerCanRenameThread: boolean;
  viewerCanCloseThread: boolean;
}

type PermissionFacts = Pick<Message, 'type' | 'createdAt' | 'deletedAt' | 'parentMessageId' | 'workstreamId' | 'author' | 'actorUserId'>;

export function permissionsFor(message: PermissionFacts, viewer: ViewerContext): Permissions {
  const none = { viewerCanEdit: false, viewerCanDelete: false, viewerCanRenameThread: false, viewerCanCloseThread: false };
  if (!viewer.userId) return none;
  const { tarvel } = viewer;
  const live = !message.deletedAt;
  const lockedOut = tarvel.private && !tarvel.viewerIsMember;
  const own = message.author ? !message.author.external && message.author.id === viewer.userId : message.actorUserId === viewer.userId;
  const created = Date.parse(message.createdAt);
  const recent = Number.isFinite(created) && viewer.now - created <= EDIT_WINDOW_MS;
  const isUser = message.type === 'user_message';
  const root = !message.parentMessageId;
  const sessionReply =
    !isUser && !root && !!message.workstreamId && (viewer.viewerCreatedWorkstream?.(message.workstreamId) ?? false);
  return {
    viewerCanEdit: isUser && own && live && recent && (tarvel.accountVisible || tarvel.viewerIsMember),
    viewerCanDelete: live && !lockedOut && (own || tarvel.viewerCanManage || sessionReply),
    viewerCanRenameThread: root && isUser && live && !lockedOut,
    viewerCanCloseThread: root && live && tarvel.viewerIsMember,
  };
}

export class MessageMappingError extends Error {
  constructor() {
    super(MAP_MESSAGE_FAILED);
    this.name = 'MessageMappingError';
  }
}

// A service message in the chat's shape; throws MessageMappingError when it
// lacks what every message has.
export function normalizeMessage(raw: unknown, viewer: ViewerContext): Message {
  if (!isRecord(raw) || !str(raw.id) || !str(raw.createdAt)) throw new MessageMappingError();
  const id = raw.id as string;
  const actor = actorOf(raw.actor);
  const externalActor = externalActorOf(raw.externalActor);
  const guestDisplayName = str(raw.guestDisplayName);
  const base = {
    id,
    clientMessageId: str(raw.clientMessageId),
    type: messageTypeOf(raw.type),
    payload: payloadOf(raw.payload),
    createdAt: raw.createdAt as string,
    actorUserId: str(raw.actorUserId) ?? actor?.id ?? null,
    actor,
    externalActor,
    guestDisplayName,
    author: authorOf(id, actor, externalActor, guestDisplayName),
    workstreamId: str(raw.workstreamId),
    workstreamAvatarSummary: raw.workstreamAvatarSummary,
    parentMessageId: str(raw.parentMessageId),
    replyCount: num(raw.replyCount) ?? 0,
    threadTitle: str(raw.threadTitle),
    closedAt: str(raw.closedAt),
    deletedAt: str(raw.deletedAt),
    editedAt: str(raw.editedAt),
    editedByUserId: str(raw.editedByUserId),
    workflowExecutionLog: isRecord(raw.workflowExecutionLog) ? (raw.workflowExecutionLog as Message['workflowExecutionLog']) : null,
    attachments: attachmentsOf(raw.attachments),
    reactions: reactionsOf(raw.reactions, viewer.userId),
    workstreamQuestion: questionOf(raw.workstreamQuestion),
    readState: raw.readState,
    threadReadState: raw.threadReadState,
  };
  const message: Message = { ...base, ...permissionsFor(base, viewer) };
  for (const local of ['_optimistic', '_syncRowVersion', '_movingToThread'] as const) {
    if (raw[local] !== undefined) (message as unknown as Raw)[local] = raw[local];
  }
  return message;
}

// The same message after time passed or the viewer's standing changed.
export function withPermissions(message: Message, viewer: ViewerContext): Message {
  return { ...message, ...permissionsFor(message, viewer) };
}
