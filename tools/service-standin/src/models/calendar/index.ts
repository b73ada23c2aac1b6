// The calendar family: events, an event's page and the meeting window. This
// file is the family's door: what the table and the other families take from
// it.
export { CalendarEventModel, calendarEventSeedProblems } from './calendar-event.ts';
export { CalendarModel, calendarSeedProblems } from './calendar.ts';
export { MeetingModel, meetingSeedProblems } from './meeting.ts';
