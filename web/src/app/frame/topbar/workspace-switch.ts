// Switching the window to another workspace of the same person: the service
// answers a sign-in for the other account, and the session manager swaps it
// in for the desktop session this window holds.
import type { StoredAuthCredentials } from '@data/auth/index.ts';

export const SIGN_IN_AGAIN = 'Sign in again to switch workspaces.';
export const WORKSPACE_GONE = 'This workspace is no longer available.';
export const SWITCH_FAILED = 'Could not switch workspace.';

// The switch mutation's answer, as the document selects it.
export interface SwitchAnswer {
  status?: string | null;
  success?: boolean | null;
  token?: string | null;
  error?: string | null;
  user?: { account?: { workspace?: string | null } | null } | null;
}

// The session manager's answer to installing the switched token.
export type InstallAnswer = { status: 'success'; workspace?: string } | { status: string; error?: string };

export interface SwitchDeps {
  // Always from the vault, never a cached copy: another window may have
  // signed in or out since this one last looked.
  readCredentials(): Promise<StoredAuthCredentials>;
  sessionIdOf(token: string): string | undefined;
  requestSwitch(accountId: string): Promise<SwitchAnswer | null | undefined>;
  install(token: string, workspace: string, originSessionId: string): Promise<InstallAnswer>;
}

export type SwitchOutcome = { ok: true; workspace: string } | { ok: false; error: string };

const text = (value: unknown): string | undefined => (typeof value === 'string' && value.trim() !== '' ? value : undefined);

export async function switchToWorkspace(accountId: string, deps: SwitchDeps): Promise<SwitchOutcome> {
  let credentials: StoredAuthCredentials;
  try {
    credentials = await deps.readCredentials();
  } catch {
    return { ok: false, error: SIGN_IN_AGAIN };
  }
  const originSessionId = credentials.status === 'present' ? deps.sessionIdOf(credentials.accessToken) : undefined;
  if (!originSessionId) return { ok: false, error: SIGN_IN_AGAIN };

  let answer: SwitchAnswer | null | undefined;
  try {
    answer = await deps.requestSwitch(accountId);
  } catch {
    return { ok: false, error: WORKSPACE_GONE };
  }
  const token = text(answer?.token);
  const workspace = text(answer?.user?.account?.workspace);
  if (answer?.status !== 'authenticated' || answer.success !== true || !token || !workspace) return { ok: false, error: WORKSPACE_GONE };

  let installed: InstallAnswer;
  try {
    installed = await deps.install(token, workspace, originSessionId);
  } catch (error) {
    return { ok: false, error: text(error instanceof Error ? error.message : undefined) ?? SWITCH_FAILED };
  }
  if (installed.status !== 'success') return { ok: false, error: text('error' in installed ? installed.error : undefined) ?? SWITCH_FAILED };
  return { ok: true, workspace };
}

export function workspaceRoot(workspace: string): string {
  return '/' + encodeURIComponent(workspace);
}
