import { beforeEach, describe, expect, it } from 'vitest';
import {
  deviceInstanceIdFor,
  getDeviceInstanceId,
  handleCredentialsChangedEvent,
  persistCredentials,
  readAuthState,
  resetAuthStateForTests,
  subscribeCredentialChanges,
} from './state.ts';
import { installFakeVault } from './vault.testkit.ts';

beforeEach(() => resetAuthStateForTests());

function changes() {
  const seen: [string, string, number, string][] = [];
  subscribeCredentialChanges((...args) => seen.push(args));
  return seen;
}

describe('legacy native secrets at revision 0', () => {
  it('move into the record once, and go only after the read-back matches', async () => {
    const vault = installFakeVault();
    vault.secrets.set('access_token', 'old-access');
    vault.secrets.set('refresh_token', 'old-refresh');
    vault.store.set('auth_token', 'older');
    const seen = changes();
    expect(await readAuthState()).toEqual({ status: 'present', accessToken: 'old-access', refreshToken: 'old-refresh', revision: 1 });
    expect(vault.secrets.has('access_token') || vault.secrets.has('refresh_token') || vault.store.has('auth_token')).toBe(false);
    expect(seen).toEqual([['changed', 'local', 1, 'legacyMigration']]);
    await readAuthState({ fresh: true });
    expect(vault.commands().filter((c) => c === 'write_auth_credentials')).toHaveLength(1);
  });

  it('stay when the read-back differs', async () => {
    const vault = installFakeVault();
    vault.secrets.set('access_token', 'old-access');
    vault.secrets.set('refresh_token', 'old-refresh');
    let reads = 0;
    vault.readOverride = () =>
      reads++ === 0 ? { status: 'missing', revision: 0 } : { status: 'present', accessToken: 'other', refreshToken: 'old-refresh', revision: 1 };
    expect(await readAuthState()).toEqual({ status: 'unavailable', revision: 1, errorCode: 'LEGACY_CREDENTIAL_VERIFY_FAILED' });
    expect([...vault.secrets.keys()].sort()).toEqual(['access_token', 'refresh_token']);
  });

  it.each([
    ['a read that fails', 'get_auth_secret', 'Credential vault unavailable (KEYCHAIN_LOCKED)', 'LEGACY_CREDENTIAL_READ_FAILED'],
    ['a vault failure on the write', 'write_auth_credentials', { status: 'unavailable', revision: 0, errorCode: 'WRITE_FAILED' }, 'WRITE_FAILED'],
    ['another failure on the write', 'write_auth_credentials', 'boom', 'LEGACY_CREDENTIAL_MIGRATION_FAILED'],
  ])('stay after %s', async (_name, command, rejection, code) => {
    const vault = installFakeVault();
    vault.secrets.set('access_token', 'old-access');
    vault.failing.set(command, rejection);
    expect(await readAuthState()).toEqual({ status: 'unavailable', revision: 0, errorCode: code });
    expect(vault.secrets.get('access_token')).toBe('old-access');
  });
});

describe('the legacy "auth_token" of the store file', () => {
  it('is written with no refresh token and deleted', async () => {
    const vault = installFakeVault();
    vault.store.set('auth_token', 'older');
    expect(await readAuthState()).toEqual({ status: 'present', accessToken: 'older', refreshToken: null, revision: 1 });
    expect(vault.credentials).toEqual({ accessToken: 'older', refreshToken: null });
    expect(vault.store.has('auth_token')).toBe(false);
  });

  it('is kept when the vault fails', async () => {
    const vault = installFakeVault();
    vault.store.set('auth_token', 'older');
    vault.failing.set('write_auth_credentials', { status: 'unavailable', revision: 0, errorCode: 'KEYCHAIN_LOCKED' });
    expect(await readAuthState()).toEqual({ status: 'unavailable', revision: 0, errorCode: 'KEYCHAIN_LOCKED' });
    expect(vault.store.get('auth_token')).toBe('older');
  });

  it('is dropped as stale when another window wrote first', async () => {
    const vault = installFakeVault();
    vault.store.set('auth_token', 'older');
    let reads = 0;
    vault.readOverride = () =>
      reads++ === 0 ? { status: 'missing', revision: 0 } : { status: 'present', accessToken: 'theirs', refreshToken: 'r', revision: 1 };
    vault.revision = 1;
    expect(await readAuthState()).toEqual({ status: 'present', accessToken: 'theirs', refreshToken: 'r', revision: 1 });
    expect(vault.store.has('auth_token')).toBe(false);
  });
});

describe('the window cache and the change event', () => {
  it('a read older than the high-water mark is read once more', async () => {
    const vault = installFakeVault();
    handleCredentialsChangedEvent({ kind: 'changed', revision: 3, reason: 'login', origin: 'settings' });
    const answers = [
      { status: 'present', accessToken: 'stale', refreshToken: null, revision: 2 },
      { status: 'present', accessToken: 'new', refreshToken: null, revision: 3 },
    ];
    vault.readOverride = () => answers.shift();
    expect(await readAuthState()).toMatchObject({ accessToken: 'new', revision: 3 });
  });

  it('events are told apart by origin, repeated ones and older ones are not told again', async () => {
    installFakeVault('main');
    const seen = changes();
    handleCredentialsChangedEvent({ kind: 'changed', revision: 2, reason: 'login', origin: 'settings' });
    handleCredentialsChangedEvent({ kind: 'changed', revision: 2, reason: 'login', origin: 'settings' });
    handleCredentialsChangedEvent({ kind: 'changed', revision: 1, reason: 'refresh', origin: 'main' });
    handleCredentialsChangedEvent({ kind: 'cleared', revision: 3, reason: 'explicitLogout', origin: 'main' });
    expect(seen).toEqual([
      ['changed', 'remote', 2, 'login'],
      ['cleared', 'local', 3, 'explicitLogout'],
    ]);
  });

  it('the echo of a local write does not notify twice, and keeps the cache', async () => {
    const vault = installFakeVault('main');
    await readAuthState();
    const seen = changes();
    await persistCredentials({ accessToken: 'a', refreshToken: 'r' });
    await new Promise((r) => setTimeout(r, 0));
    expect(seen).toEqual([['changed', 'local', 1, 'login']]);
    const reads = vault.commands().filter((c) => c === 'read_auth_credentials').length;
    expect(await readAuthState()).toMatchObject({ accessToken: 'a', revision: 1 });
    expect(vault.commands().filter((c) => c === 'read_auth_credentials')).toHaveLength(reads);
  });

  it('a newer event from another window drops the cache', async () => {
    const vault = installFakeVault('main');
    await readAuthState();
    vault.credentials = { accessToken: 'theirs', refreshToken: 'r' };
    vault.revision = 1;
    handleCredentialsChangedEvent({ kind: 'changed', revision: 1, reason: 'login', origin: 'settings' });
    expect(await readAuthState()).toMatchObject({ accessToken: 'theirs', revision: 1 });
  });
});

describe('the device instance id', () => {
  it('is the first 16 bytes of the SHA-256 of the secret', async () => {
    // SHA-256 of "abc" begins ba7816bf8f01cfea414140de5dae2223.
    expect(await deviceInstanceIdFor('abc')).toBe('device_ba7816bf8f01cfea414140de5dae2223');
  });

  it('is computed once for concurrent callers and then read from the store file', async () => {
    const vault = installFakeVault();
    const [a, b] = await Promise.all([getDeviceInstanceId(0), getDeviceInstanceId(0)]);
    expect(a).toMatch(/^device_[0-9a-f]{32}$/);
    expect(b).toBe(a);
    expect(vault.commands().filter((c) => c === 'get_or_create_device_refresh_secret')).toHaveLength(1);
    expect(vault.store.get('device_instance_id')).toBe(a);

    resetAuthStateForTests();
    vault.secrets.set('device_refresh_secret', 'rotated'.padEnd(43, 'x'));
    expect(await getDeviceInstanceId(0)).toBe(a);
  });
});
