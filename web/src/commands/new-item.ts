// The new-item picker's entries: the entries of the "New" menu that run a
// command, found by their label or description.
export interface NewItemEntry {
  command: 'new-thread' | 'new-document' | 'new-table' | 'new-app' | 'new-theme' | 'upload-file';
  label: string;
  description: string;
}

export const NEW_ITEM_ENTRIES: readonly NewItemEntry[] = [
  { command: 'new-thread', label: 'Thread', description: 'Start a conversation with people and AI here.' },
  { command: 'new-document', label: 'Document', description: 'Notes, specs, and write-ups.' },
  { command: 'new-table', label: 'Table', description: 'Structured rows Apps and AI can use.' },
  { command: 'new-app', label: 'App or Canvas', description: 'A page members open here, built by your AI.' },
  { command: 'new-theme', label: 'Theme', description: 'Colors and type an App can wear.' },
  { command: 'upload-file', label: 'Upload file', description: 'Add one file to this Tarvel.' },
];

export function matchingNewItems(text: string): NewItemEntry[] {
  const q = text.trim().toLowerCase();
  if (q === '') return [...NEW_ITEM_ENTRIES];
  return NEW_ITEM_ENTRIES.filter((e) => e.label.toLowerCase().includes(q) || e.description.toLowerCase().includes(q));
}

export function newItemTitle(tarvelLabel: string | null): string {
  return 'New in ' + (tarvelLabel || 'this Tarvel');
}
