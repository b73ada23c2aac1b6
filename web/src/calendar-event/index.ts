export { CalendarEventDetailRoute, WorkspaceCalendarEventRoute } from './stand-ins.tsx';
