// The in-window back and forward history: the paths this window visited
// inside the workspace, with the router's navigation types deciding where
// the current entry moves.
import { HISTORY_WORKSPACE_SEGMENTS } from './paths.ts';

export type NavigationType = 'PUSH' | 'POP' | 'REPLACE';

export interface HistoryStack {
  entries: readonly string[];
  index: number;
}

export const EMPTY_HISTORY: HistoryStack = { entries: [], index: -1 };

function firstSegment(path: string): string {
  return (path.split('/').filter((s) => s !== '')[0] ?? '').toLowerCase();
}

export function isInsideWorkspace(path: string, workspace: string | null | undefined): boolean {
  if (!workspace) return true;
  const root = '/' + workspace;
  if (path === root || path.startsWith(root + '/')) return true;
  return HISTORY_WORKSPACE_SEGMENTS.has(firstSegment(path));
}

export function nextHistory(stack: HistoryStack, path: string, type: NavigationType, workspace: string | null | undefined): HistoryStack {
  if (stack.entries.length === 0 || !isInsideWorkspace(path, workspace)) return { entries: [path], index: 0 };
  const { entries, index } = stack;
  if (entries[index] === path) return stack;
  if (type === 'REPLACE') {
    const next = entries.slice();
    next[index] = path;
    return { entries: next, index };
  }
  if (type === 'POP') {
    if (entries[index - 1] === path) return { entries, index: index - 1 };
    if (entries[index + 1] === path) return { entries, index: index + 1 };
    const at = entries.indexOf(path);
    if (at >= 0) return { entries, index: at };
  }
  const next = [...entries.slice(0, index + 1), path];
  return { entries: next, index: next.length - 1 };
}

export const canGoBack = (stack: HistoryStack): boolean => stack.index > 0;
export const canGoForward = (stack: HistoryStack): boolean => stack.index >= 0 && stack.index < stack.entries.length - 1;
