// Stand-ins until this folder's screens land; each is replaced by its screen.
import { RouteStandIn } from '../routes/RouteStandIn.tsx';

export function WorkspaceCalendarRoute() {
  return <RouteStandIn name="WorkspaceCalendarRoute" />;
}

export function CalendarTypeHome() {
  return <RouteStandIn name="CalendarTypeHome" />;
}

export function NewCalendarEventRoute() {
  return <RouteStandIn name="NewCalendarEventRoute" />;
}
