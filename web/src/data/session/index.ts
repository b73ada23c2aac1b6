export { AuthProvider, DesktopAuthProvider, useAuth, useDeepLinkHandled, useDesktopAuth } from './DesktopAuthProvider.tsx';
export type { AuthContextValue, DesktopAuthContextValue } from './DesktopAuthProvider.tsx';
export { SessionController, SIGNED_IN_BEFORE_KEY, SESSION_ENDED_PATH } from './controller.ts';
export type { AuthOperationResult, AuthResolution, LoginAccount, LoginProfile, MeUser, OfflineAuth, SessionSnapshot } from './controller.ts';
export { nativeSignIn, startNativeSignIn, openInBrowser } from './native-sign-in.ts';
export { googleSignInUrl, isLocalRedirect, signupUrl, slackSignInUrl } from './sign-in-urls.ts';
export { registerLaneStore, registerSessionDataHooks, type SessionDataHooks } from './hooks.ts';
