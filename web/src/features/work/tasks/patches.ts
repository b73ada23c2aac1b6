// What the editor shows ahead of the service: local patches of tasks and the
// projection of one move, each ending once the list itself shows the change.
import type { TodoItem, TodoListSection } from './types.ts';

export interface TaskPatch {
  itemId: string;
  baseVersion: number;
  // The version the service answered with; until then base + 1 is awaited.
  confirmedVersion: number | null;
  fields?: Partial<TodoItem>;
  removed?: boolean;
}

export const REMOVE_FAILED = 'Could not remove this task.';
export const MOVE_FAILED = 'Could not move this task.';
export const CONFLICT_FALLBACK = 'This task changed elsewhere.';
export const SECTION_REORDER_FAILED = 'Could not reorder sections.';

export function togglePatch(item: TodoItem): TaskPatch {
  const completed = !item.completed;
  return { itemId: item.id, baseVersion: item.version, confirmedVersion: null, fields: { completed, status: completed ? 'completed' : 'pending' } };
}

function settled(patch: TaskPatch, item: TodoItem | undefined): boolean {
  // A task gone from the list settles a removal; any other patch of it is moot.
  if (!item) return true;
  return item.version >= (patch.confirmedVersion ?? patch.baseVersion + 1);
}

// The patches the list does not yet show, keyed by task (a later one replaces
// an earlier one of the same task).
export function livePatches(items: readonly TodoItem[], patches: readonly TaskPatch[]): TaskPatch[] {
  const byId = new Map(items.map((i) => [i.id, i]));
  return patches.filter((p) => !settled(p, byId.get(p.itemId)));
}

export function applyPatches(items: readonly TodoItem[], patches: readonly TaskPatch[]): TodoItem[] {
  const live = new Map(livePatches(items, patches).map((p) => [p.itemId, p]));
  const out: TodoItem[] = [];
  for (const item of items) {
    const patch = live.get(item.id);
    if (patch?.removed) continue;
    out.push(patch?.fields ? { ...item, ...patch.fields } : item);
  }
  return out;
}

export function withPatch(patches: readonly TaskPatch[], patch: TaskPatch): TaskPatch[] {
  return [...patches.filter((p) => p.itemId !== patch.itemId), patch];
}

export interface MoveRequest {
  itemId: string;
  // null: the unnamed first section.
  sectionId: string | null;
  itemIndex: number;
}

export interface MoveProjection extends MoveRequest {
  baseVersion: number;
}

const inIndexOrder = (items: TodoItem[]) => [...items].sort((a, b) => a.itemIndex - b.itemIndex || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));

// The list as it will be once the move lands: the task taken out, put in at
// the index (clamped to the target's length), both sections numbered from 0.
export function projectMove(items: readonly TodoItem[], move: MoveRequest): TodoItem[] {
  const moving = items.find((i) => i.id === move.itemId);
  if (!moving) return [...items];
  const from = moving.sectionId;
  const source = inIndexOrder(items.filter((i) => i.sectionId === from && i.id !== moving.id));
  const target = from === move.sectionId ? source : inIndexOrder(items.filter((i) => i.sectionId === move.sectionId));
  const at = Math.max(0, Math.min(move.itemIndex, target.length));
  target.splice(at, 0, { ...moving, sectionId: move.sectionId });
  const renumbered = new Map<string, TodoItem>();
  for (const list of from === move.sectionId ? [target] : [source, target]) list.forEach((item, index) => renumbered.set(item.id, { ...item, itemIndex: index }));
  return items.map((i) => renumbered.get(i.id) ?? i);
}

// The projection is shown until the task's version grows past its base.
export function projectionHolds(items: readonly TodoItem[], projection: MoveProjection | null): projection is MoveProjection {
  if (!projection) return false;
  const item = items.find((i) => i.id === projection.itemId);
  return item !== undefined && item.version <= projection.baseVersion;
}

export function conflictText(message: string | null | undefined): string {
  return message && message.trim() !== '' ? message : CONFLICT_FALLBACK;
}

// "Move up" and "Move down" swap with the neighbour the filter shows.
export function neighbourMove(visible: readonly TodoItem[], itemId: string, direction: 'up' | 'down'): MoveRequest | null {
  const at = visible.findIndex((i) => i.id === itemId);
  if (at < 0) return null;
  const neighbour = visible[direction === 'up' ? at - 1 : at + 1];
  if (!neighbour) return null;
  return { itemId, sectionId: visible[at].sectionId, itemIndex: neighbour.itemIndex };
}

// "Move to section": after the last task of that section the filter shows.
export function moveToSection(visibleInTarget: readonly TodoItem[], itemId: string, sectionId: string | null): MoveRequest {
  const last = visibleInTarget.filter((i) => i.id !== itemId).reduce((max, i) => Math.max(max, i.itemIndex), -1);
  return { itemId, sectionId, itemIndex: last + 1 };
}

export function reorderSections(sections: readonly TodoListSection[], ids: readonly string[]): TodoListSection[] {
  const at = new Map(ids.map((id, index) => [id, index]));
  return sections.map((s) => (at.has(s.id) ? { ...s, sectionIndex: at.get(s.id)! } : s));
}

// One move and one section reorder at a time: a second asks while the first
// runs are refused, not queued, since the first changes what they meant.
export class OneAtATime {
  private running = false;
  get busy(): boolean {
    return this.running;
  }
  async run<T>(work: () => Promise<T>): Promise<{ ran: true; value: T } | { ran: false }> {
    if (this.running) return { ran: false };
    this.running = true;
    try {
      return { ran: true, value: await work() };
    } finally {
      this.running = false;
    }
  }
}
