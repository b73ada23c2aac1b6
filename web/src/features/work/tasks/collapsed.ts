// Which lists the todo lists page shows collapsed, kept across visits.
export const COLLAPSED_LISTS_KEY = 'tarvels-tasks-collapsed-lists';

export function readCollapsed(storage: Pick<Storage, 'getItem'> | null): Set<string> {
  try {
    const parsed: unknown = JSON.parse(storage?.getItem(COLLAPSED_LISTS_KEY) ?? '[]');
    return new Set(Array.isArray(parsed) ? parsed.filter((v): v is string => typeof v === 'string') : []);
  } catch {
    return new Set();
  }
}

export function writeCollapsed(storage: Pick<Storage, 'setItem'> | null, ids: ReadonlySet<string>): void {
  try {
    storage?.setItem(COLLAPSED_LISTS_KEY, JSON.stringify([...ids]));
  } catch {
    // Storage full or refused: the lists stay as they are for this visit.
  }
}

// Swaps a list with its neighbour; null at either end.
export function movedList(ids: readonly string[], id: string, by: -1 | 1): string[] | null {
  const at = ids.indexOf(id);
  const to = at + by;
  if (at < 0 || to < 0 || to >= ids.length) return null;
  const next = [...ids];
  [next[at], next[to]] = [next[to], next[at]];
  return next;
}
