// The service's side of the calendar, behind one interface that tests replace.
import { requestSubscription, type Environment } from 'relay-runtime';
import { commitMutationAsync, fetchQueryAsync } from '@data/transport/index.ts';
import * as feedDocs from './graphql/calendarFeed.ts';
import * as docs from './graphql/calendarPage.ts';
import type { EventFormSubmit, Guest } from './event-form.ts';
import type { FeedSelection } from './feed-saves.ts';
import type { CalendarEventData } from './types.ts';

export interface CalendarSettings {
  userId: string | null;
  timezone: string | null;
  workingHours: unknown;
  preferredMeetingHours: unknown;
  calendarHourVisibility: unknown;
}

export interface CalendarTarvel {
  id: string;
  name: string;
  displayName: string | null;
  displayColor: string | null;
  memberCount: number | null;
  members: { userId: string | null; displayName: string | null }[];
  emoji: string | null;
}

export interface AttendeeUser {
  id: string;
  displayName: string | null;
  email: string | null;
}

export interface CalendarFeed {
  url: string;
  webcalUrl: string;
  tarvelIds: string[];
  includeNewTarvels: boolean;
}

export type DeleteScope = 'occurrence' | 'future' | 'series';

export interface CreateEventInput extends Omit<EventFormSubmit, 'enableJoinLink' | 'joinLinkAccessMode' | 'videoConferenceUrl' | 'externalAttendees'> {
  meeting: { videoConferenceUrl: string | null; createShareableLink: boolean; accessMode: string } | null;
}

export interface CalendarServices {
  events(accountId: string, startAt: Date, endAt: Date, includePublicAccountEvents: boolean): Promise<{ settings: CalendarSettings; events: CalendarEventData[] }>;
  tarvels(): Promise<CalendarTarvel[]>;
  users(accountId: string, query: string, limit: number): Promise<AttendeeUser[]>;
  create(input: CreateEventInput, accountId: string): Promise<CalendarEventData>;
  invite(eventId: string, guest: Guest): Promise<void>;
  update(id: string, input: Record<string, unknown>): Promise<CalendarEventData | null>;
  updateMeeting(eventId: string, occurrenceStartAt: string | null, videoConferenceUrl: string | null): Promise<void>;
  remove(id: string, scope: DeleteScope, occurrenceStartAt: string | null): Promise<void>;
  respond(eventId: string, responseStatus: string): Promise<void>;
  // Any message asks for a refetch; failures come as page errors.
  subscribe(accountId: string, selectedEventId: string | null, onChange: () => void, onError: (message: string, error: unknown) => void): () => void;
  feed(): Promise<CalendarFeed | null>;
  saveFeed(selection: FeedSelection): Promise<CalendarFeed>;
  resetFeed(): Promise<CalendarFeed>;
}

// Relay answers are read-only; the calendar keeps plain copies.
const plain = <T>(v: unknown): T => JSON.parse(JSON.stringify(v)) as T;

export function relayCalendarServices(environment: Environment): CalendarServices {
  const listen = (subscription: unknown, variables: Record<string, unknown>, onChange: () => void, onError: (error: unknown) => void) =>
    requestSubscription(environment, { subscription: subscription as never, variables, onNext: () => onChange(), onError });
  return {
    async events(accountId, startAt, endAt, includePublicAccountEvents) {
      const answer = plain<{ me: Record<string, unknown> | null; calendarEventsConnection: { nodes: CalendarEventData[] } }>(
        await fetchQueryAsync(environment, docs.calendarPageEventsQuery, { accountId, startAt: startAt.toISOString(), endAt: endAt.toISOString(), includePublicAccountEvents }),
      );
      const me = answer.me ?? {};
      return {
        settings: {
          userId: (me.id as string | undefined) ?? null,
          timezone: (me.timezone as string | null | undefined) ?? null,
          workingHours: me.workingHours ?? null,
          preferredMeetingHours: me.preferredMeetingHours ?? null,
          calendarHourVisibility: me.calendarHourVisibility ?? null,
        },
        events: answer.calendarEventsConnection.nodes,
      };
    },
    async tarvels() {
      const answer = plain<{ tarvels: Record<string, any>[] }>(await fetchQueryAsync(environment, docs.calendarPageTarvelsQuery, {}));
      return answer.tarvels.map((t) => ({
        id: t.id,
        name: t.name,
        displayName: t.displayName ?? null,
        displayColor: t.displayColor ?? null,
        memberCount: t.memberCount ?? null,
        members: (t.calendarMembers ?? []).map((m: Record<string, any>) => ({ userId: m.userId ?? null, displayName: m.displayName ?? null })),
        emoji: t.iconReaction?.emojiNative ?? null,
      }));
    },
    async users(accountId, query, limit) {
      const answer = plain<{ autocompleteUsers: AttendeeUser[] }>(await fetchQueryAsync(environment, docs.calendarPageAttendeeUsersQuery, { accountId, query, limit }));
      return answer.autocompleteUsers.map((u) => ({ id: u.id, displayName: u.displayName ?? null, email: u.email ?? null }));
    },
    async create(input, accountId) {
      const answer = plain<{ createCalendarEvent: CalendarEventData | null }>(await commitMutationAsync(environment, docs.calendarPageCreateMutation, { input: { ...input, accountId } } as never));
      if (!answer.createCalendarEvent) throw new Error('Could not save the event. Please try again.');
      return answer.createCalendarEvent;
    },
    async invite(eventId, guest) {
      await commitMutationAsync(environment, docs.calendarPageInviteExternalAttendeeMutation, { input: { eventId, email: guest.email, displayName: guest.displayName } } as never);
    },
    async update(id, input) {
      const answer = plain<{ updateCalendarEvent: CalendarEventData | null }>(await commitMutationAsync(environment, docs.calendarPageUpdateMutation, { id, input } as never));
      return answer.updateCalendarEvent;
    },
    async updateMeeting(eventId, occurrenceStartAt, videoConferenceUrl) {
      await commitMutationAsync(environment, docs.calendarPageUpdateMeetingMutation, { input: { eventId, occurrenceStartAt, videoConferenceUrl } } as never);
    },
    async remove(id, scope, occurrenceStartAt) {
      await commitMutationAsync(environment, docs.calendarPageDeleteMutation, { id, scope, occurrenceStartAt } as never);
    },
    async respond(eventId, responseStatus) {
      await commitMutationAsync(environment, docs.calendarPageRespondToEventMutation, { input: { eventId, responseStatus } } as never);
    },
    subscribe(accountId, selectedEventId, onChange, onError) {
      const subscriptions = [
        listen(docs.calendarPageCalendarEventUpdatedSubscription, { accountId }, onChange, (e) => onError('Calendar event subscription error', e)),
        listen(docs.calendarPageCalendarInvitationSubscription, {}, onChange, (e) => onError('Calendar invitation subscription error', e)),
        ...(selectedEventId ? [listen(docs.calendarPageEventAttendeeUpdatedSubscription, { eventId: selectedEventId }, onChange, (e) => onError('Calendar attendee subscription error', e))] : []),
      ];
      return () => subscriptions.forEach((s) => s.dispose());
    },
    async feed() {
      const answer = plain<{ calendarFeed: CalendarFeed | null }>(await fetchQueryAsync(environment, feedDocs.calendarFeedQuery, {}));
      return answer.calendarFeed;
    },
    async saveFeed(selection) {
      const answer = plain<{ updateCalendarFeed: CalendarFeed | null }>(await commitMutationAsync(environment, feedDocs.calendarFeedUpdateMutation, { input: selection } as never));
      if (!answer.updateCalendarFeed) throw new Error('Could not save your feed');
      return answer.updateCalendarFeed;
    },
    async resetFeed() {
      const answer = plain<{ resetCalendarFeedUrl: CalendarFeed | null }>(await commitMutationAsync(environment, feedDocs.calendarFeedResetUrlMutation, {} as never));
      if (!answer.resetCalendarFeedUrl) throw new Error("Couldn't reset the link.");
      return answer.resetCalendarFeedUrl;
    },
  };
}
