// Activity feed entries, read states and membership changes as the lane
// keeps them; how they are checked; and how many unread signals an entry has.
import { isIsoTime, isRecord, timeOf } from '../lane-common/clock.ts';
import { validateWithTable, type Checked, type FieldTable } from '../lane-common/validate.ts';

export interface FeedEntry {
  accountId: string;
  sourceId: string;
  activityType: string;
  tarvelId: string | null;
  payload: Record<string, unknown>;
  lastSignalAt: string | null;
  lastUpdatedAt: string;
  rowVersion: number;
  updatedAt: string;
  deletedAt: string | null;
  recentSignals?: string[];
  unreadCountBaseline?: number;
  sourceFreshnessAt?: string | null;
}

export interface ReadState {
  sourceId: string;
  activityType: string;
  lastRead: string | null;
  updatedAt: string;
}

export interface MembershipChange {
  tarvelId: string;
  change: 'grant' | 'revoke';
  changedAt: string;
}

export const FEED_ENTRY_FIELDS: FieldTable = [
  ['accountId', 'text'],
  ['sourceId', 'text'],
  ['activityType', 'text'],
  ['tarvelId', 'nullable-text'],
  ['payload', 'object'],
  ['lastSignalAt', 'nullable-iso'],
  ['lastUpdatedAt', 'iso'],
  ['rowVersion', 'finite'],
  ['updatedAt', 'iso'],
  ['deletedAt', 'nullable-iso'],
  ['recentSignals', 'optional-iso-list'],
  ['unreadCountBaseline', 'optional-non-negative'],
];

export const READ_STATE_FIELDS: FieldTable = [
  ['sourceId', 'text'],
  ['activityType', 'text'],
  ['lastRead', 'nullable-iso'],
  ['updatedAt', 'iso'],
];

export const MEMBERSHIP_FIELDS: FieldTable = [
  ['tarvelId', 'text'],
  ['change', 'grant-or-revoke'],
  ['changedAt', 'iso'],
];

export const validateFeedEntry = (input: unknown): Checked<FeedEntry> => validateWithTable('feed entry', FEED_ENTRY_FIELDS, input);
export const validateReadState = (input: unknown): Checked<ReadState> => validateWithTable('read state', READ_STATE_FIELDS, input);
export const validateMembershipChange = (input: unknown): Checked<MembershipChange> =>
  validateWithTable('membership change', MEMBERSHIP_FIELDS, input);

export const activityKey = (activityType: string, sourceId: string) => activityType + ':' + sourceId;

export interface ActivityDelta {
  entries: unknown[];
  readStates: unknown[];
  membershipChanges: unknown[];
  resetRequired: boolean;
  serverTime: string | null;
  hasMore: boolean;
  cursor: string | null;
}

export function readActivityDelta(value: unknown): ActivityDelta {
  const source = isRecord(value) ? value : {};
  const list = (v: unknown) => (Array.isArray(v) ? v : []);
  return {
    entries: list(source.entries),
    readStates: list(source.readStates),
    membershipChanges: list(source.membershipChanges),
    resetRequired: source.resetRequired === true,
    serverTime: typeof source.serverTime === 'string' ? source.serverTime : null,
    hasMore: source.hasMore === true,
    cursor: typeof source.cursor === 'string' ? source.cursor : null,
  };
}

// ---- unread counts ------------------------------------------------------------

export interface UnreadCount {
  unreadCount: number;
  needsBaselineRefetch: boolean;
}

const NOTHING_UNREAD: UnreadCount = { unreadCount: 0, needsBaselineRefetch: false };

function lastReadTime(lastRead: string | null | undefined): number | null {
  const t = timeOf(lastRead ?? null);
  return Number.isFinite(t) ? t : null;
}

function signalTimes(entry: FeedEntry): number[] | null {
  if (!Array.isArray(entry.recentSignals) || entry.recentSignals.length === 0) return null;
  return entry.recentSignals.map((s) => timeOf(s)).filter(Number.isFinite);
}

function nothingUnread(entry: FeedEntry, readAt: number | null): boolean {
  const signal = timeOf(entry.lastSignalAt);
  return !Number.isFinite(signal) || (readAt !== null && signal <= readAt);
}

// The baseline is trusted only when it is known to describe this read state:
// at hydration, at equal versions and after a rollback.
export function computeUnread(entry: FeedEntry, lastRead: string | null | undefined, trustedBaseline: boolean): UnreadCount {
  const readAt = lastReadTime(lastRead);
  if (nothingUnread(entry, readAt)) return NOTHING_UNREAD;
  if (trustedBaseline && typeof entry.unreadCountBaseline === 'number') return { unreadCount: entry.unreadCountBaseline, needsBaselineRefetch: false };
  const signals = signalTimes(entry);
  if (!signals || signals.length === 0) return { unreadCount: 1, needsBaselineRefetch: true };
  const last = timeOf(entry.lastSignalAt);
  const count = signals.filter((s) => (readAt === null || s > readAt) && s <= last).length;
  const covered = readAt !== null && Math.min(...signals) <= readAt;
  return { unreadCount: Math.max(1, count), needsBaselineRefetch: !covered };
}

export function computeUnreadIncremental(
  previous: { row: FeedEntry; unreadCount: number; needsBaselineRefetch: boolean } | undefined,
  entry: FeedEntry,
  lastRead: string | null | undefined,
): UnreadCount {
  const readAt = lastReadTime(lastRead);
  if (nothingUnread(entry, readAt)) return NOTHING_UNREAD;
  if (typeof entry.unreadCountBaseline === 'number') return { unreadCount: entry.unreadCountBaseline, needsBaselineRefetch: false };
  const previousSignal = previous ? timeOf(previous.row.lastSignalAt) : Number.NaN;
  if (!previous || previous.needsBaselineRefetch || !Number.isFinite(previousSignal)) return computeUnread(entry, lastRead, true);
  const signal = timeOf(entry.lastSignalAt);
  if (signal <= previousSignal) return { unreadCount: previous.unreadCount, needsBaselineRefetch: false };
  const from = readAt === null ? previousSignal : Math.max(previousSignal, readAt);
  const signals = signalTimes(entry) ?? [];
  const added = signals.filter((s) => s > from && s <= signal).length;
  const reaches = signals.length > 0 && Math.min(...signals) <= from;
  return { unreadCount: previous.unreadCount + (reaches ? added : Math.max(1, added)), needsBaselineRefetch: !reaches };
}

// ---- card metadata overlays ---------------------------------------------------------

export const OVERLAY_ONLY_MARK = '__artifactCardMetadataOverlayOnly';

function cardMetadataOf(payload: unknown): Record<string, unknown> | null {
  if (!isRecord(payload)) return null;
  if (payload.activityType !== 'artifact' && payload.activityType !== 'thread') return null;
  const brief = payload.brief;
  if (!isRecord(brief) || !isRecord(brief.cardMetadata)) return null;
  return brief.cardMetadata;
}

function validCardMetadata(payload: unknown): Record<string, unknown> | null {
  const meta = cardMetadataOf(payload);
  return meta && isIsoTime(meta.updatedAt) ? meta : null;
}

// The stored payload with newer card metadata from `incoming` laid over its
// own; the same object when the incoming metadata is not newer.
export function overlayCardMetadata(stored: Record<string, unknown>, incoming: unknown): Record<string, unknown> {
  const next = validCardMetadata(incoming);
  if (!next) return stored;
  const current = cardMetadataOf(stored);
  const currentAt = current ? timeOf(current.updatedAt as string) : Number.NaN;
  if (Number.isFinite(currentAt) && timeOf(next.updatedAt as string) <= currentAt) return stored;
  const brief = isRecord(stored.brief) ? stored.brief : {};
  return { ...stored, brief: { ...brief, cardMetadata: { ...(current ?? {}), ...next } } };
}

// Keeps the stored entry's card metadata when the incoming one is older.
export function keepNewerCardMetadata(incoming: Record<string, unknown>, stored: Record<string, unknown> | undefined): Record<string, unknown> {
  if (!stored) return incoming;
  const kept = validCardMetadata(stored);
  if (!kept) return incoming;
  const mine = validCardMetadata(incoming);
  if (mine && timeOf(mine.updatedAt as string) >= timeOf(kept.updatedAt as string)) return incoming;
  const brief = isRecord(incoming.brief) ? incoming.brief : {};
  return { ...incoming, brief: { ...brief, cardMetadata: kept } };
}
