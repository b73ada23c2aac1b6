// The windows remembered for the next launch (the native side keeps the
// file). Whatever the file holds is checked again here before any of it is
// used as a route.
import { currentWindowLabel, invoke } from '@ground/platform/index.ts';
import { validateRoute, type WindowRole } from './routes.ts';

export const MAX_REMEMBERED_WINDOWS = 35;
export const MAX_TITLE_LENGTH = 512;

export interface WindowSessionEntry {
  label: string;
  role: WindowRole;
  route: string;
  workspace: string;
  title: string | null;
}

// Meeting, local AI settings, team set-up and sync windows are never
// remembered.
export function roleOfLabel(label: string | undefined | null): WindowRole | null {
  if (label === 'settings') return 'settings';
  if (label === 'account-portal') return 'account-portal';
  if (label === 'main' || (typeof label === 'string' && label.startsWith('workspace-'))) return 'workspace';
  return null;
}

const ROLES: ReadonlySet<unknown> = new Set(['workspace', 'settings', 'account-portal']);

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function validateSessionList(value: unknown): WindowSessionEntry[] {
  if (!Array.isArray(value)) return [];
  const kept: WindowSessionEntry[] = [];
  const labels = new Set<string>();
  for (const entry of value) {
    if (kept.length >= MAX_REMEMBERED_WINDOWS) break;
    if (!isRecord(entry)) continue;
    const { label, role, route, workspace, title } = entry;
    if (typeof label !== 'string' || !ROLES.has(role)) continue;
    if (typeof route !== 'string' || typeof workspace !== 'string') continue;
    if (!(title === null || (typeof title === 'string' && Array.from(title).length <= MAX_TITLE_LENGTH))) continue;
    if (roleOfLabel(label) !== role || labels.has(label)) continue;
    const normalized = validateRoute(route, workspace, role as WindowRole);
    if (normalized === null) continue;
    labels.add(label);
    kept.push({ label, role: role as WindowRole, route: normalized, workspace, title: title as string | null });
  }
  return kept;
}

export async function listWindowSessions(): Promise<WindowSessionEntry[]> {
  return validateSessionList(await invoke<unknown>('desktop_window_session_list', {}));
}

export function sessionTitle(title: string | null | undefined): string | null {
  const trimmed = (title ?? '').trim();
  if (trimmed === '') return null;
  return Array.from(trimmed).slice(0, MAX_TITLE_LENGTH).join('');
}

// Answers whether anything was stored.
export async function rememberCurrentWindow(
  route: string,
  workspace: string,
  title: string | null | undefined,
  label: string | undefined = currentWindowLabel(),
): Promise<boolean> {
  const role = roleOfLabel(label);
  if (!label || !role) return false;
  const normalized = validateRoute(route, workspace, role);
  if (normalized === null) return false;
  const entry: WindowSessionEntry = { label, role, route: normalized, workspace, title: sessionTitle(title) };
  await invoke('desktop_window_session_upsert', { entry });
  return true;
}

export function forgetWindowSession(label: string): Promise<void> {
  return invoke<void>('desktop_window_session_forget', { label });
}

export function clearWindowSessions(): Promise<void> {
  return invoke<void>('desktop_window_session_clear', {});
}
