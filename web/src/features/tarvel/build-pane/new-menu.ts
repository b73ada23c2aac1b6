// The build tab's "New" menu: what this viewer may add to the tarvel.

export type NewEntryKind = 'page' | 'table' | 'bot' | 'tool';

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
  // Whether the page can start a run of the member's AI.
  canStartRun: boolean;
}

// What the "Page" entry starts: the build skill, making a new page through
// a draft the member applies.
export const PAGE_RUN = {
  slug: 'tarvels-build',
  description: 'Make a new page with your AI, through a draft you apply.',
  goal: '/tarvels-build',
} as const;

// A run the Your AI pane starts for the build pane.
export type { SkillRunRequest } from '@workspace/tarvel/index.ts';

// An archived tarvel is read-only, and shaping its pages, data and code is
// an admin's; any member may add a Bot.
export function newMenuEntries(input: NewMenuInput): NewEntry[] {
  if (!input.isMember || input.archived) return [];
  const entries: NewEntry[] = [];
  if (input.isAdmin && input.canStartRun) entries.push({ kind: 'page', label: 'Page', description: 'A page in the Tarvel\'s bar, built with your AI.' });
  if (input.isAdmin) entries.push({ kind: 'table', label: 'Table', description: 'Records the Tarvel keeps, for pages and Apps.' });
  entries.push({ kind: 'bot', label: 'Bot', description: 'Runs a Skill on a schedule or when something happens.' });
  if (input.isAdmin && input.hasToolsDialog) entries.push({ kind: 'tool', label: 'Tool', description: 'A Tool your AI writes, or a connection to a service.' });
  else if (input.isAdmin && input.canCreateFunction) entries.push({ kind: 'tool', label: 'Tool', description: 'Server code that pages, Apps, and bots run.' });
  return entries;
}
