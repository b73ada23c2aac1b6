export { WorkspaceCalendarRoute, CalendarTypeHome, NewCalendarEventRoute } from './stand-ins.tsx';
