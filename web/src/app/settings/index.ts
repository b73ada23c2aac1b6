// The settings window: its shell, its routes and the data it loads.
export { SettingsWindowLayoutRoute, useSettingsShell, type SettingsShellValue } from './SettingsWindowLayout.tsx';
export { SettingsDefaultPageRoute, SettingsLegacyRedirectRoute, SettingsWorkspaceGuardRoute, SettingsWorkspaceLandingRoute } from './routes.tsx';
export { settingsWindowDataQuery, useSettingsWindowData, type SettingsWindowData } from './window-data.ts';
