// The workspace command ids: the ids of the application menu's workspace
// items, shared by the native menu, the in-page keys and the pickers.
export const TARVEL_SLOT_COUNT = 9;

export const WORKSPACE_COMMAND_IDS = [
  'go-home',
  'go-work',
  'go-activity',
  'go-skill',
  'new-item',
  'new-thread',
  'new-document',
  'new-table',
  'new-app',
  'new-theme',
  'upload-file',
  'new-window',
  'new-tarvel',
  'join-tarvel',
  'mark-tarvel-read',
  'mention-to-ai',
  'toggle-build-pane',
  'show-agents',
  'previous-page',
  'next-page',
  'previous-tarvel',
  'next-tarvel',
  ...Array.from({ length: TARVEL_SLOT_COUNT }, (_, i) => `tarvel-${i + 1}` as const),
] as const;

export type WorkspaceCommandId = (typeof WORKSPACE_COMMAND_IDS)[number];

const KNOWN: ReadonlySet<string> = new Set(WORKSPACE_COMMAND_IDS);

export function isWorkspaceCommandId(value: unknown): value is WorkspaceCommandId {
  return typeof value === 'string' && KNOWN.has(value);
}

// The N of "tarvel-N", else null.
export function tarvelSlotOf(id: string): number | null {
  const match = /^tarvel-([1-9])$/.exec(id);
  return match ? Number(match[1]) : null;
}
