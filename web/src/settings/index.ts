// The settings window: its shell, page registry and what it gives its pages.
export * from './page-kit.tsx';
export * from './registry.ts';
export { LEGACY_REDIRECTS, legacySettingsPath, legacySettingsTarget, type LegacyRedirect } from './legacy.ts';
export * from './statuses.ts';
export { SettingsWindowLayoutRoute, useSettingsShell, type SettingsShellValue } from './SettingsWindowLayout.tsx';
export { SettingsDefaultPageRoute, SettingsLegacyRedirectRoute, SettingsWorkspaceGuardRoute, SettingsWorkspaceLandingRoute } from './routes.tsx';
export { settingsWindowDataQuery, useSettingsWindowData, type SettingsWindowData } from './window-data.ts';
