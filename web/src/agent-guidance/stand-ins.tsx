// Stand-ins until this folder's screens land; each is replaced by its screen.
import { RouteStandIn } from '../routes/RouteStandIn.tsx';

export function AgentGuidanceRoute() {
  return <RouteStandIn name="AgentGuidanceRoute" />;
}
