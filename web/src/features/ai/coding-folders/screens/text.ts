// Wording the folder screens share: tool labels, issue titles and the
// restart sentence every Codex change ends with.

// The tool labels and issue titles are the controller's own.
export { ALL_TOOLS, TOOL_LABELS, issueTitle, toolLabel } from '../issues.ts';

export const RESTART =
  'Restart required: fully quit and reopen the Codex desktop app, or exit and relaunch the Codex CLI, to load Tarvels hooks and command permissions.';

export function plural(n: number, one = '', many = 's'): string {
  return n === 1 ? one : many;
}

// Paths under the home folder are shown from "~"; anything else as it is.
export function displayPath(path: string, home: string | null | undefined): string {
  if (!home) return path;
  const base = home.endsWith('/') && home.length > 1 ? home.slice(0, -1) : home;
  if (base === '/' || base === '') return path;
  if (path === base) return '~';
  if (path.startsWith(base + '/')) return '~' + path.slice(base.length);
  return path;
}

export function lastSegment(path: string): string {
  const parts = path.split('/').filter(Boolean);
  return parts[parts.length - 1] ?? path;
}

export function errorText(e: unknown, fallback: string): string {
  if (e instanceof Error && e.message) return e.message;
  if (typeof e === 'string' && e) return e;
  if (e && typeof e === 'object' && typeof (e as { message?: unknown }).message === 'string' && (e as { message: string }).message) {
    return (e as { message: string }).message;
  }
  return fallback;
}
