// The calendar: the tarvel's calendar home, the new-event page, the event
// form and the working-hours reader. The grid itself loads on first use.
import { lazy } from 'react';

export { CalendarTypeHome, NewCalendarEventRoute } from './routes.tsx';
export { CalendarHome, openEventMeeting } from './CalendarHome.tsx';
export { EventForm, DISCARD_QUESTION, type EventFormProps } from './EventForm.tsx';
export { CalendarFeedDialog } from './CalendarFeedDialog.tsx';
export { DeleteEventDialog, deleteMessage, type DeleteRequest } from './DeleteEventDialog.tsx';
export { relayCalendarServices, type CalendarServices, type CalendarSettings, type CalendarTarvel, type AttendeeUser, type DeleteScope } from './services.ts';
export * from './working-hours.ts';
export * from './weekdays.ts';
export * from './types.ts';
export * from './event-form.ts';
export { expandOccurrences, nextOccurrence, recurrenceSummary, readRuleDate } from './recurrence.ts';
export { placeEvents, viewerResponse, canRespond, isEditable, isJoinable, meetingLine, pendingWindow, type GridEntry } from './placement.ts';
export { eventPath, copyableEventLink, editEventPath, newEventPath, webAddress, webcalAddress } from './links.ts';
export { VIEW_KEYS, VIEW_LABELS, type CalendarViewName } from './views.ts';
export type { CalendarViewProps } from './CalendarView.tsx';

export const CalendarView = lazy(() => import('./CalendarView.tsx'));
export { AttendeePicker } from './AttendeePicker.tsx';
