// What the task page reads out of a task besides its form: the owner, the
// read-only metadata, the two toggled tags and where a reference may link.
import type { TodoItem } from './types.ts';

export const TASK_TEXTS = {
  breadcrumbs: 'Task breadcrumbs',
  missingTitle: 'This task isn’t here',
  vanished: 'Task is no longer available.',
  missingBody: 'It was deleted, or it’s in a list you can’t open. Memory has everything you can see in this Tarvel.',
  backToMemory: 'Back to Memory',
  showInMemory: 'Show in Memory',
  unassigned: 'Unassigned',
  noDue: 'No due date',
  notDeferred: 'Not deferred',
  noNotes: 'No notes.',
  noResult: 'No result yet.',
  noProperties: 'No properties.',
  noReferences: 'No sources or results yet.',
  conflictTitle: 'This task changed elsewhere',
  reload: 'Reload latest task',
  updateFailed: 'Could not update this task',
  saveFailed: 'Could not save this task.',
  renameFailed: 'Could not rename this task.',
  tagsFailed: 'Couldn’t change the tags.',
  claimFailed: 'Could not claim this task.',
  releaseFailed: 'Could not release this task.',
  moveFailed: 'Couldn’t move this task.',
  move: 'Move…',
  openDiscussion: 'Open discussion',
  closeDiscussion: 'Close discussion',
} as const;

export function ownerLabel(item: Pick<TodoItem, 'assigneeActor' | 'aiTarget'>, viewerId: string | null): string {
  const owner = item.assigneeActor;
  if (!owner) return TASK_TEXTS.unassigned;
  if (owner.kind === 'agent') return item.aiTarget?.ownerUserId && item.aiTarget.ownerUserId === viewerId ? 'For your AI' : 'For their AI';
  if (owner.userId && owner.userId === viewerId) return 'You';
  return owner.displayName ?? TASK_TEXTS.unassigned;
}

const METADATA: [string, string][] = [
  ['createdByAgent', 'Created by agent'],
  ['agentSession', 'Agent session'],
  ['syncKey', 'Sync key'],
  ['synchronizationStatus', 'Synchronization status'],
];

export function metadataRows(metadata: unknown): [string, string][] {
  if (typeof metadata !== 'object' || metadata === null || Array.isArray(metadata)) return [];
  const record = metadata as Record<string, unknown>;
  return METADATA.flatMap(([key, label]) => {
    const value = record[key];
    if (value === undefined || value === null || value === '') return [];
    return [[label, typeof value === 'string' ? value : JSON.stringify(value)] as [string, string]];
  });
}

export const TOGGLED_TAGS = [
  ['bug', 'Bug'],
  ['deferred', 'Deferred'],
] as const;

export function toggledTags(tags: readonly string[], tag: string): string[] {
  return tags.includes(tag) ? tags.filter((t) => t !== tag) : [...tags, tag];
}

// Addresses from the service become links only with a web scheme.
export function webLink(url: string | null | undefined): string | null {
  if (!url) return null;
  try {
    const parsed = new URL(url);
    return parsed.protocol === 'http:' || parsed.protocol === 'https:' ? url : null;
  } catch {
    return null;
  }
}

export function discussionText(listTitle: string): string {
  return `Tasks in ${listTitle} are discussed on the list’s thread, where questions from AI wait too.`;
}
