// Remembering each window's route, and reopening the remembered windows
// from the main window after sign-in.
import { isAccountAdministrationRoute, validateRoute } from '@data/boot/index.ts';
import { forgetWindowSession, listWindowSessions, rememberCurrentWindow } from '@data/boot/index.ts';
import { MAIN_LABEL } from '@data/boot/index.ts';
import { openAuxiliaryWindow, openWorkspaceWindow } from './windows.ts';

export async function rememberRoute(route: string, workspace: string, title: string | null | undefined, label?: string): Promise<void> {
  try {
    await rememberCurrentWindow(route, workspace, title, ...(label === undefined ? [] : [label]));
  } catch (error) {
    console.warn('Failed to remember desktop window route: ' + String(error));
  }
}

const SETTINGS_KIND_LABELS = new Set(['settings', 'account-portal']);

async function forget(label: string): Promise<void> {
  await forgetWindowSession(label).catch(() => {});
}

// Reopens every remembered window but "main" for the signed-in workspace and
// forgets the entries that cannot be reopened here.
export async function restoreWindowSessions(workspace: string, isAdmin: boolean): Promise<void> {
  try {
    const entries = await listWindowSessions();
    for (const entry of entries) {
      if (entry.label === MAIN_LABEL) continue;
      const route = validateRoute(entry.route, workspace, entry.role);
      if (route === null || (!isAdmin && isAccountAdministrationRoute(route, workspace))) {
        await forget(entry.label);
        continue;
      }
      if (entry.role === 'workspace') {
        try {
          await openWorkspaceWindow(route, { title: entry.title, windowLabel: entry.label, fallbackOnError: false });
        } catch {
          await forget(entry.label);
        }
        continue;
      }
      if (!SETTINGS_KIND_LABELS.has(entry.label)) {
        await forget(entry.label);
        continue;
      }
      try {
        await openAuxiliaryWindow('settings', route, { navigateExisting: true, fallbackOnError: false, workspace });
        // The entry now lives under "settings".
        if (entry.label !== 'settings') await forget(entry.label);
      } catch {
        await forget(entry.label);
      }
    }
  } catch (error) {
    console.warn('Failed to restore desktop window session: ' + String(error));
  }
}
