// The desktop side of the interface: windows, navigation between them,
// remembered windows, updates, skill sync, the command-line sign-in,
// notifications and window chrome.
export { DesktopIntegration, DesktopPlatformProvider, DesktopUpdatePanel, type DesktopIntegrationProps } from './DesktopIntegration.tsx';
export {
  APP_TITLE,
  AUXILIARY_WINDOW_NAVIGATE,
  bringForward,
  cascadePosition,
  CascadeCounter,
  MEETING_WINDOW_SWITCH,
  nextWorkspaceWindowLabel,
  openAuxiliaryWindow,
  openMainAndCloseCurrent,
  openMainWindow,
  openMeetingWindow,
  openOrFocusWindow,
  openWorkspaceWindow,
  routeAuxiliaryKind,
  WINDOW_TABLE,
  WORKSPACE_WINDOW_NAVIGATE,
  type AuxiliaryWindowOptions,
  type MeetingWindowRequest,
  type WorkspaceWindowOptions,
} from './windows.ts';
export {
  applyRouteGuard,
  auxiliaryKindOfLabel,
  decideRouteGuard,
  handleMenuHistory,
  handleMenuNavigate,
  handleWindowNavigateEvent,
  navigateBetweenWindows,
  openInNewWindow,
  type NavigateFn,
  type NavigateOptions,
  type RouteGuardAction,
  type RouteGuardDecision,
  type RouteGuardInput,
  type WindowNavigationContext,
} from './navigation.ts';
export {
  MENU_NAVIGATE,
  MENU_NAVIGATE_BACK,
  MENU_NAVIGATE_FORWARD,
  MENU_NEW_WINDOW,
  useDesktopEvent,
  useWindowMenuEvents,
  useWindowSessionRestore,
  useWindowSessionUpkeep,
  type SignedInWindow,
} from './hooks.ts';
export { rememberRoute, restoreWindowSessions } from './sessions.ts';
export { desktopWindowOperations } from './window-operations.ts';
export {
  BROWSER_PLATFORM,
  createDesktopPlatform,
  environmentBadgeOf,
  PlatformContext,
  usePlatform,
  type EnvironmentBadge,
  type FullscreenControl,
  type PlatformContextValue,
} from './platform-context.ts';
export {
  dismissDesktopNotifications,
  listDesktopNotifications,
  listenForNotificationClicks,
  listenForNotificationNavigation,
  navigateFromNotification,
  NOTIFICATION_CLICKED_EVENT,
  showDesktopNotification,
  type DesktopNotificationRecord,
} from './notifications.ts';
export { signInTerminalCli, CLI_SIGN_IN_BUSY } from './useTerminalCliSignIn.ts';
export { startSkillSync } from './skill-sync.ts';
export { UpdateController, automaticUpdatesEnabled, shellUpdater } from './updater.ts';
export { applyWindowChrome } from './window-chrome.ts';
export { WindowControls } from './WindowControls.tsx';
export { systemClock, type Clock } from './clock.ts';
export { type JsonSafe, type ShowNotificationInput } from './notifications.ts';
