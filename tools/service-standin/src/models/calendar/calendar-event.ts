// An event's page as the service answers it: the event of the calendar's
// store with the meeting record and chat messages of the asked occurrence,
// the occurrence's join information and the event's shareable join link,
// and the page's writes (people, guest settings, the join link, action item
// owners, finalizing a recording). The seed section `calendarEvent` holds
// `{events, transcripts, chatMessages, joinInfo, joinLinks, chats}`: events go
// to the calendar's store as its own seed would put them; the rest carry
// their `eventId` and, for one occurrence, `occurrenceStartAt`.
// `POST calendar-event/snippet` {transcriptId, snippet} keeps a timeline
// entry and pushes it to the record's page; `POST calendar-event/record`
// {transcriptId, fields, kind} changes a record and tells the page.
import { GraphQLError } from 'graphql';
import type { CalendarModel } from './calendar.ts';
import { isRecord } from '../../records.ts';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept: (variables: Json | undefined) => boolean) => number;

export const TRANSCRIPT_SUBSCRIPTION = 'calendarEventDetailMeetingTranscriptUpdatedSubscription';

const OPERATIONS = new Set([
  'calendarEventDetailQuery',
  'calendarEventDetailUpdateMutation',
  'calendarEventDetailUpdateMeetingMutation',
  'calendarEventDetailRespondToEventMutation',
  'calendarEventDetailInviteExternalAttendeeMutation',
  'calendarEventDetailRevokeExternalAttendeeMutation',
  'calendarEventDetailUpdateExternalMeetingSettingsMutation',
  'calendarEventDetailCreateJoinLinkMutation',
  'calendarEventDetailUpdateJoinLinkMutation',
  'calendarEventDetailRevokeJoinLinkMutation',
  'calendarEventDetailDeleteMutation',
  'calendarEventDetailAssignActionItemMutation',
  'calendarEventDetailFinalizeTranscriptMutation',
  'calendarEventDetailRegenerateSummaryMutation',
  'calendarEventDetailAttendeeUsersQuery',
  'calendarEventDetailExternalUsersQuery',
  'calendarEventDetailTarvelsQuery',
  'calendarEventChatDesktopQuery',
]);

export interface CalendarEventSeed {
  events?: Json[];
  transcripts?: Json[];
  chatMessages?: Json[];
  joinInfo?: Json[];
  joinLinks?: Json[];
  chats?: Json[];
}

export interface CalendarEventDeps {
  calendar: CalendarModel;
  viewer: () => Json;
  origin: () => string;
  push: Push;
}

// A refusal as the service words it: its message with a code.
const refuse = (message: string, code = 'BAD_REQUEST') => new GraphQLError(message, { extensions: { code } });

const text = (v: unknown): string => (typeof v === 'string' ? v : '');
const copy = <T>(v: T): T => structuredClone(v);
const sameTime = (a: unknown, b: unknown) => typeof a === 'string' && typeof b === 'string' && Date.parse(a) === Date.parse(b);

const RECORD_DEFAULTS: Json = {
  calendarEventId: null,
  occurrenceStartAt: null,
  ownerId: null,
  meetingId: null,
  provider: null,
  status: 'ready',
  summaryStatus: null,
  summaryText: null,
  plainText: null,
  timelineText: null,
  chatText: null,
  chatMessageCount: 0,
  vttText: null,
  readyAt: null,
  summaryGeneratedAt: null,
  summary: null,
  body: null,
  timeline: [],
};

const SUMMARY_DEFAULTS: Json = { status: null, text: null, enrichedText: null, enrichmentStatus: null, generatedAt: null, topics: [], actionItems: [], highlights: [], references: [] };
const ITEM_DEFAULTS: Json = { text: null, completed: false, completedAt: null, topicId: null, owner: null, ownerName: null };
const TIMELINE_DEFAULTS: Json = { id: null, kind: 'voice', startSeconds: null, endSeconds: null, timestamp: null, speaker: null, userId: null, user: null, displayName: null, text: null };

// Entries seeded for one occurrence, else those seeded for the whole event.
function forOccurrence<T extends Json>(list: readonly T[], eventId: string, occurrenceStartAt: unknown): T[] {
  const own = list.filter((e) => e.eventId === eventId);
  if (typeof occurrenceStartAt === 'string' && occurrenceStartAt !== '') {
    const exact = own.filter((e) => sameTime(e.occurrenceStartAt, occurrenceStartAt));
    return exact.length > 0 ? exact : own.filter((e) => !e.occurrenceStartAt);
  }
  const general = own.filter((e) => !e.occurrenceStartAt);
  return general.length > 0 ? general : own.slice(0, 1);
}

export class CalendarEventModel implements StandinModel {
  private records: Json[] = [];
  private chatMessages: Json[] = [];
  private joinInfo: Json[] = [];
  private joinLinks = new Map<string, Json>();
  private chats: Json[] = [];
  private nextLink = 1;

  constructor(private readonly deps: CalendarEventDeps) {}

  reset(): void {
    this.records = [];
    this.chatMessages = [];
    this.joinInfo = [];
    this.joinLinks.clear();
    this.chats = [];
    this.nextLink = 1;
  }

  seed(seed: CalendarEventSeed | undefined): string[] {
    const problems: string[] = [];
    if (!seed) return problems;
    if (seed.events) problems.push(...this.deps.calendar.seed({ events: seed.events }).map((p) => p.replace(/^calendar\./, 'calendarEvent.')));
    const each = (key: keyof CalendarEventSeed, keep: (entry: Json) => void, needsId = false) =>
      (seed[key] ?? []).forEach((entry, i) => {
        if (!isRecord(entry) || text(entry.eventId) === '') problems.push(`calendarEvent.${key}[${i}]: each entry needs an eventId`);
        else if (needsId && text(entry.id) === '') problems.push(`calendarEvent.${key}[${i}]: each entry needs an id`);
        else keep(copy(entry));
      });
    each('transcripts', (r) => this.records.push(this.recordOf(r)), true);
    each('chatMessages', (m) => this.chatMessages.push({ senderUserId: null, sender: null, senderDisplayName: null, body: null, sentAt: null, ...m }), true);
    each('joinInfo', (j) => this.joinInfo.push(j));
    each('joinLinks', (l) => this.joinLinks.set(text(l.eventId), { id: text(l.id) || 'mjl_' + this.nextLink++, url: text(l.url) || this.linkUrl(), accessMode: text(l.accessMode) || 'open' }));
    each('chats', (c) => this.chats.push(c));
    return problems;
  }

  private recordOf(entry: Json): Json {
    const { eventId, ...fields } = entry;
    const summary = isRecord(fields.summary) ? { ...SUMMARY_DEFAULTS, ...fields.summary } : null;
    if (summary) {
      summary.actionItems = (summary.actionItems as Json[]).map((a) => ({ ...ITEM_DEFAULTS, ...a }));
      summary.highlights = (summary.highlights as Json[]).map((h) => ({ kind: null, text: null, ownerName: null, topicId: null, owner: null, ...h }));
      summary.topics = (summary.topics as Json[]).map((t) => ({ sequence: null, title: null, notes: null, notesEnriched: null, references: [], startedAt: null, endedAt: null, ...t }));
    }
    const timeline = Array.isArray(fields.timeline) ? (fields.timeline as Json[]).map((t) => ({ ...TIMELINE_DEFAULTS, ...t })) : [];
    return { ...RECORD_DEFAULTS, ...fields, eventId, calendarEventId: eventId, summary, timeline };
  }

  private linkUrl(): string {
    return this.deps.origin() + '/join/' + Math.random().toString(36).slice(2, 10);
  }

  private record(id: string): Json {
    const record = this.records.find((r) => r.id === id);
    if (!record) throw refuse('Meeting transcript not found');
    return record;
  }

  private event(id: string): Json {
    const event = this.deps.calendar.event(id);
    if (!event) throw refuse('Event not found');
    return event;
  }

  // The calendar store's event with what only its page reads.
  private detail(id: string): Json | null {
    const event = this.deps.calendar.event(id);
    if (!event) return null;
    const trigger = isRecord(event.tarvelAiTrigger) ? event.tarvelAiTrigger : null;
    const records = (args: Json) => forOccurrence(this.records, id, args.occurrenceStartAt).map((r) => copy(r));
    return {
      ...event,
      tarvelAiTriggerId: event.tarvelAiTriggerId ?? (trigger ? trigger.id : null),
      latestTranscript: (args: Json) => records(args).at(-1) ?? null,
      transcripts: (args: Json) => records(args).slice(-1),
      meetingChatMessages: (args: Json) => forOccurrence(this.chatMessages, id, args.occurrenceStartAt).map((m) => copy(m)),
    };
  }

  private joinInfoOf(eventId: string, occurrenceStartAt: unknown): Json | null {
    const seeded = forOccurrence(this.joinInfo, eventId, occurrenceStartAt)[0];
    const viewer = this.deps.viewer();
    const base = { availableAt: null, expiresAt: null, canJoinAt: null, primaryJoinTarget: null, currentUser: { id: viewer.id, displayName: viewer.displayName ?? null } };
    if (seeded) {
      const { eventId: _e, ...info } = seeded;
      return { meetingId: null, occurrenceStartAt: null, occurrenceEndAt: null, status: 'ready', meetingAvailable: true, videoAvailable: false, ...base, ...info };
    }
    const event = this.deps.calendar.event(eventId);
    const occurrence = event && isRecord(event.occurrence) ? event.occurrence : null;
    if (!occurrence) return null;
    return {
      ...base,
      meetingId: occurrence.id,
      occurrenceStartAt: occurrence.occurrenceStartAt ?? null,
      occurrenceEndAt: occurrence.occurrenceEndAt ?? null,
      status: 'ready',
      meetingAvailable: true,
      videoAvailable: Boolean(occurrence.videoConferenceUrl),
      primaryJoinTarget: occurrence.primaryJoinTarget ?? null,
    };
  }

  private people(): Json[] {
    const answer = (this.deps.calendar.rootFor('calendarPageAttendeeUsersQuery')!.autocompleteUsers as (a: Json) => Json[])({ query: '', limit: 1000 });
    return answer;
  }

  private externalUsers(query: string, limit: number): Json[] {
    const seen = new Map<string, Json>();
    for (const event of this.deps.calendar.events(null)) {
      for (const a of (event.attendees as Json[]) ?? []) if (isRecord(a.externalUser) && !seen.has(text(a.externalUser.id))) seen.set(text(a.externalUser.id), { lastSeenAt: null, displayName: null, ...a.externalUser });
    }
    const q = query.trim().toLowerCase();
    return [...seen.values()].filter((u) => q === '' || text(u.email).toLowerCase().includes(q) || text(u.displayName).toLowerCase().includes(q)).slice(0, limit);
  }

  private revokeGuest(eventId: string, externalUserId: string): Json {
    const event = this.event(eventId);
    const attendees = (event.attendees as Json[]) ?? [];
    const kept = attendees.filter((a) => !(a.attendeeType === 'external_user' && ((isRecord(a.externalUser) && a.externalUser.id === externalUserId) || a.userId === externalUserId)));
    if (kept.length === attendees.length) throw refuse('External attendee not found');
    this.deps.calendar.update(eventId, { attendees: kept.map(({ eventId: _e, ...a }) => a) });
    return { eventId, ok: true };
  }

  private tell(transcriptId: string, data: Json): number {
    return this.deps.push(TRANSCRIPT_SUBSCRIPTION, { meetingTranscriptUpdated: { snippet: null, ...data } }, (v) => v?.id === transcriptId);
  }

  private setLink(eventId: string, accessMode: string, create: boolean): Json {
    this.event(eventId);
    if (accessMode !== 'open' && accessMode !== 'waiting_room') throw refuse('Unknown access mode');
    const link = this.joinLinks.get(eventId);
    if (create && link) throw refuse('The event already has a join link');
    if (!create && !link) throw refuse('The event has no join link');
    const next = link ? { ...link, accessMode } : { id: 'mjl_' + this.nextLink++, url: this.linkUrl(), accessMode };
    this.joinLinks.set(eventId, next);
    return copy(next);
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    const calendar = this.deps.calendar.rootFor('calendarPageUpdateMutation')!;
    const viewer = this.deps.viewer();
    return {
      calendarEvent: ({ id }: { id: string }) => this.detail(id),
      calendarEventOccurrenceJoinInfo: ({ eventId, occurrenceStartAt }: Json) => this.joinInfoOf(text(eventId), occurrenceStartAt),
      meetingJoinLink: ({ eventId }: Json) => copy(this.joinLinks.get(text(eventId)) ?? null),
      me: () => ({ id: viewer.id, timezone: viewer.timezone ?? null }),
      user: ({ id }: Json) => ({ id, isAdmin: viewer.id === id ? viewer.isAdmin === true : false }),
      autocompleteUsers: calendar.autocompleteUsers,
      tarvels: calendar.tarvels,
      accountExternalUsers: ({ query, limit }: Json) => this.externalUsers(text(query), typeof limit === 'number' ? limit : 20),
      updateCalendarEvent: calendar.updateCalendarEvent,
      updateCalendarMeeting: calendar.updateCalendarMeeting,
      respondToCalendarEvent: calendar.respondToCalendarEvent,
      inviteExternalAttendee: (args: Json) => ({ inviteUrl: this.deps.origin() + '/invite/' + Math.random().toString(36).slice(2, 10), ...(calendar.inviteExternalAttendee as (a: Json) => Json)(args) }),
      deleteCalendarEvent: calendar.deleteCalendarEvent,
      revokeExternalAttendee: ({ input }: { input: Json }) => this.revokeGuest(text(input.eventId), text(input.externalUserId)),
      updateExternalMeetingSettings: ({ input }: { input: Json }) => {
        const { eventId, ...settings } = input;
        this.event(text(eventId));
        const patch = Object.fromEntries(Object.entries(settings).filter(([, v]) => v !== undefined && v !== null));
        this.deps.calendar.update(text(eventId), patch);
        return { eventId, ok: true };
      },
      createMeetingJoinLink: ({ input }: { input: Json }) => this.setLink(text(input.eventId), text(input.accessMode), true),
      updateMeetingJoinLink: ({ input }: { input: Json }) => this.setLink(text(input.eventId), text(input.accessMode), false),
      revokeMeetingJoinLink: ({ eventId }: Json) => {
        if (!this.joinLinks.delete(text(eventId))) throw refuse('The event has no join link');
        return true;
      },
      assignMeetingTranscriptActionItem: ({ id, assigneeId, assigneeName }: Json) => {
        for (const record of this.records) {
          const item = ((record.summary as Json | null)?.actionItems as Json[] | undefined)?.find((a) => a.id === id);
          if (!item) continue;
          if (text(assigneeId) !== '') {
            const person = this.people().find((p) => p.id === assigneeId) ?? (viewer.id === assigneeId ? viewer : null);
            if (!person) throw refuse('No such person');
            item.owner = { id: person.id, displayName: person.displayName ?? null, avatarUrl: person.avatarUrl ?? null };
            item.ownerName = null;
          } else {
            item.owner = null;
            item.ownerName = text(assigneeName).trim() || null;
          }
          return copy(item);
        }
        throw refuse('Action item not found');
      },
      finalizeMeetingTranscript: ({ id }: Json) => {
        const record = this.record(text(id));
        record.status = 'processing';
        record.summaryStatus = 'generating';
        if (isRecord(record.summary)) record.summary.status = 'generating';
        this.tell(text(id), { kind: 'FINALIZING' });
        return copy(record);
      },
      regenerateMeetingTranscriptSummary: ({ id }: Json) => {
        const record = this.record(text(id));
        record.summaryStatus = 'generating';
        return copy(record);
      },
      artifactLocation: ({ artifactId }: Json) => {
        const event = this.event(text(artifactId));
        const tarvel = isRecord(event.tarvel) ? event.tarvel : null;
        if (!tarvel) return null;
        return { id: 'loc_' + text(artifactId), tarvel: { isMember: true, viewerRole: 'EDITOR', visibility: 'ACCOUNT', displayName: null, ...tarvel } };
      },
      artifactChat: ({ artifactId }: Json) => {
        const chat = this.chats.find((c) => c.eventId === artifactId);
        if (!chat) return null;
        const { eventId: _e, ...rest } = chat;
        return { rootMessageId: null, title: null, unreadReplyCount: 0, replies: [], rootMessage: null, ...rest };
      },
    };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST calendar-event/seed': {
        const problems = this.seed(body as CalendarEventSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: this.records.length };
      }
      case 'GET calendar-event/records':
        return { ok: true, value: copy(this.records) };
      case 'GET calendar-event/join-links':
        return { ok: true, value: Object.fromEntries(copy([...this.joinLinks])) };
      case 'POST calendar-event/snippet': {
        const transcriptId = text(body.transcriptId);
        if (!isRecord(body.snippet)) return { ok: false, error: 'snippet must be an object' };
        const record = this.records.find((r) => r.id === transcriptId);
        if (!record) return { ok: false, error: 'No meeting transcript ' + transcriptId };
        const snippet = { id: null, kind: 'voice', text: null, timestamp: null, startSeconds: null, endSeconds: null, speaker: null, userId: null, displayName: null, ...body.snippet };
        const timeline = record.timeline as Json[];
        const at = snippet.id ? timeline.findIndex((e) => e.id === snippet.id) : -1;
        const entry = { ...TIMELINE_DEFAULTS, ...snippet };
        if (at >= 0) timeline[at] = entry;
        else timeline.push(entry);
        return { ok: true, value: { delivered: this.tell(transcriptId, { kind: 'SNIPPET', snippet }) } };
      }
      case 'POST calendar-event/record': {
        const transcriptId = text(body.transcriptId);
        const record = this.records.find((r) => r.id === transcriptId);
        if (!record) return { ok: false, error: 'No meeting transcript ' + transcriptId };
        if (isRecord(body.fields)) Object.assign(record, this.recordOf({ ...record, ...copy(body.fields) }));
        return { ok: true, value: { delivered: this.tell(transcriptId, { kind: text(body.kind) || 'UPDATED' }) } };
      }
      default:
        return undefined;
    }
  }
}

// The event page's section: meeting records of the schema's type (the
// event and occurrence beside them) and the rest by event.
export function calendarEventSeedProblems(checker: RecordChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) {
    problems.push('calendarEvent: expected an object');
    return [];
  }
  const list = (key: string) => (Array.isArray(section[key]) ? (section[key] as unknown[]) : []);
  const checked = (key: string, type: string) =>
    list(key).flatMap((entry, i) => {
      if (!isRecord(entry)) return [{ path: `calendarEvent.${key}[${i}]`, expected: 'an object', message: `calendarEvent.${key}[${i}]: expected an object` }];
      const { eventId: _e, occurrenceStartAt: _o, ...record } = entry;
      return checker.checkRecord(type, type === 'MeetingTranscript' ? { ...record, occurrenceStartAt: _o ?? null } : record, `calendarEvent.${key}[${i}]`);
    });
  const events = list('events').flatMap((event, i) => {
    if (!isRecord(event)) return [{ path: `calendarEvent.events[${i}]`, expected: 'an object', message: `calendarEvent.events[${i}]: expected an object` }];
    const { accountId: _a, tarvelId: _t, ownerId: _o, ...record } = event;
    return checker.checkRecord('CalendarEvent', record, `calendarEvent.events[${i}]`);
  });
  return [...events, ...checked('transcripts', 'MeetingTranscript'), ...checked('chatMessages', 'MeetingChatMessage'), ...checked('joinLinks', 'MeetingJoinLink')];
}
