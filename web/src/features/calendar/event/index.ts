export { CalendarEventDetailRoute, WorkspaceCalendarEventRoute } from './EventPage.tsx';
