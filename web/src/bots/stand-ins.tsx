// Stand-ins until this folder's screens land; each is replaced by its screen.
import { RouteStandIn } from '../routes/RouteStandIn.tsx';

export function TarvelNewBotRoute() {
  return <RouteStandIn name="TarvelNewBotRoute" />;
}

export function TarvelBotDetailRoute() {
  return <RouteStandIn name="TarvelBotDetailRoute" />;
}
