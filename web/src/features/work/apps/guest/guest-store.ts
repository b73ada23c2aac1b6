// Guest credentials live in the native vault's guest keys, one per App,
// never in browser storage or the record cache.
import { desktopAuthVault } from '@data/auth/index.ts';
import type { GuestCredentialStore } from './guest-client.ts';

export const vaultGuestStore: GuestCredentialStore = {
  read: (appId) => desktopAuthVault.readGuestAppSecret(appId),
  write: (appId, value) => desktopAuthVault.writeGuestAppSecret(appId, value),
  delete: (appId) => desktopAuthVault.deleteGuestAppSecret(appId),
};
