// The account family: signing in, the member's own settings, the workspace's
// settings pages and its measurement choices. This file is the family's door:
// what the table and the other families take from it.
export { AvatarsModel } from './avatars.ts';
export { MeasurementModel, measurementSeedProblems } from './measurement.ts';
export { SettingsAccessModel, settingsAccessSeedProblems } from './settings-access.ts';
export { SettingsProfileModel, settingsProfileSeedProblems } from './settings-profile.ts';
export { SettingsWindowModel, settingsWindowSeedProblems } from './settings-window.ts';
export { SIGN_IN_FIELDS, SignInMode } from './signin.ts';
export { TeamSetupModel, teamSetupSeedProblems } from './team-setup.ts';
export { WorkspaceContentModel, workspaceContentSeedProblems } from './workspace-content.ts';
export { WorkspacePeopleModel, workspacePeopleSeedProblems } from './workspace-people.ts';
export { WorkspaceSecurityModel, workspaceSecuritySeedProblems } from './workspace-security.ts';
