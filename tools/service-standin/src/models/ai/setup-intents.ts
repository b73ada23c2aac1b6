// Set-up through an AI app as the service keeps it: the viewer's one set-up
// intent (choosing an app starts or moves it), one-time codes that expire
// and are replaced by each new mint, what the AI made so far, and each
// tarvel's set-up check list. The AI's side comes through control routes:
// `POST setup-intents/redeem` (the app presents a code), `POST
// setup-intents/connect` (a connection is added; `connected: false` for a
// chat connector signing in before any code), `POST setup-intents/update`
// (stage, question, stop, finish). Every connection is pushed to the
// intent's subscribers.
import { randomBytes } from 'node:crypto';
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept: (variables: Json | undefined) => boolean) => number;

export const CONNECTION_ADDED = 'useViewerSetupIntentAiConnectionAddedSubscription';
export const CODE_TTL_MS = 15 * 60 * 1000;
export const NOT_OPEN = 'setup is not open';

const OPERATIONS = new Set([
  'useViewerSetupIntentQuery',
  'useViewerSetupIntentChooseAppMutation',
  'useViewerSetupIntentChooseFirstJobMutation',
  'useViewerSetupIntentMintCodeMutation',
  'useViewerSetupIntentAbandonMutation',
  'useSetupSessionItemsQuery',
  'tarvelSetupChecklistOperationsQuery',
]);

// What `POST setup-intents/update` may change; the rest is the service's.
const UPDATABLE = ['status', 'stage', 'aiWorking', 'intentSaved', 'role', 'knownProjects', 'questionOptions', 'questionText', 'reportSummaries', 'linkedWorkstreamId'];

export interface SetupIntentsSeed {
  intents?: Json[];
  // What the AI made, by intent id.
  items?: Record<string, Json[]>;
  checklists?: Json[];
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const list = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const copy = <T>(value: T): T => structuredClone(value);

export function intentOf(seed: Json, now: string): Json {
  return {
    id: 'intent_' + randomBytes(4).toString('hex'),
    tarvelId: '',
    status: 'open',
    stage: null,
    tool: null,
    os: null,
    codeExpiresAt: null,
    connectedAt: null,
    connectedTool: null,
    connectedHost: null,
    aiWorking: false,
    intentSaved: false,
    firstJob: null,
    role: null,
    knownProjects: [],
    questionOptions: [],
    linkedWorkstreamId: null,
    questionText: null,
    reportSummaries: [],
    startedAt: now,
    completedAt: null,
    ...seed,
  };
}

export function setupIntentsSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'setupIntents', expected: 'an object', message: 'setupIntents: expected {intents, items, checklists}' }];
  const problems: FixtureProblem[] = [];
  list(section.intents).forEach((intent, i) => problems.push(...checker.checkRecord('ViewerSetupIntent', intentOf(intent, '2026-01-01T00:00:00.000Z'), `setupIntents.intents[${i}]`)));
  for (const [id, items] of Object.entries(isRecord(section.items) ? section.items : {})) {
    list(items).forEach((item, i) => problems.push(...checker.checkRecord('SetupSessionItem', item, `setupIntents.items.${id}[${i}]`)));
  }
  list(section.checklists).forEach((c, i) => problems.push(...checker.checkRecord('TarvelSetupChecklist', c, `setupIntents.checklists[${i}]`)));
  return problems;
}

const refusal = (message: string) => new GraphQLError(message, { extensions: { code: 'FAILED_PRECONDITION' } });

export class SetupIntentsModel implements StandinModel {
  private intents = new Map<string, Json>();
  // The viewer's intent: the one the last app choice made or moved.
  private current: string | null = null;
  private codes = new Map<string, { intentId: string; expiresAt: number }>();
  private items = new Map<string, Json[]>();
  private checklists = new Map<string, Json>();
  private calls: { operationName: string; variables: Json }[] = [];

  constructor(
    private push: Push,
    private now: () => number = Date.now,
  ) {}

  reset(): void {
    this.intents.clear();
    this.current = null;
    this.codes.clear();
    this.items.clear();
    this.checklists.clear();
    this.calls = [];
  }

  seed(seed: SetupIntentsSeed | undefined): void {
    const now = new Date(this.now()).toISOString();
    for (const record of list(seed?.intents)) {
      const intent = intentOf(copy(record), now);
      this.intents.set(text(intent.id), intent);
      this.current = text(intent.id);
    }
    for (const [id, items] of Object.entries(seed?.items ?? {})) this.items.set(id, copy(list(items)));
    for (const checklist of list(seed?.checklists)) this.checklists.set(text(checklist.tarvelId), copy(checklist));
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    const act =
      <R>(run: (args: Json) => R) =>
      (args: Json): R => {
        this.calls.push({ operationName, variables: copy(args) });
        return run(args);
      };
    return {
      viewerSetupIntent: () => (this.current ? copy(this.intents.get(this.current) ?? null) : null),
      chooseViewerSetupIntentApp: act((args) => copy(this.chooseApp(text(args.tarvelId), text(args.tool), typeof args.os === 'string' ? args.os : null))),
      chooseViewerSetupIntentFirstJob: act((args) => {
        const intent = this.openIntent(text(args.intentId));
        intent.firstJob = text(args.firstJob);
        return copy(intent);
      }),
      mintViewerSetupIntentCode: act((args) => {
        const intent = this.openIntent(text(args.intentId));
        const minted = this.mint(text(intent.id));
        intent.codeExpiresAt = minted.expiresAt;
        return { ...minted, intent: copy(intent) };
      }),
      abandonViewerSetupIntent: act((args) => {
        const intent = this.openIntent(text(args.intentId));
        Object.assign(intent, { status: 'abandoned', stage: 'abandoned', aiWorking: false });
        this.dropCodes(text(intent.id));
        return copy(intent);
      }),
      setupSessionItems: ({ intentId }: Json) => copy(this.items.get(text(intentId)) ?? []),
      tarvelSetupChecklist: ({ tarvelId }: Json) => copy(this.checklists.get(text(tarvelId)) ?? null),
    };
  }

  // `GET setup-intents`: the intents, the calls taken and how many codes live.
  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'GET setup-intents':
        return { ok: true, value: { intents: [...this.intents.values()], current: this.current, calls: this.calls, liveCodes: this.liveCodes() } };
      case 'POST setup-intents/seed':
        this.seed(body as SetupIntentsSeed);
        return { ok: true, value: null };
      case 'POST setup-intents/redeem':
        return this.redeem(text(body.code), body);
      case 'POST setup-intents/connect': {
        const intent = this.intents.get(text(body.intentId));
        if (!intent) return { ok: false, error: 'no such intent' };
        return { ok: true, value: this.connect(intent, body, body.connected !== false) };
      }
      case 'POST setup-intents/update': {
        const intent = this.intents.get(text(body.intentId));
        if (!intent) return { ok: false, error: 'no such intent' };
        for (const field of UPDATABLE) if (field in body) intent[field] = copy(body[field]);
        if (body.status === 'completed') intent.completedAt = new Date(this.now()).toISOString();
        if (Array.isArray(body.items)) this.items.set(text(intent.id), copy(list(body.items)));
        return { ok: true, value: copy(intent) };
      }
      default:
        return undefined;
    }
  }

  private openIntent(id: string): Json {
    const intent = this.intents.get(id);
    if (!intent || intent.status !== 'open') throw refusal(NOT_OPEN);
    return intent;
  }

  // An open intent of the same tarvel keeps what it has and takes the new
  // app; any other open one is given up, as the viewer has one at a time.
  private chooseApp(tarvelId: string, tool: string, os: string | null): Json {
    if (tarvelId === '' || tool === '') throw refusal('Pick an app for setup.');
    const open = this.current ? this.intents.get(this.current) : undefined;
    if (open && open.status === 'open' && open.tarvelId === tarvelId) {
      Object.assign(open, { tool, os });
      return open;
    }
    if (open && open.status === 'open') {
      Object.assign(open, { status: 'abandoned', stage: 'abandoned' });
      this.dropCodes(text(open.id));
    }
    const intent = intentOf({ tarvelId, tool, os, stage: 'waiting' }, new Date(this.now()).toISOString());
    this.intents.set(text(intent.id), intent);
    this.current = text(intent.id);
    return intent;
  }

  // A new code replaces the intent's earlier one.
  private mint(intentId: string): { code: string; expiresAt: string } {
    this.dropCodes(intentId);
    const code = 'tsc_' + randomBytes(12).toString('hex');
    const expiresAt = this.now() + CODE_TTL_MS;
    this.codes.set(code, { intentId, expiresAt });
    return { code, expiresAt: new Date(expiresAt).toISOString() };
  }

  private dropCodes(intentId: string): void {
    for (const [code, entry] of this.codes) if (entry.intentId === intentId) this.codes.delete(code);
  }

  private liveCodes(): number {
    return [...this.codes.values()].filter((c) => c.expiresAt > this.now()).length;
  }

  // A code works once, before it runs out, for an intent still open.
  private redeem(code: string, body: Json): ModelControlAnswer {
    const entry = this.codes.get(code);
    if (!entry) return { ok: false, error: 'unknown code' };
    this.codes.delete(code);
    if (entry.expiresAt <= this.now()) return { ok: false, error: 'expired code' };
    const intent = this.intents.get(entry.intentId);
    if (!intent || intent.status !== 'open') return { ok: false, error: NOT_OPEN };
    return { ok: true, value: this.connect(intent, body, true) };
  }

  private connect(intent: Json, body: Json, connected: boolean): Json {
    const occurredAt = new Date(this.now()).toISOString();
    const tool = text(body.tool) || text(intent.tool);
    const host = typeof body.host === 'string' ? body.host : null;
    if (connected) Object.assign(intent, { connectedAt: occurredAt, connectedTool: tool, connectedHost: host, stage: 'connected', aiWorking: true });
    const surface = typeof body.surface === 'string' ? body.surface : connected ? 'cli' : 'connector';
    this.push(CONNECTION_ADDED, { viewerSetupIntentAiConnectionAdded: { tool, host, surface, occurredAt } }, (v) => v?.intentId === intent.id);
    return copy(intent);
  }
}
