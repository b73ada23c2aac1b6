// The workspace's content pages of the settings window: Emoji & Reactions,
// Email and Data adapters.
export { SettingsWorkspaceReactionsRoute, WorkspaceReactionsPage } from './ReactionsPage.tsx';
export { WorkspaceEmailSettingsSubroute, WorkspaceEmailPage } from './EmailPage.tsx';
export { WorkspaceDataAdaptersSettingsSubroute, WorkspaceDataAdaptersPage } from './DataAdaptersPage.tsx';
