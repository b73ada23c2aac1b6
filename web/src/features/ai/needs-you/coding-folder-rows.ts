// The coding folders' suggestions as needs-you rows: the coding folders say
// what needs doing, the needs-you list says how it reads and what its fix runs.
import { useMemo } from 'react';
import {
  BACKUP_AND_REPLACE_CONFIRMATION, FOLDER_STATUS_REFRESHED, useCodingFolders, useCodingFolderSuggestions, type FolderSuggestion,
} from '@features/ai/coding-folders/index.ts';
import type { NeedsYouRow, RowTarvel } from './types.ts';

// The entries as needs-you rows: each one's fix runs its action, answering
// the confirmation the row shows.
export function suggestionRows(
  suggestions: readonly FolderSuggestion[],
  options: { tarvel: RowTarvel; occurredAt: string; run: (s: FolderSuggestion) => Promise<string> },
): NeedsYouRow[] {
  return suggestions.map((s) => ({
    id: s.id,
    title: s.title,
    kind: 'problem',
    href: null,
    detail: s.description,
    severity: s.kind === 'system_error' ? 'error' : 'warning',
    explanation: s.description,
    glyphType: 'computer',
    blocking: false,
    unread: false,
    occurredAt: options.occurredAt,
    attentionEntityId: null,
    tarvel: options.tarvel,
    repair: {
      headline: s.title,
      why: s.description,
      facts: s.rootDir ? [s.rootDir] : [],
      command: null,
      fixes: [{ label: s.actionLabel, does: null, kind: 'run', run: () => options.run(s) }],
      askAdmins: null,
      advisory: false,
    },
  }));
}

// The suggestions as needs-you rows under `tarvel`; "Choose Tarvel" asks
// the folder list to open that root's settings through `onEdit`.
export function useCodingFolderSuggestionRows(tarvel: RowTarvel | null, onEdit?: (rootDir: string) => void): NeedsYouRow[] {
  const controller = useCodingFolders();
  const suggestions = useCodingFolderSuggestions();
  return useMemo(() => {
    if (!controller || !tarvel) return [];
    const run = async (s: FolderSuggestion): Promise<string> => {
      if (s.action === 'reload') {
        await controller.reload();
        const error = controller.getState().error;
        if (error) throw new Error(error);
        return FOLDER_STATUS_REFRESHED;
      }
      if (s.action === 'retry-cli') {
        await controller.retryCli();
        return FOLDER_STATUS_REFRESHED;
      }
      if (s.action === 'replace-cli') {
        await controller.backupAndReplaceCli();
        return FOLDER_STATUS_REFRESHED;
      }
      if (s.rootDir) {
        controller.requestEdit(s.rootDir);
        onEdit?.(s.rootDir);
      }
      return '';
    };
    const rows = suggestionRows(suggestions, { tarvel, occurredAt: new Date(0).toISOString(), run });
    // Replacing the command asks first; the card shows what it does.
    return rows.map((row, i) =>
      suggestions[i].action === 'replace-cli' && row.repair
        ? { ...row, repair: { ...row.repair, fixes: row.repair.fixes.map((f) => ({ ...f, destructive: true, does: BACKUP_AND_REPLACE_CONFIRMATION })) } }
        : row,
    );
  }, [controller, tarvel, suggestions, onEdit]);
}
