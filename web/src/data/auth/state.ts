// The auth state of one window: the cached credentials, the migrations from
// older releases, the credential-change notification between windows, the
// stored workspace and the device identity.
import { currentWindowLabel, deleteStoreValue, listen, setStoreValue, storeValue } from '@ground/platform/index.ts';
import { writeNativeLog } from '@data/transport/index.ts';
import {
  AuthCredentialConflictError,
  AuthCredentialUnavailableError,
  desktopAuthVault,
  raiseRevisionHighWaterMark,
  resetRevisionHighWaterMark,
  revisionHighWaterMark,
  type ClearReason,
  type StoredAuthCredentials,
  type WriteReason,
} from './vault.ts';

export type CredentialChangeKind = 'changed' | 'cleared';
export type CredentialChangeOrigin = 'local' | 'remote';
export type CredentialChangeListener = (kind: CredentialChangeKind, origin: CredentialChangeOrigin, revision: number, reason: string) => void;

export const AUTH_STORE = 'tarvels-auth.json';
export const CREDENTIALS_CHANGED_EVENT = 'desktop-auth-credentials-changed';
const LEGACY_TOKEN_KEY = 'auth_token';
const WORKSPACE_KEY = 'workspace';
const DEVICE_INSTANCE_KEY = 'device_instance_id';
const DEVICE_INSTANCE_ID = /^device_[0-9a-f]{32}$/;

let cached: StoredAuthCredentials | undefined;
let listening: Promise<void> | undefined;
const listeners = new Set<CredentialChangeListener>();
let lastNotified: { revision: number; kind: CredentialChangeKind } | undefined;

const describe = (error: unknown) => (error instanceof Error ? error.message : String(error));

// ---- notification -------------------------------------------------------------

function notify(kind: CredentialChangeKind, origin: CredentialChangeOrigin, revision: number, reason: string): void {
  if (lastNotified && lastNotified.revision === revision && lastNotified.kind === kind) return;
  lastNotified = { revision, kind };
  for (const listener of [...listeners]) {
    try {
      listener(kind, origin, revision, reason);
    } catch (error) {
      writeNativeLog('warn', '[auth] Credential change listener failed: ' + describe(error));
    }
  }
}

interface ChangeEvent {
  kind?: unknown;
  revision?: unknown;
  reason?: unknown;
  origin?: unknown;
}

export function handleCredentialsChangedEvent(payload: ChangeEvent): void {
  const { kind, revision } = payload ?? {};
  if ((kind !== 'changed' && kind !== 'cleared') || typeof revision !== 'number') return;
  if (revision < revisionHighWaterMark()) return;
  raiseRevisionHighWaterMark(revision);
  if (!cached || cached.revision < revision) cached = undefined;
  const origin: CredentialChangeOrigin = payload.origin === currentWindowLabel() ? 'local' : 'remote';
  notify(kind, origin, revision, typeof payload.reason === 'string' ? payload.reason : '');
}

function ensureListening(): void {
  if (listening) return;
  listening = listen<ChangeEvent>(CREDENTIALS_CHANGED_EVENT, (event) => handleCredentialsChangedEvent(event.payload)).then(
    () => undefined,
    (error: unknown) => {
      listening = undefined;
      writeNativeLog('warn', '[auth] Failed to listen for credential changes: ' + describe(error));
    },
  );
}

export function subscribeCredentialChanges(listener: CredentialChangeListener): () => void {
  ensureListening();
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

// ---- reading ------------------------------------------------------------------

async function readVault(): Promise<StoredAuthCredentials> {
  try {
    const first = await desktopAuthVault.readCredentials();
    if (first.revision >= revisionHighWaterMark()) return first;
    return await desktopAuthVault.readCredentials();
  } catch (error) {
    if (error instanceof AuthCredentialUnavailableError) return { status: 'unavailable', revision: error.revision, errorCode: error.errorCode };
    throw error;
  }
}

function settle(state: StoredAuthCredentials): StoredAuthCredentials {
  raiseRevisionHighWaterMark(state.revision);
  cached = state;
  return state;
}

async function deleteLegacyStoreToken(): Promise<void> {
  try {
    await deleteStoreValue(AUTH_STORE, LEGACY_TOKEN_KEY);
  } catch (error) {
    writeNativeLog('warn', '[auth] Failed to delete the legacy access token: ' + describe(error));
  }
}

class RestartRead {}

// Older releases kept the tokens as two plain vault entries. They move into
// the revisioned record once, and go only after the record reads back equal.
async function migrateLegacyNativeSecrets(state: StoredAuthCredentials): Promise<StoredAuthCredentials | undefined> {
  let legacy: { accessToken: string | null; refreshToken: string | null };
  try {
    legacy = await desktopAuthVault.readLegacyCredentials();
  } catch (error) {
    writeNativeLog('warn', '[auth] Could not inspect legacy native credentials; preserving them: ' + describe(error));
    return { status: 'unavailable', revision: state.revision, errorCode: 'LEGACY_CREDENTIAL_READ_FAILED' };
  }
  if (!legacy.accessToken) return undefined;
  try {
    const written = await desktopAuthVault.writeCredentials({
      accessToken: legacy.accessToken,
      refreshToken: legacy.refreshToken,
      expectedRevision: state.revision,
      reason: 'legacyMigration',
    });
    const back = await desktopAuthVault.readCredentials();
    if (
      back.status !== 'present' ||
      back.revision !== written ||
      back.accessToken !== legacy.accessToken ||
      back.refreshToken !== legacy.refreshToken
    ) {
      writeNativeLog('warn', '[auth] Legacy native credential migration readback did not match; preserving legacy entries');
      return { status: 'unavailable', revision: Math.max(written, back.revision), errorCode: 'LEGACY_CREDENTIAL_VERIFY_FAILED' };
    }
    raiseRevisionHighWaterMark(back.revision);
    cached = back;
    try {
      await desktopAuthVault.deleteLegacyCredentials();
    } catch (error) {
      writeNativeLog('warn', '[auth] Failed to delete legacy native credentials: ' + describe(error));
    }
    await deleteLegacyStoreToken();
    notify('changed', 'local', back.revision, 'legacyMigration');
    return back;
  } catch (error) {
    if (error instanceof AuthCredentialConflictError) {
      writeNativeLog('warn', '[auth] Legacy native credential migration lost a race; reading again: ' + error.message);
      cached = undefined;
      throw new RestartRead();
    }
    if (error instanceof AuthCredentialUnavailableError) {
      writeNativeLog('warn', '[auth] Legacy native credential migration failed; preserving legacy entries: ' + error.message);
      return { status: 'unavailable', revision: error.revision, errorCode: error.errorCode };
    }
    writeNativeLog('warn', '[auth] Legacy native credential migration failed; preserving legacy entries: ' + describe(error));
    return { status: 'unavailable', revision: state.revision, errorCode: 'LEGACY_CREDENTIAL_MIGRATION_FAILED' };
  }
}

async function migrateLegacyStoreToken(state: StoredAuthCredentials): Promise<StoredAuthCredentials | undefined> {
  const token = await storeValue(AUTH_STORE, LEGACY_TOKEN_KEY);
  if (typeof token !== 'string' || token.trim() === '') return undefined;
  try {
    const revision = await desktopAuthVault.writeCredentials({
      accessToken: token,
      refreshToken: null,
      expectedRevision: state.revision,
      reason: 'legacyMigration',
    });
    const migrated: StoredAuthCredentials = { status: 'present', accessToken: token, refreshToken: null, revision };
    cached = migrated;
    await deleteLegacyStoreToken();
    notify('changed', 'local', revision, 'legacyMigration');
    return migrated;
  } catch (error) {
    if (error instanceof AuthCredentialConflictError) {
      const fresh = await readVault();
      if (fresh.status === 'present') await deleteLegacyStoreToken();
      return fresh;
    }
    if (error instanceof AuthCredentialUnavailableError) {
      writeNativeLog('warn', '[auth] Credential-vault migration failed; retaining legacy access token: ' + error.message);
      return { status: 'unavailable', revision: error.revision, errorCode: error.errorCode };
    }
    throw error;
  }
}

async function readOnce(): Promise<StoredAuthCredentials> {
  let state = await readVault();
  if (state.status === 'missing' && state.revision === 0) {
    const migrated = await migrateLegacyNativeSecrets(state);
    if (migrated) return settle(migrated);
  }
  if (state.status === 'missing' && state.revision === 0) {
    const migrated = await migrateLegacyStoreToken(state);
    if (migrated) state = migrated;
  }
  return settle(state);
}

export async function readAuthState(options: { fresh?: boolean } = {}): Promise<StoredAuthCredentials> {
  ensureListening();
  if (!options.fresh && cached) return cached;
  for (;;) {
    try {
      return await readOnce();
    } catch (error) {
      if (!(error instanceof RestartRead)) throw error;
    }
  }
}

export async function getStoredAccessToken(): Promise<string | null> {
  const state = await readAuthState();
  if (state.status === 'present') return state.accessToken;
  if (state.status === 'missing') return null;
  throw new AuthCredentialUnavailableError(state.revision, state.errorCode);
}

export function dropCachedAuthState(): void {
  cached = undefined;
}

async function expected(revision: number | undefined): Promise<number> {
  return revision ?? (await readAuthState({ fresh: true })).revision;
}

export async function persistCredentials(input: {
  accessToken: string;
  refreshToken: string | null;
  expectedRevision?: number;
  reason?: WriteReason;
}): Promise<number> {
  const reason = input.reason ?? 'login';
  const revision = await desktopAuthVault.writeCredentials({
    accessToken: input.accessToken,
    refreshToken: input.refreshToken,
    expectedRevision: await expected(input.expectedRevision),
    reason,
  });
  cached = { status: 'present', accessToken: input.accessToken, refreshToken: input.refreshToken, revision };
  await deleteLegacyStoreToken();
  notify('changed', 'local', revision, reason);
  return revision;
}

export async function forgetCredentials(input: { expectedRevision?: number; reason?: ClearReason } = {}): Promise<number> {
  const reason = input.reason ?? 'explicitLogout';
  const revision = await desktopAuthVault.clearCredentials({ expectedRevision: await expected(input.expectedRevision), reason });
  cached = { status: 'missing', revision };
  await deleteLegacyStoreToken();
  notify('cleared', 'local', revision, reason);
  return revision;
}

// ---- workspace ----------------------------------------------------------------

let workspace: { value: string | null } | undefined;

export async function getStoredWorkspace(): Promise<string | null> {
  if (workspace) return workspace.value;
  try {
    const value = await storeValue(AUTH_STORE, WORKSPACE_KEY);
    workspace = { value: typeof value === 'string' && value !== '' ? value : null };
    return workspace.value;
  } catch (error) {
    writeNativeLog('warn', '[auth] Failed to read workspace: ' + describe(error));
    return null;
  }
}

export async function setStoredWorkspace(slug: string): Promise<void> {
  try {
    await setStoreValue(AUTH_STORE, WORKSPACE_KEY, slug);
    workspace = { value: slug };
  } catch (error) {
    writeNativeLog('error', '[auth] Failed to save workspace: ' + describe(error));
    throw error;
  }
}

// ---- device identity ----------------------------------------------------------

export async function getDeviceRefreshSecret(expectedRevision?: number): Promise<string> {
  return desktopAuthVault.getOrCreateDeviceRefreshSecret(await expected(expectedRevision));
}

export async function deviceInstanceIdFor(secret: string): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', new TextEncoder().encode(secret)));
  return 'device_' + Array.from(digest.slice(0, 16), (b) => b.toString(16).padStart(2, '0')).join('');
}

let deviceInstance: Promise<string> | undefined;

async function computeDeviceInstanceId(expectedRevision: number | undefined): Promise<string> {
  let stored: unknown;
  try {
    stored = await storeValue(AUTH_STORE, DEVICE_INSTANCE_KEY);
  } catch (error) {
    writeNativeLog('warn', '[auth] Failed to read the device instance id: ' + describe(error));
  }
  if (typeof stored === 'string' && DEVICE_INSTANCE_ID.test(stored)) return stored;
  const id = await deviceInstanceIdFor(await getDeviceRefreshSecret(expectedRevision));
  try {
    await setStoreValue(AUTH_STORE, DEVICE_INSTANCE_KEY, id);
  } catch (error) {
    writeNativeLog('warn', '[auth] Failed to save the device instance id: ' + describe(error));
  }
  return id;
}

// Concurrent callers share one computation; a failed one is tried afresh.
export function getDeviceInstanceId(expectedRevision?: number): Promise<string> {
  if (!deviceInstance) {
    deviceInstance = computeDeviceInstanceId(expectedRevision);
    deviceInstance.catch(() => {
      deviceInstance = undefined;
    });
  }
  return deviceInstance;
}

// Tests start each case from a fresh window.
export function resetAuthStateForTests(): void {
  cached = undefined;
  listening = undefined;
  listeners.clear();
  lastNotified = undefined;
  workspace = undefined;
  deviceInstance = undefined;
  resetRevisionHighWaterMark();
}
