// The meeting page's service calls over the page's record store.
import { fetchQuery, requestSubscription, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { rawMessageOfRow } from '@features/conversation/chat/index.ts';
import {
  meetingPageCreateTarvelMessageMutation,
  meetingPageMeetingTopicsQuery,
  meetingPageMeetingTopicUpdatedSubscription,
  meetingPageQuery,
  meetingPageSetTarvelMeetingTopicsEnabledMutation,
  meetingPageToggleTarvelMessageReactionMutation,
} from './graphql/meetingPage.ts';
import { meetingTranscriptOverlayQuery, meetingTranscriptUpdatedMeetingSubscription } from './graphql/meetingTranscript.ts';
import { useMeetingJoinRequestsDecideMutation, useMeetingJoinRequestsSubscription } from './graphql/useMeetingJoinRequests.ts';
import type { meetingPageQuery as MeetingPageQuery } from './graphql/__generated__/meetingPageQuery.graphql.ts';
import type { MeetingTopic } from './topics.ts';
import type { TimelineItem } from './transcript.ts';
import type { JoinRequestPush } from './requests.ts';
import { follow } from './follow.ts';

export type MeetingPageData = MeetingPageQuery['response'];
export type JoinInfo = NonNullable<MeetingPageData['calendarMeetingJoinInfo']>;

export interface TranscriptRecord {
  id: string;
  timeline: readonly TimelineItem[];
}

const plain = <T,>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

function recordOf(artifact: unknown): TranscriptRecord | null {
  if (!artifact || typeof artifact !== 'object') return null;
  const a = artifact as { id?: string; body?: { timeline?: readonly TimelineItem[] } | null };
  if (!a.id) return null;
  return { id: a.id, timeline: plain(a.body?.timeline ?? []) };
}

function topicOf(raw: unknown): MeetingTopic {
  const t = plain(raw) as Record<string, unknown>;
  return {
    id: String(t.id),
    tarvelId: String(t.tarvelId),
    meetingId: (t.meetingId as string | null) ?? null,
    sequence: typeof t.sequence === 'number' ? t.sequence : 0,
    title: typeof t.title === 'string' ? t.title : '',
    notes: t.notes ?? null,
    status: String(t.status),
    startedAt: (t.startedAt as string | null) ?? null,
    endedAt: (t.endedAt as string | null) ?? null,
    notesGeneratedAt: (t.notesGeneratedAt as string | null) ?? null,
    forming: t.forming === true,
  };
}

// Subscriptions answer the function that ends them.
export function meetingServices(environment: Environment) {
  return {
    // A fresh copy of the page data from the network.
    async refetchPage(meetingId: string, accountId: string): Promise<MeetingPageData | null> {
      const data = await fetchQuery<MeetingPageQuery>(environment, meetingPageQuery, { meetingId, accountId }, { fetchPolicy: 'network-only' }).toPromise();
      return data ?? null;
    },
    async loadTopics(tarvelId: string): Promise<MeetingTopic[]> {
      const data = (await fetchQuery(environment, meetingPageMeetingTopicsQuery, { tarvelId }, { fetchPolicy: 'network-only' }).toPromise()) as
        | { meetingTopics?: readonly unknown[] }
        | undefined;
      return (data?.meetingTopics ?? []).map(topicOf);
    },
    onTopic(tarvelId: string, next: (topic: MeetingTopic) => void): () => void {
      const disposable = requestSubscription(environment, {
        subscription: meetingPageMeetingTopicUpdatedSubscription,
        variables: { tarvelId },
        onNext: (data) => {
          const topic = (data as { meetingTopicUpdated?: unknown } | null | undefined)?.meetingTopicUpdated;
          if (topic) next(topicOf(topic));
        },
        onError: () => {},
      });
      return () => disposable.dispose();
    },
    async setTopicsEnabled(tarvelId: string, enabled: boolean): Promise<void> {
      await commitMutationAsync(environment, meetingPageSetTarvelMeetingTopicsEnabledMutation, { input: { tarvelId, enabled } });
    },
    async findTranscript(eventId: string): Promise<TranscriptRecord | null> {
      const data = (await fetchQuery(environment, meetingTranscriptOverlayQuery, { eventId }, { fetchPolicy: 'network-only' }).toPromise()) as
        | { calendarEvent?: { latestMeetingTranscriptArtifact?: unknown } | null }
        | undefined;
      return recordOf(data?.calendarEvent?.latestMeetingTranscriptArtifact);
    },
    onTranscript(id: string, next: (record: TranscriptRecord) => void): () => void {
      // Its errors are not shown; a lost subscription is made again.
      return follow((sink) => {
        const disposable = requestSubscription(environment, {
          subscription: meetingTranscriptUpdatedMeetingSubscription,
          variables: { id },
          onNext: (data) => {
            sink.next();
            const update = (data as { meetingTranscriptUpdated?: { artifact?: { body?: { timeline?: unknown } | null } | null } } | null | undefined)?.meetingTranscriptUpdated;
            // Only a message that carries a timeline replaces the one held.
            if (update?.artifact?.body?.timeline) {
              const record = recordOf(update.artifact);
              if (record) next(record);
            }
          },
          onError: () => sink.lost(),
          onCompleted: () => sink.lost(),
        });
        return () => disposable.dispose();
      });
    },
    onJoinRequest(eventId: string, next: (request: JoinRequestPush) => void): () => void {
      const disposable = requestSubscription(environment, {
        subscription: useMeetingJoinRequestsSubscription,
        variables: { eventId },
        onNext: (data) => {
          const r = (data as { meetingJoinRequested?: { id: string; displayName?: string | null; email?: string | null; status: string } } | null | undefined)
            ?.meetingJoinRequested;
          if (r) next({ id: r.id, displayName: r.displayName ?? '', email: r.email ?? null, status: r.status });
        },
        onError: () => {},
      });
      return () => disposable.dispose();
    },
    async decide(requestId: string, decision: 'admit' | 'deny'): Promise<void> {
      await commitMutationAsync(environment, useMeetingJoinRequestsDecideMutation, { input: { requestId, decision } });
    },
    // The sent message as the chat reads a raw one.
    async send(tarvelId: string, clientMessageId: string, payload: Record<string, unknown>): Promise<Record<string, unknown>> {
      const answer = (await commitMutationAsync(environment, meetingPageCreateTarvelMessageMutation, { input: { tarvelId, clientMessageId, payload } })) as {
        createTarvelMessage?: { tarvelId: string; messageId: string; createdAt?: string | null; parentMessageId?: string | null; payload?: unknown } | null;
      };
      const row = answer.createTarvelMessage;
      if (!row) throw new Error('No message returned');
      return rawMessageOfRow({
        messageId: row.messageId,
        createdAt: row.createdAt ?? new Date().toISOString(),
        parentMessageId: row.parentMessageId ?? null,
        payload: plain((row.payload ?? {}) as Record<string, unknown>),
        rowVersion: 0,
        clientMessageId,
      } as Parameters<typeof rawMessageOfRow>[0]) as Record<string, unknown>;
    },
    async toggleReaction(input: { messageId: string; kind: string; emojiNative: string | null; customReactionName: string | null }): Promise<unknown> {
      const answer = (await commitMutationAsync(environment, meetingPageToggleTarvelMessageReactionMutation, { input })) as { toggleTarvelMessageReaction?: unknown };
      return answer.toggleTarvelMessageReaction ? plain(answer.toggleTarvelMessageReaction) : null;
    },
  };
}

export type MeetingServices = ReturnType<typeof meetingServices>;
