// The meeting window's service in the stand-in: a meeting's join
// information, topics and transcript pushed only to their own listeners,
// waiting guests leaving once decided, and a sent message in the chat.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { useStandin } from './standin.testkit.ts';

const { control, graphql, url } = useStandin();

const MEETING = {
  meetingId: 'm1',
  occurrenceStartAt: '2026-03-02T10:00:00Z',
  occurrenceEndAt: '2026-03-02T11:00:00Z',
  transcriptInChatEnabled: true,
  event: { id: 'cal_event_1', title: 'Weekly sync' },
  currentUser: { id: 'user_ann', displayName: 'Ann' },
  meetingTarvel: { id: 'tarvel_meet', name: 'weekly-sync' },
  tarvelMessages: [{ id: 'msg_1', type: 'user_message', createdAt: '2026-03-02T10:01:00Z', payload: { content: 'hi' }, reactions: [] }],
};

const PAGE = `query meetingPageQuery($meetingId: ID!, $accountId: ID!) {
  viewerReactionShortcuts(accountId: $accountId, limit: 5) { key }
  calendarMeetingJoinInfo(meetingId: $meetingId) { meetingId event { title } meetingTarvel { id } tarvelMessages { id reactions { key count hasReacted } } }
}`;
const TOPICS = 'query meetingPageMeetingTopicsQuery($tarvelId: ID!) { meetingTopics(tarvelId: $tarvelId) { id title status sequence } }';
const TOPIC_PUSH = 'subscription meetingPageMeetingTopicUpdatedSubscription($tarvelId: ID!) { meetingTopicUpdated(tarvelId: $tarvelId) { id title } }';
const OVERLAY = 'query meetingTranscriptOverlayQuery($eventId: ID!) { calendarEvent(id: $eventId) { id latestMeetingTranscriptArtifact { id body { isLive timeline { id text } } } } }';
const REQUESTS = 'subscription useMeetingJoinRequestsSubscription($eventId: ID!) { meetingJoinRequested(eventId: $eventId) { id displayName status } }';
const DECIDE = 'mutation useMeetingJoinRequestsDecideMutation($input: DecideMeetingJoinRequestInput!) { decideMeetingJoinRequest(input: $input) { id status } }';
const SEND = 'mutation meetingPageCreateTarvelMessageMutation($input: CreateTarvelMessageInput!) { createTarvelMessage(input: $input) { tarvelId messageId payload } }';
const REACT = 'mutation meetingPageToggleTarvelMessageReactionMutation($input: ToggleTarvelMessageReactionInput!) { toggleTarvelMessageReaction(input: $input) { id reactions { key count hasReacted } } }';

async function until(test: () => boolean | Promise<boolean>) {
  for (let i = 0; i < 200; i++) {
    if (await test()) return;
    await new Promise((r) => setTimeout(r, 20));
  }
  assert.fail('gave up waiting');
}

async function listen<T>(query: string, operationName: string, variables: Record<string, unknown>, field: string) {
  const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
  const received: T[] = [];
  const stop = client.subscribe({ operationName, query, variables }, { next: (r) => received.push((r.data as Record<string, T>)[field]!), error: () => {}, complete: () => {} });
  return { received, close: async () => (stop(), await client.dispose()) };
}

const seed = async (body: Record<string, unknown>) => assert.ok((await control('POST', 'meeting/seed', body)).ok);

test('answers a seeded meeting with its chat, and none for an unknown id', async () => {
  await seed({ meetings: [MEETING], reactions: { shortcuts: [1, 2, 3, 4, 5, 6].map((n) => ({ key: 'k' + n, kind: 'unicode', emojiNative: '👍' })) } });
  const known = await graphql(PAGE, { meetingId: 'm1', accountId: 'acct_1' });
  assert.equal(known.errors, undefined);
  assert.equal(known.data?.calendarMeetingJoinInfo.event.title, 'Weekly sync');
  assert.equal(known.data?.viewerReactionShortcuts.length, 5);
  assert.equal((await graphql(PAGE, { meetingId: 'm9', accountId: 'acct_1' })).data?.calendarMeetingJoinInfo, null);
});

test('pushes a topic only to its own tarvel and lists it afterwards', async () => {
  await seed({ topics: [{ id: 'top_1', tarvelId: 'tarvel_meet', sequence: 1, title: 'Intro', status: 'archived' }] });
  const mine = await listen<{ id: string; title: string }>(TOPIC_PUSH, 'meetingPageMeetingTopicUpdatedSubscription', { tarvelId: 'tarvel_meet' }, 'meetingTopicUpdated');
  const other = await listen<{ id: string }>(TOPIC_PUSH, 'meetingPageMeetingTopicUpdatedSubscription', { tarvelId: 'tarvel_other' }, 'meetingTopicUpdated');
  try {
    await until(async () => (await control<unknown[]>('GET', 'subscriptions')).value?.length === 2);
    const pushed = await control<{ delivered: number }>('POST', 'meeting/topic', { topic: { id: 'top_2', tarvelId: 'tarvel_meet', sequence: 2, title: 'Budget' } });
    assert.deepEqual(pushed.value, { delivered: 1 });
    await until(() => mine.received.length === 1);
    assert.deepEqual(mine.received, [{ id: 'top_2', title: 'Budget' }]);
    assert.equal(other.received.length, 0);
    const listed = await graphql(TOPICS, { tarvelId: 'tarvel_meet' });
    assert.deepEqual(listed.data?.meetingTopics.map((t: { id: string; status: string }) => [t.id, t.status]), [['top_1', 'archived'], ['top_2', 'current']]);
  } finally {
    await mine.close();
    await other.close();
  }
});

test('has no transcript record until one is set, then answers it', async () => {
  const before = await graphql(OVERLAY, { eventId: 'cal_event_1' });
  assert.deepEqual(before.data?.calendarEvent, { id: 'cal_event_1', latestMeetingTranscriptArtifact: null });
  const artifact = { id: 'cal_tx_1', body: { isLive: true, timeline: [{ id: 'tl_1', text: 'Hello' }] } };
  assert.ok((await control('POST', 'meeting/transcript', { eventId: 'cal_event_1', artifact })).ok);
  assert.deepEqual((await graphql(OVERLAY, { eventId: 'cal_event_1' })).data?.calendarEvent.latestMeetingTranscriptArtifact, artifact);
});

test('a decided request leaves "pending" for its listeners; an unknown decision is refused', async () => {
  await seed({ joinRequests: [{ id: 'jr_1', eventId: 'cal_event_1', displayName: 'Guest', email: 'guest@example.com' }] });
  const requests = await listen<{ id: string; status: string }>(REQUESTS, 'useMeetingJoinRequestsSubscription', { eventId: 'cal_event_1' }, 'meetingJoinRequested');
  try {
    await until(async () => (await control<unknown[]>('GET', 'subscriptions')).value?.length === 1);
    await control('POST', 'meeting/join-request', { request: { id: 'jr_2', eventId: 'cal_event_1', displayName: 'Late guest' } });
    const decided = await graphql(DECIDE, { input: { requestId: 'jr_1', decision: 'admit' } });
    assert.deepEqual(decided.data?.decideMeetingJoinRequest, { id: 'jr_1', status: 'admitted' });
    await until(() => requests.received.length === 2);
    assert.deepEqual(requests.received.map((r) => [r.id, r.status]), [['jr_2', 'pending'], ['jr_1', 'admitted']]);
    assert.equal((await graphql(DECIDE, { input: { requestId: 'jr_2', decision: 'maybe' } })).data?.decideMeetingJoinRequest, null);
  } finally {
    await requests.close();
  }
});

test('a sent message joins the meeting\'s chat, and a reaction toggles on and off', async () => {
  await seed({ meetings: [MEETING] });
  const sent = await graphql(SEND, { input: { tarvelId: 'tarvel_meet', clientMessageId: 'c1', payload: { content: 'Agenda?' } } });
  assert.equal(sent.data?.createTarvelMessage.tarvelId, 'tarvel_meet');
  const page = await graphql(PAGE, { meetingId: 'm1', accountId: 'acct_1' });
  assert.deepEqual(page.data?.calendarMeetingJoinInfo.tarvelMessages.map((m: { id: string }) => m.id), ['msg_1', sent.data?.createTarvelMessage.messageId]);
  const react = () => graphql(REACT, { input: { messageId: 'msg_1', kind: 'unicode', emojiNative: '🎉' } });
  assert.deepEqual((await react()).data?.toggleTarvelMessageReaction.reactions, [{ key: 'unicode:🎉', count: 1, hasReacted: true }]);
  assert.deepEqual((await react()).data?.toggleTarvelMessageReaction.reactions, []);
});
