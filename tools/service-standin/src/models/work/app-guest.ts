// Public Apps as the service's REST guest bridge serves them: POST
// /api/apps/<appId>/guest-bridge with a JSON body {protocolVersion: 2,
// kind, …}. A bootstrap issues a guest credential (or takes back one it
// issued) and a bridge authorisation for the App's active publication;
// later calls must carry both, and the publication they were issued for.
// Audience rules per App: anyone with the link, or only the accounts whose
// bearer tokens are listed (no bearer: PUBLICATION_LOGIN_REQUIRED; another
// one: PUBLICATION_DENIED); a publication key, when seeded, must come with
// the link. Scripted faults: a bootstrap whose session names another
// publication, one stale authorisation after the bootstrap, refused
// attestations, a new publication while a guest is in, forgotten guests.
//
// Control routes: `POST app-guest/seed` ({apps: [{id, title, publicationId,
// access ("anyone" | "people"), people (bearer tokens), publicationKey,
// capabilities, queries ({data, revision, table} by query name), appearance, frameUrl,
// bootstrapPublicationId, staleOnce, attestRefusals}]}), `POST
// app-guest/publish` ({appId, publicationId}), `POST app-guest/forget`
// ({appId}: every guest credential and session of the App is unknown from
// then on) and `GET app-guest/state` (the calls, their headers masked to
// what kind of credential came, the attested interactions, the commands).
import { randomBytes } from 'node:crypto';
import { isRecord } from '../../records.ts';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;
type Headers = Record<string, string | string[] | undefined>;

export const GUEST_BRIDGE_PATH = /^\/api\/apps\/([A-Za-z0-9_-]{1,128})\/guest-bridge$/;

export interface GuestAppSeed {
  id: string;
  title?: string;
  publicationId: string;
  access?: 'anyone' | 'people';
  people?: string[];
  publicationKey?: string;
  capabilities?: Json[];
  // What a query of the name answers: {data, revision, table}.
  queries?: Record<string, { data?: unknown; revision?: unknown; table?: unknown }>;
  appearance?: unknown;
  frameUrl?: string;
  bootstrapPublicationId?: string;
  staleOnce?: boolean;
  attestRefusals?: number;
}

type GuestApp = Required<Pick<GuestAppSeed, 'id' | 'title' | 'publicationId' | 'access' | 'people' | 'capabilities' | 'queries'>> &
  Pick<GuestAppSeed, 'publicationKey' | 'appearance' | 'frameUrl' | 'bootstrapPublicationId'> & { staleOnce: boolean; attestRefusals: number };

type Session = { appId: string; guestCredential: string; publicationId: string; current: boolean };

type Call = {
  appId: string;
  kind: string;
  status: number;
  code: string | null;
  name: string | null;
  headers: {
    authorization: 'bearer' | 'guest' | 'other' | null;
    guestCredential: 'known' | 'unknown' | null;
    publicationKey: boolean;
    bridgeAuthorization: 'current' | 'stale' | 'unknown' | null;
    publication: string | null;
  };
};

type Reply = { status: number; body: Json };

const KINDS = new Set(['bootstrap', 'refresh', 'query', 'command', 'attest', 'appearance']);
const text = (v: unknown): v is string => typeof v === 'string' && v !== '';
const header = (headers: Headers, name: string): string | null => {
  const v = headers[name];
  return typeof v === 'string' ? v : Array.isArray(v) ? v.join(', ') : null;
};
const refusal = (status: number, code: string, message: string, extra: Json = {}): Reply => ({ status, body: { ok: false, error: { code, message }, ...extra } });
const secret = (prefix: string) => prefix + randomBytes(16).toString('hex');

export function appGuestSeedProblems(seed: unknown): string[] {
  if (!isRecord(seed) || !Array.isArray(seed.apps)) return ['expected {apps: [...]}'];
  const problems: string[] = [];
  for (const [i, app] of seed.apps.entries()) {
    if (!isRecord(app) || !text(app.id) || !GUEST_BRIDGE_PATH.test('/api/apps/' + app.id + '/guest-bridge')) problems.push(`apps[${i}] needs an id of letters, digits, "_" or "-"`);
    else if (!text(app.publicationId)) problems.push(`apps[${i}] needs a publicationId`);
    else if (app.access !== undefined && app.access !== 'anyone' && app.access !== 'people') problems.push(`apps[${i}].access must be "anyone" or "people"`);
    else if (app.people !== undefined && !(Array.isArray(app.people) && app.people.every(text))) problems.push(`apps[${i}].people must be bearer tokens`);
    else if (app.capabilities !== undefined && !(Array.isArray(app.capabilities) && app.capabilities.every((c) => isRecord(c) && text(c.name))))
      problems.push(`apps[${i}].capabilities must be capabilities with a name`);
  }
  return problems;
}

export class AppGuestModel implements StandinModel {
  private apps = new Map<string, GuestApp>();
  private guests = new Map<string, string>();
  private sessions = new Map<string, Session>();
  private attested = new Set<string>();
  private invocations = new Map<string, Json>();
  private calls: Call[] = [];

  // `placeholderFrameUrl` answers where an App without a seeded frame URL runs.
  constructor(private readonly placeholderFrameUrl: (appId: string, publicationId: string) => string) {}

  reset(): void {
    this.apps.clear();
    this.guests.clear();
    this.sessions.clear();
    this.attested.clear();
    this.invocations.clear();
    this.calls = [];
  }

  rootFor(): undefined {
    return undefined;
  }

  seed(seed: unknown): string[] {
    const problems = appGuestSeedProblems(seed);
    if (problems.length > 0) return problems;
    for (const app of (seed as { apps: GuestAppSeed[] }).apps) {
      this.apps.set(app.id, {
        id: app.id,
        title: app.title ?? 'Public app',
        publicationId: app.publicationId,
        access: app.access ?? 'anyone',
        people: app.people ?? [],
        capabilities: app.capabilities ?? [],
        queries: app.queries ?? {},
        publicationKey: app.publicationKey,
        appearance: app.appearance,
        frameUrl: app.frameUrl,
        bootstrapPublicationId: app.bootstrapPublicationId,
        staleOnce: app.staleOnce === true,
        attestRefusals: typeof app.attestRefusals === 'number' ? app.attestRefusals : 0,
      });
    }
    return [];
  }

  handles(path: string): boolean {
    return GUEST_BRIDGE_PATH.test(path);
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST app-guest/seed': {
        const problems = this.seed(body);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'POST app-guest/publish': {
        const app = text(body.appId) ? this.apps.get(body.appId) : undefined;
        if (!app || !text(body.publicationId)) return { ok: false, error: 'expected {appId of a seeded app, publicationId}' };
        app.publicationId = body.publicationId;
        return { ok: true, value: null };
      }
      case 'POST app-guest/forget': {
        if (!text(body.appId)) return { ok: false, error: 'expected {appId}' };
        for (const [credential, appId] of this.guests) if (appId === body.appId) this.guests.delete(credential);
        for (const [authorization, session] of this.sessions) if (session.appId === body.appId) this.sessions.delete(authorization);
        return { ok: true, value: null };
      }
      case 'GET app-guest/state':
        return {
          ok: true,
          value: { calls: structuredClone(this.calls), attested: [...this.attested], invocations: [...this.invocations.values()].map((i) => structuredClone(i)) },
        };
      default:
        return undefined;
    }
  }

  // One POST of the guest bridge; the caller adds the CORS headers.
  call(path: string, headers: Headers, bodyText: string): Reply {
    const appId = GUEST_BRIDGE_PATH.exec(path)?.[1] ?? '';
    let body: unknown;
    try {
      body = JSON.parse(bodyText);
    } catch {
      body = undefined;
    }
    const kind = isRecord(body) && typeof body.kind === 'string' ? body.kind : '';
    const entry = this.logCall(appId, kind, headers, body);
    const reply = this.answer(appId, kind, headers, isRecord(body) ? body : undefined);
    entry.status = reply.status;
    const error = reply.body.error;
    entry.code = isRecord(error) && typeof error.code === 'string' ? error.code : null;
    return reply;
  }

  private logCall(appId: string, kind: string, headers: Headers, body: unknown): Call {
    const authorization = header(headers, 'authorization');
    const guestCredential = header(headers, 'x-tarvels-app-guest-credential');
    const bridge = header(headers, 'x-tarvels-app-bridge-authorization');
    const session = bridge ? this.sessions.get(bridge) : undefined;
    const entry: Call = {
      appId,
      kind,
      status: 0,
      code: null,
      name: isRecord(body) && typeof body.name === 'string' ? body.name : null,
      headers: {
        authorization: authorization === null ? null : authorization.startsWith('Bearer ') ? 'bearer' : authorization.startsWith('TarvelsAppGuest ') ? 'guest' : 'other',
        guestCredential: guestCredential === null ? null : this.guests.get(guestCredential) === appId ? 'known' : 'unknown',
        publicationKey: header(headers, 'x-tarvels-publication-key') !== null,
        bridgeAuthorization: bridge === null ? null : !session || session.appId !== appId ? 'unknown' : session.current ? 'current' : 'stale',
        publication: header(headers, 'x-tarvels-app-publication'),
      },
    };
    this.calls.push(entry);
    return entry;
  }

  private answer(appId: string, kind: string, headers: Headers, body: Json | undefined): Reply {
    if (!body || body.protocolVersion !== 2) return refusal(400, 'UNSUPPORTED_PROTOCOL', 'Only app bridge protocol 2 is spoken');
    if (!KINDS.has(kind)) return refusal(400, 'INVALID_REQUEST', 'Unknown guest bridge request ' + kind);
    const app = this.apps.get(appId);
    if (!app) return refusal(404, 'APP_NOT_FOUND', 'This app could not be found');
    const access = this.access(app, headers);
    if (access) return access;
    const guest = this.guest(appId, headers);
    if ('status' in guest) return guest;
    if (kind === 'bootstrap') return this.bootstrap(app, guest.credential);

    const authorization = header(headers, 'x-tarvels-app-bridge-authorization');
    const session = authorization ? this.sessions.get(authorization) : undefined;
    const signedIn = (header(headers, 'authorization') ?? '').startsWith('Bearer ');
    const sameViewer = guest.credential === null ? signedIn : session?.guestCredential === guest.credential;
    if (!authorization || !session || session.appId !== appId || !sameViewer) {
      return refusal(401, 'BRIDGE_AUTHORIZATION_INVALID', 'The app bridge authorization is not valid');
    }
    if (header(headers, 'x-tarvels-app-publication') !== session.publicationId) return refusal(400, 'PUBLICATION_MISMATCH', 'The app bridge session names another publication');
    if (session.publicationId !== app.publicationId) {
      // The guest is told which publication is active now.
      return refusal(409, 'PUBLICATION_INACTIVE', 'The public app publication changed', { session: this.issue(app, session.guestCredential, app.publicationId) });
    }
    if (kind === 'refresh') {
      this.sessions.delete(authorization);
      return { status: 200, body: { ok: true, session: this.issue(app, session.guestCredential, app.publicationId), runtime: { frameUrl: this.frameUrl(app) } } };
    }
    if (!session.current) return refusal(409, 'BRIDGE_AUTHORIZATION_STALE', 'A newer app bridge session is available');
    if (app.staleOnce) {
      app.staleOnce = false;
      session.current = false;
      return refusal(409, 'BRIDGE_AUTHORIZATION_STALE', 'A newer app bridge session is available');
    }
    switch (kind) {
      case 'query':
        return this.query(app, body);
      case 'command':
        return this.command(app, body);
      case 'attest':
        return this.attest(app, body);
      default:
        return { status: 200, body: { ok: true, result: { appearance: app.appearance ?? null } } };
    }
  }

  private access(app: GuestApp, headers: Headers): Reply | undefined {
    const authorization = header(headers, 'authorization') ?? '';
    const bearer = authorization.startsWith('Bearer ') ? authorization.slice('Bearer '.length) : null;
    if (app.access === 'people') {
      if (!bearer) return refusal(403, 'PUBLICATION_LOGIN_REQUIRED', 'Sign in to open this App');
      if (!app.people.includes(bearer)) return refusal(403, 'PUBLICATION_DENIED', 'You don’t have access');
    }
    if (app.publicationKey !== undefined && header(headers, 'x-tarvels-publication-key') !== app.publicationKey) {
      return refusal(403, 'PUBLICATION_DENIED', 'You don’t have access');
    }
    return undefined;
  }

  // The guest credential a call comes with: both headers must agree and be
  // one this App issued; a bootstrap without one is issued a new one.
  private guest(appId: string, headers: Headers): { credential: string | null } | Reply {
    const authorization = header(headers, 'authorization') ?? '';
    const fromAuthorization = authorization.startsWith('TarvelsAppGuest ') ? authorization.slice('TarvelsAppGuest '.length) : null;
    const fromHeader = header(headers, 'x-tarvels-app-guest-credential');
    if (fromAuthorization === null && fromHeader === null) return { credential: null };
    if (fromAuthorization !== fromHeader || this.guests.get(fromHeader!) !== appId) {
      return refusal(401, 'GUEST_SESSION_INVALID', 'The guest session is no longer valid');
    }
    return { credential: fromHeader };
  }

  private frameUrl(app: GuestApp): string {
    return app.frameUrl ?? this.placeholderFrameUrl(app.id, app.publicationId);
  }

  private issue(app: GuestApp, credential: string, publicationId: string): Json {
    const bridgeAuthorization = secret('gba_');
    this.sessions.set(bridgeAuthorization, { appId: app.id, guestCredential: credential, publicationId, current: true });
    return { guestCredential: credential, bridgeAuthorization, publicationId };
  }

  private bootstrap(app: GuestApp, presented: string | null): Reply {
    const credential = presented ?? secret('appguest_');
    this.guests.set(credential, app.id);
    const session = this.issue(app, credential, app.bootstrapPublicationId ?? app.publicationId);
    const context = {
      protocolVersion: 2,
      appId: app.id,
      manifestVersion: 2,
      publicationId: app.publicationId,
      versionKey: app.publicationId,
      audience: 'app_guest',
      actor: { kind: 'guest' },
      workspace: null,
      tarvel: null,
      capabilities: structuredClone(app.capabilities),
      locale: null,
      timezone: null,
      viewerTimeZone: null,
    };
    return {
      status: 200,
      body: {
        ok: true,
        app: { id: app.id, title: app.title, versionKey: app.publicationId },
        runtime: { frameUrl: this.frameUrl(app), context, appearance: app.appearance ?? null, viewerTimeZone: null },
        session,
      },
    };
  }

  private granted(app: GuestApp, name: unknown, kinds: string[]): boolean {
    return app.capabilities.some((c) => (c.name === name || c.key === name) && kinds.includes(String(c.kind)));
  }

  private query(app: GuestApp, body: Json): Reply {
    if (!this.granted(app, body.name, ['query', 'watch'])) return refusal(200, 'CAPABILITY_NOT_GRANTED', 'The app is not granted ' + String(body.name));
    const name = String(body.name);
    const seeded = isRecord(app.queries[name]) ? (app.queries[name] as Json) : {};
    const result: Json = { name, params: body.params ?? null, data: seeded.data ?? null, asOf: new Date().toISOString(), revision: seeded.revision ?? 1 };
    if (seeded.table !== undefined) result.table = seeded.table;
    return { status: 200, body: { ok: true, result } };
  }

  private attest(app: GuestApp, body: Json): Reply {
    const interaction = isRecord(body.interaction) ? body.interaction : {};
    if (!text(interaction.id) || !text(interaction.occurredAt) || Number.isNaN(Date.parse(interaction.occurredAt))) {
      return refusal(400, 'INTERACTION_ATTESTATION_INVALID', 'The app interaction could not be verified');
    }
    if (app.attestRefusals > 0) {
      app.attestRefusals -= 1;
      return refusal(403, 'INTERACTION_ATTESTATION_INVALID', 'The app interaction could not be verified');
    }
    this.attested.add(interaction.id);
    return { status: 200, body: { ok: true, result: { attested: true } } };
  }

  private command(app: GuestApp, body: Json): Reply {
    if (!this.granted(app, body.name, ['command'])) return refusal(200, 'CAPABILITY_NOT_GRANTED', 'The app is not granted ' + String(body.name));
    const interaction = isRecord(body.interaction) ? body.interaction : {};
    if (!text(interaction.id) || !this.attested.has(interaction.id)) return refusal(403, 'INTERACTION_ATTESTATION_INVALID', 'The app interaction could not be verified');
    if (!text(body.idempotencyKey)) return refusal(400, 'INVALID_REQUEST', 'A command needs an idempotency key');
    const key = app.id + '/' + body.idempotencyKey;
    const earlier = this.invocations.get(key);
    if (earlier) return { status: 200, body: { ok: true, result: { ...(earlier.result as Json), replayed: true } } };
    const result = { invocationId: 'appinv_' + (this.invocations.size + 1), name: String(body.name), data: {}, committedAt: new Date().toISOString(), replayed: false };
    this.invocations.set(key, { appId: app.id, name: result.name, idempotencyKey: body.idempotencyKey, interactionId: interaction.id, input: body.input ?? null, result });
    return { status: 200, body: { ok: true, result } };
  }
}
