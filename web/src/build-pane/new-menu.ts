// The build tab's "New" menu: what this viewer may add to the tarvel.

export type NewEntryKind = 'table' | 'bot' | 'tool';

export interface NewEntry {
  kind: NewEntryKind;
  label: string;
  description: string;
}

export interface NewMenuInput {
  isMember: boolean;
  isAdmin: boolean;
  archived: boolean;
  // The tools dialog of the connections screens, when it is there.
  hasToolsDialog: boolean;
  // Whether a server function can be made without that dialog.
  canCreateFunction: boolean;
}

// An archived tarvel is read-only, and shaping its data and code is an
// admin's; any member may add a Bot.
export function newMenuEntries(input: NewMenuInput): NewEntry[] {
  if (!input.isMember || input.archived) return [];
  const entries: NewEntry[] = [];
  if (input.isAdmin) entries.push({ kind: 'table', label: 'Table', description: 'Records the Tarvel keeps, for pages and Apps.' });
  entries.push({ kind: 'bot', label: 'Bot', description: 'Runs a Skill on a schedule or when something happens.' });
  if (input.isAdmin && input.hasToolsDialog) entries.push({ kind: 'tool', label: 'Tool', description: 'A Tool your AI writes, or a connection to a service.' });
  else if (input.isAdmin && input.canCreateFunction) entries.push({ kind: 'tool', label: 'Tool', description: 'Server code that pages, Apps, and bots run.' });
  return entries;
}
