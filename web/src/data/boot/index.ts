// What every window does first: its kind and routes, the error reports and
// the console forwarder, the stored appearance, the sync storage and the
// channel to the sync host, the menu replay and the paste bridge.
export { installErrorReports, maskSecrets, setupWebviewConsoleLogging } from './error-logger.ts';
export { listenWithMenuReplay } from './menu-replay.ts';
export { installPasteMatchStyleBridge } from './paste-bridge.ts';
export { restoreMainWindowRoute } from './route-restore.ts';
export { AUXILIARY_WINDOWS, PLACEHOLDER_ORIGIN, auxiliaryKindOfRoute, isAccountAdministrationRoute, isGlobalRoute, validateRoute, type AuxiliaryKind } from './routes.ts';
export { laneScope, syncHostClient, syncHostHost, type SyncHostClient, type SyncHostHost } from './sync-host-channel.ts';
export { syncStorage, type SyncEntry, type SyncLaneChange, type SyncLaneContents, type SyncMetaEntry } from './sync-storage.ts';
export { SHADER_OPTIONS, THEMES, applyStoredAppearance, currentShader, followAppearance, readStoredTheme, setShader, setTheme, subscribeShader, type ShaderValue, type ThemeSelection } from './theme.ts';
export { MAIN_LABEL, SYNC_HOST_LABEL, isPrimaryWorkspaceWindow, windowKind, type WindowKind } from './window-kind.ts';
export { forgetWindowSession, listWindowSessions, rememberCurrentWindow } from './window-session.ts';
