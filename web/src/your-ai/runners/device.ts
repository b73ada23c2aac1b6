// This computer as the pane knows it: the device record that the
// coding-folders controller reads once per page, and the ports the runner
// clients use in the desktop application.
import { signInTerminalCli } from '../../desktop/index.ts';
import { invoke } from '../../platform/index.ts';
import type { BackgroundPorts } from './background-client.ts';
import { codexAccountOf } from './runners.ts';

export interface ThisDevice {
  installationKey: string;
  displayName: string;
  codexAccount: string | null;
}

// A record without a non-empty key and a text name is no device at all.
export function thisDeviceOf(record: unknown): ThisDevice | null {
  if (typeof record !== 'object' || record === null) return null;
  const r = record as Record<string, unknown>;
  if (typeof r.installationKey !== 'string' || r.installationKey === '' || typeof r.displayName !== 'string') return null;
  return { installationKey: r.installationKey, displayName: r.displayName, codexAccount: codexAccountOf(r.toolAccounts) };
}

// The runner signs in over the command-line sign-in, replacing whoever it
// was signed in as.
export const desktopBackgroundPorts: BackgroundPorts = {
  invoke: (cmd, args) => invoke(cmd, args),
  signIn: (userId) => signInTerminalCli(userId, { replace: true }),
};
