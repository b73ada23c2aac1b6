// The explorer's list items, read from the index query's workstreams, and
// what a row shows of one: its status chip, meta, actions and how busy it is.
import { runtimeLabel } from './runtimes.ts';

export type Lane = 'needs_you' | 'active' | 'quiet';
export type ItemActivity = 'active' | 'idle' | 'unknown';

// A workstream as the index query answers it (every field may be missing
// from an older service).
export interface IndexWorkstream {
  id?: unknown;
  name?: unknown;
  goal?: string | null;
  lane?: unknown;
  isOpen?: boolean | null;
  isWrappingUp?: boolean | null;
  status?: string | null;
  workstreamClass?: string | null;
  source?: string | null;
  workflowActive?: boolean | null;
  createdAt?: string | null;
  updatedAt?: string | null;
  createdByUserId?: string | null;
  createdBy?: { actorId?: string | null; displayName?: string | null; handle?: string | null; avatarUrl?: string | null } | null;
  avatarSummary?: { activity?: { state?: string | null } | null } | null;
  openQuestionCount?: number | null;
  learningCount?: number | null;
  latestCheckpointAt?: string | null;
  latestLearningCreatedAt?: string | null;
  lastActivityAt?: string | null;
  activityCounts?: readonly { kind: string; count: number }[] | null;
  artifactAttachmentCounts?: readonly { entityType: string; count: number }[] | null;
  topicPath?: readonly { topicId: string; name: string }[] | null;
  activeTodoList?: { openItemCount?: number | null; totalItemCount?: number | null } | null;
  sessionRecords?: readonly { runtime?: string | null; runtimeLabel?: string | null }[] | null;
}

export interface ListItem {
  id: string;
  name: string;
  goal: string | null;
  owner: { displayName: string | null; handle: string | null; avatarUrl: string | null } | null;
  isOpen: boolean;
  activity: ItemActivity;
  isWrappingUp: boolean;
  status: string | null;
  workstreamClass: string | null;
  source: string;
  workflowActive: boolean;
  sessionRuntime: string | null;
  sessionRuntimeLabel: string | null;
  createdAt: string | null;
  updatedAt: string | null;
  lane: Lane;
  openQuestionCount: number;
  learningCount: number;
  latestCheckpointAt: string | null;
  latestLearningCreatedAt: string | null;
  activityCounts: Readonly<Record<string, number>>;
  artifactAttachmentCounts: Readonly<Record<string, number>>;
  lastActivityAt: string | null;
  readOnly: boolean;
  topicPath: { topicId: string; name: string }[];
  todo: { openItemCount: number; totalItemCount: number } | null;
}

const LANE_VALUES: readonly string[] = ['needs_you', 'active', 'quiet'];

function activityOf(state: string | null | undefined): ItemActivity {
  if (state === 'ACTIVE') return 'active';
  if (state === 'IDLE') return 'idle';
  return 'unknown';
}

function counts<T>(list: readonly T[] | null | undefined, key: (t: T) => string, value: (t: T) => number): Record<string, number> {
  const out: Record<string, number> = {};
  for (const entry of list ?? []) out[key(entry)] = (out[key(entry)] ?? 0) + value(entry);
  return out;
}

// Null for an entry without a string id, name and lane.
export function listItemOf(node: IndexWorkstream, viewerId: string): ListItem | null {
  if (typeof node.id !== 'string' || typeof node.name !== 'string' || typeof node.lane !== 'string') return null;
  const creatorId = node.createdBy?.actorId ?? node.createdByUserId ?? null;
  const mine = creatorId !== null && creatorId === viewerId;
  const session = node.sessionRecords?.[0] ?? null;
  const todo = node.activeTodoList;
  return {
    id: node.id,
    name: node.name,
    goal: node.goal ?? null,
    owner: mine ? { displayName: node.createdBy?.displayName ?? null, handle: node.createdBy?.handle ?? null, avatarUrl: node.createdBy?.avatarUrl ?? null } : null,
    isOpen: node.isOpen === true,
    activity: activityOf(node.avatarSummary?.activity?.state),
    isWrappingUp: node.isWrappingUp === true,
    status: node.status ?? null,
    workstreamClass: node.workstreamClass ? node.workstreamClass.toLowerCase() : null,
    source: node.source ? node.source.toLowerCase() : 'unknown',
    workflowActive: node.workflowActive === true,
    sessionRuntime: session?.runtime ?? null,
    sessionRuntimeLabel: session ? (session.runtimeLabel ?? runtimeLabel(session.runtime)) : null,
    createdAt: node.createdAt ?? null,
    updatedAt: node.updatedAt ?? null,
    // An unknown lane groups with the quiet ones.
    lane: (LANE_VALUES.includes(node.lane) ? node.lane : 'quiet') as Lane,
    openQuestionCount: node.openQuestionCount ?? 0,
    learningCount: node.learningCount ?? 0,
    latestCheckpointAt: node.latestCheckpointAt ?? null,
    latestLearningCreatedAt: node.latestLearningCreatedAt ?? null,
    activityCounts: counts(node.activityCounts, (c) => c.kind, (c) => c.count),
    artifactAttachmentCounts: counts(node.artifactAttachmentCounts, (c) => c.entityType, (c) => c.count),
    lastActivityAt: node.lastActivityAt ?? null,
    readOnly: creatorId !== null && creatorId !== viewerId,
    topicPath: [...(node.topicPath ?? [])],
    todo: todo ? { openItemCount: todo.openItemCount ?? 0, totalItemCount: todo.totalItemCount ?? 0 } : null,
  };
}

export function listItemsOf(nodes: readonly IndexWorkstream[] | null | undefined, viewerId: string): ListItem[] {
  return (nodes ?? []).map((node) => listItemOf(node, viewerId)).filter((item): item is ListItem => item !== null);
}

// ---- the row -------------------------------------------------------------------

export type StatusChip = 'needs answer' | 'in progress' | 'started' | 'ended';

export function statusChip(item: Pick<ListItem, 'openQuestionCount' | 'isOpen' | 'workflowActive'>): StatusChip {
  if (item.openQuestionCount > 0) return 'needs answer';
  if (item.isOpen && item.workflowActive) return 'in progress';
  return item.isOpen ? 'started' : 'ended';
}

export function rowIsDimmed(item: Pick<ListItem, 'openQuestionCount' | 'isOpen' | 'workflowActive'>): boolean {
  return statusChip(item) === 'ended';
}

export function rowMeta(item: ListItem): string[] {
  const meta: string[] = [];
  if (item.openQuestionCount > 0) meta.push(item.openQuestionCount === 1 ? '1 open question' : `${item.openQuestionCount} open questions`);
  if (item.todo && item.todo.totalItemCount > 0) {
    meta.push(`${item.todo.totalItemCount - item.todo.openItemCount}/${item.todo.totalItemCount} tasks completed`);
  }
  if (item.sessionRuntimeLabel) meta.push(item.sessionRuntimeLabel);
  return meta;
}

export const ROW_ACTIONS = ['Open AI session', 'Copy AI session link', 'Copy name', 'Copy goal'] as const;
export type RowAction = (typeof ROW_ACTIONS)[number];

// "Copy goal" needs a goal.
export function rowActions(item: Pick<ListItem, 'goal'>): RowAction[] {
  return ROW_ACTIONS.filter((action) => action !== 'Copy goal' || (item.goal ?? '').trim() !== '');
}

// ---- how busy it is ------------------------------------------------------------

export type ActivityLevel = 'quiet' | 'light' | 'active' | 'busy';
export type ActivityType = 'execution' | 'knowledge' | 'artifacts' | 'mixed' | 'start';

const DAY_MS = 86_400_000;

function latest(times: readonly (string | null)[]): number | null {
  const values = times.map((t) => (t ? Date.parse(t) : NaN)).filter((t) => Number.isFinite(t));
  return values.length === 0 ? null : Math.max(...values);
}

function signalsOf(item: ListItem) {
  const c = item.activityCounts;
  const checkpoints = c.CHECKPOINT ?? 0;
  const research = (c.RESEARCH ?? 0) + (c.CREATION_RESEARCH ?? 0);
  const updates = c.UPDATE ?? 0;
  const learnings = c.LEARNING ?? 0;
  const artifacts = Object.values(item.artifactAttachmentCounts).reduce((n, v) => n + v, 0);
  return { checkpoints, research, updates, learnings, artifacts, total: checkpoints + research + updates + learnings + artifacts };
}

export function activityLevel(item: ListItem, now: number): ActivityLevel {
  const signals = signalsOf(item).total;
  if (signals === 0) return 'quiet';
  const last = latest([item.lastActivityAt, item.latestCheckpointAt, item.latestLearningCreatedAt, item.updatedAt]);
  const age = last === null ? Number.POSITIVE_INFINITY : now - last;
  if (signals >= 10 || (age <= DAY_MS && signals >= 4)) return 'busy';
  if (signals >= 4 || age <= 7 * DAY_MS) return 'active';
  return 'light';
}

export function activityType(item: ListItem): ActivityType {
  const s = signalsOf(item);
  const scores: [ActivityType, number][] = [
    ['execution', 2 * s.checkpoints + s.updates],
    ['knowledge', 2 * s.learnings + s.research],
    ['artifacts', 2 * s.artifacts],
  ];
  // A stable sort keeps the order above among equal scores.
  scores.sort((a, b) => b[1] - a[1]);
  const [[top, topScore], [, second]] = scores;
  if (topScore <= 0) return 'start';
  if (second > 0 && topScore - second <= 1) return 'mixed';
  return top;
}

export function activityLabel(item: ListItem, now: number): string {
  const type = activityType(item);
  switch (type) {
    case 'mixed':
      return 'Mixed activity';
    case 'start':
      return 'Quiet start';
    case 'artifacts':
      return 'Light artifacts';
    case 'knowledge':
      return 'Active knowledge';
    default:
      return activityLevel(item, now) === 'busy' ? 'Busy execution' : 'Active execution';
  }
}
