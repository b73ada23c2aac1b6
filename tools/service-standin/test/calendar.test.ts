// The calendar's events in the stand-in: a window's events (series and
// "Find a time" events always), deletion scopes, guests by lower-cased
// address, responses, feed saves and the pushes every write makes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { WebSocket } from 'ws';
import { createClient } from 'graphql-ws';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run, url } = useStandin();

const EVENTS = `query calendarPageEventsQuery($accountId: ID!, $startAt: DateTime, $endAt: DateTime) {
  me { id workingHours calendarHourVisibility }
  calendarEventsConnection(accountId: $accountId, startAt: $startAt, endAt: $endAt, first: 200) { nodes { id title startAt canEdit recurrence { frequency until exdate } attendees { attendeeType userId responseStatus externalUser { email } } tarvel { id name } } }
}`;
const DELETE = `mutation calendarPageDeleteMutation($id: ID!, $scope: String, $occurrenceStartAt: DateTime) { deleteCalendarEvent(id: $id, scope: $scope, occurrenceStartAt: $occurrenceStartAt) { id scope } }`;
const INVITE = `mutation calendarPageInviteExternalAttendeeMutation($input: InviteExternalAttendeeInput!) { inviteExternalAttendee(input: $input) { id externalUser { email } } }`;
const CREATE = `mutation calendarPageCreateMutation($input: CreateCalendarEventInput!) { createCalendarEvent(input: $input) { id title occurrence { joinPath videoConferenceUrl primaryJoinTarget { kind url } } attendees { userId } } }`;
const RESPOND = `mutation calendarPageRespondToEventMutation($input: RespondToCalendarEventInput!) { respondToCalendarEvent(input: $input) { id attendees { userId responseStatus } } }`;
const FEED = `query calendarFeedQuery { calendarFeed { url webcalUrl tarvelIds includeNewTarvels } }`;
const SAVE_FEED = `mutation calendarFeedUpdateMutation($input: UpdateCalendarFeedInput!) { updateCalendarFeed(input: $input) { tarvelIds includeNewTarvels } }`;
const RESET_FEED = `mutation calendarFeedResetUrlMutation { resetCalendarFeedUrl { url webcalUrl } }`;

const WEEK = { accountId: 'acct_1', startAt: '2026-01-04T00:00:00.000Z', endAt: '2026-01-11T00:00:00.000Z' };

async function seed(section: Record<string, unknown>) {
  const answer = await control('POST', 'calendar/seed', section);
  assert.ok(answer.ok, answer.error);
}

const ids = async () => ((await run(EVENTS, WEEK)).data?.calendarEventsConnection.nodes as { id: string }[]).map((n) => n.id);

test('a window holds the events that overlap it, series that may reach it and every "Find a time" event', async () => {
  await seed({
    events: [
      { id: 'inside', title: 'In', startAt: '2026-01-06T10:00:00Z', endAt: '2026-01-06T11:00:00Z' },
      { id: 'before', title: 'Before', startAt: '2025-12-01T10:00:00Z', endAt: '2025-12-01T11:00:00Z' },
      { id: 'series', title: 'Weekly', startAt: '2025-11-03T10:00:00Z', endAt: '2025-11-03T11:00:00Z', recurrence: { frequency: 'weekly' } },
      { id: 'ended', title: 'Ended', startAt: '2025-11-03T10:00:00Z', endAt: '2025-11-03T11:00:00Z', recurrence: { frequency: 'weekly', until: '2025-11-30T00:00:00Z' } },
      { id: 'find', title: 'Find', timeStatus: 'pending_schedule' },
      { id: 'bot', title: 'Bot', eventKind: 'TARVEL_AI_TRIGGER', canEdit: true, startAt: '2026-01-07T09:00:00Z', endAt: '2026-01-07T09:00:00Z' },
    ],
  });
  assert.deepEqual((await ids()).sort(), ['bot', 'find', 'inside', 'series']);
  const bot = ((await run(EVENTS, WEEK)).data?.calendarEventsConnection.nodes as { id: string; canEdit: boolean }[]).find((n) => n.id === 'bot');
  assert.equal(bot?.canEdit, false);
});

test('deleting by scope: one occurrence adds an exception date, the rest ends the series, the series goes', async () => {
  const weekly = (id: string) => ({ id, title: id, startAt: '2026-01-05T10:00:00Z', endAt: '2026-01-05T11:00:00Z', recurrence: { frequency: 'weekly' } });
  await seed({ events: [weekly('one'), weekly('rest'), weekly('all'), { id: 'single', title: 'single', startAt: '2026-01-06T10:00:00Z', endAt: '2026-01-06T11:00:00Z' }] });
  for (const [id, scope] of [['one', 'occurrence'], ['rest', 'future'], ['all', 'series'], ['single', 'series']]) {
    const answer = await run(DELETE, { id, scope, occurrenceStartAt: '2026-01-12T10:00:00Z' });
    assert.deepEqual(answer.data?.deleteCalendarEvent, { id, scope });
  }
  const nodes = (await run(EVENTS, { accountId: 'acct_1' })).data?.calendarEventsConnection.nodes as { id: string; recurrence: { until: string | null; exdate: string[] | null } }[];
  assert.deepEqual(nodes.map((n) => n.id).sort(), ['one', 'rest']);
  assert.deepEqual(nodes.find((n) => n.id === 'one')?.recurrence.exdate, ['2026-01-12T10:00:00Z']);
  assert.equal(nodes.find((n) => n.id === 'rest')?.recurrence.until, '2026-01-11T10:00:00.000Z');
  assert.match((await run(DELETE, { id: 'missing', scope: 'series' })).errors?.[0].message ?? '', /Event not found/);
});

test('a guest is kept lower-cased and refused a second time whatever the case', async () => {
  await seed({ events: [{ id: 'e1', title: 'Sync', startAt: '2026-01-06T10:00:00Z', endAt: '2026-01-06T11:00:00Z' }] });
  const first = await run(INVITE, { input: { eventId: 'e1', email: ' Bob@Example.COM ', displayName: 'Bob' } });
  assert.equal(first.data?.inviteExternalAttendee.externalUser.email, 'bob@example.com');
  const again = await run(INVITE, { input: { eventId: 'e1', email: 'BOB@example.com' } });
  assert.equal(again.errors?.[0].message, 'That external attendee is already added.');
});

test('a created meeting gets its join path, or its video link as the primary target', async () => {
  const base = { title: 'Review', startAt: '2026-01-06T10:00:00Z', endAt: '2026-01-06T11:00:00Z' };
  const tarvels = await run(CREATE, { input: { ...base, meeting: { createShareableLink: true, accessMode: 'open' } } });
  assert.match(tarvels.data?.createCalendarEvent.occurrence.joinPath, /^\/alpha\/meeting\/meeting_standin_\d+$/);
  assert.equal(tarvels.data?.createCalendarEvent.occurrence.primaryJoinTarget.kind, 'tarvels_meeting');
  const video = await run(CREATE, { input: { ...base, meeting: { videoConferenceUrl: 'https://video.example/r' } } });
  assert.deepEqual(video.data?.createCalendarEvent.occurrence.primaryJoinTarget, { kind: 'video_conference', url: 'https://video.example/r' });
  const plain = await run(CREATE, { input: base });
  assert.equal(plain.data?.createCalendarEvent.occurrence, null);
});

test('the owner without an attendee entry answers and gets one', async () => {
  await seed({ events: [{ id: 'e1', title: 'Sync', ownerId: 'user_standin', startAt: '2026-01-06T10:00:00Z', endAt: '2026-01-06T11:00:00Z' }] });
  const answer = await run(RESPOND, { input: { eventId: 'e1', responseStatus: 'tentative' } });
  assert.deepEqual(answer.data?.respondToCalendarEvent.attendees, [{ userId: 'user_standin', responseStatus: 'tentative' }]);
});

test('the feed is saved as asked, its link replaced on reset, and absent when seeded so', async () => {
  const feed = await run(FEED);
  assert.match(feed.data?.calendarFeed.webcalUrl, /^webcal:\/\/localhost:\d+\/calendar\/feeds\//);
  const saved = await run(SAVE_FEED, { input: { tarvelIds: ['tarvel_launch'], includeNewTarvels: true } });
  assert.deepEqual(saved.data?.updateCalendarFeed, { tarvelIds: ['tarvel_launch'], includeNewTarvels: true });
  const reset = await run(RESET_FEED);
  assert.notEqual(reset.data?.resetCalendarFeedUrl.url, feed.data?.calendarFeed.url);
  await seed({ feed: null });
  assert.equal((await run(FEED)).data?.calendarFeed, null);
});

test('every write reaches the calendar page subscription', async () => {
  await seed({ events: [{ id: 'e1', title: 'Sync', startAt: '2026-01-06T10:00:00Z', endAt: '2026-01-06T11:00:00Z' }] });
  const client = createClient({ url: url('/graphql/ws').replace(/^http/, 'ws'), webSocketImpl: WebSocket, lazy: false });
  try {
    const heard: unknown[] = [];
    const subscribed = new Promise<void>((resolve) => {
      client.subscribe(
        { operationName: 'calendarPageCalendarEventUpdatedSubscription', query: 'subscription calendarPageCalendarEventUpdatedSubscription($accountId: ID!) { calendarEventUpdated(accountId: $accountId) { id } }', variables: { accountId: 'acct_1' } },
        { next: (value) => (heard.push(value.data), resolve()), error: () => resolve(), complete: () => {} },
      );
    });
    for (let i = 0; i < 50 && ((await control<{ operationName?: string }[]>('GET', 'subscriptions')).value ?? []).length === 0; i++) await new Promise((r) => setTimeout(r, 20));
    await run(DELETE, { id: 'e1', scope: 'series' });
    await subscribed;
    assert.deepEqual(heard, [{ calendarEventUpdated: { id: 'e1' } }]);
  } finally {
    await client.dispose();
  }
});
