// The sidebar lane's service side: navigation rows and membership facts at
// a lane revision, seeded through the control API. Each seeded change takes
// the next revision and is pushed to the lane's open subscriptions.
// Seeded fixtures for the same operations still win, so a test can script
// one answer on top of the model.
import type { ModelControlAnswer, Push, StandinModel } from '../../contract.ts';
import { bearerOf } from '../../contract.ts';

const SUBSCRIPTION = 'sidebarSyncAdapterNavigationChangedSubscription';
const OPERATIONS = new Set([
  'sidebarSyncAdapterInitialSnapshotQuery',
  'sidebarSyncAdapterChangesSinceQuery',
  'sidebarSyncAdapterHistoryQuery',
  'sidebarSyncAdapterTargetsQuery',
]);

interface Row {
  accountId: string;
  itemKind: 'tarvel' | 'thread';
  targetId: string;
  tarvelId: string;
  rankAt: string;
  rowVersion: string;
  revision: string;
  deletedAt: string | null;
  [field: string]: unknown;
}

interface Fact {
  tarvelId: string;
  change: string;
  changedAt: string;
  revision: string;
}

type Answer = ModelControlAnswer;

const now = () => new Date().toISOString();
const key = (r: { itemKind: string; targetId: string }) => r.itemKind + ':' + r.targetId;
const byRank = (a: Row, b: Row) => Date.parse(b.rankAt) - Date.parse(a.rankAt) || (key(a) < key(b) ? -1 : key(a) > key(b) ? 1 : 0);

function offsetOf(cursor: unknown): number {
  return typeof cursor === 'string' && /^\d+$/.test(cursor) ? Number(cursor) : 0;
}

export class SidebarLaneModel implements StandinModel {
  private revision = 0n;
  private floor = 0n;
  private rows = new Map<string, Row & { seededAt: string }>();
  private facts: Fact[] = [];

  // Pushes to the lane's subscriptions, and the account a bearer token speaks for.
  constructor(private standin: { push: Push; accountOf(bearer: string | undefined): { account: { id: string } } | undefined }) {}

  reset(): void {
    this.revision = 0n;
    this.floor = 0n;
    this.rows.clear();
    this.facts = [];
  }

  // Rows in the service's form; absent fields take plain defaults.
  seed(body: Record<string, unknown>): Answer {
    const rows = Array.isArray(body.rows) ? (body.rows as Record<string, unknown>[]) : [];
    const facts = Array.isArray(body.memberships) ? (body.memberships as Record<string, unknown>[]) : [];
    if (rows.length === 0 && facts.length === 0) return { ok: false, error: 'rows or memberships must be a non-empty list' };
    const changedRows: Row[] = [];
    const changedFacts: Fact[] = [];
    for (const raw of rows) {
      if (typeof raw.targetId !== 'string' || (raw.itemKind !== 'tarvel' && raw.itemKind !== 'thread')) return { ok: false, error: 'a row needs targetId and itemKind' };
      this.revision += 1n;
      const previous = this.rows.get(key(raw as Row));
      const at = now();
      const row = {
        accountId: '',
        tarvelId: raw.itemKind === 'tarvel' ? raw.targetId : '',
        viewerCanManage: false,
        viewerIsMember: true,
        viewerCanManageSlack: false,
        title: '',
        metadata: {},
        rankAt: at,
        sourceFreshnessAt: at,
        updatedAt: at,
        deletedAt: null,
        ...raw,
        rowVersion: typeof raw.rowVersion === 'string' ? raw.rowVersion : String(previous ? Number(previous.rowVersion) + 1 : 1),
        revision: String(this.revision),
      } as unknown as Row;
      this.rows.set(key(row), { ...row, seededAt: at });
      changedRows.push(row);
    }
    for (const raw of facts) {
      if (typeof raw.tarvelId !== 'string' || typeof raw.change !== 'string') return { ok: false, error: 'a membership needs tarvelId and change' };
      this.revision += 1n;
      const fact = { tarvelId: raw.tarvelId, change: raw.change, changedAt: typeof raw.changedAt === 'string' ? raw.changedAt : now(), revision: String(this.revision) };
      this.facts.push(fact);
      changedFacts.push(fact);
    }
    const delivered =
      body.push === false
        ? 0
        : this.standin.push(SUBSCRIPTION, {
            sidebarNavigationChanged: {
              rows: changedRows,
              membershipChanges: changedFacts,
              serverTime: now(),
              revision: String(this.revision),
              resetRequired: false,
              hasMore: false,
              cursor: null,
            },
          });
    return { ok: true, value: { revision: String(this.revision), delivered } };
  }

  control(route: string, body: Record<string, unknown>): Answer | undefined {
    switch (route) {
      case 'POST sidebar-lane/seed':
        return this.seed(body);
      case 'POST sidebar-lane/floor':
        if (typeof body.revision !== 'string' || !/^\d+$/.test(body.revision)) return { ok: false, error: 'revision must be a decimal text' };
        this.floor = BigInt(body.revision);
        return { ok: true, value: true };
      case 'POST sidebar-lane/reset':
        this.reset();
        return { ok: true, value: true };
      case 'GET sidebar-lane':
        return { ok: true, value: { revision: String(this.revision), floor: String(this.floor), rows: this.present().length } };
      default:
        return undefined;
    }
  }

  private present(): Row[] {
    return [...this.rows.values()].filter((r) => r.deletedAt === null).sort(byRank);
  }

  // A root value whose fields answer the lane's queries, or nothing for
  // another operation.
  rootFor(operationName: string | undefined, headers: Record<string, string> = {}): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    // A row seeded for one account is that account's alone, as the service
    // keeps each account's lane apart; rows seeded without one are everyone's.
    const viewer = this.standin.accountOf(bearerOf(headers['authorization']));
    const mine = (r: Row) => r.accountId === '' || viewer === undefined || r.accountId === viewer.account.id;
    const present = () => this.present().filter(mine);
    return {
      sidebarNavigationSnapshot: (args: { perTarvelFirst: number; flatFirst: number }) => {
        const present = this.present().filter(mine);
        const tarvels = present.filter((r) => r.itemKind === 'tarvel');
        const at = now();
        return {
          tarvels,
          threadGroups: tarvels.map((t) => {
            const threads = present.filter((r) => r.itemKind === 'thread' && r.tarvelId === t.targetId);
            return {
              tarvelId: t.targetId,
              rows: threads.slice(0, args.perTarvelFirst),
              hasMore: threads.length > args.perTarvelFirst,
              cursor: String(Math.min(threads.length, args.perTarvelFirst)),
            };
          }),
          flatRows: present.slice(0, args.flatFirst),
          flatHasMore: present.length > args.flatFirst,
          flatCursor: String(Math.min(present.length, args.flatFirst)),
          asOf: at,
          serverTime: at,
          revision: String(this.revision),
        };
      },
      sidebarNavigationChangesSince: (args: { afterRevision?: string | null; cursor?: string | null; limit?: number | null }) => {
        const after = typeof args.afterRevision === 'string' && /^\d+$/.test(args.afterRevision) ? BigInt(args.afterRevision) : 0n;
        const base = { serverTime: now(), revision: String(this.revision) };
        if (after < this.floor) return { ...base, rows: [], membershipChanges: [], resetRequired: true, hasMore: false, cursor: null };
        const changed = [...this.rows.values()].filter((r) => mine(r) && BigInt(r.revision) > after).sort((a, b) => Number(BigInt(a.revision) - BigInt(b.revision)));
        const offset = offsetOf(args.cursor);
        const limit = typeof args.limit === 'number' && args.limit > 0 ? args.limit : 500;
        const page = changed.slice(offset, offset + limit);
        const more = offset + limit < changed.length;
        return {
          ...base,
          rows: page,
          membershipChanges: offset === 0 ? this.facts.filter((f) => BigInt(f.revision) > after) : [],
          resetRequired: false,
          hasMore: more,
          cursor: more ? String(offset + limit) : null,
        };
      },
      sidebarNavigationHistory: (args: { tarvelId?: string | null; itemKinds?: string[] | null; first: number; after?: string | null; asOf?: string | null }) => {
        const asOf = typeof args.asOf === 'string' ? args.asOf : now();
        const kinds = args.itemKinds ?? ['tarvel', 'thread'];
        const list = [...this.rows.values()]
          .filter((r) => mine(r) && r.deletedAt === null && r.seededAt <= asOf && kinds.includes(r.itemKind) && (!args.tarvelId || r.tarvelId === args.tarvelId))
          .sort(byRank);
        const offset = offsetOf(args.after);
        const rows = list.slice(offset, offset + args.first);
        return { rows, hasMore: offset + args.first < list.length, cursor: String(offset + rows.length), asOf };
      },
      sidebarNavigationTargets: (args: { targetIds: string[] }) =>
        present().filter((r) => args.targetIds.includes(r.targetId)),
    };
  }
}
