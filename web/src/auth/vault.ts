import { invoke } from '../platform/index.ts';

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

const notYet = (): never => {
  throw new Error('not yet');
};

export const desktopAuthVault = {
  readCredentials: (): Promise<StoredAuthCredentials> => notYet(),
  writeCredentials: (_input: WriteCredentialsInput): Promise<number> => notYet(),
  clearCredentials: (_input: ClearCredentialsInput): Promise<number> => notYet(),
  readLegacyCredentials: (): Promise<{ accessToken: string | null; refreshToken: string | null }> => notYet(),
  deleteLegacyCredentials: (): Promise<void> => notYet(),
  readAuxiliarySecret: (_key: string): Promise<string | null> => notYet(),
  writeAuxiliarySecret: (_key: string, _value: string): Promise<void> => notYet(),
  deleteAuxiliarySecret: (_key: string): Promise<void> => notYet(),
  readGuestAppSecret: (_appId: string): Promise<string | null> => notYet(),
  writeGuestAppSecret: (_appId: string, _value: string): Promise<void> => notYet(),
  deleteGuestAppSecret: (_appId: string): Promise<void> => notYet(),
  getOrCreateDeviceRefreshSecret: (_expectedRevision: number): Promise<string> => notYet(),
  rotateDeviceRefreshSecret: (_input: RotateDeviceRefreshSecretInput): Promise<string> => notYet(),
};
void invoke;
