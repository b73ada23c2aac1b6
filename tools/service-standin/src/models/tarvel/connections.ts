// A tarvel's connections as the service keeps them: shared objects, email
// addresses, webhooks (a secret is made on create and rotate and answered
// only then; the list shows its last four characters), data adapters with
// their secret slots, and the short-lived write sessions a slot's value is
// sent to. A session names a REST path on this stand-in; a POST there with
// the session's bearer sets the slot (204), anything else is refused (401).
// A seeded session may name any URL, so a test can offer the page one it
// must refuse. Deliveries reach a webhook at its delivery path with the
// secret as bearer, or through the control route.
//
// Every change is pushed to `tarvelIntegrationChangedSubscription` of its tarvel.
//
// Control routes: `POST connections/seed` ({sharedObjects, emailAddresses,
// mailDomain, viewerCanCreateEmail, webhooks, adapters, secrets, sessions}),
// `POST connections/deliver` ({webhookId, secret?}: a delivery, rejected when
// the secret is given and wrong), `GET connections/state` (the records, the
// secret writes received and the webhooks' current secrets).
import { randomBytes } from 'node:crypto';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { bearerOf } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

const OPERATIONS: Readonly<Record<string, string>> = {
  tarvelSharedObjectsOperationsQuery: 'tarvelSharedObjects',
  nativeEmailOperationsIntegrationsQuery: 'tarvelEmailIntegrations',
  nativeEmailOperationsAddressAvailabilityQuery: 'tarvelEmailAddressAvailability',
  nativeEmailOperationsCreateMutation: 'createTarvelEmailAddress',
  nativeEmailOperationsUpdateMutation: 'updateTarvelEmailAddress',
  nativeEmailOperationsRenameMutation: 'renameTarvelEmailAddress',
  nativeEmailOperationsSetPausedMutation: 'setTarvelEmailAddressPaused',
  nativeEmailOperationsRetireMutation: 'retireTarvelEmailAddress',
  tarvelWebhooksQuery: 'tarvelWebhooks',
  tarvelWebhooksCreateMutation: 'createTarvelWebhook',
  tarvelWebhooksRotateMutation: 'rotateTarvelWebhookSecret',
  tarvelWebhooksPauseMutation: 'pauseTarvelWebhook',
  tarvelWebhooksResumeMutation: 'resumeTarvelWebhook',
  tarvelWebhooksDeleteMutation: 'deleteTarvelWebhook',
  tarvelAdaptersOperationsQuery: 'tarvelAdapters',
  tarvelAdapterSecretsOperationsQuery: 'tarvelAdapterSecrets',
  adapterArtifactCreateVaultSessionMutation: 'createAdapterVaultSession',
  adapterArtifactRevokeSecretMutation: 'revokeAdapterSecret',
};

// The mutations, by the kind of connection they change.
const CHANGE_KINDS: Readonly<Record<string, string>> = {
  createTarvelEmailAddress: 'email',
  updateTarvelEmailAddress: 'email',
  renameTarvelEmailAddress: 'email',
  setTarvelEmailAddressPaused: 'email',
  retireTarvelEmailAddress: 'email',
  createTarvelWebhook: 'webhook',
  rotateTarvelWebhookSecret: 'webhook',
  pauseTarvelWebhook: 'webhook',
  resumeTarvelWebhook: 'webhook',
  deleteTarvelWebhook: 'webhook',
  revokeAdapterSecret: 'adapter_secret',
};

function tarvelIdOf(answer: unknown, args: Json): string {
  if (isRecord(answer)) {
    if (typeof answer.tarvelId === 'string') return answer.tarvelId;
    if (isRecord(answer.webhook) && typeof answer.webhook.tarvelId === 'string') return answer.webhook.tarvelId;
  }
  return text(args.tarvelId);
}

export const SESSION_PATH = '/api/vault/sessions/';
export const DELIVERY_PATH = '/api/webhooks/in/';
const SESSION_MS = 5 * 60 * 1000;
const RESERVED = new Set(['admin', 'postmaster', 'abuse', 'noreply', 'no-reply', 'support', 'security', 'billing']);
const LOCAL_PART = /^[a-z0-9](?:[a-z0-9-]{1,38})[a-z0-9]$/;

interface Webhook extends Json {
  id: string;
  tarvelId: string;
  name: string;
  status: string;
}

interface Slot extends Json {
  id: string;
  adapterId: string;
  slotName: string;
  state: string;
}

interface Session {
  used?: boolean;
  adapterId: string;
  slotName: string;
  url: string;
  credential: string;
  expiresAt: string;
}

export interface ConnectionsSeed {
  sharedObjects?: Json[];
  emailAddresses?: Json[];
  mailDomain?: string;
  viewerCanCreateEmail?: boolean;
  webhooks?: (Json & { secret?: string })[];
  adapters?: Json[];
  secrets?: Json[];
  // Sessions the next vault session mutation of a slot answers, in turn;
  // `path` is a path on this stand-in, `url` any address at all.
  sessions?: (Partial<Session> & { adapterId: string; slotName: string; path?: string })[];
}

const copy = <T,>(value: T): T => JSON.parse(JSON.stringify(value)) as T;
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const hex = (bytes: number) => randomBytes(bytes).toString('hex');

export function connectionsSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'connections', expected: 'an object', message: 'connections: expected {sharedObjects, emailAddresses, webhooks, adapters, secrets, sessions}' }];
  const problems: FixtureProblem[] = [];
  const list = (value: unknown) => (Array.isArray(value) ? value : []);
  const check = (type: string, key: string, fill: (r: Json) => Json) =>
    list(section[key]).forEach((record, i) => problems.push(...checker.checkRecord(type, fill(isRecord(record) ? record : {}), `connections.${key}[${i}]`)));
  check('TarvelSharedObject', 'sharedObjects', (r) => {
    const { tarvelId: _t, ...rest } = r;
    return { readsEnabled: true, capabilities: [], state: 'active', ...rest };
  });
  check('TarvelEmailAddress', 'emailAddresses', (r) => ({ status: 'active', createdAt: '2026-01-01T00:00:00Z', ...r, address: text(r.localPart) + '@x' }));
  check('TarvelWebhook', 'webhooks', (r) => {
    const { secret: _s, ...rest } = r;
    return { deliveryUrl: 'http://x/', secretHint: 'abcd', status: 'active', createdAt: '2026-01-01T00:00:00Z', viewerCanManage: true, listeners: [], ...rest };
  });
  check('TarvelAdapterSummary', 'adapters', (r) => {
    const { tarvelId: _t, ...rest } = r;
    return { disabled: false, ...rest };
  });
  check('AdapterSecretSlot', 'secrets', (r) => {
    const { tarvelId: _t, ...rest } = r;
    return { id: 'x', adapterTitle: '', kind: 'value', state: 'unbound', destinations: [], ...rest };
  });
  list(section.sessions).forEach((s, i) => {
    if (!isRecord(s) || !text(s.adapterId) || !text(s.slotName)) problems.push({ path: `connections.sessions[${i}]`, expected: 'a session', message: `connections.sessions[${i}]: needs an adapterId and a slotName` });
  });
  return problems.map((p) => ({ ...p, message: p.message.startsWith('connections') ? p.message : 'connections: ' + p.message }));
}

export class ConnectionsModel implements StandinModel {
  private shared: Json[] = [];
  private addresses: Json[] = [];
  private mailDomain = 'mail.tarvels.test';
  private viewerCanCreateEmail = true;
  private webhooks = new Map<string, Webhook>();
  private secretsOf = new Map<string, string>();
  private adapters: Json[] = [];
  private slots: Slot[] = [];
  private seededSessions: ConnectionsSeed['sessions'] = [];
  private sessions = new Map<string, Session>();
  private writes: Json[] = [];
  private counter = 0;

  constructor(
    private readonly origin: () => string,
    private readonly viewer: () => Json,
    private readonly push: (operationName: string, data: unknown, accept: (variables: Record<string, unknown> | undefined) => boolean) => number = () => 0,
    private readonly clock: () => number = Date.now,
  ) {}

  // Every change tells the tarvel's connections pages to read again.
  private changed(tarvelId: string, kind: string): void {
    this.push('tarvelIntegrationChangedSubscription', { tarvelIntegrationChanged: { tarvelId, kind, changedAt: this.now() } }, (v) => v?.tarvelId === tarvelId);
  }

  reset(): void {
    this.shared = [];
    this.addresses = [];
    this.mailDomain = 'mail.tarvels.test';
    this.viewerCanCreateEmail = true;
    this.webhooks.clear();
    this.secretsOf.clear();
    this.adapters = [];
    this.slots = [];
    this.seededSessions = [];
    this.sessions.clear();
    this.writes = [];
    this.counter = 0;
  }

  private id(prefix: string): string {
    this.counter += 1;
    return prefix + '_' + String(this.counter).padStart(4, '0');
  }

  private now(): string {
    return new Date(this.clock()).toISOString();
  }

  seed(seed: ConnectionsSeed | undefined): void {
    if (!seed) return;
    const base = (r: Json) => ({ ...copy(r), tarvelId: text(r.tarvelId) });
    this.shared.push(...(seed.sharedObjects ?? []).map((r) => ({ readsEnabled: true, capabilities: [], state: 'active', ...base(r) })));
    if (seed.mailDomain) this.mailDomain = seed.mailDomain;
    if (typeof seed.viewerCanCreateEmail === 'boolean') this.viewerCanCreateEmail = seed.viewerCanCreateEmail;
    this.addresses.push(
      ...(seed.emailAddresses ?? []).map((r) => ({ id: this.id('tea'), status: 'active', createdAt: this.now(), displayName: null, ...base(r), address: text(r.localPart) + '@' + this.mailDomain })),
    );
    for (const { secret, ...record } of seed.webhooks ?? []) {
      const id = text(record.id) || this.id('wh');
      const made = secret ?? 'whsec_' + hex(16);
      this.secretsOf.set(id, made);
      this.webhooks.set(id, {
        deliveryUrl: this.origin() + DELIVERY_PATH + id,
        status: 'active',
        createdAt: this.now(),
        rotatedAt: null,
        lastDeliveryAt: null,
        lastRejectedAt: null,
        viewerCanManage: true,
        listeners: [],
        ...copy(record),
        id,
        tarvelId: text(record.tarvelId),
        name: text(record.name),
        secretHint: made.slice(-4),
      });
    }
    this.adapters.push(...(seed.adapters ?? []).map((r) => ({ disabled: false, ownerName: null, publishedVersion: null, draftRevision: 1, ...base(r) })));
    for (const r of seed.secrets ?? []) {
      const adapter = this.adapters.find((a) => a.id === r.adapterId);
      this.slots.push({
        kind: 'value',
        state: 'unbound',
        lastError: null,
        setByName: null,
        setAt: null,
        destinations: [],
        approvedVersion: null,
        pendingVersion: null,
        signInCommand: null,
        adapterTitle: text(adapter?.title),
        tarvelId: text(adapter?.tarvelId),
        ...copy(r),
        id: text(r.id) || text(r.adapterId) + ':' + text(r.slotName),
        adapterId: text(r.adapterId),
        slotName: text(r.slotName),
      } as Slot);
    }
    this.seededSessions = [...(this.seededSessions ?? []), ...copy(seed.sessions ?? [])];
  }

  rootFor(operationName: string | undefined): Json | undefined {
    const field = operationName ? OPERATIONS[operationName] : undefined;
    if (!field) return undefined;
    return {
      [field]: (args: Json) => {
        const answer = this.call(field, args);
        const kind = CHANGE_KINDS[field];
        if (kind) this.changed(tarvelIdOf(answer, args), kind);
        return answer;
      },
    };
  }

  private webhookView(webhook: Webhook): Json {
    return copy(webhook);
  }

  private call(field: string, args: Json): unknown {
    const tarvelId = text(args.tarvelId);
    switch (field) {
      case 'tarvelSharedObjects':
        return copy(this.shared.filter((o) => o.tarvelId === tarvelId));
      case 'tarvelEmailIntegrations':
        return { tarvelId, mailDomain: this.mailDomain, viewerCanCreate: this.viewerCanCreateEmail, addresses: copy(this.addresses.filter((a) => a.tarvelId === tarvelId && a.status !== 'retired')) };
      case 'tarvelEmailAddressAvailability': {
        const localPart = text(args.localPart);
        const reason = !LOCAL_PART.test(localPart) ? 'invalid' : RESERVED.has(localPart) ? 'reserved' : this.addresses.some((a) => a.localPart === localPart && a.status !== 'retired') ? 'taken' : null;
        return { localPart, available: reason === null, reason };
      }
      case 'createTarvelEmailAddress': {
        const localPart = text(args.localPart);
        if (!this.viewerCanCreateEmail) throw new Error('You don’t have permission to create an email address.');
        const check = this.call('tarvelEmailAddressAvailability', args) as { available: boolean; reason: string };
        if (!check.available) throw new Error('This address is ' + check.reason + '.');
        const address = { id: this.id('tea'), tarvelId, localPart, address: localPart + '@' + this.mailDomain, displayName: null, status: 'active', createdAt: this.now() };
        this.addresses.push(address);
        return copy(address);
      }
      case 'updateTarvelEmailAddress':
        return this.changeAddress(args, (a) => (a.displayName = args.displayName ?? null));
      case 'renameTarvelEmailAddress':
        return this.changeAddress(args, (a) => {
          const localPart = text(args.localPart);
          if (!LOCAL_PART.test(localPart) || RESERVED.has(localPart) || this.addresses.some((o) => o !== a && o.localPart === localPart && o.status !== 'retired')) throw new Error('This address is not available.');
          a.localPart = localPart;
          a.address = localPart + '@' + this.mailDomain;
        });
      case 'setTarvelEmailAddressPaused':
        return this.changeAddress(args, (a) => {
          if (a.status === 'archived' || a.status === 'workspace_paused') throw new Error('This address cannot be changed here.');
          a.status = args.paused === true ? 'paused' : 'active';
        });
      case 'retireTarvelEmailAddress':
        return this.changeAddress(args, (a) => (a.status = 'retired'));
      case 'tarvelWebhooks':
        return [...this.webhooks.values()].filter((w) => w.tarvelId === tarvelId).map((w) => this.webhookView(w));
      case 'createTarvelWebhook': {
        const name = text(args.name).trim();
        if (name === '') throw new Error('A webhook needs a name.');
        const id = this.id('wh');
        const secret = 'whsec_' + hex(16);
        const webhook: Webhook = {
          id,
          tarvelId,
          name,
          deliveryUrl: this.origin() + DELIVERY_PATH + id,
          secretHint: secret.slice(-4),
          status: 'active',
          createdAt: this.now(),
          rotatedAt: null,
          lastDeliveryAt: null,
          lastRejectedAt: null,
          viewerCanManage: true,
          listeners: [],
        };
        this.webhooks.set(id, webhook);
        this.secretsOf.set(id, secret);
        return { webhook: this.webhookView(webhook), secret };
      }
      case 'rotateTarvelWebhookSecret': {
        const webhook = this.webhook(args);
        const secret = 'whsec_' + hex(16);
        this.secretsOf.set(webhook.id, secret);
        webhook.secretHint = secret.slice(-4);
        webhook.rotatedAt = this.now();
        return { webhook: this.webhookView(webhook), secret };
      }
      case 'pauseTarvelWebhook':
      case 'resumeTarvelWebhook': {
        const webhook = this.webhook(args);
        webhook.status = field === 'pauseTarvelWebhook' ? 'paused' : 'active';
        return this.webhookView(webhook);
      }
      case 'deleteTarvelWebhook': {
        const webhook = this.webhook(args);
        this.webhooks.delete(webhook.id);
        this.secretsOf.delete(webhook.id);
        return { id: webhook.id, tarvelId: webhook.tarvelId };
      }
      case 'tarvelAdapters':
        return copy(this.adapters.filter((a) => a.tarvelId === tarvelId));
      case 'tarvelAdapterSecrets':
        return this.slots.filter((s) => s.tarvelId === tarvelId).map((s) => copy(s));
      case 'createAdapterVaultSession':
        return this.openSession(text(args.adapterId), text(args.slotName), args.expectedDraftRevision);
      case 'revokeAdapterSecret': {
        const slot = this.slot(text(args.adapterId), text(args.slotName));
        slot.state = 'revoked';
        return copy(slot);
      }
      default:
        return null;
    }
  }

  private changeAddress(args: Json, change: (address: Json) => void): Json {
    const address = this.addresses.find((a) => a.id === args.id && a.status !== 'retired');
    if (!address) throw new Error('This email address is no longer available.');
    change(address);
    return copy(address);
  }

  private webhook(args: Json): Webhook {
    const webhook = this.webhooks.get(text(args.webhookId));
    if (!webhook) throw new Error('This webhook is gone.');
    return webhook;
  }

  private slot(adapterId: string, slotName: string): Slot {
    const slot = this.slots.find((s) => s.adapterId === adapterId && s.slotName === slotName);
    if (!slot) throw new Error('This adapter could not be found. Refresh the page.');
    return slot;
  }

  private openSession(adapterId: string, slotName: string, expectedDraftRevision: unknown): Json {
    this.slot(adapterId, slotName);
    const adapter = this.adapters.find((a) => a.id === adapterId);
    if (typeof expectedDraftRevision === 'number' && adapter && adapter.draftRevision !== expectedDraftRevision) throw new Error('The secret could not be saved. Try again.');
    const index = (this.seededSessions ?? []).findIndex((s) => s.adapterId === adapterId && s.slotName === slotName);
    const seeded = index >= 0 ? this.seededSessions!.splice(index, 1)[0] : undefined;
    const id = this.id('vs');
    const session: Session = {
      adapterId,
      slotName,
      url: seeded?.url ?? this.origin() + (seeded?.path ?? SESSION_PATH + id),
      credential: seeded?.credential ?? 'vcred_' + hex(16),
      expiresAt: seeded?.expiresAt ?? new Date(this.clock() + SESSION_MS).toISOString(),
    };
    const path = pathOnStandin(session.url, this.origin());
    if (path !== null) this.sessions.set(path, session);
    return { url: session.url, credential: session.credential, expiresAt: session.expiresAt };
  }

  // The REST answers of write sessions and webhook deliveries; undefined
  // for other paths.
  answer(method: string, path: string, body: unknown, authorization: string | undefined): { status: number; body?: unknown } | undefined {
    const session = this.sessions.get(path);
    if (session) {
      if (method !== 'POST') return { status: 405 };
      const value = isRecord(body) ? body.value : undefined;
      if (session.used || authorization !== 'Bearer ' + session.credential || Date.parse(session.expiresAt) <= this.clock() || typeof value !== 'string' || value === '') {
        return { status: 401 };
      }
      // A session writes once.
      session.used = true;
      const slot = this.slot(session.adapterId, session.slotName);
      slot.state = 'set';
      slot.lastError = null;
      slot.setByName = text(this.viewer().displayName) || null;
      slot.setAt = this.now();
      this.writes.push({ adapterId: session.adapterId, slotName: session.slotName, value });
      this.changed(text(slot.tarvelId), 'adapter_secret');
      return { status: 204 };
    }
    if (method === 'POST' && path.startsWith(DELIVERY_PATH)) {
      const id = path.slice(DELIVERY_PATH.length);
      if (!this.webhooks.has(id)) return undefined;
      const secret = bearerOf(authorization) ?? '';
      return this.deliver(id, secret) ? { status: 202, body: { ok: true } } : { status: 401, body: { error: 'wrong secret' } };
    }
    return undefined;
  }

  private deliver(webhookId: string, secret: string | undefined): boolean {
    const webhook = this.webhooks.get(webhookId)!;
    const accepted = webhook.status === 'active' && (secret === undefined || secret === this.secretsOf.get(webhookId));
    if (accepted) webhook.lastDeliveryAt = this.now();
    else webhook.lastRejectedAt = this.now();
    this.changed(webhook.tarvelId, 'webhook');
    return accepted;
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST connections/seed':
        this.seed(body as ConnectionsSeed);
        return { ok: true, value: true };
      case 'POST connections/deliver': {
        const id = text(body.webhookId);
        if (!this.webhooks.has(id)) return { ok: false, error: 'no webhook ' + id };
        return { ok: true, value: { accepted: this.deliver(id, typeof body.secret === 'string' ? body.secret : undefined) } };
      }
      case 'GET connections/state':
        return {
          ok: true,
          value: {
            webhooks: [...this.webhooks.values()].map((w) => ({ ...copy(w), secret: this.secretsOf.get(w.id) })),
            emailAddresses: copy(this.addresses),
            secrets: copy(this.slots),
            writes: copy(this.writes),
          },
        };
      default:
        return undefined;
    }
  }
}

function pathOnStandin(url: string, origin: string): string | null {
  try {
    const parsed = new URL(url);
    return parsed.origin === new URL(origin).origin ? parsed.pathname : null;
  } catch {
    return null;
  }
}
