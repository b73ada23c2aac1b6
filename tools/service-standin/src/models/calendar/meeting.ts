// The meeting window's service: a meeting's join information with its chat
// so far, the meeting tarvel's live topics and their tracking switch, the
// event's transcript record, and guests asking to be let in.
// `POST meeting/seed` (also the seed file's `meeting` section) holds
// `{meetings, topics, transcripts, joinRequests, reactions}`; `POST
// meeting/topic`, `meeting/transcript` and `meeting/join-request` change one
// of them and push it to the pages that listen; `GET meeting` answers what
// the pages wrote (messages, tracking switches, decisions).
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import type { ChatRowSink } from '../common/index.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept?: (variables: Record<string, unknown> | undefined) => boolean) => number;

export const MEETING_OPERATIONS = {
  page: 'meetingPageQuery',
  topics: 'meetingPageMeetingTopicsQuery',
  topicUpdated: 'meetingPageMeetingTopicUpdatedSubscription',
  setTopicsEnabled: 'meetingPageSetTarvelMeetingTopicsEnabledMutation',
  createMessage: 'meetingPageCreateTarvelMessageMutation',
  toggleReaction: 'meetingPageToggleTarvelMessageReactionMutation',
  transcript: 'meetingTranscriptOverlayQuery',
  transcriptUpdated: 'meetingTranscriptUpdatedMeetingSubscription',
  joinRequested: 'useMeetingJoinRequestsSubscription',
  decide: 'useMeetingJoinRequestsDecideMutation',
} as const;

export interface MeetingSeed {
  meetings?: Json[];
  topics?: Json[];
  // By event id: the transcript record ({id, body: {isLive, timeline}}).
  transcripts?: Record<string, Json>;
  joinRequests?: Json[];
  reactions?: { types?: Json[]; shortcuts?: Json[] };
}

const text = (v: unknown): string => (typeof v === 'string' ? v : '');
const copy = <T>(v: T): T => structuredClone(v);
const DECISIONS: Record<string, string> = { admit: 'admitted', deny: 'denied' };

function meetingDefaults(m: Json): Json {
  return {
    meetingAvailable: true,
    videoAvailable: false,
    primaryJoinTarget: null,
    occurrenceStartAt: null,
    occurrenceEndAt: null,
    transcriptInChatEnabled: false,
    event: null,
    attendees: [],
    currentUser: null,
    meetingTarvel: null,
    tarvelMessages: [],
    ...m,
  };
}

function topicDefaults(t: Json): Json {
  return { meetingId: null, title: '', notes: null, status: 'current', startedAt: null, endedAt: null, notesGeneratedAt: null, forming: false, ...t };
}

function requestDefaults(r: Json): Json {
  return { eventId: null, displayName: '', email: null, status: 'pending', ...r };
}

export class MeetingModel implements StandinModel {
  private meetings = new Map<string, Json>();
  private topics = new Map<string, Json>();
  private transcripts = new Map<string, Json>();
  private requests = new Map<string, Json>();
  private reactionTypes: Json[] = [];
  private shortcuts: Json[] = [];
  private sent: Json[] = [];
  private switches: { tarvelId: string; enabled: boolean }[] = [];
  private decisions: { requestId: string; decision: string }[] = [];
  private counter = 0;

  constructor(
    private readonly push: Push,
    private readonly chat?: ChatRowSink,
  ) {}

  reset(): void {
    this.meetings.clear();
    this.topics.clear();
    this.transcripts.clear();
    this.requests.clear();
    this.reactionTypes = [];
    this.shortcuts = [];
    this.sent = [];
    this.switches = [];
    this.decisions = [];
    this.counter = 0;
  }

  // Problems of a seed, none when it was taken.
  seed(section: MeetingSeed | undefined): string[] {
    if (section === undefined) return [];
    if (!isRecord(section)) return ['meeting: expected an object'];
    const seed = section as MeetingSeed;
    const problems: string[] = [];
    (seed.meetings ?? []).forEach((m, i) => {
      if (!isRecord(m) || text(m.meetingId) === '') problems.push(`meeting.meetings[${i}]: a meeting needs its meetingId`);
      else this.meetings.set(text(m.meetingId), meetingDefaults(copy(m)));
    });
    (seed.topics ?? []).forEach((t, i) => {
      if (!isRecord(t) || text(t.id) === '' || text(t.tarvelId) === '') problems.push(`meeting.topics[${i}]: a topic needs its id and tarvelId`);
      else this.topics.set(text(t.id), topicDefaults(copy(t)));
    });
    for (const [eventId, record] of Object.entries(seed.transcripts ?? {})) {
      if (!isRecord(record) || text(record.id) === '') problems.push(`meeting.transcripts.${eventId}: a record needs its id`);
      else this.transcripts.set(eventId, copy(record));
    }
    (seed.joinRequests ?? []).forEach((r, i) => {
      if (!isRecord(r) || text(r.id) === '' || text(r.eventId) === '') problems.push(`meeting.joinRequests[${i}]: a request needs its id and eventId`);
      else this.requests.set(text(r.id), requestDefaults(copy(r)));
    });
    if (seed.reactions) {
      this.reactionTypes = copy(seed.reactions.types ?? []);
      this.shortcuts = copy(seed.reactions.shortcuts ?? []);
    }
    return problems;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    switch (operationName) {
      case MEETING_OPERATIONS.page:
        return {
          reactionTypes: () => copy(this.reactionTypes),
          viewerReactionShortcuts: (args: Json) => copy(this.shortcuts.slice(0, typeof args.limit === 'number' ? args.limit : undefined)),
          calendarMeetingJoinInfo: (args: Json) => {
            const m = this.meetings.get(text(args.meetingId));
            return m ? copy(m) : null;
          },
        };
      case MEETING_OPERATIONS.topics:
        return { meetingTopics: (args: Json) => this.topicsOf(text(args.tarvelId)) };
      case MEETING_OPERATIONS.setTopicsEnabled:
        return {
          setTarvelMeetingTopicsEnabled: (args: Json) => {
            const input = isRecord(args.input) ? args.input : {};
            this.switches.push({ tarvelId: text(input.tarvelId), enabled: input.enabled === true });
            return true;
          },
        };
      case MEETING_OPERATIONS.createMessage:
        return { createTarvelMessage: (args: Json) => this.createMessage(args.input) };
      case MEETING_OPERATIONS.toggleReaction:
        return { toggleTarvelMessageReaction: (args: Json) => this.toggleReaction(args.input) };
      case MEETING_OPERATIONS.transcript:
        return {
          calendarEvent: (args: Json) => {
            const id = text(args.id);
            return { id, latestMeetingTranscriptArtifact: this.transcripts.has(id) ? copy(this.transcripts.get(id)) : null };
          },
        };
      case MEETING_OPERATIONS.decide:
        return { decideMeetingJoinRequest: (args: Json) => this.decide(args.input) };
      default:
        return undefined;
    }
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST meeting/seed': {
        const problems = this.seed(body as MeetingSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: true };
      }
      case 'POST meeting/topic': {
        const t = body.topic;
        if (!isRecord(t) || text(t.id) === '' || text(t.tarvelId) === '') return { ok: false, error: 'topic needs its id and tarvelId' };
        const topic = topicDefaults({ ...(this.topics.get(text(t.id)) ?? {}), ...copy(t) });
        this.topics.set(text(t.id), topic);
        const delivered = this.push(MEETING_OPERATIONS.topicUpdated, { meetingTopicUpdated: copy(topic) }, (v) => v?.tarvelId === topic.tarvelId);
        return { ok: true, value: { delivered } };
      }
      case 'POST meeting/transcript': {
        const eventId = text(body.eventId);
        const record = body.artifact;
        if (eventId === '' || !isRecord(record) || text(record.id) === '') return { ok: false, error: 'eventId and an artifact with its id are needed' };
        this.transcripts.set(eventId, copy(record));
        const delivered = this.push(
          MEETING_OPERATIONS.transcriptUpdated,
          { meetingTranscriptUpdated: { kind: text(body.kind) || 'UPDATED', artifact: copy(record) } },
          (v) => v?.id === record.id,
        );
        return { ok: true, value: { delivered } };
      }
      case 'POST meeting/join-request': {
        const r = body.request;
        if (!isRecord(r) || text(r.id) === '' || text(r.eventId) === '') return { ok: false, error: 'request needs its id and eventId' };
        const request = requestDefaults({ ...(this.requests.get(text(r.id)) ?? {}), ...copy(r) });
        this.requests.set(text(r.id), request);
        return { ok: true, value: { delivered: this.pushRequest(request) } };
      }
      case 'GET meeting':
        return { ok: true, value: { messages: copy(this.sent), topicSwitches: copy(this.switches), decisions: copy(this.decisions), joinRequests: [...this.requests.values()].map(copy) } };
      default:
        return undefined;
    }
  }

  private topicsOf(tarvelId: string): Json[] {
    return [...this.topics.values()].filter((t) => t.tarvelId === tarvelId).map(copy);
  }

  private pushRequest(request: Json): number {
    const { eventId: _eventId, ...pushed } = request;
    return this.push(MEETING_OPERATIONS.joinRequested, { meetingJoinRequested: copy(pushed) }, (v) => v?.eventId === request.eventId);
  }

  private meetingOfTarvel(tarvelId: string): Json | undefined {
    return [...this.meetings.values()].find((m) => isRecord(m.meetingTarvel) && m.meetingTarvel.id === tarvelId);
  }

  private createMessage(input: unknown): Json | null {
    if (!isRecord(input) || text(input.tarvelId) === '' || !isRecord(input.payload)) return null;
    this.counter += 1;
    const at = new Date().toISOString();
    const meeting = this.meetingOfTarvel(text(input.tarvelId));
    const author = meeting && isRecord(meeting.currentUser) ? meeting.currentUser : null;
    const message = {
      id: 'msg_meeting_' + this.counter,
      clientMessageId: text(input.clientMessageId) || null,
      type: 'user_message',
      payload: copy(input.payload),
      createdAt: at,
      actorUserId: author ? text(author.id) : null,
      actor: author ? copy(author) : null,
      reactions: [],
      attachments: [],
    };
    this.sent.push({ tarvelId: input.tarvelId, ...message });
    if (meeting) (meeting.tarvelMessages as Json[]).push(message);
    const row = { tarvelId: text(input.tarvelId), messageId: message.id, createdAt: at, updatedAt: at, parentMessageId: null, payload: message };
    this.chat?.seedChatRows([row]);
    return row;
  }

  private toggleReaction(input: unknown): Json | null {
    if (!isRecord(input)) return null;
    for (const meeting of this.meetings.values()) {
      const message = (meeting.tarvelMessages as Json[]).find((m) => m.id === input.messageId);
      if (!message) continue;
      const viewer = isRecord(meeting.currentUser) ? meeting.currentUser : { id: 'user_standin', displayName: null };
      const key = input.kind === 'custom' ? 'custom:' + text(input.customReactionName) : 'unicode:' + text(input.emojiNative);
      const groups = (Array.isArray(message.reactions) ? message.reactions : []) as Json[];
      let group = groups.find((g) => g.key === key);
      if (!group) {
        group = {
          key,
          kind: text(input.kind),
          emojiNative: input.kind === 'custom' ? null : text(input.emojiNative),
          customReactionName: input.kind === 'custom' ? text(input.customReactionName) : null,
          count: 0,
          users: [],
        };
        groups.push(group);
      }
      const users = (group.users as Json[]).filter((u) => u.id !== viewer.id);
      if (users.length === (group.users as Json[]).length) users.push({ id: viewer.id, displayName: viewer.displayName ?? null });
      group.users = users;
      group.count = users.length;
      group.hasReacted = users.some((u) => u.id === viewer.id);
      message.reactions = groups.filter((g) => (g.count as number) > 0);
      return copy(message);
    }
    return null;
  }

  private decide(input: unknown): Json | null {
    if (!isRecord(input)) return null;
    const request = this.requests.get(text(input.requestId));
    const status = DECISIONS[text(input.decision)];
    this.decisions.push({ requestId: text(input.requestId), decision: text(input.decision) });
    if (!request || !status) return null;
    request.status = status;
    this.pushRequest(request);
    return { id: request.id, status };
  }
}

// The seed file's `meeting` section held to the schema's types.
export function meetingSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'meeting', expected: 'an object', message: 'meeting: expected {meetings, topics, transcripts, joinRequests, reactions}' }];
  const list = (value: unknown) => (Array.isArray(value) ? value : []);
  const problems: FixtureProblem[] = [];
  list(section.meetings).forEach((m, i) => problems.push(...checker.checkRecord('CalendarMeetingJoinInfo', isRecord(m) ? meetingDefaults(m) : m, `meeting.meetings[${i}]`)));
  list(section.topics).forEach((t, i) => problems.push(...checker.checkRecord('MeetingTopic', isRecord(t) ? topicDefaults(t) : t, `meeting.topics[${i}]`)));
  list(section.joinRequests).forEach((r, i) => problems.push(...checker.checkRecord('MeetingJoinRequest', isRecord(r) ? requestDefaults(r) : r, `meeting.joinRequests[${i}]`)));
  for (const [eventId, record] of Object.entries(isRecord(section.transcripts) ? section.transcripts : {})) {
    problems.push(...checker.checkRecord('MeetingTranscriptArtifact', record, `meeting.transcripts.${eventId}`));
  }
  const reactions = isRecord(section.reactions) ? section.reactions : {};
  list(reactions.types).forEach((r, i) => problems.push(...checker.checkRecord('CustomReactionType', r, `meeting.reactions.types[${i}]`)));
  list(reactions.shortcuts).forEach((r, i) => problems.push(...checker.checkRecord('ReactionShortcut', r, `meeting.reactions.shortcuts[${i}]`)));
  return problems;
}
