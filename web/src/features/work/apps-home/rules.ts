// The Apps & Themes home's rules: which cards show under the type filter
// and the search, in which order, in which sections, and what a card says
// about its runs. Pure, so the home only draws the answers.
import { formatDistanceStrict } from 'date-fns';

export type ItemKind = 'app' | 'canvas' | 'theme';

export interface HomeItem {
  id: string;
  kind: string;
  title: string;
  description: string | null;
  isDraft: boolean;
  updatedAt: string | null;
  runs7d: number;
  failures7d: number;
  useCount: number;
  lastRunAt: string | null;
}

export interface HomeEntry {
  id: string;
  section: string;
  title: string;
  description: string | null;
  needsSecret: boolean;
}

export type TypeFilter = 'all' | ItemKind;
export const TYPE_FILTERS: readonly { value: TypeFilter; label: string }[] = [
  { value: 'all', label: 'All types' },
  { value: 'app', label: 'Apps' },
  { value: 'canvas', label: 'Canvases' },
  { value: 'theme', label: 'Themes' },
];

// The filter an address asks for ("?type=theme" from the old themes home).
export function typeFilterFrom(search: string): TypeFilter {
  const type = new URLSearchParams(search).get('type')?.trim().toLowerCase() ?? '';
  return TYPE_FILTERS.some((f) => f.value === type) ? (type as TypeFilter) : 'all';
}

export type HomeSort = 'updated' | 'used' | 'failures' | 'lastRun' | 'name';
export const SORTS: readonly { value: HomeSort; label: string }[] = [
  { value: 'updated', label: 'Recently updated' },
  { value: 'used', label: 'Most used' },
  { value: 'failures', label: 'Failures' },
  { value: 'lastRun', label: 'Last run' },
  { value: 'name', label: 'Name' },
];

const byName = (a: HomeItem, b: HomeItem) => a.title.localeCompare(b.title, undefined, { sensitivity: 'base' }) || a.id.localeCompare(b.id);
const time = (at: string | null) => {
  const ms = at === null ? NaN : Date.parse(at);
  return Number.isNaN(ms) ? -Infinity : ms;
};
const KEYS: Readonly<Record<HomeSort, (item: HomeItem) => number>> = {
  updated: (i) => time(i.updatedAt),
  used: (i) => i.useCount,
  failures: (i) => i.failures7d,
  lastRun: (i) => time(i.lastRunAt),
  name: () => 0,
};

// Largest first (unknown times last), then by name.
export function sortItems(items: readonly HomeItem[], sort: HomeSort): HomeItem[] {
  const key = KEYS[sort];
  return [...items].sort((a, b) => key(b) - key(a) || byName(a, b));
}

// Every word of the search in the title or the description.
export function matchesSearch(item: HomeItem, search: string): boolean {
  const words = search.trim().toLowerCase().split(/\s+/).filter(Boolean);
  const haystack = (item.title + ' ' + (item.description ?? '')).toLowerCase();
  return words.every((w) => haystack.includes(w));
}

const SECTION_OF: readonly { kind: ItemKind; label: string }[] = [
  { kind: 'app', label: 'Apps' },
  { kind: 'canvas', label: 'Canvases' },
  { kind: 'theme', label: 'Themes' },
];

// The cards' sections in order; a section left empty is left out.
export function homeSections(items: readonly HomeItem[], choice: { filter: TypeFilter; search: string; sort: HomeSort }): { kind: ItemKind; label: string; items: HomeItem[] }[] {
  const shown = sortItems(
    items.filter((i) => (choice.filter === 'all' || i.kind === choice.filter) && matchesSearch(i, choice.search)),
    choice.sort,
  );
  return SECTION_OF.map((s) => ({ ...s, items: shown.filter((i) => i.kind === s.kind) })).filter((s) => s.items.length > 0);
}

// What a card says about its runs; themes do not run.
export function runFacts(item: HomeItem, now: number): string[] {
  if (item.kind === 'theme') return [];
  const facts: string[] = [];
  if (item.runs7d > 0) facts.push(`${item.runs7d} ${item.runs7d === 1 ? 'run' : 'runs'} · 7d`);
  if (item.failures7d > 0) facts.push(`${item.failures7d} failed`);
  const last = time(item.lastRunAt);
  if (last !== -Infinity) facts.push('Last run ' + formatDistanceStrict(last, now, { addSuffix: true }));
  else if (item.runs7d === 0) facts.push('No runs yet', 'Open to try it');
  return facts;
}

export type SectionChoice = 'apps' | 'bots' | 'toolTriggers' | 'dataAdapters' | 'tools' | 'all';

export const AUTOMATION_SECTIONS: readonly { key: Exclude<SectionChoice, 'apps' | 'all'>; label: string; description: string | null }[] = [
  { key: 'bots', label: 'Bots', description: null },
  { key: 'toolTriggers', label: 'Tool triggers', description: null },
  { key: 'dataAdapters', label: 'Data adapters', description: "Queries and actions Apps and AI can call. Each one's secrets are set on its page." },
  { key: 'tools', label: 'Tools', description: 'Server code Apps and Bots run.' },
];

export const SECTION_CHOICES: readonly { value: SectionChoice; label: string }[] = [
  { value: 'apps', label: 'Apps & Themes' },
  ...AUTOMATION_SECTIONS.map((s) => ({ value: s.key, label: s.label })),
  { value: 'all', label: 'All sections' },
];

// Which parts of the home a section choice shows.
export function shownParts(choice: SectionChoice): { apps: boolean; sections: typeof AUTOMATION_SECTIONS } {
  if (choice === 'all') return { apps: true, sections: AUTOMATION_SECTIONS };
  return { apps: choice === 'apps', sections: AUTOMATION_SECTIONS.filter((s) => s.key === choice) };
}

export function entriesOf(entries: readonly HomeEntry[], section: string): HomeEntry[] {
  return entries.filter((e) => e.section === section).sort((a, b) => a.title.localeCompare(b.title, undefined, { sensitivity: 'base' }));
}

// Where a card opens: themes in their editor, the rest on their artifact page.
export function itemPath(workspace: string, item: Pick<HomeItem, 'id' | 'kind'>, themeEditorPath: (workspace: string, id: string) => string): string {
  return item.kind === 'theme' ? themeEditorPath(workspace, item.id) : `/${workspace}/artifacts/${encodeURIComponent(item.id)}`;
}

export type NewKind = 'app' | 'bot' | 'theme' | 'adapter' | 'tool';
export const NEW_ENTRIES: readonly { kind: NewKind; label: string; description: string }[] = [
  { kind: 'app', label: 'App', description: 'A page members open here, built by your AI coder.' },
  { kind: 'bot', label: 'Bot', description: "Runs the Tarvel's AI on a schedule or an event." },
  { kind: 'theme', label: 'Theme', description: 'Reusable colors, typography, and branding for Apps.' },
  { kind: 'adapter', label: 'Data adapter', description: 'Connects an outside system for Apps and Tools.' },
  { kind: 'tool', label: 'Tool', description: 'Server code that Apps and bots run.' },
];
