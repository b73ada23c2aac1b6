// The chat and activity lanes' side of the stand-in: chat rows per tarvel,
// activity entries, read states and membership changes, each stamped with
// the server time of its change, answered by the lanes' queries and pushed
// to their open subscriptions when seeded.

import { isRecord } from '../../records.ts';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;

interface Stamped<T> {
  value: T;
  changedAt: number;
}

export type LaneControlAnswer = ModelControlAnswer;

// Delivers `data` as the root of every open subscription of the operation
// whose variables `accept` takes; answers how many it reached.
export type LanePush = (operationName: string, data: unknown, accept: (variables: Record<string, unknown> | undefined) => boolean) => number;

const CHAT_PAGE = 100;
const RECENT_DEFAULT = 200;
const ACTIVITY_PAGE_DEFAULT = 500;

const text = (value: unknown): value is string => typeof value === 'string' && value !== '';

export class ChatActivityLanes implements StandinModel {
  private chat = new Map<string, Map<string, Stamped<Json>>>();
  private entries = new Map<string, Stamped<Json>>();
  private readStates = new Map<string, Stamped<Json>>();
  private memberships: Stamped<Json>[] = [];
  private resetFloor: number | null = null;
  private lastStamp = 0;
  private chatRowWatchers: ((rows: Json[]) => void)[] = [];

  constructor(
    private readonly push: LanePush,
    private readonly now: () => number = () => Date.now(),
  ) {}

  reset(): void {
    this.chat.clear();
    this.entries.clear();
    this.readStates.clear();
    this.memberships = [];
    this.resetFloor = null;
  }

  // Strictly increasing, so "changed since T" never loses a change made in
  // the same millisecond as T.
  private stamp(): number {
    this.lastStamp = Math.max(this.now(), this.lastStamp + 1);
    return this.lastStamp;
  }

  private serverTime(): string {
    return new Date(Math.max(this.now(), this.lastStamp)).toISOString();
  }

  // ---- queries ------------------------------------------------------------------

  // Root values for the lanes' operations; undefined for any other.
  rootFor(operationName: string | undefined): Json | undefined {
    switch (operationName) {
      case 'chatSyncAdapterRecentWindowQuery':
        return { tarvelChatRecentWindow: (args: Json) => this.recentWindow(args) };
      case 'chatSyncAdapterChangesSinceQuery':
        return { tarvelChatChangesSince: (args: Json) => this.chatChangesSince(args) };
      case 'activitySyncAdapterChangesSinceQuery':
        return { activityFeedChangesSince: (args: Json) => this.activityChangesSince(args) };
      default:
        return undefined;
    }
  }

  private chatRowsOf(tarvelId: unknown, threadRootId: unknown): Stamped<Json>[] {
    const rows = [...(this.chat.get(String(tarvelId))?.values() ?? [])];
    if (!text(threadRootId)) return rows;
    return rows.filter((r) => r.value.messageId === threadRootId || r.value.parentMessageId === threadRootId);
  }

  private recentWindow(args: Json): Json {
    const limit = typeof args.limit === 'number' && args.limit > 0 ? args.limit : RECENT_DEFAULT;
    const rows = this.chatRowsOf(args.tarvelId, args.threadRootId)
      .filter((r) => r.value.deletedAt === null || r.value.deletedAt === undefined)
      // Oldest first, rows of one instant in the order they came (two sends
      // within a millisecond share it), and the newest `limit` of them.
      .sort((a, b) => Date.parse(String(a.value.createdAt)) - Date.parse(String(b.value.createdAt)))
      .slice(-limit);
    return { rows: rows.map((r) => r.value), serverTime: this.serverTime(), hasMore: false, cursor: null };
  }

  private page<T>(items: T[], cursor: unknown, size: number): { items: T[]; hasMore: boolean; cursor: string | null } {
    const offset = typeof cursor === 'string' && /^\d+$/.test(cursor) ? Number(cursor) : 0;
    const items_ = items.slice(offset, offset + size);
    const hasMore = offset + size < items.length;
    return { items: items_, hasMore, cursor: hasMore ? String(offset + size) : null };
  }

  private chatChangesSince(args: Json): Json {
    const since = typeof args.since === 'string' ? Date.parse(args.since) : Number.NEGATIVE_INFINITY;
    const changed = this.chatRowsOf(args.tarvelId, args.threadRootId)
      .filter((r) => r.changedAt > since)
      .sort((a, b) => a.changedAt - b.changedAt);
    const page = this.page(changed, args.cursor, CHAT_PAGE);
    return { rows: page.items.map((r) => r.value), serverTime: this.serverTime(), hasMore: page.hasMore, cursor: page.cursor };
  }

  private activityChangesSince(args: Json): Json {
    const since = typeof args.since === 'string' ? Date.parse(args.since) : Number.NEGATIVE_INFINITY;
    const serverTime = this.serverTime();
    if (typeof args.since === 'string' && this.resetFloor !== null && since < this.resetFloor) {
      return { entries: [], readStates: [], membershipChanges: [], resetRequired: true, serverTime, hasMore: false, cursor: null };
    }
    const size = typeof args.limit === 'number' && args.limit > 0 ? args.limit : ACTIVITY_PAGE_DEFAULT;
    const after = <T extends Stamped<Json>>(list: Iterable<T>) => [...list].filter((s) => s.changedAt > since).sort((a, b) => a.changedAt - b.changedAt);
    const page = this.page(after(this.entries.values()), args.cursor, size);
    const first = args.cursor === null || args.cursor === undefined;
    return {
      entries: page.items.map((s) => s.value),
      // Read states and memberships are few; the first page carries them all.
      readStates: first ? after(this.readStates.values()).map((s) => s.value) : [],
      membershipChanges: first ? after(this.memberships).map((s) => s.value) : [],
      resetRequired: false,
      serverTime,
      hasMore: page.hasMore,
      cursor: page.cursor,
    };
  }

  // ---- seeding ------------------------------------------------------------------

  // The chat row of one message, in whichever tarvel holds it (for the
  // models that change a message the lanes carry, as reactions do).
  chatRowOf(messageId: string): Json | undefined {
    for (const topic of this.chat.values()) {
      const row = topic.get(messageId);
      if (row) return row.value;
    }
    return undefined;
  }

  // Told every chat row written, by whichever model or route wrote it (the
  // message store keeps the messages the rows carry).
  watchChatRows(watcher: (rows: Json[]) => void): void {
    this.chatRowWatchers.push(watcher);
  }

  seedChatRows(rows: unknown): LaneControlAnswer {
    if (!Array.isArray(rows)) return { ok: false, error: 'rows must be a list' };
    const stamped: Json[] = [];
    for (const [i, raw] of rows.entries()) {
      if (!isRecord(raw) || !text(raw.tarvelId) || !text(raw.messageId)) return { ok: false, error: `rows[${i}]: tarvelId and messageId must be texts` };
    }
    for (const raw of rows as Json[]) {
      const topic = this.chat.get(raw.tarvelId as string) ?? new Map<string, Stamped<Json>>();
      this.chat.set(raw.tarvelId as string, topic);
      const previous = topic.get(raw.messageId as string);
      const changedAt = this.stamp();
      const at = new Date(changedAt).toISOString();
      const version = raw.rowVersion ?? Number(previous?.value.rowVersion ?? 0) + 1;
      const value: Json = {
        parentMessageId: null,
        payload: {},
        createdAt: at,
        deletedAt: null,
        sourceFreshnessAt: at,
        ...raw,
        rowVersion: String(version),
        updatedAt: raw.updatedAt ?? at,
      };
      topic.set(raw.messageId as string, { value, changedAt });
      stamped.push(value);
    }
    for (const watcher of this.chatRowWatchers) watcher(stamped);
    const serverTime = this.serverTime();
    let delivered = 0;
    for (const tarvelId of new Set(stamped.map((r) => r.tarvelId as string))) {
      const mine = stamped.filter((r) => r.tarvelId === tarvelId);
      delivered += this.push(
        'chatSyncAdapterRowChangedSubscription',
        { tarvelChatRowChanged: { rows: mine, serverTime, hasMore: false, cursor: null } },
        (variables) => variables?.tarvelId === tarvelId && (!text(variables?.threadRootId) || mine.some((r) => r.messageId === variables.threadRootId || r.parentMessageId === variables.threadRootId)),
      );
    }
    return { ok: true, value: { serverTime, delivered } };
  }

  seedActivity(body: Json): LaneControlAnswer {
    const list = (name: string): Json[] | string => {
      const value = body[name] ?? [];
      if (!Array.isArray(value) || !value.every(isRecord)) return name + ' must be a list of objects';
      return value as Json[];
    };
    const entries = list('entries');
    const readStates = list('readStates');
    const memberships = list('membershipChanges');
    for (const value of [entries, readStates, memberships]) if (typeof value === 'string') return { ok: false, error: value };
    const out = { entries: [] as Json[], readStates: [] as Json[], membershipChanges: [] as Json[] };
    for (const raw of entries as Json[]) {
      if (!text(raw.sourceId) || !text(raw.activityType)) return { ok: false, error: 'entries need a sourceId and an activityType' };
      const key = raw.activityType + ':' + raw.sourceId;
      const previous = this.entries.get(key);
      const changedAt = this.stamp();
      const at = new Date(changedAt).toISOString();
      const value: Json = {
        accountId: 'acct_standin',
        tarvelId: null,
        payload: {},
        lastSignalAt: null,
        lastUpdatedAt: at,
        deletedAt: null,
        sourceFreshnessAt: at,
        ...raw,
        rowVersion: String(raw.rowVersion ?? Number(previous?.value.rowVersion ?? 0) + 1),
        updatedAt: raw.updatedAt ?? at,
      };
      this.entries.set(key, { value, changedAt });
      out.entries.push(value);
    }
    for (const raw of readStates as Json[]) {
      if (!text(raw.sourceId) || !text(raw.activityType)) return { ok: false, error: 'readStates need a sourceId and an activityType' };
      const changedAt = this.stamp();
      const value: Json = { lastRead: null, ...raw, updatedAt: raw.updatedAt ?? new Date(changedAt).toISOString() };
      this.readStates.set(raw.activityType + ':' + raw.sourceId, { value, changedAt });
      out.readStates.push(value);
    }
    for (const raw of memberships as Json[]) {
      const changedAt = this.stamp();
      const value: Json = { ...raw, changedAt: raw.changedAt ?? new Date(changedAt).toISOString() };
      this.memberships.push({ value, changedAt });
      out.membershipChanges.push(value);
    }
    const serverTime = this.serverTime();
    const delivered = this.push(
      'activitySyncAdapterEntryChangedSubscription',
      { activityFeedEntryChanged: { ...out, resetRequired: false, serverTime, hasMore: false, cursor: null } },
      () => true,
    );
    return { ok: true, value: { serverTime, delivered } };
  }

  // Changes since a time before `floor` answer `resetRequired`; `push`
  // also tells the open subscriptions at once.
  setResetFloor(body: Json): LaneControlAnswer {
    if (body.floor !== null && (typeof body.floor !== 'string' || !Number.isFinite(Date.parse(body.floor)))) {
      return { ok: false, error: 'floor must be an ISO time or null' };
    }
    this.resetFloor = body.floor === null ? null : Date.parse(body.floor);
    let delivered = 0;
    if (body.push === true) {
      delivered = this.push(
        'activitySyncAdapterEntryChangedSubscription',
        { activityFeedEntryChanged: { entries: [], readStates: [], membershipChanges: [], resetRequired: true, serverTime: this.serverTime(), hasMore: false, cursor: null } },
        () => true,
      );
    }
    return { ok: true, value: { delivered } };
  }

  // The control routes this module answers ("METHOD route"); undefined for
  // any other.
  control(key: string, body: Json): LaneControlAnswer | undefined {
    switch (key) {
      case 'POST chat-rows':
        return this.seedChatRows(body.rows);
      case 'POST activity':
        return this.seedActivity(body);
      case 'POST activity-reset-floor':
        return this.setResetFloor(body);
      default:
        return undefined;
    }
  }

  // A seed file's "lanes" section: {chatRows, activity}.
  seed(section: unknown): string[] {
    if (section === undefined) return [];
    if (!isRecord(section)) return ['lanes: expected an object with "chatRows" and "activity"'];
    const problems: string[] = [];
    if (section.chatRows !== undefined) {
      const answer = this.seedChatRows(section.chatRows);
      if (!answer.ok) problems.push('lanes.chatRows: ' + answer.error);
    }
    if (section.activity !== undefined) {
      const answer = isRecord(section.activity) ? this.seedActivity(section.activity) : ({ ok: false, error: 'expected an object' } as const);
      if (!answer.ok) problems.push('lanes.activity: ' + answer.error);
    }
    return problems;
  }
}
