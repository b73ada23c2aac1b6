// This computer as the pane knows it, from its device record: only a record
// with an installation key and a name counts.
import { codexAccountOf } from '@features/ai/runners/index.ts';

export interface PaneDevice {
  installationKey: string;
  displayName: string;
  // The Codex account shown for this computer, when the record names one.
  codexAccount: string | null;
}

export function paneDeviceOf(record: unknown): PaneDevice | null {
  if (!record || typeof record !== 'object') return null;
  const r = record as Record<string, unknown>;
  const key = typeof r.installationKey === 'string' ? r.installationKey.trim() : '';
  const name = typeof r.displayName === 'string' ? r.displayName.trim() : '';
  if (key === '' || name === '') return null;
  return { installationKey: key, displayName: name, codexAccount: codexAccountOf(r.toolAccounts) };
}
