// The desktop sign-in session of one window: the credential vault client,
// the window's auth state, the device identity and the session manager.
// Tokens live only in the native vault; this module reaches it through
// web/src/ground/platform.
export { AuthCredentialConflictError, AuthCredentialUnavailableError, desktopAuthVault } from './vault.ts';
export type {
  StoredAuthCredentials,
  WriteReason,
  ClearReason,
  WriteCredentialsInput,
  ClearCredentialsInput,
  RotateDeviceRefreshSecretInput,
} from './vault.ts';
export {
  readAuthState,
  getStoredAccessToken,
  persistCredentials,
  forgetCredentials,
  subscribeCredentialChanges,
  getStoredWorkspace,
  setStoredWorkspace,
  getDeviceInstanceId,
  getDeviceRefreshSecret,
  dropCachedAuthState,
} from './state.ts';
export type { CredentialChangeKind, CredentialChangeOrigin, CredentialChangeListener } from './state.ts';
export { decodeTokenClaims, desktopSessionManager, installDesktopAuth } from './session.ts';
export type { SessionResult, TokenClaims, AuthFailure, AuthFailureListener, RefreshOptions, SignedOutCredentials } from './session.ts';
