// The workspace's settings pages about its set-up, its profile and its people.
export { SettingsWorkspaceSetupRoute, SettingsWorkspaceSetupPage } from './SetupPage.tsx';
export { SettingsWorkspaceProfileRoute, SettingsWorkspaceProfilePage } from './WorkspaceProfilePage.tsx';
export { SettingsWorkspaceMembersRoute, SettingsWorkspaceMembersPage } from './MembersPage.tsx';
