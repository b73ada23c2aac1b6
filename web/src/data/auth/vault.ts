// The window's client of the native credential vault. Every method is one
// vault command; rejections that carry a revision become typed errors and
// raise the window's revision high-water mark, so a window never trusts an
// answer older than one it has already seen.
import { invoke } from '@ground/platform/index.ts';

export type StoredAuthCredentials =
  | { status: 'present'; accessToken: string; refreshToken: string | null; revision: number }
  | { status: 'missing'; revision: number }
  | { status: 'unavailable'; revision: number; errorCode: string };

export type WriteReason = 'login' | 'refresh' | 'legacyMigration';
export type ClearReason = 'explicitLogout' | 'trustedInvalidation' | 'userReset';

export interface WriteCredentialsInput {
  accessToken: string;
  refreshToken: string | null;
  expectedRevision: number;
  reason: WriteReason;
}

export interface ClearCredentialsInput {
  expectedRevision: number;
  reason: ClearReason;
}

export interface RotateDeviceRefreshSecretInput {
  expectedRevision: number;
  rejectedSecret: string;
}

export class AuthCredentialConflictError extends Error {
  readonly revision: number;
  constructor(revision: number) {
    super('Desktop credentials changed at revision ' + revision);
    this.name = 'AuthCredentialConflictError';
    this.revision = revision;
  }
}

export class AuthCredentialUnavailableError extends Error {
  readonly revision: number;
  readonly errorCode: string;
  constructor(revision: number, errorCode: string) {
    super('Desktop credential vault unavailable (' + errorCode + ')');
    this.name = 'AuthCredentialUnavailableError';
    this.revision = revision;
    this.errorCode = errorCode;
  }
}

// ---- the revision high-water mark of this window ----------------------------

let mark = 0;

export function revisionHighWaterMark(): number {
  return mark;
}

export function raiseRevisionHighWaterMark(revision: number): void {
  if (Number.isFinite(revision) && revision > mark) mark = revision;
}

// Tests start each case from a fresh window.
export function resetRevisionHighWaterMark(): void {
  mark = 0;
}

// ---- rejections -------------------------------------------------------------

function typedRejection(value: unknown): Error | undefined {
  if (typeof value !== 'object' || value === null) return undefined;
  const { status, revision, errorCode } = value as { status?: unknown; revision?: unknown; errorCode?: unknown };
  if (typeof revision !== 'number' || !Number.isFinite(revision)) return undefined;
  if (status === 'conflict') return new AuthCredentialConflictError(revision);
  if (status === 'unavailable' && typeof errorCode === 'string') return new AuthCredentialUnavailableError(revision, errorCode);
  return undefined;
}

function parsedText(value: unknown): unknown {
  const text = typeof value === 'string' ? value : value instanceof Error ? value.message : undefined;
  if (text === undefined) return undefined;
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

// The native side rejects a vault mutation with the error record itself, or
// with its text when the record could not be serialized.
export function mapVaultRejection(rejection: unknown): Error {
  const typed = typedRejection(rejection) ?? typedRejection(parsedText(rejection));
  if (typed) {
    raiseRevisionHighWaterMark((typed as AuthCredentialConflictError | AuthCredentialUnavailableError).revision);
    return typed;
  }
  if (rejection instanceof Error) return rejection;
  if (typeof rejection === 'string') return new Error(rejection);
  let text: string;
  try {
    text = JSON.stringify(rejection) ?? String(rejection);
  } catch {
    text = String(rejection);
  }
  return new Error(text);
}

async function call<T>(cmd: string, args?: Record<string, unknown>): Promise<T> {
  try {
    return await invoke<T>(cmd, args);
  } catch (rejection) {
    throw mapVaultRejection(rejection);
  }
}

// ---- answers ----------------------------------------------------------------

function revisionOf(value: unknown): number {
  if (typeof value === 'number' && Number.isFinite(value) && value >= 0) return value;
  throw new Error('The credential vault answered without a revision');
}

export function readCredentialsAnswer(answer: unknown): StoredAuthCredentials {
  const a = (typeof answer === 'object' && answer !== null ? answer : {}) as Record<string, unknown>;
  const revision = revisionOf(a.revision);
  if (a.status === 'present' && typeof a.accessToken === 'string') {
    return { status: 'present', accessToken: a.accessToken, refreshToken: typeof a.refreshToken === 'string' ? a.refreshToken : null, revision };
  }
  if (a.status === 'missing') return { status: 'missing', revision };
  if (a.status === 'unavailable') return { status: 'unavailable', revision, errorCode: typeof a.errorCode === 'string' ? a.errorCode : 'UNKNOWN' };
  throw new Error('The credential vault answered an unknown credentials status');
}

function mutationRevision(answer: unknown): number {
  const revision = revisionOf((answer as { revision?: unknown } | null)?.revision);
  raiseRevisionHighWaterMark(revision);
  return revision;
}

function secretOf(answer: unknown): string {
  if (typeof answer !== 'string' || answer === '') throw new Error('The credential vault answered no device refresh secret');
  return answer;
}

const GUEST_APP_ID = /^[A-Za-z0-9_-]{1,128}$/;

function guestKey(appId: string): string {
  if (!GUEST_APP_ID.test(appId)) throw new Error('Invalid public app identifier');
  return 'app_guest_' + appId;
}

// Both commands run; the first rejection is reported once both settled.
async function both<T>(a: Promise<T>, b: Promise<T>): Promise<[T, T]> {
  const [x, y] = await Promise.allSettled([a, b]);
  if (x.status === 'rejected') throw x.reason;
  if (y.status === 'rejected') throw y.reason;
  return [x.value, y.value];
}

const textOrNull = (v: unknown): string | null => (typeof v === 'string' ? v : null);

export const desktopAuthVault = {
  async readCredentials(): Promise<StoredAuthCredentials> {
    return readCredentialsAnswer(await call('read_auth_credentials'));
  },
  async writeCredentials(input: WriteCredentialsInput): Promise<number> {
    const { accessToken, refreshToken, expectedRevision, reason } = input;
    return mutationRevision(await call('write_auth_credentials', { input: { accessToken, refreshToken, expectedRevision, reason } }));
  },
  async clearCredentials(input: ClearCredentialsInput): Promise<number> {
    const { expectedRevision, reason } = input;
    return mutationRevision(await call('clear_auth_credentials', { input: { expectedRevision, reason } }));
  },
  async readLegacyCredentials(): Promise<{ accessToken: string | null; refreshToken: string | null }> {
    const [accessToken, refreshToken] = await both(
      call('get_auth_secret', { key: 'access_token' }),
      call('get_auth_secret', { key: 'refresh_token' }),
    );
    return { accessToken: textOrNull(accessToken), refreshToken: textOrNull(refreshToken) };
  },
  async deleteLegacyCredentials(): Promise<void> {
    await both(call('delete_auth_secret', { key: 'access_token' }), call('delete_auth_secret', { key: 'refresh_token' }));
  },
  async readAuxiliarySecret(key: string): Promise<string | null> {
    return textOrNull(await call('get_auth_secret', { key }));
  },
  async writeAuxiliarySecret(key: string, value: string): Promise<void> {
    await call('set_auth_secret', { key, value });
  },
  async deleteAuxiliarySecret(key: string): Promise<void> {
    await call('delete_auth_secret', { key });
  },
  async readGuestAppSecret(appId: string): Promise<string | null> {
    return desktopAuthVault.readAuxiliarySecret(guestKey(appId));
  },
  async writeGuestAppSecret(appId: string, value: string): Promise<void> {
    return desktopAuthVault.writeAuxiliarySecret(guestKey(appId), value);
  },
  async deleteGuestAppSecret(appId: string): Promise<void> {
    return desktopAuthVault.deleteAuxiliarySecret(guestKey(appId));
  },
  async getOrCreateDeviceRefreshSecret(expectedRevision: number): Promise<string> {
    return secretOf(await call('get_or_create_device_refresh_secret', { input: { expectedRevision } }));
  },
  async rotateDeviceRefreshSecret(input: RotateDeviceRefreshSecretInput): Promise<string> {
    const { expectedRevision, rejectedSecret } = input;
    return secretOf(await call('rotate_device_refresh_secret', { input: { expectedRevision, rejectedSecret } }));
  },
};
