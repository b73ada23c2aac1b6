// The tarvels directory as data: buckets, filters, search, order, sections
// and the neighbours a reorder sends. The list components only draw this.
import { formatDistance } from 'date-fns';
import { rankByFuzzyScore } from '@ground/kit/index.ts';
import type { IconReactionLike, ParticipatingWorkspace } from '@features/common/avatars/index.ts';

export interface MemberPreview {
  userId: string;
  displayName: string;
  handle?: string | null;
  avatarUrl?: string | null;
}

export interface DirectoryEntry {
  id: string;
  name: string;
  displayName?: string | null;
  routeName?: string | null;
  displayColor?: string | null;
  color?: string | null;
  iconReaction?: IconReactionLike | null;
  visibility?: string | null;
  isProtected?: boolean | null;
  createdAt?: string | null;
  updatedAt?: string | null;
  archivedAt?: string | null;
  isMember: boolean;
  memberCount?: number | null;
  memberPreview?: readonly MemberPreview[] | null;
  recentActivity?: readonly number[] | null;
  lastActivityAt?: string | null;
  unreadCount?: number | null;
  memberOrderIndex?: number | null;
  shareMode?: 'shared' | 'internal' | null;
  side?: 'guest' | 'host' | null;
  participatingWorkspaces?: readonly ParticipatingWorkspace[] | null;
}

export type ActivityBucket = 'new' | 'active' | 'quiet' | 'dead' | 'archived';

export const BUCKET_LABELS: Readonly<Record<ActivityBucket, string>> = {
  new: 'New',
  active: 'Active',
  quiet: 'Quiet',
  dead: 'Dead',
  archived: 'Archived',
};

export const BUCKET_RANK: Readonly<Record<ActivityBucket, number>> = { new: 0, active: 0, quiet: 1, dead: 2, archived: 3 };

export type DirectoryView = 'joined' | 'joinable' | 'all' | 'archived';
export type DirectoryActivity = 'any' | 'active' | 'quiet' | 'dead';

export interface DirectoryFilter {
  view: DirectoryView;
  activity: DirectoryActivity;
}

export const DEFAULT_FILTER: DirectoryFilter = { view: 'joined', activity: 'any' };

export const VIEW_LABELS: Readonly<Record<DirectoryView, string>> = {
  joined: 'Joined',
  joinable: 'Joinable',
  all: 'All',
  archived: 'Archived',
};

export const ACTIVITY_LABELS: Readonly<Record<DirectoryActivity, string>> = {
  any: 'Any activity',
  active: 'Active',
  quiet: 'Quiet',
  dead: 'Dead',
};

const DAY_MS = 86_400_000;

function time(value: string | null | undefined): number | null {
  if (!value) return null;
  const t = Date.parse(value);
  return Number.isFinite(t) ? t : null;
}

export function bucketOf(entry: DirectoryEntry, now: number): ActivityBucket {
  if (entry.archivedAt) return 'archived';
  const counts = entry.recentActivity ?? [];
  if (counts.length > 0) {
    const sum = counts.reduce((total, n) => total + (Number.isFinite(n) && n > 0 ? n : 0), 0);
    const bucket: ActivityBucket = sum === 0 ? 'dead' : sum <= 2 ? 'quiet' : 'active';
    const created = time(entry.createdAt);
    if (bucket !== 'active' && created !== null && now - created <= 7 * DAY_MS) return 'new';
    return bucket;
  }
  const last = time(entry.lastActivityAt);
  if (last === null) {
    const since = time(entry.createdAt) ?? time(entry.updatedAt);
    return since !== null && now - since <= 30 * DAY_MS ? 'active' : 'quiet';
  }
  if (now - last <= 30 * DAY_MS) return 'active';
  if (now - last <= 90 * DAY_MS) return 'quiet';
  return 'dead';
}

export function entryName(entry: DirectoryEntry): string {
  return entry.displayName || entry.name;
}

function inView(entry: DirectoryEntry, view: DirectoryView): boolean {
  const archived = Boolean(entry.archivedAt);
  switch (view) {
    case 'all':
      return !archived;
    case 'joined':
      return !archived && entry.isMember;
    case 'joinable':
      return !archived && !entry.isMember;
    case 'archived':
      return archived;
  }
}

export function matchesFilter(entry: DirectoryEntry, filter: DirectoryFilter, now: number): boolean {
  if (!inView(entry, filter.view)) return false;
  // An archived entry has no other bucket, so the archived view ignores activity.
  if (filter.view === 'archived' || filter.activity === 'any') return true;
  return bucketOf(entry, now) === filter.activity;
}

export function filterCounts(
  entries: readonly DirectoryEntry[],
  filter: DirectoryFilter,
  now: number,
): { view: Record<DirectoryView, number>; activity: Record<DirectoryActivity, number> } {
  const view = { joined: 0, joinable: 0, all: 0, archived: 0 };
  const activity = { any: 0, active: 0, quiet: 0, dead: 0 };
  for (const key of Object.keys(view) as DirectoryView[])
    view[key] = entries.filter((e) => matchesFilter(e, { view: key, activity: filter.activity }, now)).length;
  for (const key of Object.keys(activity) as DirectoryActivity[])
    activity[key] = entries.filter((e) => matchesFilter(e, { view: filter.view, activity: key }, now)).length;
  return { view, activity };
}

export function isDefaultFilter(filter: DirectoryFilter): boolean {
  return filter.view === DEFAULT_FILTER.view && filter.activity === DEFAULT_FILTER.activity;
}

export function filterButtonLabel(filter: DirectoryFilter): string {
  const view = VIEW_LABELS[filter.view];
  return filter.activity === 'any' ? view : `${view} · ${ACTIVITY_LABELS[filter.activity]}`;
}

function compareEntries(view: DirectoryView | null, now: number) {
  return (a: DirectoryEntry, b: DirectoryEntry): number => {
    if (view === 'joined') {
      const ia = a.memberOrderIndex ?? Number.POSITIVE_INFINITY;
      const ib = b.memberOrderIndex ?? Number.POSITIVE_INFINITY;
      if (ia !== ib) return ia < ib ? -1 : 1;
    }
    const rank = BUCKET_RANK[bucketOf(a, now)] - BUCKET_RANK[bucketOf(b, now)];
    if (rank !== 0) return rank;
    const ta = time(a.lastActivityAt) ?? time(a.updatedAt) ?? 0;
    const tb = time(b.lastActivityAt) ?? time(b.updatedAt) ?? 0;
    if (ta !== tb) return tb - ta;
    return entryName(a).localeCompare(entryName(b));
  };
}

export type SectionKey = 'yours' | 'discover' | 'archived';

export const SECTION_LABELS: Readonly<Record<SectionKey, string>> = {
  yours: 'Your tarvels',
  discover: 'Discover',
  archived: 'Archived',
};

export interface DirectorySection {
  key: SectionKey | 'all';
  label: string | null;
  entries: DirectoryEntry[];
}

export interface DirectoryList {
  // One unlabelled section, or the non-empty labelled ones.
  sections: DirectorySection[];
  count: number;
  canReorder: boolean;
}

export function directoryList(
  entries: readonly DirectoryEntry[],
  filter: DirectoryFilter,
  searchText: string,
  now: number,
): DirectoryList {
  const query = searchText.trim();
  let shown: DirectoryEntry[];
  if (query) {
    shown = rankByFuzzyScore(entries, query, (e) => {
      const name = entryName(e);
      return e.routeName && e.routeName !== name ? [name, e.routeName] : [name];
    });
  } else {
    shown = entries.filter((e) => matchesFilter(e, filter, now)).sort(compareEntries(filter.view, now));
  }
  const grouped = Boolean(query) || (filter.view === 'all' && filter.activity === 'any');
  const canReorder = !query && isDefaultFilter(filter);
  if (!grouped) return { sections: [{ key: 'all', label: null, entries: shown }], count: shown.length, canReorder };
  const by: Record<SectionKey, DirectoryEntry[]> = { yours: [], discover: [], archived: [] };
  for (const e of shown) by[e.archivedAt ? 'archived' : e.isMember ? 'yours' : 'discover'].push(e);
  const sections = (Object.keys(by) as SectionKey[])
    .filter((key) => by[key].length > 0)
    .map((key) => ({ key, label: SECTION_LABELS[key], entries: by[key] }));
  return { sections, count: shown.length, canReorder };
}

export interface ReorderMove {
  order: DirectoryEntry[];
  tarvelId: string;
  afterTarvelId: string | null;
  beforeTarvelId: string | null;
}

// Moves one entry to a new index; the service is told its new neighbours.
export function moveEntry(order: readonly DirectoryEntry[], tarvelId: string, toIndex: number): ReorderMove | null {
  const from = order.findIndex((e) => e.id === tarvelId);
  if (from < 0) return null;
  const to = Math.max(0, Math.min(order.length - 1, toIndex));
  if (to === from) return null;
  const next = order.slice();
  const [moved] = next.splice(from, 1);
  next.splice(to, 0, moved);
  return {
    order: next,
    tarvelId,
    afterTarvelId: next[to - 1]?.id ?? null,
    beforeTarvelId: next[to + 1]?.id ?? null,
  };
}

export function relativeTime(value: string, now: number): string {
  return formatDistance(Date.parse(value), now, { addSuffix: true });
}

export function entryAccessibleName(entry: DirectoryEntry, now: number): string {
  const members = entry.memberCount ?? 0;
  const base = `${entryName(entry)}, ${BUCKET_LABELS[bucketOf(entry, now)]}, ${members} members`;
  const last = entry.lastActivityAt && time(entry.lastActivityAt) !== null ? `, last activity ${relativeTime(entry.lastActivityAt, now)}` : '';
  return base + last;
}

export function membersLabel(count: number | null | undefined): string {
  return `${count ?? 0} members`;
}

export interface EntryAction {
  id: 'open' | 'copy-share-url' | 'copy-reference' | 'copy-name' | 'join' | 'mark-read';
  label: string;
}

export function entryActions(entry: DirectoryEntry, options: { canMarkRead: boolean }): EntryAction[] {
  const actions: EntryAction[] = [
    { id: 'open', label: 'Open' },
    { id: 'copy-share-url', label: 'Copy share URL' },
    { id: 'copy-reference', label: 'Copy reference' },
    { id: 'copy-name', label: 'Copy name' },
  ];
  if (!entry.isMember && !entry.archivedAt) actions.push({ id: 'join', label: 'Join tarvel' });
  if (options.canMarkRead && (entry.unreadCount ?? 0) > 0) actions.push({ id: 'mark-read', label: 'Mark read' });
  return actions;
}

// Shared-workspace marks: the host's pill for a guest, up to two logos and
// "+<n>" for a host.
export function sharedMarks(entry: DirectoryEntry): { logos: ParticipatingWorkspace[]; more: number; label: string } | null {
  if (entry.shareMode !== 'shared') return null;
  const workspaces = entry.participatingWorkspaces ?? [];
  if (workspaces.length === 0) return null;
  const names = workspaces.map((w) => w.businessName || w.slug || '').filter(Boolean);
  const label = `Shared with ${names.join(', ')}`;
  if (entry.side === 'guest') return { logos: workspaces.slice(0, 1), more: 0, label };
  return { logos: workspaces.slice(0, 2), more: Math.max(0, workspaces.length - 2), label };
}

// The sparkline's points: spread evenly, scaled to the largest count.
export function sparklinePoints(counts: readonly number[], width: number, height: number): [number, number][] {
  const values = counts.map((n) => (Number.isFinite(n) && n > 0 ? n : 0));
  const max = Math.max(1, ...values);
  const step = values.length > 1 ? width / (values.length - 1) : 0;
  return values.map((n, i) => [Math.round(i * step * 100) / 100, Math.round((height - (n / max) * height) * 100) / 100]);
}
