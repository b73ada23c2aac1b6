// Apps as the service answers their bridge: each seeded App is an App
// artifact (its page's detail answers it, with a fresh frame address on the
// user-content origin) with its granted capabilities. The runtime context
// comes with a host session credential (an hour); queries answer the seeded
// data of a capability with its revision; commands need that credential,
// the grant, and for `confirm` risks an approval of the challenge the first
// attempt was answered with; one idempotency key lands once. Events reach
// the open subscriptions when a test announces them. Runtime error reports
// are grouped per App. Every call is kept for `GET apps/state`.
//
// Control routes: `POST apps/seed` ({apps: [{id, tarvelId, title,
// versionKey, publicationId, manifestVersion, capabilities, behaviour,
// tokenTtlSeconds, data: {<capability name>: {data, revision, table,
// pageInfo}}, reviewLabels: {<name>: label}}]}), `POST apps/update` ({appId,
// versionKey, publicationId, tokenTtlSeconds, revoked, behaviour}: a new
// version is announced to the open pages), `POST apps/answers` ({appId?,
// name, answers: [{data, revision, table, pageInfo, error: {code, message,
// details}, bytes, delayMs, hold, times}]}: the next answers of that name,
// ahead of the seeded data), `POST apps/release` (lets the held answers go;
// answers how many), `POST apps/frame-url` ({appId}: a fresh frame address,
// {url}), `POST apps/event` ({appId, name, event, revision,
// error}), `GET apps/state`.
import { randomBytes } from 'node:crypto';
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept?: (variables: Record<string, unknown> | undefined) => boolean) => number;

export const EVENT_SUBSCRIPTION = 'appBridgeEventsAppBridgeEventSubscription';
export const UPLOAD_PREFIX = '/api/app-bridge-uploads/';
export const HOST_SESSION_MS = 3_600_000;
// normal: hello, then driven by the test; silent: never says hello; table:
// shows the rows of `datatable.rows.read`; probe: looks for the shell's
// interfaces as soon as it loads and reports what it found.
export const BEHAVIOURS = ['normal', 'silent', 'table', 'probe', 'hostile'] as const;
export type Behaviour = (typeof BEHAVIOURS)[number];

const KINDS = ['query', 'watch', 'command', 'event', 'asset'];
const RISKS = ['passive', 'interactive', 'confirm'];
// The names in use have inner capitals (tarvel.calendarEvents.read).
const CAPABILITY_NAME = /^[a-z][A-Za-z0-9]*(?:[._-][A-Za-z0-9]+)*$/;
const IDEMPOTENCY_KEY = /^[A-Za-z0-9._:-]{1,128}$/;

export interface SeedCapability {
  key?: string;
  name: string;
  kind: string;
  scope?: Json | null;
  constraints?: Json | null;
  risk: string;
  confirmationPolicy?: string | null;
  live?: string | null;
  invalidationLane?: string | null;
  invalidationTarvelId?: string | null;
}

export interface SeedAnswer {
  data?: unknown;
  revision?: unknown;
  table?: unknown;
  pageInfo?: unknown;
  asOf?: string;
}

export interface AppSeed {
  id: string;
  tarvelId: string;
  title: string;
  versionKey: string;
  publicationId: string;
  manifestVersion: number;
  capabilities: SeedCapability[];
  behaviour?: Behaviour;
  // the contracts' spelling of `behaviour`
  script?: Behaviour;
  tokenTtlSeconds?: number;
  description?: string;
  // Who owns the App and when it last changed, as its artifact page shows them.
  ownerName?: string;
  updatedAt?: string;
  presentation?: 'app' | 'canvas';
  data?: Record<string, SeedAnswer>;
  reviewLabels?: Record<string, string>;
}

export interface ScriptedAnswer extends SeedAnswer {
  error?: { code: string; message?: string; details?: unknown };
  // data of this many bytes (a text of "x")
  bytes?: number;
  delayMs?: number;
  // waits for `POST apps/release`
  hold?: boolean;
  times?: number;
}

export interface AppRecord {
  seed: AppSeed;
  versionKey: string;
  publicationId: string;
  tokenTtlSeconds: number;
  behaviour: Behaviour;
  revoked: boolean;
  capabilities: Required<Pick<SeedCapability, 'key' | 'name' | 'kind' | 'risk'>>[] & SeedCapability[];
}

interface Group {
  id: string;
  kind: string;
  message: string;
  capabilityName: string | null;
  code: string | null;
  source: string | null;
  count: number;
  firstSeenAt: string;
  lastSeenAt: string;
}

export interface AppBridgeDeps {
  push?: Push;
  // The frame address of an App's version (null while no user-content
  // origin listens).
  frameUrl?: (app: AppRecord) => string | null;
  // Hands the App's artifact record to the artifact pages (null: take it away).
  publish?: (tarvelId: string, id: string, record: Json | null, versionKey?: string | null) => void;
  // The service's own address, for upload URLs.
  serviceOrigin?: () => string;
  // The needs-you summaries keep their own copy of an App's errors.
  dismissElsewhere?: (appId: string) => void;
  clock?: () => number;
}

const OPERATIONS = new Set([
  'artifactGraphqlAppBridgeQuery',
  'appBridgeLifecycleContextQuery',
  'artifactGraphqlAppBridgeCommandMutation',
  'appBridgeCommandApproveConfirmationMutation',
  'appBridgeFilesCreateUploadSessionMutation',
  'appBridgeFilesConfirmUploadMutation',
  'appRuntimeErrorsReportMutation',
  'appRuntimeErrorsQuery',
  'appRuntimeErrorsDismissMutation',
]);

const MESSAGES: Record<string, string> = {
  CAPABILITY_REVOKED: 'App access has been revoked.',
  PUBLICATION_INACTIVE: 'The app publication changed',
  APP_NOT_FOUND: 'This app is not available',
  APP_BRIDGE_HOST_SESSION_INVALID: 'The trusted app host session is unavailable or expired',
  COMMAND_CONFIRMATION_REQUIRED: 'This app action needs your confirmation',
  CONFIRMATION_CHALLENGE_INVALID: 'The confirmation request is no longer valid',
  INVALID_REQUEST: 'The app bridge request is malformed',
  UPLOAD_INCOMPLETE: 'The file has not been uploaded',
};

const clone = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const bridgeError = (code: string, message = MESSAGES[code] ?? code, details: unknown = null) => ({ code, message, details });
const failed = (code: string, message?: string, details?: unknown) => ({ ok: false, result: null, error: bridgeError(code, message, details) });

export function appSeedProblems(seed: unknown): string[] {
  if (!isRecord(seed) || !Array.isArray(seed.apps)) return ['expected {apps: [...]}'];
  const problems: string[] = [];
  const ids = new Set<string>();
  seed.apps.forEach((app, i) => {
    const at = `apps[${i}]`;
    if (!isRecord(app)) return void problems.push(`${at}: expected an object`);
    for (const key of ['tarvelId', 'title', 'versionKey', 'publicationId']) if (!text(app[key])) problems.push(`${at}.${key}: expected a text`);
    if (!/^app_[A-Za-z0-9_-]{4,128}$/.test(text(app.id))) problems.push(`${at}.id: expected an App id ("app_…")`);
    else if (ids.has(text(app.id))) problems.push(`${at}.id: ${text(app.id)} is seeded twice`);
    ids.add(text(app.id));
    if (!Number.isInteger(app.manifestVersion) || (app.manifestVersion as number) < 1) problems.push(`${at}.manifestVersion: expected a positive integer`);
    const behaviour = app.behaviour ?? app.script;
    if (behaviour !== undefined && !BEHAVIOURS.includes(behaviour as Behaviour)) problems.push(`${at}.behaviour: expected one of ${BEHAVIOURS.join(', ')}`);
    if (app.tokenTtlSeconds !== undefined && !Number.isInteger(app.tokenTtlSeconds)) problems.push(`${at}.tokenTtlSeconds: expected a whole number of seconds`);
    if (app.data !== undefined && !(isRecord(app.data) && Object.values(app.data).every(isRecord))) problems.push(`${at}.data: expected answers {data, revision} by capability name`);
    if (!Array.isArray(app.capabilities)) return void problems.push(`${at}.capabilities: expected a list`);
    app.capabilities.forEach((c, j) => {
      const where = `${at}.capabilities[${j}]`;
      if (!isRecord(c)) return void problems.push(`${where}: expected an object`);
      if (!CAPABILITY_NAME.test(text(c.name)) || text(c.name).length > 128) problems.push(`${where}.name: expected a capability name such as datatable.rows.read`);
      if (!KINDS.includes(text(c.kind))) problems.push(`${where}.kind: expected one of ${KINDS.join(', ')}`);
      if (!RISKS.includes(text(c.risk))) problems.push(`${where}.risk: expected one of ${RISKS.join(', ')}`);
    });
  });
  return problems;
}

export function appsSeedProblems(_checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  return appSeedProblems(section).map((message) => ({ path: 'apps', expected: 'an apps seed', message: 'apps: ' + message }));
}

function capabilityOf(c: SeedCapability) {
  return {
    key: c.key ?? c.name,
    name: c.name,
    kind: c.kind,
    scope: c.scope ?? null,
    constraints: c.constraints ?? null,
    risk: c.risk,
    ...(c.confirmationPolicy ? { confirmationPolicy: c.confirmationPolicy } : {}),
    ...(c.live ? { live: c.live } : {}),
    ...(c.invalidationLane ? { invalidationLane: c.invalidationLane } : {}),
    ...(c.invalidationTarvelId ? { invalidationTarvelId: c.invalidationTarvelId } : {}),
  };
}

export class AppBridgeModel implements StandinModel {
  private baseline: AppSeed[] = [];
  private apps = new Map<string, AppRecord>();
  private answers = new Map<string, ScriptedAnswer[]>();
  private held: (() => void)[] = [];
  private sessions = new Map<string, { appId: string; expiresAt: number }>();
  private challenges = new Map<string, { appId: string; name: string; used: boolean }>();
  private approvals = new Map<string, { appId: string; name: string; used: boolean }>();
  private invocations = new Map<string, Json>();
  private revisions = new Map<string, number>();
  private uploads = new Map<string, { appId: string; name: string; uploaded: boolean; confirmed: boolean }>();
  private groups = new Map<string, Group[]>();
  private log: { contexts: Json[]; queries: Json[]; commands: Json[]; approvals: Json[]; reports: Json[]; uploads: Json[]; events: Json[] } = AppBridgeModel.emptyLog();
  private counter = 0;

  constructor(private readonly deps: AppBridgeDeps = {}) {}

  private static emptyLog() {
    return { contexts: [], queries: [], commands: [], approvals: [], reports: [], uploads: [], events: [] };
  }

  private now(): number {
    return (this.deps.clock ?? Date.now)();
  }

  private nextId(prefix: string): string {
    this.counter += 1;
    return `${prefix}_${this.counter}_${randomBytes(4).toString('hex')}`;
  }

  reset(): void {
    for (const app of this.apps.values()) this.deps.publish?.(app.seed.tarvelId, app.seed.id, null);
    this.apps.clear();
    this.answers.clear();
    for (const release of this.held.splice(0)) release();
    this.sessions.clear();
    this.challenges.clear();
    this.approvals.clear();
    this.invocations.clear();
    this.revisions.clear();
    this.uploads.clear();
    this.groups.clear();
    this.log = AppBridgeModel.emptyLog();
    this.counter = 0;
    for (const seed of this.baseline) this.add(seed);
  }

  // The demo's Apps: kept across resets.
  seedBaseline(section: unknown): string[] {
    if (section === undefined) return [];
    const problems = appSeedProblems(section);
    if (problems.length > 0) return problems;
    this.baseline = clone((section as { apps: AppSeed[] }).apps);
    for (const seed of this.baseline) this.add(seed);
    return [];
  }

  seed(section: unknown): string[] {
    const problems = appSeedProblems(section);
    if (problems.length > 0) return problems;
    for (const seed of (section as { apps: AppSeed[] }).apps) this.add(clone(seed));
    return [];
  }

  app(appId: string): AppRecord | undefined {
    return this.apps.get(appId);
  }

  private add(seed: AppSeed): void {
    const record: AppRecord = {
      seed,
      versionKey: seed.versionKey,
      publicationId: seed.publicationId,
      tokenTtlSeconds: seed.tokenTtlSeconds ?? 3600,
      behaviour: seed.behaviour ?? seed.script ?? 'normal',
      revoked: false,
      capabilities: seed.capabilities.map(capabilityOf) as AppRecord['capabilities'],
    };
    this.apps.set(seed.id, record);
    this.deps.publish?.(seed.tarvelId, seed.id, this.artifactRecord(record));
  }

  // The App as its artifact page reads it; the frame address is made anew
  // on every read, so each carries a token of the App's chosen lifetime.
  private artifactRecord(app: AppRecord): Json {
    const seed = app.seed;
    return {
      id: seed.id,
      title: seed.title,
      description: seed.description ?? null,
      iconUrl: null,
      ownerName: seed.ownerName ?? 'Ada Lovelace',
      updatedAt: seed.updatedAt ?? '2026-12-16T09:00:00Z',
      presentation: seed.presentation ?? 'app',
      versionKey: () => app.versionKey,
      isShell: false,
      htmlBody: '<main id="app"></main>',
      manifest: () => ({ manifestVersion: seed.manifestVersion, capabilities: app.capabilities }),
      manifestVersion: seed.manifestVersion,
      assetUrls: {},
      themeAppearance: null,
      sandboxUrl: () => (app.revoked ? null : (this.deps.frameUrl?.(app) ?? null)),
      createdByWorkstreamId: null,
      publicPublishedAt: null,
      canEdit: true,
      owner: { id: 'user_ada', displayName: 'Ada Lovelace' },
    };
  }

  private contextOf(app: AppRecord): Json {
    return {
      protocolVersion: 2,
      appId: app.seed.id,
      manifestVersion: app.seed.manifestVersion,
      publicationId: app.publicationId,
      versionKey: app.versionKey,
      audience: 'member',
      actor: { kind: 'user', id: 'user_ada', displayName: 'Ada Lovelace' },
      workspace: { id: 'acct_standin', slug: 'standin' },
      tarvel: { id: app.seed.tarvelId },
      capabilities: clone(app.capabilities),
      locale: 'en-US',
      timezone: 'UTC',
      viewerTimeZone: 'UTC',
    };
  }

  // The App's refusal for a call on its publication, or nothing.
  private appProblem(appId: string, publicationId: string | null | undefined) {
    const app = this.apps.get(appId);
    if (!app) return { app: undefined, problem: failed('APP_NOT_FOUND') };
    if (app.revoked) return { app, problem: failed('CAPABILITY_REVOKED') };
    if (publicationId != null && publicationId !== app.publicationId) return { app, problem: failed('PUBLICATION_INACTIVE') };
    return { app, problem: null };
  }

  private granted(app: AppRecord, name: string, kinds: string[]) {
    return app.capabilities.find((c) => c.name === name && kinds.includes(c.kind));
  }

  private sessionValid(appId: string, credential: string): boolean {
    const session = this.sessions.get(credential);
    return session !== undefined && session.appId === appId && session.expiresAt > this.now();
  }

  // The next scripted answer of the name (the App's own first), or nothing.
  private takeAnswer(appId: string, name: string): ScriptedAnswer | undefined {
    for (const key of [appId + '\u0000' + name, '\u0000' + name]) {
      const queue = this.answers.get(key);
      if (!queue || queue.length === 0) continue;
      const answer = queue[0];
      const times = (answer.times ?? 1) - 1;
      if (times <= 0) queue.shift();
      else answer.times = times;
      return answer;
    }
    return undefined;
  }

  private revisionOf(appId: string, name: string): number {
    return this.revisions.get(appId + '\u0000' + name) ?? 1;
  }

  private async wait(answer: ScriptedAnswer | undefined): Promise<void> {
    if (answer?.hold) await new Promise<void>((resolve) => this.held.push(resolve));
    if (answer?.delayMs && answer.delayMs > 0) await new Promise((resolve) => setTimeout(resolve, answer.delayMs));
  }

  private async query(args: { appId: string; publicationId: string; name: string; params: unknown }): Promise<Json> {
    const entry: Json = { appId: args.appId, publicationId: args.publicationId, name: args.name, params: args.params ?? null, outcome: 'ok' };
    this.log.queries.push(entry);
    const { app, problem } = this.appProblem(args.appId, args.publicationId);
    const refuse = (payload: ReturnType<typeof failed>) => {
      entry.outcome = payload.error.code;
      return payload;
    };
    if (problem || !app) return refuse(problem ?? failed('APP_NOT_FOUND'));
    if (!this.granted(app, args.name, ['query', 'watch'])) return refuse(failed('CAPABILITY_NOT_GRANTED', 'The app is not granted ' + args.name));
    const scripted = this.takeAnswer(args.appId, args.name);
    await this.wait(scripted);
    if (scripted?.error) return refuse(failed(scripted.error.code, scripted.error.message, scripted.error.details ?? null));
    const seeded = app.seed.data?.[args.name] ?? {};
    const source = scripted ?? seeded;
    const data = scripted?.bytes !== undefined ? 'x'.repeat(Math.max(0, scripted.bytes)) : (source.data ?? seeded.data ?? null);
    return {
      ok: true,
      result: {
        name: args.name,
        params: args.params ?? null,
        data: clone(data),
        asOf: source.asOf ?? new Date(this.now()).toISOString(),
        revision: source.revision ?? seeded.revision ?? this.revisionOf(args.appId, args.name),
        pageInfo: clone(source.pageInfo ?? seeded.pageInfo ?? null),
        table: clone(source.table ?? seeded.table ?? null),
      },
      error: null,
    };
  }

  private context(args: { appId: string; publicationId?: string | null }): Json {
    const { app, problem } = this.appProblem(args.appId, args.publicationId);
    this.log.contexts.push({ appId: args.appId, publicationId: args.publicationId ?? null, outcome: problem?.error.code ?? 'ok' });
    if (problem || !app) return { ok: false, context: null, hostSession: null, error: (problem ?? failed('APP_NOT_FOUND')).error };
    const credential = 'ahs_' + randomBytes(24).toString('base64url');
    const expiresAt = this.now() + HOST_SESSION_MS;
    this.sessions.set(credential, { appId: app.seed.id, expiresAt });
    return { ok: true, context: this.contextOf(app), hostSession: { credential, expiresAt: new Date(expiresAt).toISOString() }, error: null };
  }

  private async command(args: {
    appId: string;
    publicationId: string;
    name: string;
    input: unknown;
    idempotencyKey: string;
    interaction: { id: string; occurredAt: string };
    hostSessionCredential: string;
    confirmationApprovalId?: string | null;
  }): Promise<Json> {
    // The log keeps whether a credential came, never the credential.
    const entry: Json = {
      appId: args.appId,
      publicationId: args.publicationId,
      name: args.name,
      input: args.input ?? null,
      idempotencyKey: args.idempotencyKey,
      interaction: args.interaction,
      confirmationApprovalId: args.confirmationApprovalId ?? null,
      outcome: 'ok',
      ran: false,
    };
    this.log.commands.push(entry);
    const refuse = (payload: ReturnType<typeof failed>) => {
      entry.outcome = payload.error.code;
      return payload;
    };
    const { app, problem } = this.appProblem(args.appId, args.publicationId);
    if (problem || !app) return refuse(problem ?? failed('APP_NOT_FOUND'));
    if (!this.sessionValid(app.seed.id, args.hostSessionCredential)) return refuse(failed('APP_BRIDGE_HOST_SESSION_INVALID'));
    const capability = this.granted(app, args.name, ['command']);
    if (!capability) return refuse(failed('CAPABILITY_NOT_GRANTED', 'The app is not granted ' + args.name));
    if (!IDEMPOTENCY_KEY.test(args.idempotencyKey)) return refuse(failed('INVALID_REQUEST', 'The idempotency key is malformed'));
    const landed = this.invocations.get(app.seed.id + '\u0000' + args.idempotencyKey);
    if (landed) {
      entry.outcome = 'replayed';
      return { ok: true, result: { ...clone(landed), replayed: true }, error: null };
    }
    if (capability.risk === 'confirm') {
      const approval = args.confirmationApprovalId ? this.approvals.get(args.confirmationApprovalId) : undefined;
      if (!approval || approval.used || approval.appId !== app.seed.id || approval.name !== args.name) {
        const confirmationChallengeId = this.nextId('chal');
        this.challenges.set(confirmationChallengeId, { appId: app.seed.id, name: args.name, used: false });
        const reviewLabel = app.seed.reviewLabels?.[args.name] ?? `${app.seed.title} wants to run ${args.name}`;
        return refuse(failed('COMMAND_CONFIRMATION_REQUIRED', undefined, { confirmationChallengeId, reviewLabel }));
      }
      approval.used = true;
    }
    const scripted = this.takeAnswer(app.seed.id, args.name);
    await this.wait(scripted);
    if (scripted?.error) return refuse(failed(scripted.error.code, scripted.error.message, scripted.error.details ?? null));
    const result = {
      invocationId: this.nextId('inv'),
      name: args.name,
      data: clone(scripted?.data ?? app.seed.data?.[args.name]?.data ?? { done: true }),
      committedAt: new Date(this.now()).toISOString(),
      replayed: false,
    };
    this.invocations.set(app.seed.id + '\u0000' + args.idempotencyKey, result);
    entry.ran = true;
    entry.invocationId = result.invocationId;
    return { ok: true, result: clone(result), error: null };
  }

  private approve(args: { appId: string; publicationId: string; name: string; confirmationChallengeId: string; hostSessionCredential: string }): Json {
    const entry: Json = { appId: args.appId, name: args.name, confirmationChallengeId: args.confirmationChallengeId, outcome: 'ok' };
    this.log.approvals.push(entry);
    const refuse = (code: string) => {
      entry.outcome = code;
      return { ok: false, approvalId: null, error: bridgeError(code) };
    };
    const { app, problem } = this.appProblem(args.appId, args.publicationId);
    if (problem || !app) return refuse(problem?.error.code ?? 'APP_NOT_FOUND');
    if (!this.sessionValid(app.seed.id, args.hostSessionCredential)) return refuse('APP_BRIDGE_HOST_SESSION_INVALID');
    const challenge = this.challenges.get(args.confirmationChallengeId);
    if (!challenge || challenge.used || challenge.appId !== app.seed.id || challenge.name !== args.name) return refuse('CONFIRMATION_CHALLENGE_INVALID');
    challenge.used = true;
    const approvalId = this.nextId('appr');
    this.approvals.set(approvalId, { appId: app.seed.id, name: args.name, used: false });
    entry.approvalId = approvalId;
    return { ok: true, approvalId, error: null };
  }

  private createUpload(args: { appId: string; publicationId: string; name: string; params: unknown; hostSessionCredential: string }): Json {
    const entry: Json = { step: 'create', appId: args.appId, name: args.name, params: args.params ?? null, outcome: 'ok' };
    this.log.uploads.push(entry);
    const { app, problem } = this.appProblem(args.appId, args.publicationId);
    const refuse = (payload: ReturnType<typeof failed>) => {
      entry.outcome = payload.error.code;
      return payload;
    };
    if (problem || !app) return refuse(problem ?? failed('APP_NOT_FOUND'));
    if (!this.sessionValid(app.seed.id, args.hostSessionCredential)) return refuse(failed('APP_BRIDGE_HOST_SESSION_INVALID'));
    if (!this.granted(app, args.name, ['asset', 'command'])) return refuse(failed('CAPABILITY_NOT_GRANTED', 'The app is not granted ' + args.name));
    const fileId = this.nextId('file_up');
    this.uploads.set(fileId, { appId: app.seed.id, name: args.name, uploaded: false, confirmed: false });
    entry.fileId = fileId;
    const origin = this.deps.serviceOrigin?.() ?? 'http://localhost';
    return { ok: true, result: { fileId, uploadUrl: origin + UPLOAD_PREFIX + fileId, method: 'PUT', headers: {} }, error: null };
  }

  private confirmUpload(args: { appId: string; publicationId: string; name: string; fileId: string; hostSessionCredential: string }): Json {
    const entry: Json = { step: 'confirm', appId: args.appId, name: args.name, fileId: args.fileId, outcome: 'ok' };
    this.log.uploads.push(entry);
    const { app, problem } = this.appProblem(args.appId, args.publicationId);
    const refuse = (payload: ReturnType<typeof failed>) => {
      entry.outcome = payload.error.code;
      return payload;
    };
    if (problem || !app) return refuse(problem ?? failed('APP_NOT_FOUND'));
    if (!this.sessionValid(app.seed.id, args.hostSessionCredential)) return refuse(failed('APP_BRIDGE_HOST_SESSION_INVALID'));
    const upload = this.uploads.get(args.fileId);
    if (!upload || upload.appId !== app.seed.id || upload.name !== args.name) return refuse(failed('INVALID_REQUEST', 'No such upload ' + args.fileId));
    if (!upload.uploaded) return refuse(failed('UPLOAD_INCOMPLETE'));
    upload.confirmed = true;
    return { ok: true, result: { fileId: args.fileId, confirmed: true }, error: null };
  }

  private report(args: { appId: string; publicationId?: string | null; errors: unknown }): boolean {
    if (!Array.isArray(args.errors) || !args.errors.every((e) => isRecord(e) && text(e.kind) !== '' && typeof e.message === 'string')) {
      throw new GraphQLError('errors must be a list of {kind, message}', { extensions: { code: 'BAD_INPUT' } });
    }
    const groups = this.groups.get(args.appId) ?? [];
    for (const error of args.errors as Json[]) {
      this.log.reports.push({ appId: args.appId, publicationId: args.publicationId ?? null, ...clone(error) });
      const at = typeof error.occurredAt === 'string' && !Number.isNaN(Date.parse(error.occurredAt)) ? new Date(error.occurredAt).toISOString() : new Date(this.now()).toISOString();
      const capabilityName = text(error.capabilityName) || null;
      const code = text(error.code) || null;
      const found = groups.find((g) => g.kind === error.kind && g.message === error.message && g.capabilityName === capabilityName && g.code === code);
      if (found) {
        found.count += 1;
        if (at > found.lastSeenAt) found.lastSeenAt = at;
        if (at < found.firstSeenAt) found.firstSeenAt = at;
      } else {
        groups.push({ id: this.nextId('apperr'), kind: text(error.kind), message: text(error.message), capabilityName, code, source: text(error.source) || null, count: 1, firstSeenAt: at, lastSeenAt: at });
      }
    }
    this.groups.set(args.appId, groups);
    return true;
  }

  private errorList(appId: string): Json {
    const groups = [...(this.groups.get(appId) ?? [])].sort((a, b) => (a.lastSeenAt === b.lastSeenAt ? a.id.localeCompare(b.id) : a.lastSeenAt < b.lastSeenAt ? 1 : -1));
    return { appId, totalGroups: groups.length, totalOccurrences: groups.reduce((n, g) => n + g.count, 0), groups: clone(groups) };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    switch (operationName) {
      case 'artifactGraphqlAppBridgeQuery':
        return { appBridgeQuery: (args: Parameters<AppBridgeModel['query']>[0]) => this.query(args) };
      case 'appBridgeLifecycleContextQuery':
        return {
          appBridgeContext: (args: { appId: string; publicationId?: string | null }) => this.context(args),
          app: ({ id }: { id: string }) => {
            const app = this.apps.get(id);
            return app ? this.artifactRecord(app) : null;
          },
        };
      case 'artifactGraphqlAppBridgeCommandMutation':
        return { appBridgeCommand: (args: Parameters<AppBridgeModel['command']>[0]) => this.command(args) };
      case 'appBridgeCommandApproveConfirmationMutation':
        return { appBridgeCommandApproveConfirmation: (args: Parameters<AppBridgeModel['approve']>[0]) => this.approve(args) };
      case 'appBridgeFilesCreateUploadSessionMutation':
        return { appBridgeFilesCreateUploadSession: (args: Parameters<AppBridgeModel['createUpload']>[0]) => this.createUpload(args) };
      case 'appBridgeFilesConfirmUploadMutation':
        return { appBridgeFilesConfirmUpload: (args: Parameters<AppBridgeModel['confirmUpload']>[0]) => this.confirmUpload(args) };
      case 'appRuntimeErrorsReportMutation':
        return { reportAppRuntimeErrors: (args: Parameters<AppBridgeModel['report']>[0]) => this.report(args) };
      case 'appRuntimeErrorsQuery':
        return { appRuntimeErrors: ({ appId }: { appId: string }) => this.errorList(appId) };
      default:
        return {
          dismissAppRuntimeErrors: ({ appId }: { appId: string }) => {
            this.groups.delete(appId);
            this.deps.dismissElsewhere?.(appId);
            return true;
          },
        };
    }
  }

  file(method: string, path: string): { contentType: string; body: string; status?: number } | undefined {
    if (!path.startsWith(UPLOAD_PREFIX)) return undefined;
    const upload = this.uploads.get(path.slice(UPLOAD_PREFIX.length));
    if (!upload || method !== 'PUT') return { contentType: 'application/json', body: JSON.stringify({ error: 'No such upload' }), status: 404 };
    upload.uploaded = true;
    return { contentType: 'application/json', body: '{}', status: 200 };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST apps/seed': {
        const problems = this.seed(body);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: { apps: this.apps.size } };
      }
      case 'POST apps/update': {
        const app = this.apps.get(text(body.appId));
        if (!app) return { ok: false, error: 'appId must name a seeded App' };
        if (body.tokenTtlSeconds !== undefined && !Number.isInteger(body.tokenTtlSeconds)) return { ok: false, error: 'tokenTtlSeconds must be a whole number' };
        if (body.behaviour !== undefined && !BEHAVIOURS.includes(body.behaviour as Behaviour)) return { ok: false, error: 'behaviour must be one of ' + BEHAVIOURS.join(', ') };
        if (typeof body.tokenTtlSeconds === 'number') app.tokenTtlSeconds = body.tokenTtlSeconds;
        if (body.behaviour !== undefined) app.behaviour = body.behaviour as Behaviour;
        if (typeof body.revoked === 'boolean') app.revoked = body.revoked;
        if (text(body.publicationId)) app.publicationId = text(body.publicationId);
        const newVersion = text(body.versionKey) !== '' && body.versionKey !== app.versionKey;
        if (newVersion) {
          app.versionKey = text(body.versionKey);
          this.deps.publish?.(app.seed.tarvelId, app.seed.id, this.artifactRecord(app), app.versionKey);
        }
        return { ok: true, value: { versionKey: app.versionKey, publicationId: app.publicationId, revoked: app.revoked } };
      }
      case 'POST apps/answers': {
        const name = text(body.name);
        if (!name || !Array.isArray(body.answers) || !body.answers.every(isRecord)) return { ok: false, error: 'expected {appId?, name, answers: [...]}' };
        const answers = body.answers as ScriptedAnswer[];
        if (answers.some((a) => a.error !== undefined && !(isRecord(a.error) && text(a.error.code)))) return { ok: false, error: 'an answer’s error needs a code' };
        const queueKey = text(body.appId) + '\u0000' + name;
        this.answers.set(queueKey, [...(this.answers.get(queueKey) ?? []), ...clone(answers)]);
        return { ok: true, value: { queued: this.answers.get(queueKey)!.length } };
      }
      case 'POST apps/frame-url': {
        const app = this.apps.get(text(body.appId));
        if (!app) return { ok: false, error: 'appId must name a seeded App' };
        return { ok: true, value: { url: this.deps.frameUrl?.(app) ?? null } };
      }
      case 'POST apps/release': {
        const released = this.held.splice(0);
        for (const release of released) release();
        return { ok: true, value: { released: released.length } };
      }
      case 'POST apps/event': {
        const appId = text(body.appId);
        const name = text(body.name);
        if (!this.apps.has(appId) || !name) return { ok: false, error: 'expected {appId of a seeded App, name, event}' };
        const frame = {
          event: body.event ?? null,
          asOf: typeof body.asOf === 'string' ? body.asOf : new Date(this.now()).toISOString(),
          revision: body.revision ?? null,
          error: isRecord(body.error) ? bridgeError(text(body.error.code), text(body.error.message) || undefined, body.error.details ?? null) : null,
        };
        this.log.events.push({ appId, name, ...clone(frame) });
        const delivered = this.deps.push?.(EVENT_SUBSCRIPTION, { appBridgeEvent: frame }, (v) => v?.appId === appId && v?.name === name) ?? 0;
        return { ok: true, value: { delivered } };
      }
      case 'GET apps/state':
        return {
          ok: true,
          value: {
            apps: [...this.apps.values()].map((a) => ({ id: a.seed.id, versionKey: a.versionKey, publicationId: a.publicationId, revoked: a.revoked, behaviour: a.behaviour })),
            ...clone(this.log),
            held: this.held.length,
            runtimeErrors: Object.fromEntries([...this.groups.keys()].map((appId) => [appId, this.errorList(appId)])),
          },
        };
      default:
        return undefined;
    }
  }
}
