// Step 9 and 10: the popover's rows across tarvels in sidebar order, its
// three sections, the waiting decision groups, and the count the bell and
// the Dock badge show.
import { appErrorRows, attentionRows, isAdvisory, problemRows, PROBLEM_ROW_PREFIX } from './rows.ts';
import { snoozeFingerprint, snoozeHolds } from './snooze.ts';
import type { AttentionItem, NeedsYouRecord, NeedsYouRow, RowTarvel, Snooze } from './types.ts';

export interface ComposeInput {
  tarvels: readonly RowTarvel[];
  records: ReadonlyMap<string, NeedsYouRecord>;
  attention: readonly AttentionItem[];
  // Rows the open tarvel page registered, by tarvel.
  registered?: ReadonlyMap<string, readonly NeedsYouRow[]>;
  // The desktop's coding-folder guidance rows: this computer's, not one
  // tarvel's, so they are listed once, under the first tarvel that has no
  // health record of its own.
  guidance?: readonly NeedsYouRow[];
  hasCodingFolderController?: boolean;
  canOpenAgentGuidance?: boolean;
  now: number;
}

const ONCE_ACROSS_TARVELS = /^problem:agent:cli-(quiet|health):/;
const REGISTERED_EXTRAS = ['problem:agent:connectivity', 'problem:agent:coding-folders:', 'problem:agent:linked-elsewhere:'];

// What a snooze remembers of its row: a changed title or detail brings it back.
export const fingerprintOf = (row: NeedsYouRow) => snoozeFingerprint(row.title, row.explanation);

export const snoozeKeyOf = (rowId: string) => (rowId.startsWith(PROBLEM_ROW_PREFIX) ? rowId.slice(PROBLEM_ROW_PREFIX.length) : rowId);

export interface Composition {
  items: NeedsYouRow[];
  snoozed: NeedsYouRow[];
}

export function composeRows(input: ComposeInput): Composition {
  const items: NeedsYouRow[] = [];
  const snoozed: NeedsYouRow[] = [];
  const seenOnce = new Set<string>();
  // Snoozing one copy of a row shown once across tarvels snoozes them all.
  const sharedSnoozes = new Map<string, Snooze>();
  for (const record of input.records.values()) {
    for (const s of record.snoozes) if (ONCE_ACROSS_TARVELS.test(PROBLEM_ROW_PREFIX + s.problemKey)) sharedSnoozes.set(s.problemKey, s);
  }
  const guidanceHome = input.guidance?.length ? input.tarvels.find((t) => !input.records.get(t.id)?.health) : undefined;
  for (const tarvel of input.tarvels) {
    const record = input.records.get(tarvel.id);
    const registered = input.registered?.get(tarvel.id) ?? [];
    let health: NeedsYouRow[];
    if (record?.health) {
      health = [
        ...problemRows(record.health.problems, tarvel, { checkedAt: record.health.checkedAt, canOpenAgentGuidance: input.canOpenAgentGuidance ?? false }),
        ...appErrorRows(record.appErrors, tarvel),
      ];
    } else {
      const guidance = tarvel === guidanceHome ? (input.guidance ?? []).map((row) => ({ ...row, tarvel })) : [];
      health = [...guidance, ...(record ? appErrorRows(record.appErrors, tarvel) : [])];
    }
    const byId = new Map(registered.map((r) => [r.id, r]));
    health = health.map((row) => {
      const own = byId.get(row.id);
      return own ? { ...row, href: own.href, repair: own.repair ?? row.repair } : row;
    });
    const present = new Set(health.map((r) => r.id));
    for (const row of registered) {
      const extra =
        (row.id.startsWith('problem:agent:coding-folder:') && !input.hasCodingFolderController) || REGISTERED_EXTRAS.some((p) => row.id.startsWith(p));
      if (extra && !present.has(row.id)) health.push(row);
    }
    const rows = [...attentionRows(input.attention, tarvel), ...health];
    for (const row of rows) {
      if (ONCE_ACROSS_TARVELS.test(row.id)) {
        if (seenOnce.has(row.id)) continue;
        seenOnce.add(row.id);
      }
      if (row.kind !== 'problem' || row.severity === 'error') {
        items.push(row);
        continue;
      }
      const key = snoozeKeyOf(row.id);
      const snooze = record?.snoozes.find((s) => s.problemKey === key) ?? sharedSnoozes.get(key);
      if (snoozeHolds(snooze, fingerprintOf(row), input.now)) snoozed.push({ ...row, snoozeAction: 'unsnooze' });
      else items.push({ ...row, snoozeAction: 'snooze' });
    }
  }
  return { items, snoozed };
}

export function isWaiting(row: NeedsYouRow): boolean {
  return !isAdvisory(row) && (row.blocking || row.kind === 'problem' || row.severity === 'error');
}

const newestFirst = (a: NeedsYouRow, b: NeedsYouRow) => Date.parse(b.occurredAt) - Date.parse(a.occurredAt);

export type WaitingEntry = { type: 'row'; row: NeedsYouRow } | { type: 'group'; key: string; label: string; rows: NeedsYouRow[] };

export interface Sections {
  waiting: WaitingEntry[];
  worthALook: NeedsYouRow[];
  recent: NeedsYouRow[];
}

export function sectionsOf(items: readonly NeedsYouRow[]): Sections {
  const waitingRows = items
    .filter(isWaiting)
    .sort((a, b) => (a.severity === 'error' ? 0 : 1) - (b.severity === 'error' ? 0 : 1) || newestFirst(a, b));
  const waiting: WaitingEntry[] = [];
  const groups = new Map<string, WaitingEntry & { type: 'group' }>();
  for (const row of waitingRows) {
    if (row.kind === 'decision' && row.queueDecision) {
      const key = row.tarvel.id + '\u0000' + row.queueDecision.queueName;
      const group = groups.get(key);
      if (group) {
        group.rows.push(row);
        continue;
      }
      const created = { type: 'group' as const, key, label: row.queueDecision.queueName, rows: [row] };
      groups.set(key, created);
      waiting.push(created);
    } else waiting.push({ type: 'row', row });
  }
  // A queue with one decision in it is just that row.
  const flat = waiting.map((e): WaitingEntry => (e.type === 'group' ? (e.rows.length === 1 ? { type: 'row', row: e.rows[0] } : { ...e, label: `${e.label} · ${e.rows.length}` }) : e));
  return {
    waiting: flat,
    worthALook: items.filter((r) => isAdvisory(r)).sort(newestFirst),
    recent: items.filter((r) => !isWaiting(r) && !isAdvisory(r)).sort(newestFirst),
  };
}

export function needsYouCount(items: readonly NeedsYouRow[]): number {
  return items.filter((r) => isWaiting(r) || r.unread).length;
}

export function bellText(count: number | null, loading: boolean): { badge: string | null; label: string } {
  if (count === null) return { badge: null, label: loading ? 'Notifications, loading' : 'Notifications' };
  const badge = count > 99 ? '99+' : count > 0 ? String(count) : null;
  return { badge, label: `Notifications, ${count} ${count === 1 ? 'item' : 'items'}` };
}
