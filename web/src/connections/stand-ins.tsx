// Stand-ins until this folder's screens land; each is replaced by its screen.
import { RouteStandIn } from '../routes/RouteStandIn.tsx';

export function TarvelIntegrationDetailRoute() {
  return <RouteStandIn name="TarvelIntegrationDetailRoute" />;
}

export function TarvelLegacySettingsRoute() {
  return <RouteStandIn name="TarvelLegacySettingsRoute" />;
}
