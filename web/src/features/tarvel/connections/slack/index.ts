// A tarvel's Slack channels, the page Slack's sign-in comes back to, and a
// Slack workspace's set-up with its history import.
export { TarvelSlackConnections } from './TarvelSlackConnections.tsx';
export { SlackConnectionResultRoute } from './SlackConnectionResultRoute.tsx';
export { SlackWorkspaceSetupRoute } from './SlackWorkspaceSetupRoute.tsx';
export { ChannelInstructionsDialog } from './ChannelInstructionsDialog.tsx';
