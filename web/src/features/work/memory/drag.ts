// Rows dragged between groups. The payload only names the row; whether it
// can move, and from where, is read from the board itself, so a payload
// from elsewhere (another window, another page) can never move anything the
// board does not show as movable.
import { z } from 'zod';
import type { Column } from './types.ts';

z.config({ jitless: true });

export const WORK_ITEM_TYPE = 'application/x-tarvels-work-item';

const Payload = z.strictObject({
  rowId: z.string().min(1),
  kind: z.enum(['THREAD', 'FILE', 'ARTIFACT']),
  movable: z.boolean(),
  fromWorkGroupId: z.string().min(1).nullable(),
});
export type WorkItemPayload = z.infer<typeof Payload>;

export function dragPayload(columns: readonly Column[], rowId: string): WorkItemPayload | null {
  const found = findItem(columns, rowId);
  return found ? { rowId, kind: found.kind, movable: true, fromWorkGroupId: found.workGroupId } : null;
}

export function parsePayload(text: string): WorkItemPayload | null {
  try {
    const parsed = Payload.safeParse(JSON.parse(text));
    return parsed.success ? parsed.data : null;
  } catch {
    return null;
  }
}

function findItem(columns: readonly Column[], rowId: string): { kind: WorkItemPayload['kind']; workGroupId: string | null } | null {
  for (const column of columns)
    for (const section of column.sections)
      for (const row of [...section.rows, ...section.doneRows]) if (row.kind === 'item' && row.id === rowId) return { kind: row.itemKind, workGroupId: column.workGroupId };
  return null;
}

export interface DropMove {
  item: { kind: WorkItemPayload['kind']; id: string };
  fromWorkGroupId: string | null;
  toWorkGroupId: string | null;
}

// The move a drop onto `toWorkGroupId` makes, or null: a malformed payload,
// a row the board does not hold as an item, or a drop on its own group.
export function dropMove(columns: readonly Column[], text: string, toWorkGroupId: string | null): DropMove | null {
  const payload = parsePayload(text);
  if (!payload) return null;
  const found = findItem(columns, payload.rowId);
  if (!found || found.workGroupId === toWorkGroupId) return null;
  if (!columns.some((c) => c.workGroupId === toWorkGroupId)) return null;
  return { item: { kind: found.kind, id: payload.rowId }, fromWorkGroupId: found.workGroupId, toWorkGroupId };
}
