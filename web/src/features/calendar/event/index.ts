// A calendar event's page, in a tarvel and in the workspace.
export { CalendarEventDetailRoute, WorkspaceCalendarEventRoute } from './EventPage.tsx';
