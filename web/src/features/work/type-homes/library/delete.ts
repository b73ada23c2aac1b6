// Deleting a selection from the Library: each kind goes through its own
// delete; kinds the Library cannot delete stay, and say so by staying.
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import {
  tarvelTypeHomeOperationsDeleteCalendarEventMutation,
  tarvelTypeHomeOperationsDeleteDatatableMutation,
  tarvelTypeHomeOperationsDeleteDocumentMutation,
  tarvelTypeHomeOperationsDeleteFileMutation,
  tarvelTypeHomeOperationsDeleteWebSearchMutation,
} from '../tarvelTypeHomeOperations.ts';

export const DELETE_CONFIRMATION = 'This permanently deletes the selected artifacts and can’t be undone.';
export const DELETE_FAILED = 'Couldn’t delete the selected artifacts.';

const DELETES = {
  document: tarvelTypeHomeOperationsDeleteDocumentMutation,
  datatable: tarvelTypeHomeOperationsDeleteDatatableMutation,
  web_search: tarvelTypeHomeOperationsDeleteWebSearchMutation,
  calendar_event: tarvelTypeHomeOperationsDeleteCalendarEventMutation,
  file: tarvelTypeHomeOperationsDeleteFileMutation,
} as const;

export type DeletableType = keyof typeof DELETES;

export function isDeletable(type: string): type is DeletableType {
  return Object.prototype.hasOwnProperty.call(DELETES, type);
}

// The selected artifacts the Library can delete, in the table's order.
export function deletionOf(selected: readonly { id: string; type: string }[]): { id: string; type: DeletableType }[] {
  return selected.filter((a): a is { id: string; type: DeletableType } => isDeletable(a.type)).map(({ id, type }) => ({ id, type }));
}

// Deletes one at a time so a failure leaves the rest as they were; answers
// the ids that were deleted before any failure, and whether all went.
export async function deleteArtifacts(environment: Environment, items: readonly { id: string; type: DeletableType }[]): Promise<{ deleted: string[]; failed: boolean }> {
  const deleted: string[] = [];
  for (const item of items) {
    try {
      // A file is deleted by its file id, as its own page deletes it.
      await commitMutationAsync(environment, DELETES[item.type], item.type === 'file' ? { fileId: item.id } : { id: item.id });
    } catch {
      return { deleted, failed: true };
    }
    deleted.push(item.id);
  }
  return { deleted, failed: false };
}
