// The tarvel settings' door: the sections the build pane places (General,
// Recovery, Sharing with its members), and the service they read and write
// through, for a page or test that hands in its own.
export { TarvelGeneralSettings, TARVEL_COLORS } from './TarvelGeneralSettings.tsx';
export { TarvelRecoverySettings } from './TarvelRecoverySettings.tsx';
export { TarvelSharingSection } from './TarvelSharingSection.tsx';
export { LeaveTarvel, TarvelMembers } from './TarvelMembers.tsx';
export { TarvelSettingsServiceContext, relayTarvelSettingsService, useTarvelSettingsService } from './service.ts';
export type { TarvelSettingsService, TarvelSettingsData, ShareSurface, ShareLink, ShareInvitation, ShareGrant, Publication } from './service.ts';
export { slugOfName } from './rules.ts';
