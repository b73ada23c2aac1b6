// How a list's tasks are laid out: sections in their order with the unnamed
// "Tasks" first, deferred tasks after the others, and the status filter.
import type { TodoItem, TodoListSection } from './types.ts';

export const UNNAMED_SECTION_TITLE = 'Tasks';
// setTimeout holds delays in a signed 32-bit count of milliseconds.
export const MAX_TIMER_DELAY = 2_147_000_000;
const RESORT_SLACK_MS = 50;

const byIndexThenId =
  <T extends { id: string }>(index: (v: T) => number) =>
  (a: T, b: T): number =>
    index(a) - index(b) || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);

export function isDeferred(item: Pick<TodoItem, 'completed' | 'deferredUntil'>, now: number): boolean {
  if (item.completed || !item.deferredUntil) return false;
  const until = Date.parse(item.deferredUntil);
  return Number.isFinite(until) && until > now;
}

export function sortItems<T extends TodoItem>(items: readonly T[], now: number): T[] {
  const sorted = [...items].sort(byIndexThenId((i) => i.itemIndex));
  return [...sorted.filter((i) => !isDeferred(i, now)), ...sorted.filter((i) => isDeferred(i, now))];
}

export function sortSections(sections: readonly TodoListSection[]): TodoListSection[] {
  return [...sections].sort(byIndexThenId((s) => s.sectionIndex));
}

// When the layout must be worked out again for a deferral that ends; null
// while no task is deferred.
export function resortDelay(items: readonly TodoItem[], now: number): number | null {
  let earliest = Infinity;
  for (const item of items) if (isDeferred(item, now)) earliest = Math.min(earliest, Date.parse(item.deferredUntil!));
  if (earliest === Infinity) return null;
  return Math.min(earliest - now + RESORT_SLACK_MS, MAX_TIMER_DELAY);
}

export type StatusFilter = 'open' | 'completed' | 'all';

export const STATUS_FILTER_LABEL = 'Filter tasks by status';

export function filterItems<T extends TodoItem>(items: readonly T[], filter: StatusFilter): T[] {
  if (filter === 'all') return [...items];
  return items.filter((i) => (filter === 'completed' ? i.completed : !i.completed));
}

export function filterOptions(items: readonly TodoItem[]): { filter: StatusFilter; label: string }[] {
  const done = items.filter((i) => i.completed).length;
  return [
    { filter: 'open', label: `Open ${items.length - done}` },
    { filter: 'completed', label: `Completed ${done}` },
    { filter: 'all', label: `All ${items.length}` },
  ];
}

// Under "Completed" the list is read as a record: nothing moves or is added.
export function filterAllowsChanges(filter: StatusFilter): boolean {
  return filter !== 'completed';
}

export interface SectionGroup<T extends TodoItem = TodoItem> {
  // null: the unnamed first section.
  id: string | null;
  title: string;
  items: T[];
}

export function groupItems<T extends TodoItem>(sections: readonly TodoListSection[], items: readonly T[], now: number): SectionGroup<T>[] {
  const ordered = sortSections(sections);
  const known = new Set(ordered.map((s) => s.id));
  const inSection = (id: string | null) => items.filter((i) => (id === null ? i.sectionId === null || !known.has(i.sectionId) : i.sectionId === id));
  return [
    { id: null, title: UNNAMED_SECTION_TITLE, items: sortItems(inSection(null), now) },
    ...ordered.map((s) => ({ id: s.id, title: s.title, items: sortItems(inSection(s.id), now) })),
  ];
}
