// This computer as the pane knows it: the device record that the
// coding-folders controller reads once per page.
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
