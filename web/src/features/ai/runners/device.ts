// This computer as the pane knows it: the device record that the
// coding-folders controller reads once per page.
import { readDevice } from '@features/ai/coding-folders/index.ts';
import { codexAccountOf } from './runners.ts';

export interface ThisDevice {
  installationKey: string;
  displayName: string;
  codexAccount: string | null;
}

// A record without a non-empty key and a text name is no device at all.
export function thisDeviceOf(record: unknown): ThisDevice | null {
  const r = readDevice(record);
  return r && { installationKey: r.installationKey, displayName: r.displayName as string, codexAccount: codexAccountOf(r.toolAccounts) };
}
