// The host side of the App bridge: one engine per mounted App frame. It
// trusts nothing the frame posts: every message is measured, checked
// against its strict shape and against the App's grants before anything
// reaches the service or the page.
import { isAvatarDataUrl, resolveAvatarWithin } from './avatar.ts';
import { assetOpenGrant, commandGrant, externalUrl, grantsOf, InteractionLedger, isError, keyOf, uploadGrant } from './commands.ts';
import { Aborted, cleanError, contextRequired, ERRORS, failureError, isRevocationCode, notGranted, notSubscribable, notWatchable, unavailable, withRetries } from './errors.ts';
import { BRIDGE_LIMITS, clampHeartbeat, clampRequestTimeout, measureJson } from './limits.ts';
import { isAllowedLinkPath, ResourceLinks } from './links.ts';
import { answerTypeOf, parseFrameMessage, PROTOCOL_VERSION, TYPES, type BridgeRequestMessage, type FrameMessage } from './messages.ts';
import { RuntimeErrorLog } from './runtime-errors.ts';
import { TransportFailure, type Answer, type BridgeClock, type BridgeError, type BridgeHost, type BridgeHostOptions, type Capability, type CommandResult, type Interaction, type Json, type QueryResult, type RuntimeErrorRecord } from './types.ts';
import { endsWatch, resultJson, Watch, type WatchFrame } from './watches.ts';

const SYSTEM_CLOCK: BridgeClock = {
  now: () => Date.now(),
  setTimeout: (run, ms) => globalThis.setTimeout(run, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof globalThis.setTimeout>),
};

export function newBridgeSessionId(): string {
  const bytes = new Uint8Array(16);
  globalThis.crypto.getRandomValues(bytes);
  return 'bridge_' + Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

// An answer the host itself refused (recorded as "Refused"), as opposed to
// one the service or the network failed.
type Outcome = { ok: true; result: Json } | { ok: false; error: BridgeError; refused?: boolean; quiet?: boolean };

const AVATAR_CACHE_SIZE = 200;

const refuse = (error: BridgeError): Outcome => ({ ok: false, error, refused: true });

// Failures that say nothing about the App itself.
const TRANSIENT = new Set(['NETWORK_ERROR', 'RATE_LIMITED', 'SERVICE_UNAVAILABLE', 'REQUEST_CANCELLED', 'COMMAND_CONFIRMATION_CANCELLED']);

interface PendingRequest {
  controller: AbortController;
  timer: unknown;
  answerType: string;
  hold(): void;
  resume(): void;
}

interface Subscription {
  begin?(): void;
  stop(): void;
  wake?(): void;
}

class Host implements BridgeHost {
  readonly bridgeSessionId = newBridgeSessionId();
  private readonly clock: BridgeClock;
  private readonly random: () => number;
  private readonly heartbeatMs: number;
  private readonly timeoutMs: number;
  private readonly requests = new Map<string, PendingRequest>();
  private readonly subscriptions = new Map<string, Subscription>();
  private readonly ledger = new InteractionLedger();
  private readonly links = new ResourceLinks();
  private readonly errors: RuntimeErrorLog;
  private readonly reportedAssets = new Set<string>();
  private readonly confirmedOnce = new Set<string>();
  private readonly helloListeners = new Set<() => void>();
  private readonly stopWake: () => void;
  private readonly avatars = new Map<string, Promise<string | null>>();
  private avatarsLoading = 0;
  private confirmations: Promise<unknown> = Promise.resolve();
  private appearance: Json | null;
  private isHealthy = false;
  private ended = false;
  // The frame's loads as they bear on a new hello: whether one came before
  // any hello, whether the session's own document has loaded, a hello held
  // until a load follows it, and a later document of the frame that has
  // loaded and not yet said hello.
  private loadedBeforeHello = false;
  private ownLoadSeen = false;
  private heldHello = false;
  private newDocument = false;

  constructor(private readonly options: BridgeHostOptions) {
    this.clock = options.clock ?? SYSTEM_CLOCK;
    this.random = options.random ?? Math.random;
    this.heartbeatMs = clampHeartbeat(options.heartbeatMs);
    this.timeoutMs = clampRequestTimeout(options.requestTimeoutMs);
    this.appearance = options.appearance;
    this.errors = new RuntimeErrorLog(
      this.clock,
      (errors) => options.transport.reportRuntimeErrors(errors),
      (errors) => options.environment.runtimeErrorsChanged(errors),
    );
    this.stopWake = options.environment.onWake(() => {
      for (const subscription of this.subscriptions.values()) subscription.wake?.();
    });
  }

  get healthy(): boolean {
    return this.isHealthy;
  }

  onHello(listener: () => void): () => void {
    this.helloListeners.add(listener);
    return () => this.helloListeners.delete(listener);
  }

  frameLoaded(): void {
    if (this.ended) return;
    if (!this.isHealthy) {
      this.loadedBeforeHello = true;
      return;
    }
    // A hello the live session held came from a document that has loaded
    // since: the frame started over.
    if (this.heldHello) {
      this.heldHello = false;
      this.ownLoadSeen = true;
      return this.hello();
    }
    if (!this.ownLoadSeen) {
      this.ownLoadSeen = true;
      return;
    }
    // Another document of the frame loaded; it may say hello after its
    // load. Until it does, the old document's work ends and nothing is
    // posted: the frame's opaque origin cannot be named as the target of a
    // message, which goes to whatever document the frame holds.
    this.newDocument = true;
    this.stopWork();
  }

  runtimeErrors(): readonly RuntimeErrorRecord[] {
    return this.errors.list();
  }

  applyAppearance(appearance: Json): void {
    this.appearance = appearance;
    if (this.isHealthy && !this.ended) this.post(TYPES.appearance, { appearance });
  }

  dispose(): void {
    if (this.ended) return;
    this.end();
  }

  receive(event: { source: unknown; origin: string; data: unknown }): void {
    if (this.ended) return;
    const { port } = this.options;
    if (event.source !== port.window || event.origin !== port.origin) return;
    const parsed = parseFrameMessage(event.data, this.bridgeSessionId);
    if (parsed.kind === 'hello') return this.helloFromFrame();
    if (!this.isHealthy || this.newDocument) return;
    if (parsed.kind === 'refuse') {
      if (parsed.type === TYPES.subscriptionStart) {
        this.postFrame(answerTypeOf(parsed.type, parsed.channel), parsed.id, { kind: 'error', error: parsed.error, recoverable: false });
      } else this.post(answerTypeOf(parsed.type, null), { id: parsed.id, ok: false, error: parsed.error as unknown as Json });
      this.record('capability_refused', parsed.error, null);
      return;
    }
    if (parsed.kind === 'message') this.dispatch(parsed.message);
  }

  // ---- lifecycle

  // The first hello opens the session. Later ones renew it only for a
  // document of the frame that loaded after the session's own: a hello in
  // the middle of a live session, from a script of the frame's current
  // document or of anyone who reached it, is held and answered only if a
  // load of the frame follows it.
  private helloFromFrame(): void {
    if (!this.isHealthy) {
      this.ownLoadSeen = this.loadedBeforeHello;
      return this.hello();
    }
    if (this.newDocument) {
      this.ownLoadSeen = true;
      return this.hello();
    }
    this.heldHello = true;
  }

  private hello(): void {
    this.heldHello = false;
    this.newDocument = false;
    // A second hello is the frame's document starting over: what the old
    // document asked for has no one left to answer.
    if (this.isHealthy) {
      this.stopWork();
      this.errors.newLoad();
    }
    this.isHealthy = true;
    const { context, viewerTimeZone } = this.options;
    const ready: { [key: string]: Json } = { viewerTimeZone };
    if (this.appearance !== null && this.appearance !== undefined) ready.appearance = this.appearance;
    if (this.contextAllowed()) ready.context = context as unknown as Json;
    this.post(TYPES.ready, ready);
    for (const listener of [...this.helloListeners]) listener();
  }

  private contextAllowed(): boolean {
    const { context } = this.options;
    return context.manifestVersion < 2 || grantsOf(this.capabilities(), 'runtime.context', ['query']).length > 0;
  }

  private end(): void {
    this.ended = true;
    this.stopWork();
    this.stopWake();
    this.errors.flush();
  }

  private stopWork(): void {
    for (const request of this.requests.values()) {
      this.clock.clearTimeout(request.timer);
      request.controller.abort();
    }
    this.requests.clear();
    for (const subscription of this.subscriptions.values()) subscription.stop();
    this.subscriptions.clear();
  }

  private revoke(error: BridgeError): void {
    if (this.ended) return;
    this.end();
    this.options.environment.revoked(error);
  }

  // ---- posting

  private post(type: string, fields: { [key: string]: Json }): void {
    if (this.ended || this.newDocument) return;
    try {
      this.options.port.post({ type, protocolVersion: PROTOCOL_VERSION, bridgeSessionId: this.bridgeSessionId, ...fields });
    } catch {
      // The frame went away between the message and its answer.
    }
  }

  // Answers a request; an answer too large for the frame becomes an error.
  private answer(type: string, id: string, outcome: Outcome): Outcome {
    if (outcome.ok) {
      const message = { type, protocolVersion: PROTOCOL_VERSION, bridgeSessionId: this.bridgeSessionId, id, ok: true, result: outcome.result };
      const size = measureJson(message, BRIDGE_LIMITS.maxResponseBytes, { skipUndefined: true });
      if (size.kind === 'ok') {
        this.links.collect(outcome.result);
        this.post(type, { id, ok: true, result: outcome.result });
        return outcome;
      }
      outcome = { ok: false, error: size.kind === 'too-large' ? ERRORS.responseTooLarge : ERRORS.hostFailure };
    }
    this.post(type, { id, ok: false, error: outcome.error as unknown as Json });
    return outcome;
  }

  private postFrame(type: string, id: string, frame: WatchFrame): boolean {
    const message = { type, protocolVersion: PROTOCOL_VERSION, bridgeSessionId: this.bridgeSessionId, id, frame: frame as unknown as Json };
    if (measureJson(message, BRIDGE_LIMITS.maxResponseBytes, { skipUndefined: true }).kind !== 'ok') {
      this.post(type, { id, frame: { kind: 'error', error: ERRORS.frameTooLarge as unknown as Json, recoverable: false } });
      return false;
    }
    if (frame.kind === 'snapshot') this.links.collect(frame.value);
    if (frame.kind === 'event') this.links.collect(frame.event);
    this.post(type, { id, frame: frame as unknown as Json });
    return true;
  }

  // ---- runtime errors

  private record(kind: RuntimeErrorRecord['kind'], error: BridgeError, capabilityName: string | null): void {
    if (TRANSIENT.has(error.code)) return;
    this.errors.add({ kind, message: error.message, occurredAt: new Date(this.clock.now()).toISOString(), capabilityName, code: error.code });
  }

  private settled(outcome: Outcome, capabilityName: string | null, tableWrite: boolean): void {
    if (outcome.ok || outcome.quiet) return;
    if (outcome.refused) this.record('capability_refused', outcome.error, capabilityName);
    else this.record(tableWrite ? 'table_write_failed' : 'capability_failed', outcome.error, capabilityName);
    if (!outcome.refused && isRevocationCode(outcome.error.code)) this.revoke(outcome.error);
  }

  // ---- requests

  private request(answerType: string, id: string, capabilityName: string | null, run: (request: PendingRequest) => Promise<Outcome>, tableWrite = false): void {
    const settle = (outcome: Outcome) => this.settled(this.answer(answerType, id, outcome), capabilityName, tableWrite);
    if (this.requests.has(id) || this.subscriptions.has(id)) return settle(refuse(ERRORS.duplicate));
    if (this.requests.size >= BRIDGE_LIMITS.maxPendingRequests) return settle(refuse(ERRORS.busy));
    const controller = new AbortController();
    const request: PendingRequest = {
      controller,
      answerType,
      timer: null,
      hold: () => {
        this.clock.clearTimeout(request.timer);
        request.timer = null;
      },
      resume: () => {
        if (this.requests.get(id) !== request) return;
        request.timer = this.clock.setTimeout(() => finish({ ok: false, error: ERRORS.timedOut }), this.timeoutMs);
      },
    };
    const finish = (outcome: Outcome | null) => {
      if (this.requests.get(id) !== request) return;
      this.requests.delete(id);
      this.clock.clearTimeout(request.timer);
      controller.abort();
      if (outcome) settle(outcome);
    };
    this.requests.set(id, request);
    request.resume();
    let running: Promise<Outcome>;
    try {
      running = run(request);
    } catch (failure) {
      running = Promise.reject(failure);
    }
    running.then(finish, (failure: unknown) => finish(failure instanceof Aborted ? null : { ok: false, error: failureError(failure) }));
  }

  private cancel(id: string): void {
    const request = this.requests.get(id);
    if (!request) return;
    this.requests.delete(id);
    this.clock.clearTimeout(request.timer);
    request.controller.abort();
    this.answer(request.answerType, id, { ok: false, error: ERRORS.cancelled });
  }

  private capabilities(): readonly Capability[] {
    return Array.isArray(this.options.context.capabilities) ? this.options.context.capabilities : [];
  }

  private async transportCall<T>(call: () => Promise<Answer<T>>, signal: AbortSignal): Promise<{ ok: true; result: T } | { ok: false; error: BridgeError }> {
    try {
      const answer = await call();
      if (signal.aborted) throw new Aborted('aborted');
      return answer.ok ? answer : { ok: false, error: cleanError(answer.error) };
    } catch (failure) {
      if (signal.aborted || failure instanceof Aborted) throw new Aborted('aborted');
      return { ok: false, error: failureError(failure) };
    }
  }

  private query(name: string, params: Json, signal: AbortSignal): Promise<Answer<QueryResult>> {
    const { transport } = this.options;
    return withRetries(
      async () => {
        const answer = await transport.query({ name, params, signal });
        return answer.ok ? answer : { ok: false as const, error: cleanError(answer.error) };
      },
      this.clock,
      this.random,
      signal,
    );
  }

  // A watch's read has no request of its own to time out, yet a read that
  // never ends would hold the watch's one slot for good.
  private async timedQuery(name: string, params: Json, signal: AbortSignal): Promise<Answer<QueryResult>> {
    const controller = new AbortController();
    const forward = () => controller.abort();
    signal.addEventListener('abort', forward, { once: true });
    let timedOut = false;
    const timer = this.clock.setTimeout(() => {
      timedOut = true;
      controller.abort();
    }, this.timeoutMs);
    try {
      return await raceAbort(this.query(name, params, controller.signal), controller.signal);
    } catch (failure) {
      if (timedOut && !signal.aborted) return { ok: false, error: ERRORS.timedOut };
      throw failure;
    } finally {
      this.clock.clearTimeout(timer);
      signal.removeEventListener('abort', forward);
    }
  }

  // The person's interaction behind a command, an upload or a navigation.
  private async interactionCheck(interaction: Interaction, signal: AbortSignal): Promise<Outcome | null> {
    const refusal = this.ledger.check(interaction, this.clock.now(), this.options.environment.userActivated());
    if (refusal) return refuse(refusal);
    const { attest } = this.options.transport;
    if (!attest) return null;
    const attested = await this.transportCall(() => attest.call(this.options.transport, interaction), signal);
    return attested.ok ? null : refuse(attested.error);
  }

  private dispatch(message: FrameMessage): void {
    const env = this.options.environment;
    switch (message.type) {
      case TYPES.request:
        return this.bridgeRequest(message);
      case TYPES.query: {
        const { id, name } = message;
        const params = message.params ?? {};
        return this.request(TYPES.dataResult, id, name, async ({ controller }) => {
          if (grantsOf(this.capabilities(), name, ['query']).length === 0) return refuse(notGranted(name));
          const answer = await this.query(name, params, controller.signal);
          return answer.ok ? { ok: true, result: resultJson(answer.result) } : answer;
        });
      }
      case TYPES.subscriptionStart:
        return this.subscribe(message.id, message.channel, message.name, message.params ?? {});
      case TYPES.requestCancel:
        return this.cancel(message.id);
      case TYPES.subscriptionCancel: {
        const subscription = this.subscriptions.get(message.id);
        subscription?.stop();
        this.subscriptions.delete(message.id);
        return;
      }
      case TYPES.preview:
        return message.entityId === null ? env.preview(null, null) : env.preview(message.entityId, message.rect);
      case TYPES.open:
        return env.openEntity(message.entityId);
      case TYPES.avatar: {
        const { entityId } = message;
        void this.avatar(entityId).then((url) => this.post(TYPES.avatarResult, { entityId, url }));
        return;
      }
      case TYPES.navigationOpen: {
        // No interaction rides along, but a script alone must not move the
        // page: the person has to have just used it.
        if (!env.userActivated()) return this.record('capability_refused', ERRORS.staleInteraction, 'navigation.open');
        const path = this.links.pathOf(message.linkId);
        if (path !== null && isAllowedLinkPath(path)) return env.openPath(path);
        return this.record('capability_refused', { code: 'RESOURCE_LINK_UNKNOWN', message: 'The app asked to open a link it was not given' }, 'navigation.open');
      }
      case TYPES.navigationExternal:
        return void this.navigateExternal(message.url, message.interaction);
      case TYPES.runtimeError: {
        const record: RuntimeErrorRecord = { kind: message.kind, message: message.message, occurredAt: new Date(this.clock.now()).toISOString() };
        for (const key of ['source', 'line', 'column', 'stack', 'directive', 'blockedUri'] as const) {
          if (message[key] !== undefined && message[key] !== null) (record as unknown as Record<string, unknown>)[key] = message[key];
        }
        if (message.bridgeCode) record.code = message.bridgeCode;
        return this.errors.add(record);
      }
      case TYPES.assetError:
        if (this.reportedAssets.has(message.fileId)) return;
        this.reportedAssets.add(message.fileId);
        return env.assetError(message.fileId);
      case TYPES.contentHeight:
        return env.contentHeight(message.height);
    }
  }

  // One load per person at a time, and no more loads at once than the
  // request table allows: an App cannot turn avatars into a flood.
  private avatar(entityId: string): Promise<string | null> {
    const known = this.avatars.get(entityId);
    if (known) return known;
    if (this.avatarsLoading >= BRIDGE_LIMITS.maxPendingRequests) return Promise.resolve(null);
    this.avatarsLoading++;
    const loading = resolveAvatarWithin(() => this.options.environment.resolveAvatar(entityId), this.clock).then((url) => {
      this.avatarsLoading--;
      const drawn = isAvatarDataUrl(url) ? url : null;
      // Only a drawn avatar is kept; a failure may pass.
      if (drawn === null) this.avatars.delete(entityId);
      else if (this.avatars.size > AVATAR_CACHE_SIZE) this.avatars.delete(this.avatars.keys().next().value!);
      return drawn;
    });
    this.avatars.set(entityId, loading);
    return loading;
  }

  private async navigateExternal(raw: string, interaction: Interaction): Promise<void> {
    const url = externalUrl(raw);
    if (url === null) {
      return this.record('capability_refused', { code: 'INVALID_URL', message: 'Only http and https addresses without a user name or password can be opened' }, 'navigation.external');
    }
    const controller = new AbortController();
    let refusal: Outcome | null;
    try {
      refusal = await this.interactionCheck(interaction, controller.signal);
    } catch {
      return;
    }
    if (this.ended) return;
    if (refusal) return this.settled(refusal, 'navigation.external', false);
    this.options.environment.openExternal(url);
  }

  private bridgeRequest(message: BridgeRequestMessage): void {
    const { id } = message;
    switch (message.operation) {
      case 'runtime.getContext':
      case 'runtime.getCapabilities': {
        const operation = message.operation;
        return this.request(TYPES.result, id, null, async () => refuse(this.contextAllowed() ? ERRORS.runtimeOperation : contextRequired(operation)));
      }
      case 'commands.execute':
        return this.request(TYPES.result, id, message.name, (request) => this.command(message, request), message.name.startsWith('datatable.'));
      case 'assets.open': {
        const { assetId, capabilityKey } = message.params;
        return this.request(TYPES.result, id, 'assets.open', async ({ controller }) => {
          const grant = assetOpenGrant(this.capabilities(), capabilityKey);
          if (isError(grant)) return refuse(grant);
          const { openAsset } = this.options.transport;
          if (!openAsset) return refuse(unavailable('assets.open'));
          const key = keyOf(grant);
          return this.transportCall(() => openAsset.call(this.options.transport, { assetId, capabilityKey: key, signal: controller.signal }), controller.signal);
        });
      }
      case 'assets.pickAndUpload': {
        const { params, interaction } = message;
        return this.request(TYPES.result, id, 'files.upload', async ({ controller }) => {
          const grant = uploadGrant(this.capabilities(), params);
          if (isError(grant)) return refuse(grant);
          const refusal = await this.interactionCheck(interaction, controller.signal);
          if (refusal) return refusal;
          const { pickAndUpload } = this.options.transport;
          if (!pickAndUpload) return refuse(unavailable('assets.pickAndUpload'));
          return this.transportCall(() => pickAndUpload.call(this.options.transport, { params, interaction, signal: controller.signal }), controller.signal);
        });
      }
    }
  }

  private async command(message: Extract<BridgeRequestMessage, { operation: 'commands.execute' }>, request: PendingRequest): Promise<Outcome> {
    const { name, input, idempotencyKey, interaction } = message;
    const { transport, environment } = this.options;
    const signal = request.controller.signal;
    const grant = commandGrant(this.capabilities(), name);
    if (isError(grant)) return refuse(grant);
    const key = keyOf(grant);
    const oncePerMount = grant.confirmationPolicy === 'once_per_mount';
    if (oncePerMount && this.confirmedOnce.has(key)) return refuse(ERRORS.confirmationExhausted);
    const refusal = await this.interactionCheck(interaction, signal);
    if (refusal) return refusal;
    let confirmationApprovalId: string | null = null;
    for (;;) {
      const approvalId = confirmationApprovalId;
      const answer = await this.transportCall(() => transport.command({ name, input, idempotencyKey, interaction, confirmationApprovalId: approvalId, signal }), signal);
      if (answer.ok) return { ok: true, result: commandJson(answer.result) };
      const challenge = confirmationChallenge(answer.error);
      if (!challenge || grant.risk !== 'confirm' || approvalId !== null) return answer;
      if (oncePerMount && this.confirmedOnce.has(key)) return refuse(ERRORS.confirmationExhausted);
      // A person reading the question is not a slow service: the request's
      // timer waits while the dialog is open. One dialog at a time.
      request.hold();
      const asked = this.confirmations.then(() => (signal.aborted || this.ended ? false : environment.confirm(challenge.reviewLabel)));
      this.confirmations = asked.catch(() => undefined);
      let allowed: boolean;
      try {
        allowed = (await asked) === true;
      } catch {
        allowed = false;
      }
      if (signal.aborted) throw new Aborted('aborted');
      request.resume();
      if (!allowed) return { ok: false, error: ERRORS.confirmationCancelled, quiet: true };
      const approval = await this.transportCall(() => transport.approveConfirmation({ name, confirmationChallengeId: challenge.confirmationChallengeId, signal }), signal);
      if (!approval.ok) return approval;
      if (typeof approval.result?.approvalId !== 'string' || approval.result.approvalId === '') return { ok: false, error: ERRORS.hostFailure };
      if (oncePerMount) this.confirmedOnce.add(key);
      confirmationApprovalId = approval.result.approvalId;
    }
  }

  // ---- subscriptions

  private subscribe(id: string, channel: 'data.watch' | 'events', name: string, params: Json): void {
    const frameType = channel === 'events' ? TYPES.eventsFrame : TYPES.watchFrame;
    const refuseStart = (error: BridgeError) => {
      this.postFrame(frameType, id, { kind: 'error', error, recoverable: false });
      this.record('capability_refused', error, name);
    };
    if (this.requests.has(id) || this.subscriptions.has(id)) return refuseStart(ERRORS.duplicate);
    if (this.subscriptions.size >= BRIDGE_LIMITS.maxSubscriptions) return refuseStart(ERRORS.busySubscriptions);
    const ended = (error: BridgeError | null) => {
      if (this.subscriptions.get(id) !== subscription) return;
      this.subscriptions.delete(id);
      if (error) {
        this.record('capability_failed', error, name);
        if (isRevocationCode(error.code)) this.revoke(error);
      }
    };
    let subscription: Subscription;
    if (channel === 'data.watch') {
      const grants = grantsOf(this.capabilities(), name, ['query', 'watch']);
      if (grants.length === 0) return refuseStart(notGranted(name));
      const grant = grants.find((c) => c.live === 'durable' || c.live === 'invalidation');
      if (!grant) return refuseStart(notWatchable(name));
      subscription = this.watch(id, grant, params, ended);
    } else {
      const grants = grantsOf(this.capabilities(), name, ['event']);
      if (grants.length === 0) return refuseStart(notGranted(name));
      if (!grants.some((c) => c.live === 'ephemeral')) return refuseStart(notSubscribable(name));
      subscription = this.events(id, name, params, ended);
    }
    this.subscriptions.set(id, subscription);
    subscription.begin?.();
  }

  private watch(id: string, grant: Capability, params: Json, ended: (error: BridgeError | null) => void): Subscription {
    const env = this.options.environment;
    const watch = new Watch({
      clock: this.clock,
      heartbeatMs: this.heartbeatMs,
      visible: () => env.visible(),
      query: (signal) => this.timedQuery(grant.name, params, signal),
      emit: (frame) => this.postFrame(TYPES.watchFrame, id, frame),
      ended: (error) => {
        stopLane?.();
        ended(error);
      },
    });
    const lane = grant.invalidationLane;
    let stopLane: (() => void) | null = null;
    return {
      begin: () => {
        if (lane) stopLane = env.onInvalidation(lane, grant.invalidationTarvelId ?? null, () => watch.invalidate());
        watch.start();
      },
      wake: () => watch.wake(),
      stop: () => {
        stopLane?.();
        stopLane = null;
        watch.stop();
      },
    };
  }

  private events(id: string, name: string, params: Json, ended: (error: BridgeError | null) => void): Subscription {
    let done = false;
    let unsubscribe: (() => void) | null = null;
    const close = (frame: WatchFrame | null, error: BridgeError | null) => {
      if (done) return;
      done = true;
      if (frame) this.postFrame(TYPES.eventsFrame, id, frame);
      unsubscribe?.();
      ended(error);
    };
    return {
      begin: () => {
        try {
          const stop = this.options.transport.subscribeEvents(
            { name, params },
            {
              next: (event) => {
                if (done) return;
                const frame: WatchFrame = { kind: 'event', event: event.event ?? null, asOf: event.asOf ?? null, revision: event.revision ?? null };
                if (!this.postFrame(TYPES.eventsFrame, id, frame)) close(null, null);
              },
              error: (failure) => {
                const error = serviceErrorOf(failure);
                if (error === null) return close({ kind: 'complete', reason: 'transport_error' }, null);
                if (endsWatch(error.code)) return close({ kind: 'revoked', error }, error);
                close({ kind: 'error', error, recoverable: false }, error);
              },
              complete: () => close({ kind: 'complete', reason: 'completed' }, null),
            },
          );
          if (done) stop();
          else unsubscribe = stop;
        } catch {
          close({ kind: 'complete', reason: 'transport_error' }, null);
        }
      },
      stop: () => {
        done = true;
        unsubscribe?.();
        unsubscribe = null;
      },
    };
  }
}

// A transport may not heed its signal; the host stops waiting all the same.
function raceAbort<T>(work: Promise<T>, signal: AbortSignal): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    const stop = () => reject(new Aborted('aborted'));
    if (signal.aborted) return stop();
    signal.addEventListener('abort', stop, { once: true });
    work.then(
      (value) => {
        signal.removeEventListener('abort', stop);
        resolve(value);
      },
      (failure: unknown) => {
        signal.removeEventListener('abort', stop);
        reject(failure);
      },
    );
  });
}

// The service's own refusal, given as an error or as a refused answer;
// null for a failure of the connection.
function serviceErrorOf(failure: unknown): BridgeError | null {
  if (failure instanceof TransportFailure || !failure || typeof failure !== 'object') return null;
  const refused = failure as { ok?: unknown; error?: unknown; code?: unknown };
  if (refused.ok === false) return cleanError(refused.error);
  return typeof refused.code === 'string' ? cleanError(failure) : null;
}

function commandJson(result: CommandResult): Json {
  return {
    invocationId: result.invocationId,
    name: result.name,
    data: result.data ?? null,
    committedAt: result.committedAt ?? null,
    replayed: result.replayed === true,
  };
}

function confirmationChallenge(error: BridgeError): { confirmationChallengeId: string; reviewLabel: string } | null {
  if (error.code !== 'COMMAND_CONFIRMATION_REQUIRED') return null;
  const details = error.details;
  if (!details || typeof details !== 'object' || Array.isArray(details)) return null;
  const { confirmationChallengeId, reviewLabel } = details as { [key: string]: Json };
  if (typeof confirmationChallengeId !== 'string' || confirmationChallengeId === '' || typeof reviewLabel !== 'string') return null;
  return { confirmationChallengeId, reviewLabel };
}

export function createBridgeHost(options: BridgeHostOptions): BridgeHost {
  return new Host(options);
}
