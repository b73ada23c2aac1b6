// Stand-ins until this folder's screens land; each is replaced by its screen.
import { Outlet } from 'react-router';
import { RouteStandIn } from '../routes/RouteStandIn.tsx';

export function MeetingPageRoute() {
  return <Outlet />;
}

export function MeetingLobbyRoute() {
  return <RouteStandIn name="MeetingLobbyRoute" />;
}

export function MeetingJoinedRoute() {
  return <RouteStandIn name="MeetingJoinedRoute" />;
}
