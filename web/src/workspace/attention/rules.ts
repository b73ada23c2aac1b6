// Attention marks: which items wait for a decision or a review, read from the
// activity lane's calls to action, and the menu entries that set them.
import type { ObjectAction } from '@ground/kit/index.ts';
import { toast } from '@ground/kit/index.ts';
import type { WorkspaceSyncFeedItem as ActivityFeedItem } from '@data/data/index.ts';
import { innerPayload, isObject, nonEmpty, text } from '@data/data/index.ts';

export type AttentionStatus = 'decision' | 'review';

export const ATTENTION_LABELS: Readonly<Record<AttentionStatus, string>> = {
  decision: 'Decision needed',
  review: 'Review',
};

export const ATTENTION_STATUSES: readonly AttentionStatus[] = ['decision', 'review'];

const KIND_STATUS: Readonly<Record<string, AttentionStatus>> = {
  decision: 'decision',
  question: 'decision',
  review: 'review',
  waiting: 'review',
};

const CLOSED_STATUSES = new Set(['acknowledged', 'resolved', 'superseded']);

export function isAttentionStatus(value: unknown): value is AttentionStatus {
  return value === 'decision' || value === 'review';
}

// Item id → status. A call to action counts while it is open and either
// unread or blocking; "decision" outranks "review" when one item has both.
export function attentionStatusesOf(feed: readonly ActivityFeedItem[]): Map<string, AttentionStatus> {
  const out = new Map<string, AttentionStatus>();
  for (const item of feed) {
    const entry = item.row;
    if (entry.activityType !== 'cta' || entry.deletedAt) continue;
    const merged = { ...entry.payload, ...(innerPayload(entry.payload) ?? {}) };
    const status = text(merged.status);
    if (status !== null && CLOSED_STATUSES.has(status)) continue;
    if (!item.unread && merged.blocking !== true) continue;
    const kind = text(merged.kind)?.trim().toLowerCase() ?? '';
    const mark = Object.hasOwn(KIND_STATUS, kind) ? KIND_STATUS[kind] : undefined;
    if (!mark) continue;
    const entity = isObject(merged.entity) ? nonEmpty(merged.entity.artifactId) : null;
    const brief = isObject(merged.brief) ? nonEmpty(merged.brief.artifactId) : null;
    const itemId = entity ?? brief ?? entry.sourceId;
    if (out.get(itemId) !== 'decision') out.set(itemId, mark);
  }
  return out;
}

// What a mark shows. The host's status (null meaning "none") wins over the
// lane's once the lane has reported; before that the lane has nothing to say.
export function resolveAttentionStatus(input: {
  lane: AttentionStatus | null | undefined;
  laneReported: boolean;
  host?: AttentionStatus | null;
}): AttentionStatus | null {
  if (input.laneReported && input.host !== undefined) return input.host;
  return input.lane ?? input.host ?? null;
}

// The item types whose menus carry the attention entries.
export const ATTENTION_ITEM_TYPES: ReadonlySet<string> = new Set([
  'Document', 'Skill', 'Plan', 'WebSearch', 'Datatable', 'App', 'Adapter', 'Function', 'TodoList', 'CalendarEvent',
  'MeetingTranscript', 'ArtifactThread', 'SharedObject', 'TarvelCodeSource', 'TarvelAiTrigger', 'TarvelMessage',
]);

export const ATTENTION_MENU_FAILED = 'Couldn’t update attention';
export const ATTENTION_SELECTOR_FAILED = 'Couldn’t update attention status';

export const ATTENTION_TOASTS: Readonly<Record<AttentionStatus | 'cleared', string>> = {
  decision: 'Marked as Decision needed',
  review: 'Marked for Review',
  cleared: 'Attention cleared',
};

// Sets (or with null clears) the item's status.
export type AttentionWrite = (status: AttentionStatus | null) => Promise<unknown>;

export interface AttentionFeedback {
  success(message: string): void;
  error(message: string): void;
}

// The kit's toasts.
export const ATTENTION_TOAST_FEEDBACK: AttentionFeedback = {
  success: (message) => void toast.success(message),
  error: (message) => void toast.error(message),
};

export function errorText(error: unknown, fallback: string): string {
  return error instanceof Error && error.message !== '' ? error.message : fallback;
}

// Runs one write and tells the user how it went.
export async function applyAttention(
  write: AttentionWrite,
  status: AttentionStatus | null,
  feedback: AttentionFeedback,
  failure: string,
): Promise<boolean> {
  try {
    await write(status);
    feedback.success(ATTENTION_TOASTS[status ?? 'cleared']);
    return true;
  } catch (error) {
    feedback.error(errorText(error, failure));
    return false;
  }
}

// The entries an item's menu gets, led by their separator; none for other types.
export function attentionMenuEntries(
  type: string,
  status: AttentionStatus | null,
  write: AttentionWrite,
  feedback: AttentionFeedback = ATTENTION_TOAST_FEEDBACK,
): ObjectAction[] {
  if (!ATTENTION_ITEM_TYPES.has(type)) return [];
  const run = (next: AttentionStatus | null) => () => void applyAttention(write, next, feedback, ATTENTION_MENU_FAILED);
  const entries: ObjectAction[] = [
    { separator: true, id: 'attention-separator' },
    { id: 'attention-decision', label: status ? 'Change to Decision needed' : 'Mark as Decision needed', disabled: status === 'decision', onSelect: run('decision') },
    { id: 'attention-review', label: status ? 'Change to Review' : 'Mark for Review', disabled: status === 'review', onSelect: run('review') },
  ];
  if (status) entries.push({ id: 'attention-clear', label: 'Clear attention', onSelect: run(null) });
  return entries;
}

// An item menu with the attention entries placed before its first separator
// (at its end when it has none).
export function withAttentionEntries(actions: readonly ObjectAction[], attention: readonly ObjectAction[]): ObjectAction[] {
  if (attention.length === 0) return [...actions];
  const first = actions.findIndex((action) => 'separator' in action);
  const at = first < 0 ? actions.length : first;
  return [...actions.slice(0, at), ...attention, ...actions.slice(at)];
}

export function attentionTooltip(status: AttentionStatus | null): string {
  return status ? `Attention: ${ATTENTION_LABELS[status]} · change or clear` : 'Set attention · flag this item as FYI, a question, or waiting';
}
