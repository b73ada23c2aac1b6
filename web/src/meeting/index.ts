export { MeetingPageRoute, MeetingLobbyRoute, MeetingJoinedRoute } from './stand-ins.tsx';
