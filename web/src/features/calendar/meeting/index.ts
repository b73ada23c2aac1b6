// The meeting window's pages: the door for the route table.
export { MeetingPageRoute, MeetingLobbyRoute } from './MeetingPageRoute.tsx';
export { MeetingJoinedRoute } from './MeetingJoinedRoute.tsx';
