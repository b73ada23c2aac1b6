// The workspace's calendar events by account and tarvel, the viewer's calendar
// settings and their calendar feed. Every write tells the calendar
// subscriptions, as the service does, so open pages read the events again.
// The seed section `calendar` holds `{events, users, externalUsers, tarvels,
// settings, feed}`: events are `CalendarEvent` records with their `tarvelId`
// (and an `accountId` when not the viewer's); `feed: null` leaves the viewer
// without one. Other models reach the store through `event`, `events`,
// `update` and `changed`.
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { GraphQLError } from 'graphql';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

const OPERATIONS = new Set([
  'calendarPageEventsQuery',
  'calendarPageTarvelsQuery',
  'calendarPageAttendeeUsersQuery',
  'calendarPageCreateMutation',
  'calendarPageInviteExternalAttendeeMutation',
  'calendarPageUpdateMutation',
  'calendarPageUpdateMeetingMutation',
  'calendarPageDeleteMutation',
  'calendarPageRespondToEventMutation',
  'calendarPageUpdateUserCalendarSettingsMutation',
  'calendarFeedQuery',
  'calendarFeedUpdateMutation',
  'calendarFeedResetUrlMutation',
]);

// Every page that listens for changed events hears a write of this store.
export const CALENDAR_CHANGE_SUBSCRIPTIONS = [
  'calendarPageCalendarEventUpdatedSubscription',
  'layoutCalendarEventUpdatedSubscription',
  'calendarEventDetailCalendarEventUpdatedSubscription',
];

export interface CalendarSeed {
  events?: Json[];
  users?: Json[];
  externalUsers?: Json[];
  tarvels?: Json[];
  settings?: Json;
  feed?: Json | null;
}

export interface CalendarDeps {
  viewer: () => Json;
  // The tarvel records other models keep, by id.
  tarvel: (id: string) => Json | null;
  tarvels: () => Json[];
  origin: () => string;
  push: (operationName: string, data: unknown, accept?: (variables: Record<string, unknown> | undefined) => boolean) => number;
}

// A refusal with its code, as the service answers one.
const refuse = (message: string, code = 'BAD_REQUEST') => new GraphQLError(message, { extensions: { code } });

const text = (v: unknown): string => (typeof v === 'string' ? v : '');
const copy = <T>(v: T): T => structuredClone(v);
const time = (v: unknown): number => (typeof v === 'string' ? Date.parse(v) : NaN);

const EVENT_DEFAULTS: Json = {
  title: null,
  description: null,
  location: null,
  color: null,
  canEdit: true,
  eventKind: 'standard',
  isAllDay: false,
  timezone: null,
  isPrivate: true,
  timeStatus: 'scheduled',
  schedulingBounds: null,
  externalContextVisible: false,
  allowExternalStart: false,
  recurrence: null,
  occurrence: null,
  todoTask: null,
  tarvelAiTrigger: null,
  attendees: [],
  tarvelName: null,
  attendeeCount: 0,
};

const DEFAULT_SETTINGS: Json = {
  workingHours: { timezone: 'UTC', windows: [1, 2, 3, 4, 5].map((day) => ({ day, start: '09:00', end: '17:00' })) },
  preferredMeetingHours: null,
  calendarHourVisibility: 'all',
};

interface Stored {
  accountId: string | null;
  tarvelId: string | null;
  ownerId: string | null;
  record: Json;
}

// The last instant a rule's occurrences may reach, so a window query can leave
// out series that ended before it.
function seriesEnd(record: Json): number {
  const rule = record.recurrence as Json | null;
  if (!rule) return time(record.endAt);
  if (typeof rule.until === 'string') return time(rule.until) + 86_400_000;
  return Infinity;
}

export class CalendarModel implements StandinModel {
  private store = new Map<string, Stored>();
  private users: Json[] = [];
  private externalUsers: Json[] = [];
  private tarvelList: Json[] | null = null;
  private settings: Json = copy(DEFAULT_SETTINGS);
  private feed: Json | null | undefined;
  private next = 1;

  constructor(private readonly deps: CalendarDeps) {}

  reset(): void {
    this.store.clear();
    this.users = [];
    this.externalUsers = [];
    this.tarvelList = null;
    this.settings = copy(DEFAULT_SETTINGS);
    this.feed = undefined;
    this.next = 1;
  }

  seed(seed: CalendarSeed | undefined): string[] {
    const problems: string[] = [];
    if (!seed) return problems;
    (seed.events ?? []).forEach((event, i) => {
      if (!isRecord(event) || text(event.id) === '') {
        problems.push(`calendar.events[${i}]: each event needs an id`);
        return;
      }
      const { accountId, tarvelId, ownerId, ...record } = event;
      this.store.set(text(event.id), {
        accountId: text(accountId) || null,
        tarvelId: text(tarvelId) || null,
        ownerId: text(ownerId) || (isRecord(record.owner) ? text(record.owner.id) : '') || null,
        record: { ...copy(EVENT_DEFAULTS), ...copy(record) },
      });
    });
    if (seed.users) this.users = copy(seed.users);
    if (seed.externalUsers) this.externalUsers = copy(seed.externalUsers);
    if (seed.tarvels) this.tarvelList = copy(seed.tarvels);
    if (isRecord(seed.settings)) this.settings = { ...this.settings, ...copy(seed.settings) };
    if (seed.feed !== undefined) this.feed = seed.feed === null ? null : this.feedOf(seed.feed);
    return problems;
  }

  private id(prefix: string): string {
    return `${prefix}_standin_${this.next++}`;
  }

  private viewerId(): string {
    return text(this.deps.viewer().id);
  }

  private accountId(): string {
    const account = this.deps.viewer().account;
    return isRecord(account) ? text(account.id) : '';
  }

  private workspace(): string {
    const account = this.deps.viewer().account;
    return (isRecord(account) ? text(account.workspace) : '') || 'alpha';
  }

  // The event as the service answers it: its tarvel and owner filled in.
  private answer(stored: Stored): Json {
    const record = copy(stored.record);
    const tarvel = stored.tarvelId ? this.tarvelRecord(stored.tarvelId) : null;
    const owner = stored.ownerId ? (this.user(stored.ownerId) ?? { id: stored.ownerId, displayName: null }) : null;
    const attendees = (record.attendees as Json[]) ?? [];
    return {
      ...record,
      tarvel: record.tarvel ?? tarvel,
      tarvelName: record.tarvelName ?? (tarvel ? (tarvel.displayName ?? tarvel.name ?? null) : null),
      owner: record.owner ?? owner,
      attendees: attendees.map((a) => ({ eventId: record.id, ...a })),
      attendeeCount: attendees.length,
      canEdit: record.eventKind === 'TARVEL_AI_TRIGGER' ? false : record.canEdit,
    };
  }

  private tarvelRecord(id: string): Json | null {
    const seeded = (this.tarvelList ?? []).find((t) => t.id === id);
    const kept = this.deps.tarvel(id);
    if (!seeded && !kept) return null;
    return { displayName: null, displayColor: null, visibility: 'PRIVATE', iconReaction: null, side: 'host', hostAccount: null, purpose: null, ...(kept ?? {}), ...(seeded ?? {}) };
  }

  private user(id: string): Json | null {
    const user = this.users.find((u) => u.id === id);
    if (user) return { handle: null, avatarUrl: null, ...copy(user) };
    const viewer = this.deps.viewer();
    return viewer.id === id ? { id, displayName: viewer.displayName ?? null, handle: viewer.handle ?? null, avatarUrl: viewer.avatarUrl ?? null } : null;
  }

  private feedOf(value: Json): Json {
    const token = text(value.token) || 'feed' + this.next++;
    const url = text(value.url) || this.deps.origin() + '/calendar/feeds/' + token + '.ics';
    return {
      id: text(value.id) || 'calendar_feed_' + this.viewerId(),
      url,
      webcalUrl: text(value.webcalUrl) || url.replace(/^https?:/, 'webcal:'),
      tarvelIds: Array.isArray(value.tarvelIds) ? [...value.tarvelIds] : [],
      includeNewTarvels: value.includeNewTarvels === true,
    };
  }

  private currentFeed(): Json | null {
    if (this.feed === undefined) this.feed = this.feedOf({});
    return this.feed;
  }

  event(id: string): Json | null {
    const stored = this.store.get(id);
    return stored ? this.answer(stored) : null;
  }

  // The events of an account overlapping a window; recurring events whose
  // rule may reach into it and "Find a time" events always come.
  events(accountId: string | null, startAt?: string | null, endAt?: string | null): Json[] {
    const from = startAt ? time(startAt) : -Infinity;
    const to = endAt ? time(endAt) : Infinity;
    return [...this.store.values()]
      .filter((s) => accountId === null || (s.accountId ?? this.accountId()) === accountId || s.accountId === null)
      .filter((s) => {
        if (s.record.timeStatus === 'pending_schedule') return true;
        const start = time(s.record.startAt);
        return !(start >= to) && !(seriesEnd(s.record) <= from);
      })
      .sort((a, b) => time(a.record.startAt) - time(b.record.startAt))
      .map((s) => this.answer(s));
  }

  // Changes an event's record and tells the pages.
  update(id: string, patch: Json): Json | null {
    const stored = this.store.get(id);
    if (!stored) return null;
    const { tarvelId, ...fields } = patch;
    if (tarvelId !== undefined) stored.tarvelId = text(tarvelId) || null;
    Object.assign(stored.record, copy(fields), { updatedAt: new Date().toISOString() });
    this.changed(id);
    return this.answer(stored);
  }

  changed(id: string): void {
    const stored = this.store.get(id);
    const accountId = stored?.accountId ?? this.accountId();
    const data = { calendarEventUpdated: { id, updatedAt: new Date().toISOString() } };
    for (const name of CALENDAR_CHANGE_SUBSCRIPTIONS) this.deps.push(name, data, (v) => !v || v.accountId === undefined || v.accountId === accountId || accountId === '');
  }

  private attendeeChanged(attendee: Json): void {
    this.deps.push('calendarPageEventAttendeeUpdatedSubscription', { eventAttendeeUpdated: attendee }, (v) => v?.eventId === attendee.eventId);
  }

  private meetingOf(id: string, start: unknown, end: unknown, meeting: Json | null | undefined): Json | null {
    if (!meeting) return null;
    const url = text(meeting.videoConferenceUrl) || null;
    const meetingId = this.id('meeting');
    return {
      id: meetingId,
      eventId: id,
      occurrenceStartAt: start,
      occurrenceEndAt: end,
      joinPath: '/' + this.workspace() + '/meeting/' + meetingId,
      videoConferenceUrl: url,
      primaryJoinTarget: url ? { kind: 'video_conference', url } : { kind: 'tarvels_meeting', url: null },
    };
  }

  private userAttendee(eventId: string, userId: string): Json | null {
    const user = this.user(userId);
    if (!user) return null;
    return { id: this.id('cal_attendee'), eventId, attendeeType: 'user', userId, responseStatus: userId === this.viewerId() ? 'accepted' : 'needs_action', confirmationModifier: null, user, externalUser: null, externalAvailability: null };
  }

  private externalAttendee(eventId: string, email: string, displayName: unknown): Json {
    const known = this.externalUsers.find((u) => text(u.email).toLowerCase() === email);
    const externalUser = known ? copy(known) : { id: this.id('ext_user'), email, displayName: text(displayName) || null, lastSeenAt: null };
    if (!known) this.externalUsers.push(copy(externalUser));
    return { id: this.id('cal_attendee'), eventId, attendeeType: 'external_user', userId: null, responseStatus: 'needs_action', confirmationModifier: null, user: null, externalUser, externalAvailability: null };
  }

  private me(): Json {
    const viewer = this.deps.viewer();
    const account = isRecord(viewer.account) ? viewer.account : { id: this.accountId() || 'account_standin', workspace: this.workspace() };
    return {
      id: viewer.id,
      displayName: viewer.displayName ?? null,
      avatarUrl: viewer.avatarUrl ?? null,
      timezone: this.settings.timezone ?? viewer.timezone ?? null,
      workingHours: copy(this.settings.workingHours ?? null),
      preferredMeetingHours: copy(this.settings.preferredMeetingHours ?? null),
      calendarHourVisibility: this.settings.calendarHourVisibility ?? null,
      account: { kind: null, plan: null, businessName: null, logoUrl: null, ...account },
    };
  }

  private create(input: Json): Json {
    const id = this.id('cal_event');
    const attendees = ((input.attendeeIds as string[] | undefined) ?? []).map((userId) => this.userAttendee(id, userId)).filter((a): a is Json => a !== null);
    const record: Json = {
      ...copy(EVENT_DEFAULTS),
      id,
      title: text(input.title).trim(),
      description: input.description ?? null,
      location: input.location ?? null,
      startAt: input.startAt,
      endAt: input.endAt,
      isAllDay: input.allDay === true,
      isPrivate: input.isPrivate !== false,
      timeStatus: input.timeStatus ?? 'scheduled',
      schedulingBounds: input.schedulingBounds ?? null,
      externalContextVisible: input.externalContextVisible === true,
      allowExternalStart: input.allowExternalStart === true,
      recurrence: input.recurrence ? { interval: 1, byDay: null, byMonthDay: null, byMonth: null, bySetPos: null, wkst: null, until: null, count: null, exdate: null, ...copy(input.recurrence as Json) } : null,
      occurrence: this.meetingOf(id, input.startAt, input.endAt, input.meeting as Json | null),
      attendees,
      createdAt: new Date().toISOString(),
      updatedAt: new Date().toISOString(),
    };
    this.store.set(id, { accountId: text(input.accountId) || null, tarvelId: text(input.tarvelId) || null, ownerId: this.viewerId(), record });
    this.changed(id);
    for (const attendee of attendees) if (attendee.userId !== this.viewerId()) this.deps.push('calendarPageCalendarInvitationSubscription', { calendarInvitation: { eventId: id, title: record.title } });
    return this.answer(this.store.get(id)!);
  }

  private remove(id: string, scope: string, occurrenceStartAt: unknown): Json | null {
    const stored = this.store.get(id);
    if (!stored) throw refuse('Event not found', 'NOT_FOUND');
    const rule = stored.record.recurrence as Json | null;
    if (rule && scope === 'occurrence' && typeof occurrenceStartAt === 'string') {
      rule.exdate = [...((rule.exdate as string[] | null) ?? []), occurrenceStartAt];
    } else if (rule && scope === 'future' && typeof occurrenceStartAt === 'string') {
      // The series ends the day before the chosen occurrence.
      const before = new Date(time(occurrenceStartAt) - 86_400_000);
      rule.until = before.toISOString();
      rule.count = null;
    } else {
      this.store.delete(id);
    }
    this.changed(id);
    return { id, scope: scope || 'series', occurrenceStartAt: occurrenceStartAt ?? null };
  }

  private respond(eventId: string, responseStatus: string): Json | null {
    const stored = this.store.get(eventId);
    if (!stored) throw refuse('Event not found', 'NOT_FOUND');
    const attendees = (stored.record.attendees as Json[]) ?? [];
    let own = attendees.find((a) => a.userId === this.viewerId());
    if (!own) {
      own = this.userAttendee(eventId, this.viewerId()) ?? undefined;
      if (!own) throw refuse('You are not invited to this event');
      attendees.push(own);
      stored.record.attendees = attendees;
    }
    own.responseStatus = responseStatus;
    this.attendeeChanged(copy(own));
    this.changed(eventId);
    return this.answer(stored);
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      me: () => this.me(),
      calendarEventsConnection: ({ accountId, startAt, endAt, first }: { accountId: string; startAt?: string; endAt?: string; first?: number }) => {
        const nodes = this.events(accountId, startAt, endAt);
        return { nodes: nodes.slice(0, first ?? 200), totalCount: nodes.length };
      },
      tarvels: ({ first }: { first?: number }) =>
        (this.tarvelList ?? this.deps.tarvels())
          .slice(0, first ?? 100)
          .map((t) => ({ displayName: null, displayColor: null, memberCount: null, calendarMembers: [], iconReaction: null, icon: null, ...copy(t) })),
      autocompleteUsers: ({ query, limit }: { query?: string; limit?: number }) => {
        const q = text(query).trim().toLowerCase();
        return this.users
          .filter((u) => q === '' || text(u.displayName).toLowerCase().includes(q) || text(u.email).toLowerCase().includes(q))
          .slice(0, limit ?? 100)
          .map((u) => ({ firstName: null, email: null, avatarUrl: null, ...copy(u) }));
      },
      createCalendarEvent: ({ input }: { input: Json }) => this.create(input),
      inviteExternalAttendee: ({ input }: { input: { eventId: string; email: string; displayName?: string | null } }) => {
        const stored = this.store.get(input.eventId);
        if (!stored) throw refuse('Event not found', 'NOT_FOUND');
        const email = input.email.trim().toLowerCase();
        const attendees = (stored.record.attendees as Json[]) ?? [];
        if (attendees.some((a) => isRecord(a.externalUser) && text(a.externalUser.email).toLowerCase() === email)) throw refuse('That external attendee is already added.');
        const attendee = this.externalAttendee(input.eventId, email, input.displayName);
        stored.record.attendees = [...attendees, attendee];
        this.attendeeChanged(copy(attendee));
        this.changed(input.eventId);
        return copy(attendee);
      },
      updateCalendarEvent: ({ id, input }: { id: string; input: Json }) => {
        const stored = this.store.get(id);
        if (!stored) throw refuse('Event not found', 'NOT_FOUND');
        const { attendeeIds, externalAttendees, allDay, occurrenceStartAt: _at, ...fields } = input;
        const patch: Json = { ...fields };
        if (allDay !== undefined) patch.isAllDay = allDay === true;
        const current = (stored.record.attendees as Json[]) ?? [];
        if (Array.isArray(attendeeIds)) {
          const kept = current.filter((a) => a.attendeeType !== 'user' || attendeeIds.includes(a.userId));
          const added = (attendeeIds as string[]).filter((uid) => !kept.some((a) => a.userId === uid)).map((uid) => this.userAttendee(id, uid)).filter((a): a is Json => a !== null);
          patch.attendees = [...kept, ...added];
        }
        if (Array.isArray(externalAttendees)) {
          const base = (patch.attendees as Json[] | undefined) ?? current;
          const emails = (externalAttendees as Json[]).map((g) => text(g.email).trim().toLowerCase());
          const kept = base.filter((a) => a.attendeeType !== 'external_user' || emails.includes(text((a.externalUser as Json | null)?.email).toLowerCase()));
          const added = (externalAttendees as Json[])
            .filter((g) => !kept.some((a) => text((a.externalUser as Json | null)?.email).toLowerCase() === text(g.email).trim().toLowerCase()))
            .map((g) => this.externalAttendee(id, text(g.email).trim().toLowerCase(), g.displayName));
          patch.attendees = [...kept, ...added];
        }
        return this.update(id, patch);
      },
      updateCalendarMeeting: ({ input }: { input: { eventId: string; occurrenceStartAt?: string | null; videoConferenceUrl?: string | null } }) => {
        const stored = this.store.get(input.eventId);
        if (!stored) throw refuse('Event not found', 'NOT_FOUND');
        const url = text(input.videoConferenceUrl).trim() || null;
        const occurrence = (stored.record.occurrence as Json | null) ?? this.meetingOf(input.eventId, input.occurrenceStartAt ?? stored.record.startAt, stored.record.endAt, {})!;
        occurrence.videoConferenceUrl = url;
        occurrence.primaryJoinTarget = url ? { kind: 'video_conference', url } : { kind: 'tarvels_meeting', url: null };
        return this.update(input.eventId, { occurrence });
      },
      deleteCalendarEvent: ({ id, scope, occurrenceStartAt }: { id: string; scope?: string; occurrenceStartAt?: string }) => this.remove(id, text(scope), occurrenceStartAt),
      respondToCalendarEvent: ({ input }: { input: { eventId: string; responseStatus: string } }) => this.respond(input.eventId, input.responseStatus),
      updateUser: ({ input }: { input: Json }) => {
        for (const key of ['workingHours', 'preferredMeetingHours', 'calendarHourVisibility']) if (input[key] !== undefined) this.settings[key] = copy(input[key]);
        return this.me();
      },
      calendarFeed: () => copy(this.currentFeed()),
      updateCalendarFeed: ({ input }: { input: { tarvelIds?: string[] | null; includeNewTarvels?: boolean | null } }) => {
        const feed = this.currentFeed();
        if (!feed) throw refuse('You have no calendar feed');
        if (Array.isArray(input.tarvelIds)) feed.tarvelIds = [...input.tarvelIds];
        if (typeof input.includeNewTarvels === 'boolean') feed.includeNewTarvels = input.includeNewTarvels;
        return copy(feed);
      },
      resetCalendarFeedUrl: () => {
        const feed = this.currentFeed();
        if (!feed) throw refuse('You have no calendar feed');
        this.feed = this.feedOf({ id: feed.id, tarvelIds: feed.tarvelIds, includeNewTarvels: feed.includeNewTarvels });
        return copy(this.feed);
      },
    };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST calendar/seed': {
        const problems = this.seed(body as CalendarSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: this.store.size };
      }
      case 'GET calendar/events':
        return { ok: true, value: [...this.store.values()].map((s) => this.answer(s)) };
      case 'GET calendar/settings':
        return { ok: true, value: copy(this.settings) };
      case 'GET calendar/feed':
        return { ok: true, value: copy(this.feed ?? null) };
      case 'POST calendar/change': {
        const changed = this.update(text(body.id), isRecord(body.fields) ? body.fields : {});
        return changed ? { ok: true, value: changed } : { ok: false, error: 'No event ' + text(body.id) };
      }
      case 'POST calendar/invitation': {
        const delivered = this.deps.push('calendarPageCalendarInvitationSubscription', { calendarInvitation: { eventId: text(body.eventId), title: body.title ?? null } });
        return { ok: true, value: delivered };
      }
      default:
        return undefined;
    }
  }
}

// The calendar section: events of the schema's type (with their tarvel,
// account and owner ids beside), the feed and the people to pick from.
export function calendarSeedProblems(checker: RecordChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) {
    problems.push('calendar: expected an object');
    return [];
  }
  const list = (key: string) => (Array.isArray(section[key]) ? (section[key] as unknown[]) : []);
  return [
    ...list('events').flatMap((event, i) => {
      if (!isRecord(event)) return [{ path: `calendar.events[${i}]`, expected: 'an object', message: `calendar.events[${i}]: expected an object` }];
      const { accountId: _a, tarvelId: _t, ownerId: _o, ...record } = event;
      return checker.checkRecord('CalendarEvent', record, `calendar.events[${i}]`);
    }),
    ...list('users').flatMap((user, i) => checker.checkRecord('AutocompleteUser', user, `calendar.users[${i}]`)),
    ...list('externalUsers').flatMap((user, i) => checker.checkRecord('CalendarExternalUser', user, `calendar.externalUsers[${i}]`)),
    ...(isRecord(section.feed) ? checker.checkRecord('CalendarFeed', { id: 'feed', url: '', webcalUrl: '', tarvelIds: [], includeNewTarvels: false, ...section.feed }, 'calendar.feed') : []),
  ];
}
