// AI sessions as the service keeps them: a tarvel's workstreams with their
// feeds, recorded sessions and days, seeded through `POST ai-activity/seed`
// (or a seed file's `aiActivity` section). The explorer's list and
// collection, the detail, the session events pages, the mutations of the
// detail (rename, goal, instructions, answers, the agent chat, pinning, plan
// documents, retros, the move with its preview) and the Activity page's day
// with its summary. `POST ai-activity/feed` appends a feed item and pushes
// it; `POST ai-activity/updated` pushes a change; `GET ai-activity/state`
// answers what was written.
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept: (variables: Json | undefined) => boolean) => number;

export const FEED_APPENDED = 'workstreamIndexFeedItemAppendedSubscription';
export const WORKSTREAM_UPDATED = 'workstreamIndexWorkstreamUpdatedSubscription';

const list = (value: unknown): Json[] => (Array.isArray(value) ? (value.filter(isRecord) as Json[]) : []);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const refusal = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });

const PAYLOAD_TYPES: Record<string, string> = {
  CHECKPOINT: 'CheckpointPayload',
  DELEGATION: 'DelegationPayload',
  MERGE_SIGNAL: 'MergeSignalPayload',
  QUESTION: 'QuestionEventPayload',
  RESEARCH: 'ResearchPayload',
  CREATION_RESEARCH: 'CreationResearchPayload',
  UPDATE: 'WorkstreamUpdatePayload',
  BINDING_DECISION: 'BindingDecisionPayload',
};

// A feed item with the type names the schema needs to tell its kinds apart.
function feedItemOf(item: Json): Json {
  const kind = text(item.kind);
  const typename = text(item.__typename) || (kind === 'CREATION' ? 'WorkstreamCreationFeedItem' : kind === 'LEARNING' ? 'WorkstreamLearning' : 'WorkstreamEvent');
  const out: Json = { ...item, __typename: typename };
  if (typename === 'WorkstreamEvent') {
    out.type ??= kind;
    if (isRecord(item.payload)) out.payload = { __typename: PAYLOAD_TYPES[kind] ?? 'WorkstreamUpdatePayload', ...item.payload };
  }
  return out;
}

const dayOf = (iso: unknown, timeZone: string): string => {
  const at = typeof iso === 'string' ? Date.parse(iso) : NaN;
  if (!Number.isFinite(at)) return '';
  try {
    return new Intl.DateTimeFormat('en-CA', { timeZone, year: 'numeric', month: '2-digit', day: '2-digit' }).format(at);
  } catch {
    return new Date(at).toISOString().slice(0, 10);
  }
};

function connection(nodes: Json[], first: number | undefined, after: string | undefined): Json {
  const start = after ? Math.max(0, nodes.findIndex((n) => n.id === after) + 1) : 0;
  const page = nodes.slice(start, first === undefined ? undefined : start + first);
  const more = start + page.length < nodes.length;
  return { totalCount: nodes.length, pageInfo: { hasNextPage: more, endCursor: page.at(-1)?.id ?? null, hasPreviousPage: start > 0, startCursor: page[0]?.id ?? null }, nodes: page };
}

// The seed section's records, each held to its schema type.
export function aiActivitySeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'aiActivity', expected: 'an object', message: 'aiActivity: expected {tarvels, workstreams, feed, days, …}' }];
  const problems: FixtureProblem[] = [];
  list(section.tarvels).forEach((t, i) => problems.push(...checker.checkRecord('Tarvel', t, `aiActivity.tarvels[${i}]`)));
  list(section.workstreams).forEach((w, i) => problems.push(...checker.checkRecord('Workstream', w, `aiActivity.workstreams[${i}]`)));
  for (const [id, items] of Object.entries(isRecord(section.feed) ? section.feed : {})) {
    list(items).forEach((item, i) => {
      const typed = feedItemOf(item);
      problems.push(...checker.checkRecord(text(typed.__typename), typed, `aiActivity.feed.${id}[${i}]`));
    });
  }
  for (const [id, days] of Object.entries(isRecord(section.days) ? section.days : {})) {
    list(days).forEach((d, i) => problems.push(...checker.checkRecord('TarvelWorkstreamDay', d, `aiActivity.days.${id}[${i}]`)));
  }
  return problems;
}

const OPERATIONS = new Set([
  'workstreamIndexQuery',
  'workstreamIndexCollectionQuery',
  'workstreamIndexDetailQuery',
  'workstreamIndexAiSessionEventsPageQuery',
  'workstreamIndexUpdateWorkstreamMutation',
  'workstreamIndexSetWorkstreamPlanMutation',
  'workstreamIndexAnswerQuestionMutation',
  'workstreamIndexSendAgentMessageMutation',
  'workstreamIndexClearWorkstreamAgentMessagesMutation',
  'workstreamIndexUpdateWorkstreamFeedPreferencesMutation',
  'workstreamIndexCreateWorkstreamDocumentMutation',
  'workstreamIndexGenerateWorkstreamRetroNowMutation',
  'workstreamIndexPreviewWorkstreamMoveMutation',
  'workstreamIndexMoveWorkstreamMutation',
  'workstreamIndexMarkActivityReadMutation',
  'tarvelTypeHomeOperationsWorkstreamDayQuery',
  'tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation',
  'tarvelTypeHomeOperationsCreateWorkstreamMutation',
]);

export class AiActivityModel implements StandinModel {
  private tarvels = new Map<string, Json>();
  private timezones = new Map<string, string>();
  private exposure = new Set<string>();
  private workstreams = new Map<string, Json>();
  private feeds = new Map<string, Json[]>();
  private sessionEvents = new Map<string, Json[]>();
  private days = new Map<string, Json>();
  private previews = new Map<string, Json>();
  private reads: string[] = [];
  private counter = 0;

  constructor(private readonly push: Push) {}

  reset(): void {
    for (const map of [this.tarvels, this.timezones, this.workstreams, this.feeds, this.sessionEvents, this.days, this.previews]) map.clear();
    this.exposure.clear();
    this.reads = [];
    this.counter = 0;
  }

  seed(body: Json): string | undefined {
    for (const [i, w] of list(body.workstreams).entries()) {
      if (!text(w.id).startsWith('ws_')) return `workstreams[${i}].id: expected a text beginning "ws_"`;
      if (!isRecord(w.tarvel) || text(w.tarvel.id) === '') return `workstreams[${i}].tarvel: expected the tarvel it lives in`;
    }
    for (const t of list(body.tarvels)) this.tarvels.set(text(t.id), t);
    for (const [id, zone] of Object.entries(isRecord(body.timezones) ? body.timezones : {})) if (typeof zone === 'string') this.timezones.set(id, zone);
    for (const id of Array.isArray(body.exposureConfirmationRequired) ? body.exposureConfirmationRequired : []) if (typeof id === 'string') this.exposure.add(id);
    for (const w of list(body.workstreams)) this.workstreams.set(text(w.id), { ...w });
    for (const [id, items] of Object.entries(isRecord(body.feed) ? body.feed : {})) this.feeds.set(id, list(items).map(feedItemOf));
    for (const [id, events] of Object.entries(isRecord(body.sessionEvents) ? body.sessionEvents : {})) this.sessionEvents.set(id, list(events));
    for (const [tarvelId, days] of Object.entries(isRecord(body.days) ? body.days : {})) for (const d of list(days)) this.days.set(tarvelId + ' ' + text(d.date), { ...d });
    return undefined;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (!operationName || !OPERATIONS.has(operationName)) return undefined;
    return {
      workstreams: (args: Json) => this.listed(args).map((w) => this.view(w)),
      workstreamCollection: (args: Json) => this.collection(args),
      workstream: (args: Json) => this.viewOf(text(args.id)),
      aiSessionRecord: (args: Json) => this.sessionRecord(text(args.id)),
      updateWorkstream: (args: Json) => this.update(text(args.id), isRecord(args.input) ? args.input : {}),
      setWorkstreamPlan: ({ input }: { input: Json }) => this.update(text(input.workstreamId), { planContent: input.planContent }),
      answerWorkstreamQuestion: (args: Json) => this.answer(text(args.questionId), text(args.answerText)),
      sendWorkstreamAgentMessage: ({ input }: { input: Json }) => this.sendAgentMessage(text(input.workstreamId), text(input.content)),
      clearWorkstreamAgentMessages: (args: Json) => this.update(text(args.workstreamId), { agentMessages: [] }),
      updateWorkstreamFeedPreferences: ({ input }: { input: Json }) => this.update(text(input.workstreamId), { feedPreferences: { unpinnedPinnedKinds: input.unpinnedPinnedKinds } }),
      createWorkstreamDocument: ({ input }: { input: Json }) => this.createDocument(text(input.workstreamId)),
      generateWorkstreamRetroNow: (args: Json) => this.generateRetro(text(args.workstreamId)),
      previewWorkstreamMove: ({ input }: { input: Json }) => this.preview(text(input.workstreamId), text(input.destinationTarvelId)),
      moveWorkstream: ({ input }: { input: Json }) => this.move(input),
      markActivityRead: (args: Json) => {
        this.reads.push(text(args.sourceId));
        return true;
      },
      tarvelWorkstreamDay: (args: Json) => this.day(text(args.tarvelId), typeof args.date === 'string' ? args.date : null, true),
      requestTarvelWorkstreamDaySummary: (args: Json) => this.requestSummary(text(args.tarvelId), text(args.date), args.retry === true),
      createWorkstream: ({ input }: { input: Json }) => this.create(input),
    };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST ai-activity/seed': {
        const problem = this.seed(body);
        return problem ? { ok: false, error: problem } : { ok: true, value: true };
      }
      case 'POST ai-activity/feed': {
        const id = text(body.workstreamId);
        if (!this.workstreams.has(id) || !isRecord(body.item) || text(body.item.id) === '' || text(body.item.kind) === '') return { ok: false, error: 'expected a seeded workstreamId and an item with an id and a kind' };
        const item = feedItemOf({ createdAt: new Date().toISOString(), ...body.item });
        this.feeds.set(id, [...(this.feeds.get(id) ?? []), item]);
        return { ok: true, value: { delivered: this.push(FEED_APPENDED, { workstreamFeedItemAppended: item }, (v) => v?.workstreamId === id) } };
      }
      case 'POST ai-activity/updated': {
        const id = text(body.workstreamId);
        const fields = Array.isArray(body.changedFields) ? body.changedFields : ['updatedAt'];
        return { ok: true, value: { delivered: this.pushUpdated(id, fields as string[]) } };
      }
      case 'GET ai-activity/state':
        return {
          ok: true,
          value: {
            workstreams: [...this.workstreams.values()].map((w) => ({ id: w.id, name: w.name, goal: w.goal, tarvel: w.tarvel, tarvelRevision: w.tarvelRevision, feedPreferences: w.feedPreferences })),
            days: [...this.days.values()],
            reads: this.reads,
          },
        };
      default:
        return undefined;
    }
  }

  // ---- reads -------------------------------------------------------------------

  private record(id: string): Json {
    const w = this.workstreams.get(id);
    if (!w) throw refusal('AI session not found', 'NOT_FOUND');
    return w;
  }

  private listed(args: Json): Json[] {
    const filter = isRecord(args.filter) ? args.filter : {};
    const search = text(args.search).trim().toLowerCase();
    const classes = Array.isArray(filter.workstreamClasses) ? (filter.workstreamClasses as string[]) : null;
    return [...this.workstreams.values()]
      .filter((w) => !filter.tarvelId || (isRecord(w.tarvel) && w.tarvel.id === filter.tarvelId))
      .filter((w) => typeof filter.isOpen !== 'boolean' || w.isOpen === filter.isOpen)
      .filter((w) => !filter.lane || w.lane === filter.lane)
      .filter((w) => !classes || classes.includes(text(w.workstreamClass)))
      .filter((w) => search === '' || (text(w.name) + ' ' + text(w.goal)).toLowerCase().includes(search))
      .slice(0, typeof args.first === 'number' ? args.first : undefined);
  }

  private feedOf(id: string): Json[] {
    return [...(this.feeds.get(id) ?? [])].sort((a, b) => Date.parse(text(b.createdAt)) - Date.parse(text(a.createdAt)));
  }

  private viewOf(id: string): Json | null {
    const w = this.workstreams.get(id);
    return w ? this.view(w) : null;
  }

  // A workstream with the fields that take arguments, and the counts the
  // list reads derived from its feed where the seed leaves them out.
  private view(w: Json): Json {
    const id = text(w.id);
    const feed = this.feedOf(id);
    const kinds = new Map<string, number>();
    for (const item of feed) kinds.set(text(item.kind), (kinds.get(text(item.kind)) ?? 0) + 1);
    const open = list(w.openQuestions).filter((q) => q.status === 'OPEN' || q.status === 'open');
    const records = list(w.sessionRecords);
    return {
      isOpen: true,
      feedPreferences: { unpinnedPinnedKinds: [] },
      activityCounts: [...kinds].map(([kind, count]) => ({ kind, count })),
      openQuestionCount: open.length,
      lastActivityAt: feed[0]?.createdAt ?? w.updatedAt ?? null,
      tarvelRevision: 1,
      viewerCanReuse: true,
      ...w,
      tarvel: isRecord(w.tarvel) ? { ...(this.tarvels.get(text(w.tarvel.id)) ?? {}), ...w.tarvel } : null,
      touchedItems: ({ first }: Json) => list(w.touchedItems).slice(0, typeof first === 'number' ? first : undefined),
      agentMessages: ({ first }: Json) => list(w.agentMessages).slice(-(typeof first === 'number' ? first : 50)),
      sessionRecords: ({ first }: Json) => records.slice(0, typeof first === 'number' ? first : undefined).map((r) => this.sessionRecordView(r)),
      feedItems: (args: Json) => {
        const wanted = Array.isArray(args.kinds) ? (args.kinds as string[]) : null;
        const nodes = feed.filter((i) => (!wanted || wanted.includes(text(i.kind))) && (args.includeCheckpoints !== false || i.kind !== 'CHECKPOINT'));
        return connection(nodes, typeof args.first === 'number' ? args.first : undefined, typeof args.after === 'string' ? args.after : undefined);
      },
      events: (args: Json) => {
        const types = Array.isArray(args.types) ? (args.types as string[]) : null;
        return feed.filter((i) => i.__typename === 'WorkstreamEvent' && (!types || types.includes(text(i.type)))).slice(0, typeof args.first === 'number' ? args.first : undefined);
      },
      localFolderBindingContext: { accessibleTarvels: [...this.tarvels.values()] },
    };
  }

  private sessionRecordView(record: Json): Json {
    const events = this.sessionEvents.get(text(record.id)) ?? [];
    return {
      ...record,
      events: (args: Json) => {
        let nodes = [...events].sort((a, b) => Number(a.seq) - Number(b.seq));
        if (typeof args.before === 'string') nodes = nodes.filter((e) => Number(e.seq) < Number(args.before));
        if (typeof args.after === 'string') nodes = nodes.filter((e) => Number(e.seq) > Number(args.after));
        const all = nodes.length;
        nodes = typeof args.last === 'number' ? nodes.slice(-args.last) : typeof args.first === 'number' ? nodes.slice(0, args.first) : nodes;
        return {
          pageInfo: {
            hasPreviousPage: typeof args.last === 'number' && all > nodes.length,
            hasNextPage: typeof args.first === 'number' && all > nodes.length,
            startCursor: nodes[0] ? String(nodes[0].seq) : null,
            endCursor: nodes.at(-1) ? String(nodes.at(-1)!.seq) : null,
          },
          nodes,
        };
      },
    };
  }

  private sessionRecord(id: string): Json | null {
    for (const w of this.workstreams.values()) {
      const record = list(w.sessionRecords).find((r) => r.id === id);
      if (record) return this.sessionRecordView(record);
    }
    return null;
  }

  private collection(args: Json): Json {
    const listed = this.listed({ ...args, first: undefined });
    const items = listed.flatMap((w) =>
      this.feedOf(text(w.id))
        .filter((i) => i.kind !== 'LEARNING')
        .map((item) => ({ item, sourceWorkstream: { id: w.id, name: w.name, isOpen: w.isOpen ?? true } })),
    );
    items.sort((a, b) => Date.parse(text(b.item.createdAt)) - Date.parse(text(a.item.createdAt)));
    return { totalCount: listed.length, openCount: listed.filter((w) => w.isOpen !== false).length, feedItems: ({ first }: Json) => items.slice(0, typeof first === 'number' ? first : 100) };
  }

  // ---- writes ------------------------------------------------------------------

  private pushUpdated(id: string, changedFields: string[]): number {
    return this.push(WORKSTREAM_UPDATED, { workstreamUpdated: { workstreamId: id, changedFields, occurredAt: new Date().toISOString() } }, (v) => v?.workstreamId === id);
  }

  private update(id: string, changes: Json): Json {
    const w = this.record(id);
    for (const [key, value] of Object.entries(changes)) if (value !== undefined && value !== null) w[key] = value;
    w.updatedAt = new Date().toISOString();
    this.pushUpdated(id, Object.keys(changes));
    return this.view(w);
  }

  private answer(questionId: string, answerText: string): Json {
    for (const w of this.workstreams.values()) {
      const question = list(w.openQuestions).find((q) => q.id === questionId);
      if (question) {
        Object.assign(question, { answerText, status: 'ANSWERED' });
        this.pushUpdated(text(w.id), ['openQuestions']);
        return question;
      }
    }
    throw refusal('Question not found', 'NOT_FOUND');
  }

  private sendAgentMessage(id: string, content: string): Json {
    const w = this.record(id);
    const at = new Date().toISOString();
    this.counter += 1;
    const userMessage = { id: `wsm_${this.counter}_u`, role: 'USER', content, createdAt: at };
    const assistantMessage = { id: `wsm_${this.counter}_a`, role: 'ASSISTANT', content: 'Noted. I will take that into account.', createdAt: at };
    w.agentMessages = [...list(w.agentMessages), userMessage, assistantMessage];
    return { workstream: this.view(w), userMessage, assistantMessage, toolMessages: [] };
  }

  private createDocument(id: string): Json {
    const w = this.record(id);
    this.counter += 1;
    return { documentId: `doc_ws_${this.counter}`, tarvelSlug: isRecord(w.tarvel) ? (w.tarvel.routeName ?? w.tarvel.name ?? null) : null };
  }

  private generateRetro(id: string): Json {
    const w = this.record(id);
    const state = isRecord(w.retroState) ? w.retroState : {};
    const current = isRecord(state.current) ? state.current : { revision: 0 };
    const revision = Number(current.revision ?? 0) + 1;
    w.retroState = { ...state, freshness: 'CURRENT', isFinal: false, current: { revision, content: `## Outcome\n\n${text(w.goal) || text(w.name)}`, source: 'agent', publishedAt: new Date().toISOString() } };
    return this.view(w);
  }

  private preview(id: string, destinationId: string): Json {
    this.record(id);
    const destination = this.tarvels.get(destinationId);
    if (!destination) throw refusal('Destination Tarvel not found', 'NOT_FOUND');
    this.counter += 1;
    const preview = {
      destinationTarvelName: text(destination.displayName) || text(destination.name),
      newlyGainingAccessCount: this.exposure.has(destinationId) ? 3 : 0,
      losingAccessCount: 0,
      referencedItemCount: 2,
      requiresExposureConfirmation: this.exposure.has(destinationId),
      audienceVersionToken: `aud_${this.counter}`,
    };
    this.previews.set(id + ' ' + destinationId, preview);
    return preview;
  }

  private move(input: Json): Json {
    const id = text(input.workstreamId);
    const w = this.record(id);
    const destinationId = text(input.destinationTarvelId);
    const preview = this.previews.get(id + ' ' + destinationId);
    const destination = this.tarvels.get(destinationId);
    if (!preview || !destination || preview.audienceVersionToken !== input.audienceVersionToken) throw refusal('The audience changed. Preview the move again.', 'STALE_AUDIENCE');
    if (!isRecord(w.tarvel) || w.tarvel.id !== input.expectedTarvelId || (w.tarvelRevision ?? 1) !== input.expectedTarvelRevision) throw refusal('This AI session changed. Reload and try again.', 'CONFLICT');
    if (preview.requiresExposureConfirmation && input.exposureConfirmation !== preview.destinationTarvelName) throw refusal('Confirm the destination by its name.', 'EXPOSURE_CONFIRMATION_REQUIRED');
    w.tarvel = { id: destination.id, name: destination.name, displayName: destination.displayName ?? null, routeName: destination.routeName ?? destination.name };
    w.tarvelRevision = Number(w.tarvelRevision ?? 1) + 1;
    this.previews.delete(id + ' ' + destinationId);
    return { workstream: this.view(w), destinationTarvelSlug: text(destination.routeName) || text(destination.name) };
  }

  private create(input: Json): Json {
    const tarvelId = text(input.tarvelId);
    const tarvel = this.tarvels.get(tarvelId) ?? { id: tarvelId, name: tarvelId };
    this.counter += 1;
    const now = new Date().toISOString();
    const w: Json = { id: `ws_new_${this.counter}`, name: text(input.name), goal: input.goal ?? null, lane: 'active', isOpen: true, status: 'scoping', tarvel, createdAt: now, updatedAt: now };
    this.workstreams.set(text(w.id), w);
    return this.view(w);
  }

  // ---- the Activity page's days ------------------------------------------------

  private zoneOf(tarvelId: string): string {
    return this.timezones.get(tarvelId) ?? 'UTC';
  }

  private day(tarvelId: string, date: string | null, polled: boolean): Json {
    const zone = this.zoneOf(tarvelId);
    const today = dayOf(new Date().toISOString(), zone);
    const wanted = date ?? today;
    const key = tarvelId + ' ' + wanted;
    let day = this.days.get(key);
    if (!day) {
      const sessions = [...this.workstreams.values()].filter(
        (w) => isRecord(w.tarvel) && w.tarvel.id === tarvelId && (dayOf(w.createdAt, zone) === wanted || dayOf(w.updatedAt, zone) === wanted),
      );
      day = {
        date: wanted,
        timezone: zone,
        completedCount: sessions.filter((w) => w.isOpen === false).length,
        itemCount: sessions.length,
        summaryEligible: sessions.length > 0,
        summaryStatus: sessions.length > 0 ? 'NOT_REQUESTED' : 'NOT_ELIGIBLE',
        summaryText: null,
        summaryError: null,
        workstreams: sessions.map((w) => ({ id: w.id, name: w.name, status: w.status ?? null, isOpen: w.isOpen ?? true, closedAt: null, closeTrigger: null, finalOutcome: null, createdBy: w.createdBy ?? null })),
        humanActivity: [],
        calendarEvents: [],
        tasks: [],
      };
      this.days.set(key, day);
    }
    // A requested summary is ready on the second look after the request.
    if (polled && typeof day.pollsUntilReady === 'number') {
      day.pollsUntilReady -= 1;
      if (day.pollsUntilReady <= 0) {
        delete day.pollsUntilReady;
        Object.assign(day, { summaryStatus: 'READY', summaryText: `${day.itemCount} AI sessions moved this day forward.` });
      } else day.summaryStatus = 'RUNNING';
    }
    return { ...day, isToday: wanted === today };
  }

  private requestSummary(tarvelId: string, date: string, retry: boolean): Json {
    const day = this.day(tarvelId, date, false);
    const stored = this.days.get(tarvelId + ' ' + date)!;
    if (day.summaryStatus === 'NOT_ELIGIBLE' || day.summaryStatus === 'READY') return day;
    if (day.summaryStatus === 'FAILED' && !retry) return day;
    Object.assign(stored, { summaryStatus: 'QUEUED', summaryError: null, pollsUntilReady: 2 });
    return { ...day, summaryStatus: 'QUEUED', summaryError: null };
  }
}
