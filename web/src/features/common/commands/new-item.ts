// The new-item picker's entries: the entries of the "New" menu that run a
// command, found by their label or description.
export interface NewItemEntry {
  command: 'new-thread' | 'new-document' | 'new-table' | 'new-app' | 'new-theme' | 'upload-file';
  label: string;
  description: string;
  // The area its creation attempt is reported under.
  area: 'threads' | 'documents' | 'tables' | 'apps' | 'themes' | 'files';
}

// The route-report name every entry's creation attempt goes under.
export const NEW_ITEM_REPORT = 'create_artifact';

export const NEW_ITEM_ENTRIES: readonly NewItemEntry[] = [
  { command: 'new-thread', area: 'threads', label: 'Thread', description: 'Start a conversation with people and AI here.' },
  { command: 'new-document', area: 'documents', label: 'Document', description: 'Notes, specs, and write-ups.' },
  { command: 'new-table', area: 'tables', label: 'Table', description: 'Structured rows Apps and AI can use.' },
  { command: 'new-app', area: 'apps', label: 'App or Canvas', description: 'A page members open here, built by your AI.' },
  { command: 'new-theme', area: 'themes', label: 'Theme', description: 'Colors and type an App can wear.' },
  { command: 'upload-file', area: 'files', label: 'Upload file', description: 'Add one file to this Tarvel.' },
];

export function matchingNewItems(text: string): NewItemEntry[] {
  const q = text.trim().toLowerCase();
  if (q === '') return [...NEW_ITEM_ENTRIES];
  return NEW_ITEM_ENTRIES.filter((e) => e.label.toLowerCase().includes(q) || e.description.toLowerCase().includes(q));
}

export function newItemTitle(tarvelLabel: string | null): string {
  return 'New in ' + (tarvelLabel || 'this Tarvel');
}

// The attempt id an entry reports.
export function newItemAttempt(entry: Pick<NewItemEntry, 'area'>): string {
  return NEW_ITEM_REPORT + ':' + entry.area;
}

// The creation page of an artifact made from "New": a fresh draft each
// time, so the page creates one artifact per choice and none on a reload.
export function newArtifactLink(workspace: string, type: string, tarvelId: string, draft: string): string {
  const query = new URLSearchParams({ type, draft, tarvelId });
  return '/' + encodeURIComponent(workspace) + '/artifacts/new?' + query.toString();
}
