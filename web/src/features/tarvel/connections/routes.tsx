// The connections' own routes: the older settings paths, an integration's
// address, and the workspace settings pages of each outside service.
import { Navigate, useLocation, useParams } from 'react-router';
import { tarvelPath } from '@workspace/tarvel/index.ts';
import { RouteStandIn } from '@ground/kit/index.ts';
import { integrationTarget, legacySettingsTarget } from './kinds.ts';
import { SlackWorkspaceSetupRoute } from './slack/index.ts';

export function TarvelLegacySettingsRoute() {
  const { workspace = '', tarvelSlug = '', section } = useParams();
  const location = useLocation();
  return <Navigate to={legacySettingsTarget(tarvelPath(workspace, tarvelSlug), section, location)} replace />;
}

export function TarvelIntegrationDetailRoute() {
  const { workspace = '', tarvelSlug = '', integrationId = '' } = useParams();
  const location = useLocation();
  const target = integrationTarget(tarvelPath(workspace, tarvelSlug), integrationId, location);
  if (target) return <Navigate to={target} replace />;
  return <IntegrationNotFound />;
}

function IntegrationNotFound() {
  return (
    <section className="tarvel-connections" role="alert">
      <h2>Integration not found</h2>
      <p>This integration is not attached to this Tarvel, or you no longer have access.</p>
    </section>
  );
}

// The settings window mounts these at "settings/workspace/<provider>"; each
// shows its service's page once it lands.
export function WorkspaceSlackSettingsSubroute() {
  return <RouteStandIn name="WorkspaceSlackSettingsSubroute" />;
}

export function WorkspaceSlackSetupSettingsSubroute() {
  return <SlackWorkspaceSetupRoute />;
}

export function WorkspaceDiscordSettingsSubroute() {
  return <RouteStandIn name="WorkspaceDiscordSettingsSubroute" />;
}

export function WorkspaceGitHubSettingsSubroute() {
  return <RouteStandIn name="WorkspaceGitHubSettingsSubroute" />;
}

export function WorkspaceGoogleSettingsSubroute() {
  return <RouteStandIn name="WorkspaceGoogleSettingsSubroute" />;
}

