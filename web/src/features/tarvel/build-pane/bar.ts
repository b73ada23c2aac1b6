// The tarvel's bar as the pages section edits it: built-in pages by key,
// the tarvel's own pages as "page:" and their id.
import type { BuildData, BuildPage, BuiltInPage } from './types.ts';

export type BarItem = { entry: string; kind: 'builtIn'; builtIn: BuiltInPage } | { entry: string; kind: 'page'; page: BuildPage };

export const pageEntry = (pageId: string) => 'page:' + pageId;

function itemOf(entry: string, data: BuildData): BarItem | null {
  if (entry.startsWith('page:')) {
    const page = data.pages.find((p) => p.id === entry.slice(5));
    return page ? { entry, kind: 'page', page } : null;
  }
  const builtIn = data.builtInPages.find((b) => b.key === entry);
  return builtIn ? { entry, kind: 'builtIn', builtIn } : null;
}

// "In the bar" in the bar's order (entries naming nothing known are left
// out, and each shows once), then "Not in the bar": built-ins first, then
// pages that were published; an unpublished page waits for its draft.
export function barSections(data: BuildData): { inBar: BarItem[]; notInBar: BarItem[] } {
  const seen = new Set<string>();
  const inBar: BarItem[] = [];
  for (const entry of data.bar) {
    if (seen.has(entry)) continue;
    const item = itemOf(entry, data);
    if (!item) continue;
    seen.add(entry);
    inBar.push(item);
  }
  const notInBar: BarItem[] = [
    ...data.builtInPages.filter((b) => !seen.has(b.key)).map((builtIn): BarItem => ({ entry: builtIn.key, kind: 'builtIn', builtIn })),
    ...data.pages.filter((p) => p.published && !seen.has(pageEntry(p.id))).map((page): BarItem => ({ entry: pageEntry(page.id), kind: 'page', page })),
  ];
  return { inBar, notInBar };
}

// The entries after dragging `active` onto `over`'s place; unchanged when
// either is not in the bar or nothing moved.
export function movedEntries(entries: readonly string[], active: string, over: string): string[] {
  const from = entries.indexOf(active);
  const to = entries.indexOf(over);
  if (from < 0 || to < 0 || from === to) return [...entries];
  const next = [...entries];
  next.splice(from, 1);
  next.splice(to, 0, active);
  return next;
}

export function withoutEntry(entries: readonly string[], entry: string): string[] {
  return entries.filter((e) => e !== entry);
}

export function withEntry(entries: readonly string[], entry: string): string[] {
  return entries.includes(entry) ? [...entries] : [...entries, entry];
}

// What a built-in page says about itself.
export function builtInNote(builtIn: BuiltInPage, inBar: boolean): string {
  if (inBar) return builtIn.alwaysInBar ? 'Built in. Always in the bar: drag it to move it.' : 'Built in. Drag it to move it, or remove it from the bar.';
  return builtIn.reachableFrom ? `Built in. Out of the bar, people still reach it from ${builtIn.reachableFrom}.` : 'Built in.';
}

// Whether an item of the bar may leave it.
export function removable(item: BarItem): boolean {
  return item.kind === 'page' || !item.builtIn.alwaysInBar;
}
