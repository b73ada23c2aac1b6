// An event's page in the stand-in: the record and chat of the asked
// occurrence, snippets pushed to the record's page and kept, the join link's
// life, owners of action items and revoking a guest.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run, url } = useStandin();

const DETAIL = `query calendarEventDetailQuery($eventId: ID!, $occurrenceStartAt: DateTime) {
  calendarEvent(id: $eventId) { id title tarvelAiTriggerId attendees { id attendeeType externalUser { id email } }
    latestTranscript(occurrenceStartAt: $occurrenceStartAt) { id status summary { text actionItems { id owner { id displayName } ownerName } } timeline { id text } }
    transcripts(occurrenceStartAt: $occurrenceStartAt) { id }
    meetingChatMessages(occurrenceStartAt: $occurrenceStartAt) { id body } }
  calendarEventOccurrenceJoinInfo(eventId: $eventId, occurrenceStartAt: $occurrenceStartAt) { meetingId status primaryJoinTarget { kind url } }
  meetingJoinLink(eventId: $eventId) { id accessMode }
}`;
const LINK = (name: string, field: string) => `mutation ${name}($input: MeetingJoinLinkInput!) { ${field}(input: $input) { id url accessMode } }`;
const REVOKE_LINK = 'mutation calendarEventDetailRevokeJoinLinkMutation($eventId: ID!) { revokeMeetingJoinLink(eventId: $eventId) }';
const ASSIGN = 'mutation calendarEventDetailAssignActionItemMutation($id: ID!, $assigneeId: ID, $assigneeName: String) { assignMeetingTranscriptActionItem(id: $id, assigneeId: $assigneeId, assigneeName: $assigneeName) { id owner { id displayName } ownerName } }';
const REVOKE_GUEST = 'mutation calendarEventDetailRevokeExternalAttendeeMutation($input: RevokeExternalAttendeeInput!) { revokeExternalAttendee(input: $input) { eventId ok } }';
const LIVE = 'subscription calendarEventDetailMeetingTranscriptUpdatedSubscription($id: ID!) { meetingTranscriptUpdated(id: $id) { kind snippet { id text } } }';

const MONDAY = '2026-01-05T10:00:00.000Z';
const TUESDAY = '2026-01-06T10:00:00.000Z';

async function seed() {
  const calendar = await control('POST', 'calendar/seed', {
    tarvels: [{ id: 'tarvel_general', name: 'general', displayName: 'General' }],
    users: [{ id: 'user_bo', displayName: 'Bo Chen' }],
    events: [
      {
        id: 'cal_event_1',
        tarvelId: 'tarvel_general',
        title: 'Standup',
        startAt: MONDAY,
        endAt: '2026-01-05T10:30:00.000Z',
        recurrence: { frequency: 'daily', interval: 1 },
        occurrence: { id: 'm1', eventId: 'cal_event_1', occurrenceStartAt: MONDAY, occurrenceEndAt: '2026-01-05T10:30:00.000Z', joinPath: '/alpha/meeting/m1', videoConferenceUrl: null, primaryJoinTarget: { kind: 'tarvels_meeting', url: null } },
        attendees: [{ id: 'att_g', attendeeType: 'external_user', userId: null, responseStatus: 'needs_action', externalUser: { id: 'ext_1', email: 'guest@example.com', displayName: null } }],
      },
    ],
  });
  assert.ok(calendar.ok, calendar.error);
  const page = await control('POST', 'calendar-event/seed', {
    transcripts: [
      { eventId: 'cal_event_1', occurrenceStartAt: MONDAY, id: 'cal_tx_mon', status: 'ready', summary: { text: 'Monday', actionItems: [{ id: 'ai_1', text: 'Notes' }] } },
      { eventId: 'cal_event_1', occurrenceStartAt: TUESDAY, id: 'cal_tx_tue', status: 'recording' },
    ],
    chatMessages: [{ eventId: 'cal_event_1', occurrenceStartAt: TUESDAY, id: 'msg_1', body: 'hi' }],
  });
  assert.ok(page.ok, page.error);
}

test('answers the record and chat of the asked occurrence, with the join information of the event', async () => {
  await seed();
  const cases: [string | null, string | undefined, string[]][] = [
    [MONDAY, 'cal_tx_mon', []],
    ['2026-01-06T10:00:00Z', 'cal_tx_tue', ['hi']],
    ['2026-01-07T10:00:00Z', undefined, []],
  ];
  for (const [at, record, chat] of cases) {
    const answer = await run(DETAIL, { eventId: 'cal_event_1', occurrenceStartAt: at });
    assert.equal(answer.errors, undefined);
    const event = answer.data!.calendarEvent;
    assert.deepEqual([event.latestTranscript?.id, event.transcripts.map((t: { id: string }) => t.id), event.meetingChatMessages.map((m: { body: string }) => m.body)], [record, record ? [record] : [], chat], String(at));
    assert.deepEqual(answer.data!.calendarEventOccurrenceJoinInfo, { meetingId: 'm1', status: 'ready', primaryJoinTarget: { kind: 'tarvels_meeting', url: null } });
  }
  assert.equal((await run(DETAIL, { eventId: 'cal_missing' })).data!.calendarEvent, null);
});

test('pushes a snippet to the page of its record only, and keeps it once by id', async () => {
  await seed();
  const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
  const received: Record<string, unknown[]> = { cal_tx_mon: [], cal_tx_tue: [] };
  const stops = Object.keys(received).map((id) =>
    client.subscribe({ operationName: 'calendarEventDetailMeetingTranscriptUpdatedSubscription', query: LIVE, variables: { id } }, { next: (r) => received[id].push(r.data?.meetingTranscriptUpdated), error: () => {}, complete: () => {} }),
  );
  try {
    for (let i = 0; i < 100 && (await control<unknown[]>('GET', 'subscriptions')).value?.length !== 2; i++) await new Promise((r) => setTimeout(r, 20));
    for (let i = 0; i < 2; i++) assert.deepEqual((await control('POST', 'calendar-event/snippet', { transcriptId: 'cal_tx_mon', snippet: { id: 'snip_1', text: 'said twice' } })).value, { delivered: 1 });
    for (let i = 0; i < 100 && received.cal_tx_mon.length < 2; i++) await new Promise((r) => setTimeout(r, 20));
    assert.deepEqual(received, { cal_tx_mon: [1, 2].map(() => ({ kind: 'SNIPPET', snippet: { id: 'snip_1', text: 'said twice' } })), cal_tx_tue: [] });
    const kept = await run(DETAIL, { eventId: 'cal_event_1', occurrenceStartAt: MONDAY });
    assert.deepEqual(kept.data!.calendarEvent.latestTranscript.timeline, [{ id: 'snip_1', text: 'said twice' }]);
  } finally {
    stops.forEach((stop) => stop());
    await client.dispose();
  }
  assert.equal((await control('POST', 'calendar-event/snippet', { transcriptId: 'cal_tx_none', snippet: { text: 'x' } })).error, 'No meeting transcript cal_tx_none');
});

test('a join link is made once, changes its access, and is revoked once', async () => {
  await seed();
  const create = LINK('calendarEventDetailCreateJoinLinkMutation', 'createMeetingJoinLink');
  const update = LINK('calendarEventDetailUpdateJoinLinkMutation', 'updateMeetingJoinLink');
  const steps: [string, Record<string, unknown>, string | null][] = [
    [update, { input: { eventId: 'cal_event_1', accessMode: 'open' } }, 'The event has no join link'],
    [create, { input: { eventId: 'cal_event_1', accessMode: 'open' } }, null],
    [create, { input: { eventId: 'cal_event_1', accessMode: 'open' } }, 'The event already has a join link'],
    [update, { input: { eventId: 'cal_event_1', accessMode: 'everyone' } }, 'Unknown access mode'],
    [update, { input: { eventId: 'cal_event_1', accessMode: 'waiting_room' } }, null],
    [REVOKE_LINK, { eventId: 'cal_event_1' }, null],
    [REVOKE_LINK, { eventId: 'cal_event_1' }, 'The event has no join link'],
  ];
  const modes: unknown[] = [];
  for (const [query, variables, error] of steps) {
    const answer = await run(query, variables);
    assert.equal(answer.errors?.[0]?.message ?? null, error);
    modes.push((await run(DETAIL, { eventId: 'cal_event_1' })).data!.meetingJoinLink?.accessMode ?? null);
  }
  assert.deepEqual(modes, [null, 'open', 'open', 'open', 'waiting_room', null, null]);
});

test('an action item takes a person or a free-text name, and a guest is revoked by its external user', async () => {
  await seed();
  const cases: [Record<string, unknown>, unknown, string | null][] = [
    [{ id: 'ai_1', assigneeId: 'user_bo' }, { id: 'user_bo', displayName: 'Bo Chen' }, null],
    [{ id: 'ai_1', assigneeName: ' Dana ' }, null, 'Dana'],
    [{ id: 'ai_1' }, null, null],
  ];
  for (const [variables, owner, ownerName] of cases) {
    const answer = await run(ASSIGN, variables);
    assert.deepEqual(answer.data?.assignMeetingTranscriptActionItem, { id: 'ai_1', owner, ownerName });
  }
  assert.equal((await run(ASSIGN, { id: 'ai_1', assigneeId: 'user_nobody' })).errors?.[0].message, 'No such person');
  assert.deepEqual((await run(REVOKE_GUEST, { input: { eventId: 'cal_event_1', externalUserId: 'ext_1' } })).data?.revokeExternalAttendee, { eventId: 'cal_event_1', ok: true });
  assert.deepEqual((await run(DETAIL, { eventId: 'cal_event_1' })).data!.calendarEvent.attendees, []);
  assert.equal((await run(REVOKE_GUEST, { input: { eventId: 'cal_event_1', externalUserId: 'ext_1' } })).errors?.[0].message, 'External attendee not found');
});

test('its seed puts events into the calendar and refuses entries without their event', async () => {
  const cases: [Record<string, unknown>, string | null][] = [
    [{ events: [{ id: 'cal_seeded', title: 'Seeded', startAt: MONDAY, endAt: TUESDAY }] }, null],
    [{ events: [{ title: 'No id' }] }, 'calendarEvent.events[0]: each event needs an id'],
    [{ transcripts: [{ id: 'cal_tx_x' }] }, 'calendarEvent.transcripts[0]: each entry needs an eventId'],
    [{ chatMessages: [{ eventId: 'cal_seeded' }] }, 'calendarEvent.chatMessages[0]: each entry needs an id'],
  ];
  for (const [seed, error] of cases) assert.equal((await control('POST', 'calendar-event/seed', seed)).error ?? null, error);
  assert.equal((await run(DETAIL, { eventId: 'cal_seeded' })).data!.calendarEvent.title, 'Seeded');
});
