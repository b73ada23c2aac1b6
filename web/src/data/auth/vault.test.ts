import { beforeEach, describe, expect, it } from 'vitest';
import { resetAuthStateForTests } from './state.ts';
import { installFakeVault } from './vault.testkit.ts';
import {
  AuthCredentialConflictError,
  AuthCredentialUnavailableError,
  desktopAuthVault,
  mapVaultRejection,
  revisionHighWaterMark,
} from './vault.ts';

beforeEach(() => resetAuthStateForTests());

describe('vault rejections', () => {
  const conflict = { status: 'conflict', revision: 7 };
  const down = { status: 'unavailable', revision: 4, errorCode: 'KEYCHAIN_LOCKED' };
  it.each([
    ['a conflict record', conflict, AuthCredentialConflictError, 'Desktop credentials changed at revision 7', 7],
    ['a conflict record as text', JSON.stringify(conflict), AuthCredentialConflictError, 'Desktop credentials changed at revision 7', 7],
    ['an error whose message is the record', new Error(JSON.stringify(down)), AuthCredentialUnavailableError, 'Desktop credential vault unavailable (KEYCHAIN_LOCKED)', 4],
    ['an unavailable record', down, AuthCredentialUnavailableError, 'Desktop credential vault unavailable (KEYCHAIN_LOCKED)', 4],
    ['an unavailable record without its code', { status: 'unavailable', revision: 4 }, Error, '{"status":"unavailable","revision":4}', 0],
    ['a revision that is not a number', { status: 'conflict', revision: '7' }, Error, '{"status":"conflict","revision":"7"}', 0],
    ['a plain text', 'Credential vault unavailable (INVALID_SECRET_KEY)', Error, 'Credential vault unavailable (INVALID_SECRET_KEY)', 0],
    ['text that is JSON of something else', '[1,2]', Error, '[1,2]', 0],
  ])('%s', (_name, rejection, type, message, mark) => {
    const error = mapVaultRejection(rejection);
    expect(error).toBeInstanceOf(type);
    expect(error.message).toBe(message);
    expect(revisionHighWaterMark()).toBe(mark);
  });

  it('typed errors carry their fields', () => {
    const e = mapVaultRejection({ status: 'unavailable', revision: 2, errorCode: 'READBACK_FAILED' }) as AuthCredentialUnavailableError;
    expect([e.revision, e.errorCode]).toEqual([2, 'READBACK_FAILED']);
  });
});

describe('the vault client', () => {
  it('a write answers the new revision and raises the mark; a stale write is a conflict', async () => {
    const vault = installFakeVault();
    const input = { accessToken: 'a', refreshToken: null, expectedRevision: 0, reason: 'login' as const };
    expect(await desktopAuthVault.writeCredentials(input)).toBe(1);
    expect(revisionHighWaterMark()).toBe(1);
    await expect(desktopAuthVault.writeCredentials(input)).rejects.toBeInstanceOf(AuthCredentialConflictError);
    expect(vault.bridge.calls[0].args).toEqual({ input });
  });

  it('deleting the legacy pair runs both deletes before reporting the first failure', async () => {
    const vault = installFakeVault();
    vault.secrets.set('refresh_token', 'r');
    vault.failing.set('delete_auth_secret', 'Credential vault unavailable (KEYCHAIN_LOCKED)');
    await expect(desktopAuthVault.deleteLegacyCredentials()).rejects.toThrow('Credential vault unavailable (KEYCHAIN_LOCKED)');
    expect(vault.commands()).toEqual(['delete_auth_secret', 'delete_auth_secret']);
  });

  it.each([
    ['', false],
    ['a'.repeat(128), true],
    ['a'.repeat(129), false],
    ['app-1_X', true],
    ['app/1', false],
    ['app 1', false],
  ])('a public app identifier %j is accepted: %s', async (appId, accepted) => {
    const vault = installFakeVault();
    const read = desktopAuthVault.readGuestAppSecret(appId);
    if (accepted) {
      expect(await read).toBeNull();
      expect(vault.bridge.calls[0].args).toEqual({ key: 'app_guest_' + appId });
    } else {
      await expect(read).rejects.toThrow('Invalid public app identifier');
      expect(vault.bridge.calls).toEqual([]);
    }
  });
});
