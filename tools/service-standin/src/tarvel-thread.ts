// Threads and message actions as the service keeps them: messages seeded
// through the control API (`POST tarvel-thread`), threads answered from
// them, and edits, deletions, renames, closes and previews applied to them.
// `GET tarvel-thread` answers the messages as they stand. A seeded fixture
// for one of these operations still wins, so a test can script a failure.
import type { ModelControlAnswer, StandinModel } from './service.ts';
import { isRecord } from './records.ts';

type Message = Record<string, unknown> & { id: string; createdAt: string; type: string };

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
  private messages = new Map<string, Message>();
  // Roots whose replies the service reports as not all loaded.
  private incomplete = new Set<string>();
  private metadata = new Map<string, Record<string, unknown>>();
  private counter = 0;

  constructor(private readonly now: () => Date = () => new Date()) {}

  reset(): void {
    this.messages.clear();
    this.incomplete.clear();
    this.metadata.clear();
    this.counter = 0;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    const args = (fn: (a: Record<string, unknown>) => unknown) => (a: Record<string, unknown>) => fn(a);
    switch (operationName) {
      case THREAD:
        return { tarvelThread: args((a) => this.thread(text(a.rootMessageId))) };
      case MARK_READ:
        return { markTarvelThreadRead: () => ({ unreadReplyCount: 0 }) };
      case EDIT:
        return { editTarvelMessage: args((a) => this.change(text(a.messageId), (m) => ({ ...m, payload: a.payload, editedAt: this.stamp() }))) };
      case DELETE:
        return { deleteTarvelMessage: args((a) => this.change(text(a.messageId), (m) => ({ ...m, payload: {}, attachments: [], deletedAt: this.stamp() }))) };
      case FLAG:
        return { flagTarvelMessageForAction: args((a) => this.messages.has(text(a.messageId))) };
      case RESEARCH:
        return { triggerAiResearch: args((a) => this.messages.has(text(a.sourceMessageId))) };
      case RENAME:
        return { renameTarvelThread: args((a) => this.threadChange(a, (m) => ({ ...m, threadTitle: text(a.title) }), 'thread_renamed', { title: text(a.title) })) };
      case CLOSE:
        return { closeTarvelThread: args((a) => this.threadChange(a, (m) => ({ ...m, closedAt: this.stamp() }), 'thread_status_changed', { status: 'closed' })) };
      case REOPEN:
        return { reopenTarvelThread: args((a) => this.threadChange(a, (m) => ({ ...m, closedAt: null }), 'thread_status_changed', { status: 'open' })) };
      case UNTHREAD:
        return { removeTarvelMessageFromThread: args((a) => this.change(text(a.messageId), (m) => ({ ...m, parentMessageId: null }))) };
      case MOVE:
        return {
          moveTarvelMessageToThread: args((a) =>
            this.messages.has(text(a.targetThreadRootMessageId)) ? this.change(text(a.messageId), (m) => ({ ...m, parentMessageId: text(a.targetThreadRootMessageId) })) : null,
          ),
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
    if (key === 'GET tarvel-thread') return { ok: true, value: { messages: [...this.messages.values()] } };
    if (key !== 'POST tarvel-thread') return undefined;
    const problem = this.seed(body);
    return problem ? { ok: false, error: problem } : { ok: true, value: true };
  }

  // `{messages: [...], incompleteRoots?: [id], linkMetadata?: [{url, …}]}`:
  // adds or replaces those messages. Answers the first problem, and then seeds nothing.
  seed(body: unknown): string | undefined {
    if (!isRecord(body)) return 'the body must be an object';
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
    for (const m of kept) this.messages.set(m.id, m);
    for (const r of incomplete as string[]) this.incomplete.add(r);
    for (const m of metadata as Record<string, unknown>[]) this.metadata.set(m.url as string, m);
    return undefined;
  }

  private stamp(): string {
    return this.now().toISOString();
  }

  private thread(rootId: string): Record<string, unknown> | null {
    const root = this.messages.get(rootId);
    if (!root) return { rootMessage: null, replies: [], replyCoverageComplete: true, attachedWorkstreams: () => [] };
    const replies = [...this.messages.values()]
      .filter((m) => m.parentMessageId === rootId)
      .sort((a, b) => Date.parse(a.createdAt) - Date.parse(b.createdAt) || (a.id < b.id ? -1 : 1));
    return {
      rootMessage: root,
      replies,
      replyCoverageComplete: !this.incomplete.has(rootId),
      title: root.threadTitle ?? null,
      firstUnreadReplyId: null,
      homeTarvelId: null,
      attachedWorkstreams: () => [],
    };
  }

  private change(id: string, edit: (m: Message) => Message): Message | null {
    const current = this.messages.get(id);
    if (!current) return null;
    const next = edit(current);
    this.messages.set(id, next);
    return next;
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
    };
    this.messages.set(system.id, system);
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
