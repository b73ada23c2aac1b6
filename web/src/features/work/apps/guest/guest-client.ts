// The public App's REST guest bridge: one POST route per App that answers
// the bootstrap, the session refresh, queries, commands, interaction
// attestation and the appearance. Pure over an injected `fetch` and an
// injected credential store, so its rules run in tables without a browser.
//
// Secrets handled here (the guest credential, the bridge authorisation, a
// login token, the publication key) only ever travel in request headers and
// the credential store; nothing here logs them.
import type { Answer, BridgeContext, BridgeError, Interaction, Json } from '../bridge/types.ts';
import { TransportFailure } from '../bridge/types.ts';

export const GUEST_PROTOCOL_VERSION = 2;

export type GuestKind = 'bootstrap' | 'refresh' | 'query' | 'command' | 'attest' | 'appearance';

export const GUEST_TEXT = {
  malformed: 'The app bridge session is malformed',
  publicationChanged: 'The public app publication changed',
  stale: 'A newer app bridge session is available',
  attestation: 'The app interaction could not be verified',
  sessionEnded: 'The public app session ended. Open the app again.',
  noSession: 'The public app is not open yet',
  invalidAppId: 'Invalid public app identifier',
} as const;

// Codes the client itself answers with (the service's own codes pass through).
export const GUEST_CODES = {
  malformed: 'BRIDGE_SESSION_MALFORMED',
  publicationChanged: 'PUBLICATION_INACTIVE',
  stale: 'BRIDGE_AUTHORIZATION_STALE',
  attestation: 'INTERACTION_ATTESTATION_INVALID',
  unauthorized: 'UNAUTHORIZED',
} as const;

// The same alphabet the credential store accepts for a guest key, so an
// identifier from the address never shapes the request path.
const APP_ID = /^[A-Za-z0-9_-]{1,128}$/;

export function isPublicAppId(appId: string): boolean {
  return APP_ID.test(appId);
}

export interface GuestSession {
  guestCredential: string;
  bridgeAuthorization: string;
  publicationId: string;
}

export interface GuestApp {
  id: string;
  title: string;
  versionKey: string;
  [key: string]: Json;
}

export interface GuestRuntime {
  frameUrl: string | null;
  context: BridgeContext;
  appearance: Json | null;
  viewerTimeZone: string | null;
}

export interface GuestBootstrap {
  app: GuestApp;
  runtime: GuestRuntime;
  session: GuestSession;
}

// The guest credential store (the native vault's guest keys in the app).
export interface GuestCredentialStore {
  read(appId: string): Promise<string | null>;
  write(appId: string, value: string): Promise<void>;
  delete(appId: string): Promise<void>;
}

// Refusals of the bootstrap and of the session itself: access errors,
// a malformed session, a dropped session.
export class GuestBridgeError extends Error {
  constructor(
    readonly code: string,
    message: string,
    readonly status: number | null = null,
    readonly details: Json | undefined = undefined,
  ) {
    super(message);
    this.name = 'GuestBridgeError';
  }
}

export interface GuestClientOptions {
  appId: string;
  // The service base ("https://api.example", no trailing "/").
  apiBase: string;
  fetch: typeof fetch;
  store: GuestCredentialStore;
  // The viewer's token when signed in for the publication, else null.
  loginToken?: () => Promise<string | null>;
  // The link's publication key (the `key` value of the page's query).
  publicationKey?: string | null;
  // The session was dropped (a 401) or the publication moved on.
  onSessionEnded?(error: BridgeError): void;
  // A store write failed; the message names no secret.
  onStoreFailure?(error: unknown): void;
}

export interface GuestClient {
  bootstrap(signal?: AbortSignal): Promise<GuestBootstrap>;
  // A fresh frame URL with a refreshed session (null when the service has none).
  refresh(signal?: AbortSignal): Promise<Answer<{ frameUrl: string | null }>>;
  call<T>(kind: Exclude<GuestKind, 'bootstrap' | 'refresh'>, body: Record<string, Json>, signal?: AbortSignal): Promise<Answer<T>>;
  attest(interaction: Interaction, signal?: AbortSignal): Promise<Answer<{ attested: true }>>;
  session(): GuestSession | null;
  // Resolves once every credential write queued so far has settled.
  settled(): Promise<void>;
}

type Body = Record<string, unknown>;

const isRecord = (v: unknown): v is Body => typeof v === 'object' && v !== null && !Array.isArray(v);
const text = (v: unknown): v is string => typeof v === 'string' && v !== '';

function readSession(value: unknown): GuestSession | null {
  if (!isRecord(value)) return null;
  const { guestCredential, bridgeAuthorization, publicationId } = value;
  if (!text(guestCredential) || !text(bridgeAuthorization) || !text(publicationId)) return null;
  return { guestCredential, bridgeAuthorization, publicationId };
}

function readContext(value: unknown): BridgeContext | null {
  if (!isRecord(value) || !text(value.publicationId) || !Array.isArray(value.capabilities)) return null;
  return value as unknown as BridgeContext;
}

// The bootstrap's answer, checked: one publication named by the session,
// the App's version and the runtime context alike.
export function readBootstrap(body: unknown): GuestBootstrap {
  const malformed = () => new GuestBridgeError(GUEST_CODES.malformed, GUEST_TEXT.malformed);
  if (!isRecord(body) || !isRecord(body.app) || !isRecord(body.runtime)) throw malformed();
  const session = readSession(body.session);
  const context = readContext(body.runtime.context);
  const app = body.app;
  if (!session || !context || !text(app.id) || !text(app.versionKey)) throw malformed();
  if (session.publicationId !== app.versionKey || session.publicationId !== context.publicationId) throw malformed();
  const frameUrl = typeof body.runtime.frameUrl === 'string' && body.runtime.frameUrl !== '' ? body.runtime.frameUrl : null;
  return {
    app: { ...(app as GuestApp), title: typeof app.title === 'string' ? app.title : '' },
    runtime: {
      frameUrl,
      context,
      appearance: (body.runtime.appearance ?? null) as Json | null,
      viewerTimeZone: typeof body.runtime.viewerTimeZone === 'string' ? body.runtime.viewerTimeZone : null,
    },
    session,
  };
}

function bridgeError(value: unknown, fallbackCode: string, fallbackMessage: string): BridgeError {
  if (!isRecord(value) || !text(value.code)) return { code: fallbackCode, message: fallbackMessage };
  const message = text(value.message) ? value.message : fallbackMessage;
  return value.details === undefined ? { code: value.code, message } : { code: value.code, message, details: value.details as Json };
}

const RETRYABLE_STATUS = new Set([429, 502, 503, 504]);

export function createGuestClient(options: GuestClientOptions): GuestClient {
  const { appId, apiBase, store } = options;
  if (!isPublicAppId(appId)) throw new GuestBridgeError('INVALID_APP_ID', GUEST_TEXT.invalidAppId);
  const url = apiBase.replace(/\/+$/, '') + '/api/apps/' + encodeURIComponent(appId) + '/guest-bridge';

  let current: GuestSession | null = null;
  let loginToken: string | null = null;
  // Bumped on every session change; a stale answer is retried against the
  // session of the moment, and one refresh serves every caller that saw it.
  let generation = 0;
  let refreshing: { generation: number; done: Promise<Answer<{ frameUrl: string | null }>> } | null = null;

  // Credential writes run one after another in the order the session
  // changed, so a slow write can never land after a newer one.
  let queue: Promise<void> = Promise.resolve();
  let stored: string | null | undefined;
  const enqueue = (value: string | null) => {
    queue = queue.then(async () => {
      if (stored === value) return;
      try {
        if (value === null) await store.delete(appId);
        else await store.write(appId, value);
        stored = value;
      } catch (error) {
        stored = undefined;
        options.onStoreFailure?.(error);
      }
    });
  };

  const adopt = (session: GuestSession) => {
    generation += 1;
    current = session;
    enqueue(session.guestCredential);
  };
  const drop = (error: BridgeError) => {
    generation += 1;
    current = null;
    enqueue(null);
    options.onSessionEnded?.(error);
  };

  function headers(withSession: boolean, guestCredential: string | null): Record<string, string> {
    const h: Record<string, string> = { 'content-type': 'application/json' };
    if (loginToken) {
      h.authorization = 'Bearer ' + loginToken;
    } else if (guestCredential) {
      h.authorization = 'TarvelsAppGuest ' + guestCredential;
      h['x-tarvels-app-guest-credential'] = guestCredential;
    }
    if (options.publicationKey) h['x-tarvels-publication-key'] = options.publicationKey;
    if (withSession && current) {
      h['x-tarvels-app-bridge-authorization'] = current.bridgeAuthorization;
      h['x-tarvels-app-publication'] = current.publicationId;
    }
    return h;
  }

  // One POST; network failures and 429/502–504 throw a TransportFailure
  // (the engine retries queries on those), everything else answers a body.
  async function post(kind: GuestKind, extra: Record<string, Json>, h: Record<string, string>, signal?: AbortSignal): Promise<{ status: number; body: unknown }> {
    let response: Response;
    try {
      response = await options.fetch(url, {
        method: 'POST',
        credentials: 'include',
        headers: h,
        body: JSON.stringify({ ...extra, protocolVersion: GUEST_PROTOCOL_VERSION, kind }),
        signal,
      });
    } catch (error) {
      if (signal?.aborted) throw error;
      throw new TransportFailure('network', null, 'Tarvels could not be reached. The connection was interrupted.');
    }
    if (RETRYABLE_STATUS.has(response.status)) {
      throw new TransportFailure('http', response.status, 'HTTP ' + response.status);
    }
    let body: unknown;
    try {
      body = await response.json();
    } catch {
      throw new TransportFailure('http', response.status, 'HTTP ' + response.status);
    }
    return { status: response.status, body };
  }

  async function bootstrap(signal?: AbortSignal): Promise<GuestBootstrap> {
    generation += 1;
    current = null;
    loginToken = (await options.loginToken?.()) ?? null;
    // A drop still on its way must land before the store is read again.
    await queue;
    let remembered = loginToken ? null : await store.read(appId);
    if (stored === undefined) stored = remembered;
    let { status, body } = await post('bootstrap', {}, headers(false, remembered), signal);
    if (status === 401 && remembered !== null) {
      // The remembered credential is no longer taken: forget it and come
      // in as a new guest.
      enqueue(null);
      remembered = null;
      ({ status, body } = await post('bootstrap', {}, headers(false, null), signal));
    }
    if (status < 200 || status >= 300 || (isRecord(body) && body.ok === false)) {
      const fallback = status === 401 ? { code: GUEST_CODES.unauthorized, message: GUEST_TEXT.sessionEnded } : { code: 'HTTP_' + status, message: 'HTTP ' + status };
      const error = bridgeError(isRecord(body) ? body.error : undefined, fallback.code, fallback.message);
      throw new GuestBridgeError(error.code, error.message, status, error.details);
    }
    const answer = readBootstrap(body);
    adopt(answer.session);
    return answer;
  }

  // Reads a later answer's session: another publication ends this one; the
  // same publication may hand over rotated secrets.
  function followSession(body: unknown): BridgeError | null {
    if (!isRecord(body) || body.session === undefined) return null;
    const session = readSession(body.session);
    if (!session) return { code: GUEST_CODES.malformed, message: GUEST_TEXT.malformed };
    if (!current || session.publicationId !== current.publicationId) {
      const error = { code: GUEST_CODES.publicationChanged, message: GUEST_TEXT.publicationChanged };
      drop(error);
      return error;
    }
    if (session.bridgeAuthorization !== current.bridgeAuthorization || session.guestCredential !== current.guestCredential) adopt(session);
    return null;
  }

  async function send<T>(kind: GuestKind, extra: Record<string, Json>, signal?: AbortSignal): Promise<{ answer: Answer<T>; body: unknown }> {
    if (!current) return { answer: { ok: false, error: { code: GUEST_CODES.unauthorized, message: GUEST_TEXT.noSession } }, body: undefined };
    const { status, body } = await post(kind, extra, headers(true, current.guestCredential), signal);
    if (status === 401) {
      const error = bridgeError(isRecord(body) ? body.error : undefined, GUEST_CODES.unauthorized, GUEST_TEXT.sessionEnded);
      drop(error);
      return { answer: { ok: false, error }, body };
    }
    const moved = followSession(body);
    if (moved) return { answer: { ok: false, error: moved }, body };
    if (status >= 200 && status < 300 && isRecord(body) && body.ok === true) return { answer: { ok: true, result: body.result as T }, body };
    if (!isRecord(body) || !isRecord(body.error)) throw new TransportFailure('http', status, 'HTTP ' + status);
    const error = bridgeError(body.error, 'HTTP_' + status, 'HTTP ' + status);
    if (error.code === GUEST_CODES.publicationChanged) drop(error);
    return { answer: { ok: false, error }, body };
  }

  function refresh(signal?: AbortSignal): Promise<Answer<{ frameUrl: string | null }>> {
    if (refreshing && refreshing.generation === generation) return refreshing.done;
    const seen = generation;
    const done = (async (): Promise<Answer<{ frameUrl: string | null }>> => {
      const { answer, body } = await send<unknown>('refresh', {}, signal);
      if (!answer.ok) return answer;
      // A refresh must hand over a session of this publication.
      if (!isRecord(body) || !readSession(body.session)) return { ok: false, error: { code: GUEST_CODES.malformed, message: GUEST_TEXT.malformed } };
      const runtime = isRecord(body.runtime) ? body.runtime : {};
      return { ok: true, result: { frameUrl: text(runtime.frameUrl) ? runtime.frameUrl : null } };
    })().finally(() => {
      if (refreshing?.done === done) refreshing = null;
    });
    refreshing = { generation: seen, done };
    return done;
  }

  async function call<T>(kind: Exclude<GuestKind, 'bootstrap' | 'refresh'>, extra: Record<string, Json>, signal?: AbortSignal): Promise<Answer<T>> {
    const seen = generation;
    const first = (await send<T>(kind, extra, signal)).answer;
    if (first.ok || first.error.code !== GUEST_CODES.stale) return first;
    // Someone else may already have moved the session on; otherwise refresh.
    if (generation === seen) {
      const refreshed = await refresh(signal);
      if (!refreshed.ok) return refreshed;
    }
    const second = (await send<T>(kind, extra, signal)).answer;
    if (!second.ok && second.error.code === GUEST_CODES.stale) return { ok: false, error: { code: GUEST_CODES.stale, message: GUEST_TEXT.stale } };
    return second;
  }

  return {
    bootstrap,
    refresh,
    call,
    async attest(interaction, signal) {
      const answer = await call<{ attested: true }>('attest', { interaction: { id: interaction.id, occurredAt: interaction.occurredAt } }, signal);
      if (!answer.ok && answer.error.code === GUEST_CODES.attestation) return { ok: false, error: { ...answer.error, message: GUEST_TEXT.attestation } };
      return answer;
    },
    session: () => current,
    settled: () => queue,
  };
}
