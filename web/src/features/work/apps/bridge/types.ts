// What the App bridge host engine speaks with: the frame it serves, the
// service behind it, and the page around it. The engine itself knows no
// React, no Relay and no DOM, so the workspace view and the public guest
// view drive the same engine over different transports.

export type Json = null | boolean | number | string | Json[] | { [key: string]: Json };

export type CapabilityKind = 'query' | 'watch' | 'command' | 'event' | 'asset';
export type CapabilityRisk = 'passive' | 'interactive' | 'confirm';
export type Audience = 'member' | 'connect_guest' | 'app_guest' | 'meeting_guest';

export interface Capability {
  key: string;
  name: string;
  kind: CapabilityKind;
  scope: Record<string, Json> | null;
  constraints: Record<string, Json> | null;
  risk: CapabilityRisk;
  confirmationPolicy?: 'once_per_mount' | null;
  live?: 'durable' | 'invalidation' | 'ephemeral' | null;
  invalidationLane?: 'tarvel' | 'workspace' | null;
  invalidationTarvelId?: string | null;
}

// The runtime context the service hands over (`appBridgeContext.context`).
export interface BridgeContext {
  protocolVersion: number;
  appId: string;
  manifestVersion: number;
  publicationId: string;
  versionKey: string;
  audience: Audience;
  actor: Json;
  workspace: Json;
  tarvel: Json;
  capabilities: Capability[];
  locale: string | null;
  timezone: string | null;
  viewerTimeZone: string | null;
}

export interface BridgeError {
  code: string;
  message: string;
  details?: Json;
}

export interface QueryResult {
  name: string;
  params: Json;
  data: Json;
  asOf: string | null;
  revision: string | number | null;
  pageInfo?: Json;
  table?: Json;
}

export interface CommandResult {
  invocationId: string;
  name: string;
  data: Json;
  committedAt: string | null;
  replayed: boolean;
}

// Service answers: `ok` with a result, or an error the engine maps. A
// transport throws a `TransportFailure` for the network and HTTP failures
// the engine retries or maps (network error, 429, 502–504, others).
export type Answer<T> = { ok: true; result: T } | { ok: false; error: BridgeError };

export class TransportFailure extends Error {
  constructor(
    readonly kind: 'network' | 'http',
    readonly status: number | null,
    message: string,
  ) {
    super(message);
  }
}

export interface Interaction {
  id: string;
  occurredAt: string;
}

export interface BridgeTransport {
  query(args: { name: string; params: Json; signal: AbortSignal }): Promise<Answer<QueryResult>>;
  command(args: {
    name: string;
    input: Json;
    idempotencyKey: string;
    interaction: Interaction;
    confirmationApprovalId: string | null;
    signal: AbortSignal;
  }): Promise<Answer<CommandResult>>;
  // The service's answer to COMMAND_CONFIRMATION_REQUIRED carries
  // `details.confirmationChallengeId` and `details.reviewLabel`.
  approveConfirmation(args: { name: string; confirmationChallengeId: string; signal: AbortSignal }): Promise<Answer<{ approvalId: string }>>;
  // Live events of an `event` capability; answers the unsubscribe.
  subscribeEvents(
    args: { name: string; params: Json },
    sink: { next(event: { event: Json; asOf: string | null; revision: string | number | null }): void; error(error: BridgeError | TransportFailure): void; complete(): void },
  ): () => void;
  // `assets.pickAndUpload`: the person picks files; each is uploaded.
  pickAndUpload?(args: { params: Json; interaction: Interaction; signal: AbortSignal }): Promise<Answer<Json>>;
  // `assets.open`
  openAsset?(args: { assetId: string; capabilityKey: string | null; signal: AbortSignal }): Promise<Answer<Json>>;
  // The guest view has the service attest each interaction.
  attest?(interaction: Interaction): Promise<Answer<{ attested: true }>>;
  reportRuntimeErrors(errors: RuntimeErrorRecord[]): Promise<void>;
}

export type RuntimeErrorKind =
  | 'capability_refused'
  | 'capability_failed'
  | 'table_write_failed'
  | 'uncaught_error'
  | 'unhandled_rejection'
  | 'csp_violation';

export interface RuntimeErrorRecord {
  kind: RuntimeErrorKind;
  message: string;
  occurredAt: string;
  capabilityName?: string | null;
  code?: string | null;
  source?: string | null;
  line?: number | null;
  column?: number | null;
  stack?: string | null;
  directive?: string | null;
  blockedUri?: string | null;
}

// The frame, as the engine sees it. `window` is compared with a message
// event's `source`; `origin` with its `origin` and is where the host posts.
export interface FramePort {
  readonly window: unknown;
  readonly origin: string;
  post(message: Json): void;
}

export interface BridgeClock {
  now(): number;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

// The page around the frame.
export interface BridgeHostEnvironment {
  // The host page's transient user activation: a person clicked or typed in
  // the page or in a frame of it just now. A script in the frame cannot give
  // it, as it can take the focus.
  userActivated(): boolean;
  visible(): boolean;
  online(): boolean;
  // Calls back on focus, visibility and online changes; answers the stop.
  onWake(listener: (why: 'focus' | 'visible' | 'online') => void): () => void;
  // Calls back when a lane's records change; answers the stop.
  onInvalidation(lane: 'tarvel' | 'workspace', tarvelId: string | null, listener: () => void): () => void;
  // "Allow this app action?" with the service's review label.
  confirm(reviewLabel: string): Promise<boolean>;
  openEntity(entityId: string): void;
  preview(entityId: string | null, rect: { x: number; y: number; width: number; height: number } | null): void;
  // A checked resource link's path (starts with one "/").
  openPath(path: string): void;
  openExternal(url: string): void;
  resolveAvatar(entityId: string): Promise<string | null>;
  contentHeight(height: number): void;
  // A revocation code ended all bridge work.
  revoked(error: BridgeError): void;
  assetError(fileId: string): void;
  runtimeErrorsChanged(errors: readonly RuntimeErrorRecord[]): void;
}

export interface BridgeHostOptions {
  context: BridgeContext;
  // Sent in `bridge.ready` and with `appearance.apply`.
  appearance: Json | null;
  viewerTimeZone: string;
  port: FramePort;
  transport: BridgeTransport;
  environment: BridgeHostEnvironment;
  clock?: BridgeClock;
  random?: () => number;
  // Watches poll every 30 s while visible; the guest view uses 10 s.
  heartbeatMs?: number;
  // How long one request may run before the frame is told it timed out
  // (30 s unless set; at most 120 s).
  requestTimeoutMs?: number;
}

export interface BridgeHost {
  readonly bridgeSessionId: string;
  // Every `message` event of the host window; the engine keeps only those
  // from its frame's window and origin.
  receive(event: { source: unknown; origin: string; data: unknown }): void;
  // True once a valid hello arrived (the view's lifecycle waits for it).
  readonly healthy: boolean;
  onHello(listener: () => void): () => void;
  // The frame's document finished loading (the frame element's load event,
  // which the frame's scripts cannot raise).
  frameLoaded(): void;
  applyAppearance(appearance: Json): void;
  runtimeErrors(): readonly RuntimeErrorRecord[];
  // Cancels every request and subscription.
  dispose(): void;
}
