export { TarvelIntegrationDetailRoute, TarvelLegacySettingsRoute, SlackConnectionResultRoute, GoogleConnectionResultRoute, SlackWorkspaceSetupRoute } from './stand-ins.tsx';
