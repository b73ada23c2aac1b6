export { TarvelIntegrationDetailRoute, TarvelLegacySettingsRoute } from './stand-ins.tsx';
export { SlackConnectionResultRoute, SlackWorkspaceSetupRoute } from './slack/index.ts';
export { GoogleConnectionResultRoute } from './google/index.ts';
