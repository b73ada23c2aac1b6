// The settings window: its shell, page registry and what it gives its pages.
export * from '@workspace/settings-kit/page-kit.tsx';
export * from '@workspace/settings-kit/registry.ts';
export { LEGACY_REDIRECTS, legacySettingsPath, legacySettingsTarget, type LegacyRedirect } from './legacy.ts';
export * from '@workspace/settings-kit/statuses.ts';
export { SettingsWindowLayoutRoute, useSettingsShell, type SettingsShellValue } from './SettingsWindowLayout.tsx';
export { SettingsDefaultPageRoute, SettingsLegacyRedirectRoute, SettingsWorkspaceGuardRoute, SettingsWorkspaceLandingRoute } from './routes.tsx';
export { settingsWindowDataQuery, useSettingsWindowData, type SettingsWindowData } from './window-data.ts';
