import { RouteStandIn } from '../../routes/RouteStandIn.tsx';
import type { ConnectionKindProps } from '../kind-props.ts';

export function TarvelSlackConnections(_props: ConnectionKindProps) {
  return <p className="hint">Slack</p>;
}

export function SlackConnectionResultRoute() {
  return <RouteStandIn name="SlackConnectionResultRoute" />;
}

export function SlackWorkspaceSetupRoute() {
  return <RouteStandIn name="SlackWorkspaceSetupRoute" />;
}
