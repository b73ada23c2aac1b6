// The in-page key map: key presses that stand for workspace commands where
// the page draws its own window controls and no menu bar owns the keys.
import type { WorkspaceCommandId } from './ids.ts';

export interface CommandKeyEvent {
  key: string;
  code?: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
  isComposing?: boolean;
  defaultPrevented?: boolean;
}

// The letter or digit a key stands for. Alt (and Shift) change the
// character on many layouts, so the physical key answers when the
// character is not a plain letter or digit.
function baseKey(e: CommandKeyEvent): string {
  if (/^[a-z0-9]$/i.test(e.key)) return e.key.toLowerCase();
  const physical = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code ?? '');
  if (physical) return (physical[1] ?? physical[2]).toLowerCase();
  return e.key;
}

const MOD_ALT: Readonly<Record<string, WorkspaceCommandId>> = {
  ArrowUp: 'previous-tarvel',
  ArrowDown: 'next-tarvel',
  ArrowLeft: 'previous-page',
  ArrowRight: 'next-page',
  n: 'new-tarvel',
};

const MOD_SHIFT: Readonly<Record<string, WorkspaceCommandId>> = {
  m: 'mention-to-ai',
  n: 'new-window',
  c: 'show-agents',
  h: 'go-home',
  w: 'go-work',
  a: 'go-activity',
  s: 'go-skill',
};

export function commandForKey(e: CommandKeyEvent): WorkspaceCommandId | null {
  if (e.defaultPrevented || e.isComposing) return null;
  if (e.key === 'Escape' && e.shiftKey && !e.ctrlKey && !e.metaKey && !e.altKey) return 'mark-tarvel-read';
  // Mod is Ctrl alone: with Meta pressed the keys belong to the system.
  if (!e.ctrlKey || e.metaKey) return null;
  const key = baseKey(e);
  if (e.altKey) return e.shiftKey ? null : MOD_ALT[key] ?? null;
  if (e.shiftKey) return MOD_SHIFT[key] ?? null;
  if (/^[1-9]$/.test(key)) return `tarvel-${key}` as WorkspaceCommandId;
  if (key === 'n') return 'new-item';
  return null;
}

// Cmd+K or Ctrl+K toggles the search anywhere in the workspace.
export function isSearchKey(e: Pick<CommandKeyEvent, 'key' | 'code' | 'ctrlKey' | 'metaKey' | 'altKey' | 'shiftKey'>): boolean {
  return (e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && baseKey(e) === 'k';
}
