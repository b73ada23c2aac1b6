// The workspace's sign-in policy and its impact preview, Google Workspace
// provisioning, public links, Tarvels shared with other workspaces, adapter
// secrets with their write sessions, and the audit log, per account.
// A policy is saved only against the version it was read at. A secret's
// current destinations (`currentDestinations`, else the ones shown) are what
// the adapters' draft revisions answer; a write session takes one POST at
// /api/vault/workspace-sessions/<id> with its credential as bearer.
// Control routes: `POST workspace-security/seed` ({accounts, viewerName});
// `GET workspace-security/state` answers the policy saves, previews, vault
// sessions opened, writes (slot and value length, never the value) and
// revocations as asked. Subscriptions are pushed with `POST push`.
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export const WORKSPACE_SESSION_PATH = '/api/vault/workspace-sessions/';
const SESSION_MS = 5 * 60 * 1000;
const START = Date.parse('2026-12-01T09:00:00Z');

export interface SecurityMember {
  id: string;
  isAdmin?: boolean;
  // The sign-in methods linked to the member's account.
  methods: string[];
}

export interface WorkspaceSecurityAccountSeed {
  accountId: string;
  policy?: { allowedMethods?: string[]; configuredMethods?: string[]; version?: number; updatedBy?: string | null };
  // {connectionId, displayName, setupStatus, directoryHealth, jitEnabled, hostedDomain, authorizedAdminEmail}, or null
  googleWorkspace?: Json | null;
  members?: SecurityMember[];
  // Publication fields; `createdAt` defaults to the start.
  publications?: Json[];
  sharing?: { tarvelsConnectEnabled?: boolean; auditLogRetentionDays?: number | null };
  // SharedTarvelLink fields.
  sharedTarvels?: Json[];
  // SecretSlot fields, with `currentDestinations` and `draftRevision`.
  secrets?: Json[];
  // AuditEvent fields; newest first as given.
  auditEvents?: Json[];
  // That many more events, older than the given ones, each inviting someone.
  generatedAuditEvents?: number;
  // Who invited them (default a "Workspace admin").
  generatedAuditActor?: { userId: string; displayName: string };
}

export interface WorkspaceSecuritySeed {
  accounts?: WorkspaceSecurityAccountSeed[];
  // Who sets a value through a write session.
  viewerName?: string;
}

interface Held {
  policy: { allowedMethods: string[]; configuredMethods: string[]; version: number; updatedBy: string | null; createdAt: string; updatedAt: string };
  google: Json | null;
  members: SecurityMember[];
  publications: Json[];
  sharing: { tarvelsConnectEnabled: boolean; auditLogRetentionDays: number | null };
  sharedTarvels: Json[];
  secrets: Json[];
  auditEvents: Json[];
}

interface Session {
  accountId: string;
  adapterId: string;
  slotName: string;
  credential: string;
  expiresAt: number;
  used: boolean;
}

type Fallback = (operationName: string) => Record<string, unknown> | undefined;

const refusal = (message: string, code = 'BAD_USER_INPUT') => new GraphQLError(message, { extensions: { code } });
const copy = <T>(value: T): T => JSON.parse(JSON.stringify(value)) as T;
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const iso = (ms: number) => new Date(ms).toISOString();

const OPERATIONS: Record<string, string[]> = {
  accountPortalSecurityDesktopQuery: ['accountSecurityPolicy'],
  accountPortalSecurityPreviewDesktopQuery: ['accountSecurityPolicyPreview'],
  accountPortalSecurityUpdateDesktopMutation: ['updateAccountSecurityPolicy'],
  accountPortalSecuritySetGoogleJitDesktopMutation: ['setGoogleWorkspaceJit'],
  accountSecuritySettingsPublicationsQuery: ['accountPublications'],
  accountSecuritySettingsSecretsQuery: ['accountSecretSlots'],
  accountSecuritySettingsAdapterRevisionQuery: ['adapterDraftRevisions'],
  accountSecuritySettingsAuditEventsQuery: ['accountAuditEvents'],
  adapterArtifactAllowSecretOnPublicationMutation: ['allowAdapterSecretOnPublication'],
  adapterArtifactCreateVaultSessionMutation: ['createAdapterVaultSession'],
  adapterArtifactRevokeSecretMutation: ['revokeAdapterSecret'],
  publicationControlsRevokeMutation: ['revokePublication'],
  accountPortalExternalConnectionsDesktopQuery: ['accountExternalConnections'],
  accountPortalExternalConnectionsDesktopSetEnabledMutation: ['setTarvelsConnectEnabled'],
  accountPortalExternalConnectionsDesktopSetRetentionMutation: ['setAuditLogRetention'],
  accountPortalExternalConnectionsDesktopRevokeGrantMutation: ['revokeSharedTarvelGrant'],
  accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation: ['leaveSharedTarvelAsWorkspace'],
};

function fresh(): Held {
  return {
    policy: { allowedMethods: ['basic'], configuredMethods: ['basic'], version: 1, updatedBy: null, createdAt: iso(START), updatedAt: iso(START) },
    google: null,
    members: [],
    publications: [],
    sharing: { tarvelsConnectEnabled: true, auditLogRetentionDays: null },
    sharedTarvels: [],
    secrets: [],
    auditEvents: [],
  };
}

function slotOf(accountId: string, seed: Json, i: number): Json {
  return {
    id: text(seed.id) || `slot_${i + 1}`,
    adapterTitle: 'Adapter',
    adapterDisabled: false,
    tarvelName: 'Tarvel',
    tarvelArchived: false,
    credentialKind: 'api_key',
    healthStatus: 'unbound',
    lastCheckedAt: null,
    lastErrorCode: null,
    revokedAt: null,
    revocationReason: null,
    setBy: null,
    destinations: [],
    allowOnPublication: null,
    updatedAt: null,
    draftRevision: 1,
    ...seed,
    accountId,
  };
}

function auditEventOf(accountId: string, seed: Json, i: number): Json {
  return {
    id: `audit_${i + 1}`,
    actorUserId: null,
    actorDisplayName: null,
    actorType: 'system',
    actionType: 'user_invite',
    targetType: null,
    targetId: null,
    metadata: null,
    createdAt: iso(START - i * 60_000),
    ...seed,
    accountId,
  };
}

function problemsOf(seed: unknown): string[] {
  if (!isRecord(seed)) return ['expected {accounts}'];
  if (seed.accounts === undefined) return [];
  if (!Array.isArray(seed.accounts)) return ['accounts: expected a list'];
  const problems: string[] = [];
  for (const [i, account] of seed.accounts.entries()) {
    if (!isRecord(account) || typeof account.accountId !== 'string' || account.accountId === '') {
      problems.push(`accounts[${i}] needs an accountId`);
      continue;
    }
    for (const key of ['members', 'publications', 'sharedTarvels', 'secrets', 'auditEvents']) {
      if (account[key] !== undefined && !Array.isArray(account[key])) problems.push(`accounts[${i}].${key}: expected a list`);
    }
    for (const [j, s] of (Array.isArray(account.secrets) ? account.secrets : []).entries()) {
      if (!isRecord(s) || !text(s.adapterId) || !text(s.slotName) || !text(s.tarvelId)) problems.push(`accounts[${i}].secrets[${j}] needs an adapterId, a tarvelId and a slotName`);
    }
    const generated = account.generatedAuditEvents;
    if (generated !== undefined && (typeof generated !== 'number' || !Number.isInteger(generated) || generated < 0 || generated > 100_000)) {
      problems.push(`accounts[${i}].generatedAuditEvents: expected a count up to 100000`);
    }
  }
  return problems;
}

const SLOT_FIELDS = [
  'adapterId', 'adapterTitle', 'adapterDisabled', 'tarvelId', 'tarvelName', 'tarvelArchived', 'slotName', 'credentialKind', 'healthStatus', 'lastCheckedAt',
  'lastErrorCode', 'revokedAt', 'revocationReason', 'setBy', 'destinations', 'allowOnPublication', 'updatedAt',
];
const secretView = (slot: Json): Json => copy(Object.fromEntries(SLOT_FIELDS.map((k) => [k, slot[k] ?? null])));

// The seed section of a seed file, held to the schema's types.
export function workspaceSecuritySeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  const problems: FixtureProblem[] = problemsOf(section).map((message) => ({ path: 'workspaceSecurity', expected: 'a workspace security seed', message: 'workspaceSecurity: ' + message }));
  if (problems.length > 0) return problems;
  const model = new WorkspaceSecurityModel(() => 'http://localhost');
  model.seed(section as WorkspaceSecuritySeed);
  for (const [i, account] of ((section as WorkspaceSecuritySeed).accounts ?? []).entries()) {
    const held = model.held(account.accountId);
    held.publications.forEach((p, j) => problems.push(...checker.checkRecord('Publication', p, `workspaceSecurity.accounts[${i}].publications[${j}]`)));
    held.sharedTarvels.forEach((t, j) => problems.push(...checker.checkRecord('SharedTarvelLink', t, `workspaceSecurity.accounts[${i}].sharedTarvels[${j}]`)));
    held.secrets.forEach((s, j) => problems.push(...checker.checkRecord('SecretSlot', secretView(s), `workspaceSecurity.accounts[${i}].secrets[${j}]`)));
    held.auditEvents.forEach((e, j) => problems.push(...checker.checkRecord('AuditEvent', e, `workspaceSecurity.accounts[${i}].auditEvents[${j}]`)));
    if (held.google) problems.push(...checker.checkRecord('GoogleWorkspaceManagement', held.google, `workspaceSecurity.accounts[${i}].googleWorkspace`));
  }
  return problems;
}

export class WorkspaceSecurityModel implements StandinModel {
  private accounts = new Map<string, Held>();
  private sessions = new Map<string, Session>();
  private viewerName = 'Workspace admin';
  private log: { saves: Json[]; previews: string[][]; sessions: Json[]; writes: Json[]; revocations: Json[] } = { saves: [], previews: [], sessions: [], writes: [], revocations: [] };
  private counter = 0;

  constructor(
    private readonly origin: () => string,
    // The other answer of the operations this model shares (the tarvel's own
    // secrets), for the slots it does not hold.
    private readonly fallback: Fallback = () => undefined,
    private readonly clock: () => number = Date.now,
  ) {}

  reset(): void {
    this.accounts.clear();
    this.sessions.clear();
    this.viewerName = 'Workspace admin';
    this.log = { saves: [], previews: [], sessions: [], writes: [], revocations: [] };
    this.counter = 0;
  }

  // The slots of live tarvels that need an admin, as the Secrets page counts
  // them; null for an account with no slots seeded.
  secretsNeedingYou(accountId: string): number | null {
    const secrets = this.accounts.get(accountId)?.secrets ?? [];
    if (secrets.length === 0) return null;
    return secrets.filter((s) => s.tarvelArchived !== true && ['unhealthy', 'unbound', 'revoked'].includes(String(s.healthStatus))).length;
  }

  held(accountId: string): Held {
    let held = this.accounts.get(accountId);
    if (!held) {
      held = fresh();
      this.accounts.set(accountId, held);
    }
    return held;
  }

  seed(seed: WorkspaceSecuritySeed | undefined): string[] {
    if (seed === undefined) return [];
    const problems = problemsOf(seed);
    if (problems.length > 0) return problems;
    if (typeof seed.viewerName === 'string') this.viewerName = seed.viewerName;
    for (const given of seed.accounts ?? []) {
      const held = this.held(given.accountId);
      if (given.policy) held.policy = { ...held.policy, ...copy(given.policy) } as Held['policy'];
      if (given.googleWorkspace !== undefined) held.google = given.googleWorkspace === null ? null : { accountId: given.accountId, displayName: null, hostedDomain: null, authorizedAdminEmail: null, jitEnabled: false, ...copy(given.googleWorkspace) };
      if (given.members) held.members = copy(given.members);
      if (given.publications) held.publications = given.publications.map((p, i) => ({ id: `pub_${i + 1}`, appPresentation: null, audience: 'link', owner: null, createdAt: iso(START), ...copy(p) }));
      if (given.sharing) held.sharing = { ...held.sharing, ...copy(given.sharing) };
      if (given.sharedTarvels) held.sharedTarvels = given.sharedTarvels.map((t) => ({ partners: [], memberCount: 0, lastActivityAt: null, direction: 'sharing_out', ...copy(t) }));
      if (given.secrets) held.secrets = given.secrets.map((s, i) => slotOf(given.accountId, copy(s), i));
      if (given.auditEvents || given.generatedAuditEvents !== undefined) {
        const events = (given.auditEvents ?? []).map((e, i) => auditEventOf(given.accountId, copy(e), i));
        // The generated ones follow the oldest given event, however recent the seed made it.
        const givenTimes = events.map((e) => Date.parse(text(e.createdAt))).filter(Number.isFinite);
        const start = givenTimes.length > 0 ? Math.min(...givenTimes) - 60_000 : START - events.length * 60_000;
        const actor = given.generatedAuditActor ?? { userId: 'user_admin', displayName: 'Workspace admin' };
        for (let i = 0; i < (given.generatedAuditEvents ?? 0); i += 1) {
          const n = events.length;
          const createdAt = iso(start - i * 60_000);
          events.push(auditEventOf(given.accountId, { id: `audit_${n + 1}`, actorType: 'human', actorUserId: actor.userId, actorDisplayName: actor.displayName, targetType: 'user', targetId: `user_${n + 1}`, createdAt }, n));
        }
        held.auditEvents = events;
      }
    }
    return [];
  }

  private slotFor(adapterId: string, slotName: string): Json | undefined {
    for (const held of this.accounts.values()) {
      const slot = held.secrets.find((s) => s.adapterId === adapterId && s.slotName === slotName);
      if (slot) return slot;
    }
    return undefined;
  }

  private delegate(operationName: string, field: string, args: Json): unknown {
    const answer = this.fallback(operationName)?.[field];
    if (typeof answer === 'function') return (answer as (a: Json) => unknown)(args);
    throw refusal('This adapter could not be found. Refresh the page.', 'NOT_FOUND');
  }

  private preview(accountId: string, allowed: string[]): Json {
    const held = this.held(accountId);
    this.log.previews.push([...allowed]);
    const can = (m: SecurityMember) => m.methods.some((method) => allowed.includes(method));
    return {
      allowedMethods: [...allowed],
      usersWithoutAllowedMethod: held.members.filter((m) => !m.isAdmin && !can(m)).map((m) => m.id),
      adminsWithoutAllowedMethod: held.members.filter((m) => m.isAdmin && !can(m)).map((m) => m.id),
      adminsWhoCanSignIn: held.members.filter((m) => m.isAdmin && can(m)).map((m) => m.id),
    };
  }

  private answer(operationName: string, field: string, args: Json): unknown {
    const accountId = text(args.accountId);
    switch (field) {
      case 'accountSecurityPolicy': {
        const held = this.held(accountId);
        return { accountId, ...copy(held.policy), googleWorkspace: held.google ? copy(held.google) : null };
      }
      case 'accountSecurityPolicyPreview':
        return this.preview(accountId, (args.allowedMethods as string[]) ?? []);
      case 'updateAccountSecurityPolicy': {
        const held = this.held(accountId);
        const allowed = (args.allowedMethods as string[]) ?? [];
        this.log.saves.push({ accountId, allowedMethods: [...allowed], expectedVersion: args.expectedVersion });
        if (args.expectedVersion !== held.policy.version) throw refusal('The sign-in policy changed since it was read. Review it and save again.', 'CONFLICT');
        if (allowed.length === 0) throw refusal('Select at least one sign-in method.');
        held.policy = { ...held.policy, allowedMethods: [...allowed], version: held.policy.version + 1, updatedBy: this.viewerName, updatedAt: iso(this.clock()) };
        return { accountId, ...copy(held.policy) };
      }
      case 'setGoogleWorkspaceJit': {
        const google = this.held(accountId).google;
        if (!google || google.connectionId !== args.connectionId) throw refusal('This Google Workspace connection is gone.', 'NOT_FOUND');
        if (google.setupStatus !== 'active') throw refusal('Provisioning can change only while the directory is active.');
        google.jitEnabled = args.enabled === true;
        return copy(google);
      }
      case 'accountPublications':
        return copy(this.held(accountId).publications);
      case 'revokePublication': {
        const input = isRecord(args.input) ? args.input : {};
        for (const held of this.accounts.values()) {
          const index = held.publications.findIndex((p) => p.id === input.publicationId);
          if (index >= 0) {
            held.publications.splice(index, 1);
            this.log.revocations.push({ publicationId: input.publicationId, reason: input.reason });
            return true;
          }
        }
        return false;
      }
      case 'accountExternalConnections': {
        const held = this.held(accountId);
        return { settings: { accountId, ...copy(held.sharing) }, tarvels: copy(held.sharedTarvels) };
      }
      case 'setTarvelsConnectEnabled': {
        const held = this.held(accountId);
        held.sharing.tarvelsConnectEnabled = args.enabled === true;
        return { accountId, ...copy(held.sharing) };
      }
      case 'setAuditLogRetention': {
        const held = this.held(accountId);
        const days = args.days ?? null;
        if (days !== null && (typeof days !== 'number' || days < 1)) throw refusal('Enter a number of days, or leave it empty to keep forever.');
        held.sharing.auditLogRetentionDays = days as number | null;
        return { accountId, ...copy(held.sharing) };
      }
      case 'revokeSharedTarvelGrant': {
        for (const held of this.accounts.values()) {
          const tarvel = held.sharedTarvels.find((t) => t.tarvelId === args.tarvelId && t.direction === 'sharing_out');
          const partners = (tarvel?.partners as Json[] | undefined) ?? [];
          const index = partners.findIndex((p) => p.accountId === args.partnerAccountId);
          if (index >= 0) {
            partners.splice(index, 1);
            return true;
          }
        }
        return false;
      }
      case 'leaveSharedTarvelAsWorkspace': {
        const held = this.held(accountId);
        const index = held.sharedTarvels.findIndex((t) => t.tarvelId === args.tarvelId && t.direction === 'shared_with_us');
        if (index < 0) return false;
        held.sharedTarvels.splice(index, 1);
        return true;
      }
      case 'accountSecretSlots':
        return this.held(accountId).secrets.map(secretView);
      case 'adapterDraftRevisions': {
        const ids = (args.adapterIds as string[]) ?? [];
        const slots = [...this.accounts.values()].flatMap((h) => h.secrets).filter((s) => ids.includes(text(s.adapterId)));
        return ids
          .filter((id) => slots.some((s) => s.adapterId === id))
          .map((adapterId) => {
            const own = slots.filter((s) => s.adapterId === adapterId);
            return {
              adapterId,
              draftRevision: own[0]!.draftRevision,
              secretSlots: own.map((s) => ({ slotName: s.slotName, destinations: copy(s.currentDestinations ?? s.destinations) })),
            };
          });
      }
      case 'accountAuditEvents': {
        const events = this.held(accountId).auditEvents;
        const first = typeof args.first === 'number' ? Math.max(0, args.first) : 100;
        return { totalCount: events.length, events: copy(events.slice(0, first)) };
      }
      case 'createAdapterVaultSession': {
        const slot = this.slotFor(text(args.adapterId), text(args.slotName));
        if (!slot) return this.delegate(operationName, field, args);
        if (typeof args.expectedDraftRevision === 'number' && args.expectedDraftRevision !== slot.draftRevision) throw refusal('The secret could not be saved. Try again.', 'CONFLICT');
        this.counter += 1;
        const id = 'wvs_' + this.counter;
        const session: Session = { accountId: text(slot.accountId), adapterId: text(slot.adapterId), slotName: text(slot.slotName), credential: 'wvcred_' + id, expiresAt: this.clock() + SESSION_MS, used: false };
        this.sessions.set(WORKSPACE_SESSION_PATH + id, session);
        this.log.sessions.push({ adapterId: session.adapterId, slotName: session.slotName, expectedDraftRevision: args.expectedDraftRevision ?? null });
        return { url: this.origin() + WORKSPACE_SESSION_PATH + id, credential: session.credential, expiresAt: iso(session.expiresAt) };
      }
      case 'revokeAdapterSecret': {
        const slot = this.slotFor(text(args.adapterId), text(args.slotName));
        if (!slot) return this.delegate(operationName, field, args);
        Object.assign(slot, { healthStatus: 'revoked', revocationReason: args.reason, revokedAt: iso(this.clock()), allowOnPublication: null });
        this.log.revocations.push({ adapterId: slot.adapterId, slotName: slot.slotName, reason: args.reason });
        return {
          id: slot.id, adapterId: slot.adapterId, adapterTitle: slot.adapterTitle, slotName: slot.slotName, kind: slot.credentialKind, state: 'revoked',
          lastError: null, setByName: slot.setBy, setAt: slot.updatedAt, destinations: (slot.destinations as Json[]).map((d) => text(d.target)), approvedVersion: null, pendingVersion: null, signInCommand: null,
        };
      }
      case 'allowAdapterSecretOnPublication': {
        const slot = this.slotFor(text(args.adapterId), text(args.slotName));
        const allowance = slot?.allowOnPublication as Json | null | undefined;
        if (!slot || !allowance || allowance.publicationId !== args.publicationId) throw refusal('The secret could not be allowed.');
        Object.assign(slot, { healthStatus: 'unknown', revocationReason: null, revokedAt: null, destinations: copy(slot.currentDestinations ?? slot.destinations) });
        return { ...secretView(slot), allowOnPublication: copy(allowance) };
      }
      default:
        return null;
    }
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    const fields = operationName ? OPERATIONS[operationName] : undefined;
    if (!fields) return undefined;
    return Object.fromEntries(fields.map((field) => [field, (args: Json) => this.answer(operationName!, field, args)]));
  }

  // The one POST of a write session; undefined for other paths.
  rest(method: string, path: string, body: unknown, authorization: string | undefined): { status: number; body?: unknown } | undefined {
    const session = this.sessions.get(path);
    if (!session) return undefined;
    if (method !== 'POST') return { status: 405 };
    const value = isRecord(body) ? body.value : undefined;
    if (session.used || authorization !== 'Bearer ' + session.credential || session.expiresAt <= this.clock() || typeof value !== 'string' || value === '') return { status: 401 };
    session.used = true;
    const slot = this.slotFor(session.adapterId, session.slotName);
    if (slot) Object.assign(slot, { healthStatus: 'unknown', lastErrorCode: null, revocationReason: null, revokedAt: null, setBy: this.viewerName, updatedAt: iso(this.clock()) });
    this.log.writes.push({ adapterId: session.adapterId, slotName: session.slotName, valueLength: value.length });
    return { status: 204 };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST workspace-security/seed': {
        const problems = this.seed(body as WorkspaceSecuritySeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'GET workspace-security/state':
        return { ok: true, value: copy(this.log) };
      default:
        return undefined;
    }
  }
}
