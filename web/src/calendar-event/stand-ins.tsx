// Stand-ins until this folder's screens land; each is replaced by its screen.
import { RouteStandIn } from '../routes/RouteStandIn.tsx';

export function CalendarEventDetailRoute() {
  return <RouteStandIn name="CalendarEventDetailRoute" />;
}

export function WorkspaceCalendarEventRoute() {
  return <RouteStandIn name="WorkspaceCalendarEventRoute" />;
}
