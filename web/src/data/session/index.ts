// The window's signed-in session: the provider, its controller, deep links,
// the workspace id rules and the sign-in documents.
export { AuthProvider, DesktopAuthProvider, useAuth, useDeepLinkHandled, useDesktopAuth } from './DesktopAuthProvider.tsx';
export type { AuthContextValue, DesktopAuthContextValue, StoreRequest } from './DesktopAuthProvider.tsx';
export { SessionController, SIGNED_IN_BEFORE_KEY, SESSION_ENDED_PATH } from './controller.ts';
export type { AuthOperationResult, AuthResolution, LoginAccount, LoginProfile, MeUser, OfflineAuth, SessionSnapshot } from './controller.ts';
export { nativeSignIn, startNativeSignIn, openInBrowser } from './native-sign-in.ts';
export { googleSignInUrl, isLocalRedirect, signupUrl, slackSignInUrl } from './sign-in-urls.ts';
// The session's hooks into the data layer and its documents are their own
// unit (data/session-hooks); the session hands them on.
export {
  AuthContextBeginPasswordLoginMutation, AuthContextCompleteAccountSelectionMutation, AuthContextLoginMutation, AuthContextMeQuery,
  registerLaneStore, registerSessionDataHooks, registerSignedInListener, registerSignedOutListener, sessionDataHooks, type SessionDataHooks,
} from '@data/session-hooks/index.ts';
export { cliAuthDesktopApproveMutation, cliAuthDesktopDenyMutation, cliAuthDesktopRequestQuery } from './cliAuthDesktop.ts';
export { desktopAccountSignupAvailabilityQuery, desktopAccountSignupEmailMutation } from './desktopAccountSignup.ts';
export { ACCOUNT_NAME_MAX_LENGTH, ROLES, WORKSPACE_ID_MAX_LENGTH, availabilityHint, checkWorkspaceIdLocally, isReservedWorkspaceId, sanitizeWorkspaceIdInput, serviceWebDomain, workspaceIdFromName, workspaceIdMessage, type Availability } from './workspace-id.ts';
