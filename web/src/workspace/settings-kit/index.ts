// What the settings window gives its pages: the page registry and statuses,
// the page boundary, change reporting and the shared page query.
export * from './page-kit.tsx';
export * from './registry.ts';
export * from './statuses.ts';
export { settingsPageQuery } from './settingsPageQuery.ts';
export type { settingsPageQuery as SettingsPageQuery } from './__generated__/settingsPageQuery.graphql.ts';
export { LEGACY_REDIRECTS, legacySettingsPath, legacySettingsTarget, type LegacyRedirect } from './legacy.ts';
