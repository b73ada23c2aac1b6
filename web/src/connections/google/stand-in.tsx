import { RouteStandIn } from '../../routes/RouteStandIn.tsx';
import type { ConnectionKindProps } from '../kind-props.ts';

export function TarvelGoogleConnections(_props: ConnectionKindProps) {
  return <p className="hint">Google</p>;
}

export function GoogleConnectionResultRoute() {
  return <RouteStandIn name="GoogleConnectionResultRoute" />;
}
