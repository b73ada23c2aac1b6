// The workspace frame's desktop signals: notifications and push polling,
// the Dock badge, the native menu bridge and the workspace keys.
export { badgeCountOf, MAX_BADGE_COUNT, useDockBadge } from './badge.ts';
export { useMenuBridge, runWorkspaceCommand, workspaceMenuStateOf, type MenuBridge, type MenuBridgeOptions, type WorkspaceMenuState } from './menu-bridge.ts';
export { AppMenuButton, keyModeOf, useWorkspaceKeys, workspaceKeyAction, type KeyMode, type WorkspaceKeysOptions } from './workspace-keys.tsx';
export { useDesktopPushPolling, type DesktopPushPollingOptions } from './useDesktopPushPolling.ts';
export { PUSH_REFRESH_EVENT } from './push-poller.ts';
export {
  useWorkspaceNotifications,
  workspaceNotificationCentre,
  type WorkspaceNotificationInput,
  type WorkspaceNotifications,
} from './workspace-notifications.ts';
export { notificationTagOf, SUMMARY_TAG, type DismissalMatch } from './notification-tags.ts';
export { ensureNotificationPermission, notificationPermission, type NotificationPermission } from './notification-permission.ts';
