// The rows of "Action items & decisions": the record's action items (their
// owners editable) then its highlights, with kind filters and the orders
// that the Type and Owner columns sort by.
import type { ActionItem, Highlight, PersonRef, Summary } from './types.ts';

export type ItemKind = 'ACTION' | 'DECISION' | 'OUTCOME' | 'QUESTION';
export const ITEM_KINDS: readonly ItemKind[] = ['ACTION', 'DECISION', 'OUTCOME', 'QUESTION'];
export const ITEM_LABELS: Readonly<Record<ItemKind, string>> = { ACTION: 'Action', DECISION: 'Decision', OUTCOME: 'Outcome', QUESTION: 'Question' };

export interface ItemRow {
  id: string;
  kind: ItemKind;
  text: string;
  owner: PersonRef | null;
  ownerName: string | null;
  // Only action items take an owner from the page.
  assignable: boolean;
}

const kindOf = (value: string | null | undefined): ItemKind => {
  const v = (value ?? '').trim().toUpperCase();
  return (ITEM_KINDS as readonly string[]).includes(v) ? (v as ItemKind) : 'OUTCOME';
};

export function itemRows(summary: Summary | null | undefined): ItemRow[] {
  if (!summary) return [];
  const actions = summary.actionItems.map((a: ActionItem): ItemRow => ({ id: a.id, kind: 'ACTION', text: a.text ?? '', owner: a.owner ?? null, ownerName: a.ownerName ?? null, assignable: true }));
  const highlights = summary.highlights.map((h: Highlight): ItemRow => ({ id: h.id, kind: kindOf(h.kind), text: h.text ?? '', owner: h.owner ?? null, ownerName: h.ownerName ?? null, assignable: false }));
  return [...actions, ...highlights];
}

export const kindsPresent = (rows: readonly ItemRow[]): ItemKind[] => ITEM_KINDS.filter((k) => rows.some((r) => r.kind === k));

export const visibleRows = (rows: readonly ItemRow[], hidden: ReadonlySet<ItemKind>): ItemRow[] => rows.filter((r) => !hidden.has(r.kind));

export function ownerLabel(row: Pick<ItemRow, 'owner' | 'ownerName'>): string {
  return (row.owner?.displayName || row.ownerName || '').trim();
}

export const compareType = (a: ItemRow, b: ItemRow): number => ITEM_KINDS.indexOf(a.kind) - ITEM_KINDS.indexOf(b.kind);

// Ascending; rows without an owner come after the others, so that a
// descending sort, which reverses this order, puts them first.
export function compareOwner(a: ItemRow, b: ItemRow): number {
  const x = ownerLabel(a).toLowerCase();
  const y = ownerLabel(b).toLowerCase();
  if ((x === '') !== (y === '')) return x === '' ? 1 : -1;
  return x < y ? -1 : x > y ? 1 : 0;
}

export const ITEM_TEXTS = {
  none: 'No action items or decisions were identified.',
  filtered: 'No items match the current filters.',
  failedOwner: 'Could not update the owner',
} as const;
