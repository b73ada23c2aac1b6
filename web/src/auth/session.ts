import type { AuthContext, AuthRecoveryOutcome, GraphQLRequestError, OperationKind } from '../transport/index.ts';

export type SessionResult =
  | { status: 'recovered'; accessToken: string; credentialRevision: number }
  | { status: 'invalid'; errorCode: string; credentialRevision: number }
  | { status: 'unavailable'; error: string; storageUnavailable?: boolean; credentialRevision: number };

export interface TokenClaims {
  exp?: number;
  desktopSessionId?: string;
  [claim: string]: unknown;
}

export interface RefreshOptions {
  force?: boolean;
  ignoreBackoff?: boolean;
  requiredRevision?: number;
}

export type AuthFailureListener = (error: GraphQLRequestError | Error) => void | Promise<void>;

const notYet = (): never => {
  throw new Error('not yet');
};

export const desktopSessionManager = {
  getAccessToken: (): Promise<string | null> => notYet(),
  getAuthContext: (_request: { operationName: string | undefined; operationKind: OperationKind }): Promise<AuthContext> => notYet(),
  refreshDesktopSession: (_options: RefreshOptions = {}): Promise<SessionResult> => notYet(),
  ensureDesktopSession: (_token?: string): Promise<SessionResult> => notYet(),
  installLoginSession: (_token: string, _expectedRevision: number): Promise<SessionResult> => notYet(),
  recoverAuthFailure: (_error: GraphQLRequestError): Promise<AuthRecoveryOutcome> => notYet(),
  revokeCurrentDesktopSession: (_options: { expectedRevision?: number } = {}): Promise<number | null> => notYet(),
  revokeDesktopSession: (_input: { sessionId: string; accessToken: string }): Promise<void> => notYet(),
  addAuthFailureListener: (_listener: AuthFailureListener): (() => void) => notYet(),
  notifyAuthFailure: (_error: GraphQLRequestError | Error): Promise<void> => notYet(),
  isTerminalAuthCode: (_code: string | null | undefined): boolean => notYet(),
  decodeTokenClaims: (_token: string): TokenClaims | null => notYet(),
  installSessionTriggers: (): void => notYet(),
};

export function installDesktopAuth(): void {
  notYet();
}
