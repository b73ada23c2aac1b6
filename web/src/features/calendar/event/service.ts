// The event page's reads, writes and pushes over the window's record store.
import { createOperationDescriptor, fetchQuery, getRequest, requestSubscription, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import * as docs from './graphql/calendarEventDetail.ts';
import { calendarEventChatDesktopQuery } from './graphql/calendarEventChatDesktop.ts';
import type { calendarEventDetailQuery as DetailQuery } from './graphql/__generated__/calendarEventDetailQuery.graphql.ts';
import type { calendarEventChatDesktopQuery as ChatQuery } from './graphql/__generated__/calendarEventChatDesktopQuery.graphql.ts';
import type { calendarEventDetailMeetingTranscriptUpdatedSubscription as TranscriptPush } from './graphql/__generated__/calendarEventDetailMeetingTranscriptUpdatedSubscription.graphql.ts';
import type { calendarEventDetailCalendarEventUpdatedSubscription as EventPush } from './graphql/__generated__/calendarEventDetailCalendarEventUpdatedSubscription.graphql.ts';
import type { calendarEventDetailAssignActionItemMutation as Assign } from './graphql/__generated__/calendarEventDetailAssignActionItemMutation.graphql.ts';
import type { calendarEventDetailCreateJoinLinkMutation as CreateLink } from './graphql/__generated__/calendarEventDetailCreateJoinLinkMutation.graphql.ts';
import type { calendarEventDetailUpdateJoinLinkMutation as UpdateLink } from './graphql/__generated__/calendarEventDetailUpdateJoinLinkMutation.graphql.ts';
import type { calendarEventDetailRevokeJoinLinkMutation as RevokeLink } from './graphql/__generated__/calendarEventDetailRevokeJoinLinkMutation.graphql.ts';
import type { calendarEventDetailUpdateMutation as Update, UpdateCalendarEventInput } from './graphql/__generated__/calendarEventDetailUpdateMutation.graphql.ts';
import type { calendarEventDetailUpdateMeetingMutation as UpdateMeeting } from './graphql/__generated__/calendarEventDetailUpdateMeetingMutation.graphql.ts';
import type { calendarEventDetailRespondToEventMutation as Respond } from './graphql/__generated__/calendarEventDetailRespondToEventMutation.graphql.ts';
import type { calendarEventDetailInviteExternalAttendeeMutation as Invite } from './graphql/__generated__/calendarEventDetailInviteExternalAttendeeMutation.graphql.ts';
import type { calendarEventDetailRevokeExternalAttendeeMutation as RevokeGuest } from './graphql/__generated__/calendarEventDetailRevokeExternalAttendeeMutation.graphql.ts';
import type { calendarEventDetailUpdateExternalMeetingSettingsMutation as GuestSettings } from './graphql/__generated__/calendarEventDetailUpdateExternalMeetingSettingsMutation.graphql.ts';
import type { calendarEventDetailDeleteMutation as Delete } from './graphql/__generated__/calendarEventDetailDeleteMutation.graphql.ts';
import type { calendarEventDetailFinalizeTranscriptMutation as Finalize } from './graphql/__generated__/calendarEventDetailFinalizeTranscriptMutation.graphql.ts';
import type { calendarEventDetailExternalUsersQuery as GuestsQuery } from './graphql/__generated__/calendarEventDetailExternalUsersQuery.graphql.ts';
import type { calendarEventDetailTarvelsQuery as TarvelsQuery } from './graphql/__generated__/calendarEventDetailTarvelsQuery.graphql.ts';
import type { calendarEventDetailAttendeeUsersQuery as UsersQuery } from './graphql/__generated__/calendarEventDetailAttendeeUsersQuery.graphql.ts';

export type DetailAnswer = DetailQuery['response'];
export type DetailEvent = NonNullable<DetailAnswer['calendarEvent']>;
export type UpdateInput = UpdateCalendarEventInput;
export type TranscriptChange = TranscriptPush['response']['meetingTranscriptUpdated'];
export type ChatAnswer = ChatQuery['response'];

interface Variables {
  eventId: string;
  occurrenceStartAt: string | null;
}

export function eventService(environment: Environment) {
  return {
    // The record cache's copy when it holds the whole answer, else null.
    cached(variables: Variables): DetailAnswer | null {
      const operation = createOperationDescriptor(getRequest(docs.calendarEventDetailQuery), variables);
      if (environment.check(operation).status !== 'available') return null;
      return environment.lookup(operation.fragment).data as unknown as DetailAnswer;
    },
    fetch: (variables: Variables) => fetchQueryAsync<DetailQuery>(environment, docs.calendarEventDetailQuery, variables),
    // Keeps the answer in the record cache for the next opening.
    retain(variables: Variables): () => void {
      const operation = createOperationDescriptor(getRequest(docs.calendarEventDetailQuery), variables);
      const kept = environment.retain(operation);
      return () => kept.dispose();
    },
    chat: (eventId: string, userId: string) => fetchQuery<ChatQuery>(environment, calendarEventChatDesktopQuery, { eventId, userId }, { fetchPolicy: 'store-or-network' }).toPromise(),
    update: (id: string, input: UpdateInput) => commitMutationAsync<Update>(environment, docs.calendarEventDetailUpdateMutation, { id, input }),
    updateMeeting: (eventId: string, occurrenceStartAt: string | null, videoConferenceUrl: string | null) =>
      commitMutationAsync<UpdateMeeting>(environment, docs.calendarEventDetailUpdateMeetingMutation, { input: { eventId, occurrenceStartAt, videoConferenceUrl } }),
    respond: (eventId: string, responseStatus: string) => commitMutationAsync<Respond>(environment, docs.calendarEventDetailRespondToEventMutation, { input: { eventId, responseStatus } }),
    invite: (eventId: string, email: string, displayName: string | null) => commitMutationAsync<Invite>(environment, docs.calendarEventDetailInviteExternalAttendeeMutation, { input: { eventId, email, displayName } }),
    revokeGuest: (eventId: string, externalUserId: string) => commitMutationAsync<RevokeGuest>(environment, docs.calendarEventDetailRevokeExternalAttendeeMutation, { input: { eventId, externalUserId } }),
    guestSettings: (eventId: string, settings: { externalContextVisible?: boolean; allowExternalStart?: boolean }) =>
      commitMutationAsync<GuestSettings>(environment, docs.calendarEventDetailUpdateExternalMeetingSettingsMutation, { input: { eventId, ...settings } }),
    createLink: (eventId: string, accessMode: string) => commitMutationAsync<CreateLink>(environment, docs.calendarEventDetailCreateJoinLinkMutation, { input: { eventId, accessMode } }).then((a) => a.createMeetingJoinLink),
    updateLink: (eventId: string, accessMode: string) => commitMutationAsync<UpdateLink>(environment, docs.calendarEventDetailUpdateJoinLinkMutation, { input: { eventId, accessMode } }).then((a) => a.updateMeetingJoinLink),
    revokeLink: (eventId: string) => commitMutationAsync<RevokeLink>(environment, docs.calendarEventDetailRevokeJoinLinkMutation, { eventId }),
    remove: (id: string, scope: string, occurrenceStartAt: string | null) => commitMutationAsync<Delete>(environment, docs.calendarEventDetailDeleteMutation, { id, scope, occurrenceStartAt }),
    assign: (id: string, assigneeId: string | null, assigneeName: string | null) =>
      commitMutationAsync<Assign>(environment, docs.calendarEventDetailAssignActionItemMutation, { id, assigneeId, assigneeName }).then((a) => a.assignMeetingTranscriptActionItem),
    finalize: (id: string) => commitMutationAsync<Finalize>(environment, docs.calendarEventDetailFinalizeTranscriptMutation, { id }),
    searchGuests: (accountId: string, query: string, limit = 20) => fetchQueryAsync<GuestsQuery>(environment, docs.calendarEventDetailExternalUsersQuery, { accountId, query, limit }).then((a) => a.accountExternalUsers),
    // The workspace's tarvels, for the form's tarvel choice.
    tarvels: () =>
      fetchQueryAsync<TarvelsQuery>(environment, docs.calendarEventDetailTarvelsQuery, {}).then((a) =>
        a.tarvels.map((t) => ({ id: t.id, name: t.name, displayName: t.displayName ?? null, displayColor: null, memberCount: null, members: [], emoji: null })),
      ),
    searchUsers: (accountId: string, query: string, limit = 20) => fetchQueryAsync<UsersQuery>(environment, docs.calendarEventDetailAttendeeUsersQuery, { accountId, query, limit }).then((a) => a.autocompleteUsers),
    // Errors of both pushes are ignored: the page reads again on its next change.
    watchEvents(accountId: string, onChange: (id: string) => void): () => void {
      const d = requestSubscription<EventPush>(environment, {
        subscription: docs.calendarEventDetailCalendarEventUpdatedSubscription,
        variables: { accountId },
        onNext: (r) => r && onChange(r.calendarEventUpdated.id),
        onError: () => {},
      });
      return () => d.dispose();
    },
    watchRecord(id: string, onChange: (change: TranscriptChange) => void): () => void {
      const d = requestSubscription<TranscriptPush>(environment, {
        subscription: docs.calendarEventDetailMeetingTranscriptUpdatedSubscription,
        variables: { id },
        onNext: (r) => r && onChange(r.meetingTranscriptUpdated),
        onError: () => {},
      });
      return () => d.dispose();
    },
  };
}

export type EventService = ReturnType<typeof eventService>;
