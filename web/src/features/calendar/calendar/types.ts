// A calendar event as the calendar holds it, read from the service's answers.

export type EventKind = 'standard' | 'TARVEL_AI_TRIGGER' | 'TODO_TASK' | 'workstream_execution' | string;
export type ResponseStatus = 'accepted' | 'tentative' | 'declined';

export interface CalendarRecurrence {
  frequency: 'daily' | 'weekly' | 'monthly' | 'yearly';
  interval?: number | null;
  // 0 = Monday … 6 = Sunday.
  byDay?: readonly number[] | null;
  byMonthDay?: readonly number[] | null;
  byMonth?: readonly number[] | null;
  bySetPos?: number | null;
  wkst?: number | null;
  until?: string | null;
  count?: number | null;
  exdate?: readonly string[] | null;
}

export interface CalendarUserRef {
  id: string;
  displayName?: string | null;
  handle?: string | null;
  avatarUrl?: string | null;
}

export interface CalendarAttendee {
  id: string;
  attendeeType: 'user' | 'external_user' | string;
  userId?: string | null;
  responseStatus?: string | null;
  confirmationModifier?: string | null;
  user?: CalendarUserRef | null;
  externalUser?: { id: string; email?: string | null; displayName?: string | null; lastSeenAt?: string | null } | null;
  externalAvailability?: { submittedAt?: string | null; timezone?: string | null; slots?: readonly { startAt?: string | null; endAt?: string | null }[] | null } | null;
}

export interface CalendarTarvelRef {
  id: string;
  name?: string | null;
  displayName?: string | null;
  displayColor?: string | null;
  visibility?: string | null;
  side?: string | null;
  iconReaction?: { emojiNative?: string | null } | null;
  hostAccount?: { businessName?: string | null; workspace?: string | null; logoUrl?: string | null } | null;
}

export interface CalendarOccurrence {
  id: string;
  eventId: string;
  occurrenceStartAt?: string | null;
  occurrenceEndAt?: string | null;
  joinPath?: string | null;
  videoConferenceUrl?: string | null;
  primaryJoinTarget?: { kind: string; url?: string | null } | null;
}

export interface CalendarEventData {
  id: string;
  canEdit?: boolean | null;
  title?: string | null;
  description?: string | null;
  location?: string | null;
  color?: string | null;
  eventKind?: EventKind | null;
  startAt?: string | null;
  endAt?: string | null;
  isAllDay?: boolean | null;
  timezone?: string | null;
  isPrivate?: boolean | null;
  timeStatus?: 'scheduled' | 'pending_schedule' | string | null;
  schedulingBounds?: { earliestAt?: string | null; latestAt?: string | null; durationMinutes?: number | null } | null;
  externalContextVisible?: boolean | null;
  allowExternalStart?: boolean | null;
  recurrence?: CalendarRecurrence | null;
  occurrence?: CalendarOccurrence | null;
  owner?: { id: string; displayName?: string | null } | null;
  tarvel?: CalendarTarvelRef | null;
  attendees?: readonly CalendarAttendee[] | null;
  todoTask?: { completed?: boolean | null; dueAt?: string | null; todoListTitle?: string | null } | null;
  tarvelAiTrigger?: {
    id: string;
    tarvelId?: string | null;
    tarvel?: { id: string; name?: string | null; displayName?: string | null } | null;
    name?: string | null;
    summary?: string | null;
    event?: { label?: string | null; detail?: string | null } | null;
    status?: string | null;
  } | null;
}

export const isBotEvent = (e: CalendarEventData) => e.eventKind === 'TARVEL_AI_TRIGGER';
export const isTaskEvent = (e: CalendarEventData) => e.eventKind === 'TODO_TASK';
export const isPendingEvent = (e: CalendarEventData) => e.timeStatus === 'pending_schedule';
