import type { ClearReason, StoredAuthCredentials, WriteReason } from './vault.ts';

export type CredentialChangeKind = 'changed' | 'cleared';
export type CredentialChangeOrigin = 'local' | 'remote';
export type CredentialChangeListener = (kind: CredentialChangeKind, origin: CredentialChangeOrigin, revision: number, reason: string) => void;

const notYet = (): never => {
  throw new Error('not yet');
};

export function readAuthState(_options: { fresh?: boolean } = {}): Promise<StoredAuthCredentials> {
  return notYet();
}
export function getStoredAccessToken(): Promise<string | null> {
  return notYet();
}
export function persistCredentials(_input: {
  accessToken: string;
  refreshToken: string | null;
  expectedRevision?: number;
  reason?: WriteReason;
}): Promise<number> {
  return notYet();
}
export function forgetCredentials(_input: { expectedRevision?: number; reason?: ClearReason } = {}): Promise<number> {
  return notYet();
}
export function subscribeCredentialChanges(_listener: CredentialChangeListener): () => void {
  return notYet();
}
export function getStoredWorkspace(): Promise<string | null> {
  return notYet();
}
export function setStoredWorkspace(_slug: string): Promise<void> {
  return notYet();
}
export function getDeviceInstanceId(_expectedRevision?: number): Promise<string> {
  return notYet();
}
export function getDeviceRefreshSecret(_expectedRevision?: number): Promise<string> {
  return notYet();
}
export function dropCachedAuthState(): void {
  notYet();
}
