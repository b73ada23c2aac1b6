// Threads and message actions as the service keeps them, over the message
// store the chat and reactions share: messages seeded through the control
// API (`POST tarvel-thread`, optionally into a tarvel) or sent in the chat,
// threads answered from them, and edits, deletions, renames, closes, moves
// and previews applied to them, each change also the message's lane row.
// `GET tarvel-thread` answers the messages as they stand. A seeded fixture
// for one of these operations still wins, so a test can script a failure.
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';
import type { Message, TarvelMessageStore } from './tarvel-messages.ts';

interface AttachedSession {
  rootMessageId: string;
  attachmentId: string;
  attachedAt: string | null;
  workstream: Record<string, unknown>;
}

const THREAD = 'tarvelSlugDataOperationsTarvelThreadQuery';
const MARK_READ = 'tarvelSlugDataOperationsMarkTarvelThreadReadMutation';
const EDIT = 'tarvelSlugMutationOperationsEditTarvelMessageMutation';
const DELETE = 'tarvelSlugMutationOperationsDeleteTarvelMessageMutation';
const FLAG = 'tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation';
const RESEARCH = 'tarvelSlugMutationOperationsTriggerAiResearchMutation';
const RENAME = 'tarvelSlugMutationOperationsRenameTarvelThreadMutation';
const CLOSE = 'tarvelSlugMutationOperationsCloseTarvelThreadMutation';
const REOPEN = 'tarvelSlugMutationOperationsReopenTarvelThreadMutation';
const UNTHREAD = 'tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation';
const MOVE = 'tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation';
const LINK_METADATA = 'tarvelSlugMutationOperationsLinkMetadataQuery';
const DISMISS = 'tarvelSlugMutationOperationsDismissLinkPreviewMutation';

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

export class TarvelThreadModel implements StandinModel {
  // Roots whose replies the service reports as not all loaded.
  private incomplete = new Set<string>();
  private metadata = new Map<string, Record<string, unknown>>();
  private sessions: AttachedSession[] = [];
  private counter = 0;

  constructor(
    private readonly messages: TarvelMessageStore,
    // The caller, named on the system messages and edits they make.
    private readonly viewer: () => Record<string, unknown> | null = () => null,
    private readonly now: () => Date = () => new Date(),
  ) {}

  reset(): void {
    this.incomplete.clear();
    this.sessions = [];
    this.metadata.clear();
    this.counter = 0;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    const args = (fn: (a: Record<string, unknown>) => unknown) => (a: Record<string, unknown>) => fn(a);
    switch (operationName) {
      case THREAD:
        return { tarvelThread: args((a) => this.thread(text(a.tarvelId), text(a.rootMessageId))) };
      case MARK_READ:
        return { markTarvelThreadRead: () => ({ unreadReplyCount: 0 }) };
      case EDIT:
        return {
          editTarvelMessage: args((a) => this.change(text(a.messageId), (m) => ({ ...m, payload: a.payload, editedAt: this.stamp(), editedByUserId: this.viewer()?.id ?? null }))),
        };
      case DELETE:
        return { deleteTarvelMessage: args((a) => this.change(text(a.messageId), (m) => ({ ...m, payload: {}, attachments: [], deletedAt: this.stamp() }))) };
      case FLAG:
        return { flagTarvelMessageForAction: args((a) => this.messages.get(text(a.messageId)) !== undefined) };
      case RESEARCH:
        return { triggerAiResearch: args((a) => this.messages.get(text(a.sourceMessageId)) !== undefined) };
      case RENAME:
        return { renameTarvelThread: args((a) => this.threadChange(a, (m) => ({ ...m, threadTitle: text(a.title) }), 'thread_renamed', { title: text(a.title) })) };
      case CLOSE:
        return { closeTarvelThread: args((a) => this.threadChange(a, (m) => ({ ...m, closedAt: this.stamp() }), 'thread_status_changed', { status: 'closed' })) };
      case REOPEN:
        return { reopenTarvelThread: args((a) => this.threadChange(a, (m) => ({ ...m, closedAt: null }), 'thread_status_changed', { status: 'open' })) };
      case UNTHREAD:
        return { removeTarvelMessageFromThread: args((a) => this.messages.setParent(text(a.messageId), null)) };
      case MOVE:
        return {
          // Only into the thread of a root other than the message itself.
          moveTarvelMessageToThread: args((a) => {
            const target = text(a.targetThreadRootMessageId);
            const root = this.messages.get(target);
            return root && !root.parentMessageId && target !== text(a.messageId) ? this.messages.setParent(text(a.messageId), target) : null;
          }),
        };
      case LINK_METADATA:
        return { linkMetadata: args((a) => (Array.isArray(a.urls) ? a.urls.map((url) => this.linkMetadata(text(url))) : [])) };
      case DISMISS:
        return {
          dismissLinkPreview: args((a) =>
            this.change(text(a.messageId), (m) => {
              const payload = isRecord(m.payload) ? m.payload : {};
              const dismissed = Array.isArray(payload.dismissedPreviews) ? payload.dismissedPreviews : [];
              return { ...m, payload: { ...payload, dismissedPreviews: [...dismissed, text(a.url)] } };
            }),
          ),
        };
      default:
        return undefined;
    }
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    if (key === 'GET tarvel-thread') return { ok: true, value: { messages: this.messages.all() } };
    if (key !== 'POST tarvel-thread') return undefined;
    const problem = this.seed(body);
    return problem ? { ok: false, error: problem } : { ok: true, value: true };
  }

  // `{tarvelId?, lane?, messages: [...], incompleteRoots?: [id],
  // linkMetadata?: [{url, …}], attachedWorkstreams?: [{rootMessageId,
  // attachmentId, attachedAt?, workstream}]}`: adds or replaces those
  // messages (in the tarvel, when one is named, and then also as its lane
  // rows unless `lane` is false). Answers the first problem, and then seeds nothing.
  seed(body: unknown): string | undefined {
    if (!isRecord(body)) return 'the body must be an object';
    if (body.tarvelId !== undefined && (typeof body.tarvelId !== 'string' || body.tarvelId === '')) return 'tarvelId must be a text';
    const messages = body.messages ?? [];
    if (!Array.isArray(messages)) return 'messages must be a list';
    const kept: Message[] = [];
    for (const [i, m] of messages.entries()) {
      if (!isRecord(m) || typeof m.id !== 'string' || m.id === '') return `messages[${i}].id must be a text`;
      if (typeof m.createdAt !== 'string' || Number.isNaN(Date.parse(m.createdAt))) return `messages[${i}].createdAt must be a time`;
      kept.push({ type: 'user_message', ...m } as Message);
    }
    const incomplete = body.incompleteRoots ?? [];
    if (!Array.isArray(incomplete) || incomplete.some((r) => typeof r !== 'string')) return 'incompleteRoots must be a list of ids';
    const metadata = body.linkMetadata ?? [];
    if (!Array.isArray(metadata) || metadata.some((m) => !isRecord(m) || typeof m.url !== 'string')) return 'linkMetadata must be a list of records with a url';
    const sessions = body.attachedWorkstreams ?? [];
    if (!Array.isArray(sessions) || sessions.some((s) => !isRecord(s) || text(s.rootMessageId) === '' || text(s.attachmentId) === '' || !isRecord(s.workstream) || text(s.workstream.id) === '')) {
      return 'attachedWorkstreams must be a list of records with a rootMessageId, an attachmentId and a workstream with an id';
    }
    this.messages.put(typeof body.tarvelId === 'string' ? body.tarvelId : null, kept, body.lane !== false);
    for (const r of incomplete as string[]) this.incomplete.add(r);
    for (const m of metadata as Record<string, unknown>[]) this.metadata.set(m.url as string, m);
    for (const s of sessions as Record<string, unknown>[]) {
      this.sessions.push({ rootMessageId: s.rootMessageId as string, attachmentId: s.attachmentId as string, attachedAt: text(s.attachedAt) || null, workstream: s.workstream as Record<string, unknown> });
    }
    return undefined;
  }

  private byViewer(): Record<string, unknown> {
    const viewer = this.viewer();
    return viewer ? { actorUserId: viewer.id, actor: viewer } : {};
  }

  private stamp(): string {
    return this.now().toISOString();
  }

  // A thread asked for from another tarvel than its own names its home.
  private thread(tarvelId: string, rootId: string): Record<string, unknown> | null {
    const root = this.messages.get(rootId);
    if (!root) return { rootMessage: null, replies: [], replyCoverageComplete: true, attachedWorkstreams: () => [] };
    const home = this.messages.tarvelOf(rootId);
    const sessions = this.sessions.filter((s) => s.rootMessageId === rootId);
    return {
      rootMessage: root,
      replies: this.messages.replies(rootId),
      replyCoverageComplete: !this.incomplete.has(rootId),
      title: root.threadTitle ?? null,
      firstUnreadReplyId: null,
      homeTarvelId: home && home !== tarvelId ? home : null,
      attachedWorkstreams: ({ first }: { first?: number }) => sessions.slice(0, typeof first === 'number' && first >= 0 ? first : sessions.length),
    };
  }

  private change(id: string, edit: (m: Message) => Message): Message | null {
    return this.messages.change(id, edit);
  }

  private threadChange(args: Record<string, unknown>, edit: (m: Message) => Message, systemType: string, payload: Record<string, unknown>) {
    const rootId = text(args.rootMessageId);
    const root = this.change(rootId, edit);
    if (!root) return null;
    this.counter += 1;
    const system: Message = {
      id: `tmsg_system_${this.counter}`,
      type: systemType,
      createdAt: this.stamp(),
      parentMessageId: rootId,
      payload,
      ...this.byViewer(),
    };
    this.messages.put(this.messages.tarvelOf(rootId), [system]);
    return { rootMessage: root, systemMessage: system };
  }

  private linkMetadata(url: string): Record<string, unknown> {
    const seeded = this.metadata.get(url);
    if (seeded) return seeded;
    let host = url;
    try {
      host = new URL(url).hostname;
    } catch {
      return { url, status: 'failed' };
    }
    return { url, title: host, description: null, imageUrl: null, faviconUrl: null, siteName: host, status: 'ready' };
  }
}
