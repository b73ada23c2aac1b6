// One window's measurement state for one member of one workspace: loading
// and saving the choice, keeping in step with the member's other windows,
// and deciding at every moment whether anything may report. Every failure
// path ends with reporting off.
import {
  BROADCAST_CHANNEL,
  effectiveChoice,
  eventsAllowed,
  FRESHNESS_MS,
  newerSnapshot,
  noticeState,
  parseConnections,
  parseConsent,
  parseDeletion,
  parsePrivacy,
  parseBasicChoice,
  parseSessionPermission,
  pendingDeclineKey,
  pendingRestrictionKey,
  POLICY_VERSION,
  BASIC_POLICY_VERSION,
  SESSIONS_POLICY_VERSION,
  RESTRICTIONS,
  sessionAllowed,
  basicAllowed,
  type MeasurementState,
  type Restriction,
  type SettingsAction,
} from './consent.ts';
import * as texts from './texts.ts';

export interface MeasurementApi {
  readPrivacy(): Promise<unknown>;
  saveConsent(choice: 'ALLOWED' | 'DECLINED', expectedRevision: number, policyVersion: string): Promise<unknown>;
  savePrivacy(action: string, expectedRevision: number, policyVersion: string | undefined): Promise<unknown>;
  disconnectAll(expectedRevision: number): Promise<unknown>;
  requestDeletion(requestId: string): Promise<unknown>;
}

export interface BroadcastLike {
  postMessage(message: unknown): void;
  close(): void;
  onmessage: ((event: MessageEvent) => void) | null;
}

export interface ControllerDeps {
  accountId: string;
  userId: string;
  authRevision: string;
  api: MeasurementApi;
  storage: Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;
  broadcast?: () => BroadcastLike | null;
  now: () => number;
  uuid: () => string;
  online: () => boolean;
  visible: () => boolean;
  // Told when reporting must stop at once (queue emptied, requests aborted).
  onStop?: () => void;
  // A saved decline, or session permission withdrawn, at this generation.
  onWithdrawSessions?: (generation: number) => void;
  // Runs `work` only when no other window holds `name`; absent where the
  // platform has no locks, and then every window sends on its own.
  locks?: RestrictionLocks;
}

export interface RestrictionLocks {
  // Whether the lock was free (and `work` ran under it).
  ifAvailable(name: string, work: () => Promise<void>): Promise<boolean>;
}

// Whether an answer already carries the restriction, whoever saved it.
function restrictionHolds(action: Restriction, answer: Record<string, unknown>): boolean {
  try {
    switch (action) {
      case 'object_basic':
        return parseBasicChoice(answer.basicChoice) === 'objected';
      case 'decline_sessions':
        return answer.sessionPermission ? !parseSessionPermission(answer.sessionPermission).allowed : false;
      case 'decline_detailed':
        return effectiveChoice(parseConsent(answer.consent)) === 'declined';
      case 'disconnect_all':
        return answer.connections ? parseConnections(answer.connections).activeCount === 0 : false;
    }
  } catch {
    return false;
  }
}

class ActionRefused extends Error {
  constructor(
    readonly conflict: boolean,
    message: string,
  ) {
    super(message);
  }
}

export class MeasurementController {
  private state: MeasurementState;
  private listeners = new Set<() => void>();
  private loadNumber = 0;
  private channel: BroadcastLike | null = null;
  private deletionRequestId: string | null = null;
  private disposed = false;
  // Conflicts in a row on the same restriction; the reload after one resends
  // it with the new revision, but a service that keeps refusing is not asked
  // forever.
  private restrictionConflicts = 0;

  constructor(private deps: ControllerDeps) {
    this.state = {
      mounted: true,
      phase: 'loading',
      snapshot: null,
      privacy: null,
      pending: null,
      pendingRestriction: null,
      actionRunning: null,
      actionError: null,
      deletionRunning: false,
      deletionError: null,
      error: null,
      announcement: '',
      freshUntil: 0,
      visible: deps.visible(),
    };
  }

  get declineKey(): string {
    return pendingDeclineKey(this.deps.accountId, this.deps.userId);
  }

  get restrictionKey(): string {
    return pendingRestrictionKey(this.deps.accountId, this.deps.userId);
  }

  getState = (): MeasurementState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(patch: Partial<MeasurementState>): void {
    if (this.disposed) return;
    this.state = { ...this.state, ...patch };
    for (const listener of this.listeners) listener();
  }

  private stop(): void {
    this.deps.onStop?.();
  }

  private read(key: string): string | null {
    try {
      return this.deps.storage.getItem(key);
    } catch {
      return null;
    }
  }

  private write(key: string, value: string | null): void {
    try {
      if (value === null) this.deps.storage.removeItem(key);
      else this.deps.storage.setItem(key, value);
    } catch {
      // Without storage the choice still holds in this window.
    }
  }

  private storedRestriction(): Restriction | null {
    const value = this.read(this.restrictionKey);
    return RESTRICTIONS.includes(value as Restriction) ? (value as Restriction) : null;
  }

  start(): void {
    this.restorePending();
    try {
      this.channel = this.deps.broadcast?.() ?? null;
    } catch {
      this.channel = null;
    }
    if (this.channel) {
      this.channel.onmessage = (event) => {
        const message = event.data as { accountId?: unknown; userId?: unknown; source?: unknown } | null;
        if (message && message.accountId === this.deps.accountId && message.userId === this.deps.userId && message.source !== this.deps.authRevision) void this.load();
      };
    }
    void this.load();
  }

  dispose(): void {
    this.stop();
    this.set({ mounted: false });
    this.disposed = true;
    this.loadNumber += 1;
    this.channel?.close();
    this.channel = null;
    this.listeners.clear();
  }

  // A decline not yet saved survives reloads so that this device stays off.
  private restorePending(): void {
    const operationId = this.read(this.declineKey);
    if (operationId) {
      this.stop();
      this.set({ pending: { choice: 'declined', operationId, status: 'failed' } });
    }
    this.set({ pendingRestriction: this.storedRestriction() });
  }

  // Another window wrote or removed one of the pending keys.
  storageChanged(key: string | null): void {
    if (key !== null && key !== this.declineKey && key !== this.restrictionKey) return;
    const operationId = this.read(this.declineKey);
    if (operationId && this.state.pending?.operationId !== operationId) {
      this.stop();
      this.set({ pending: { choice: 'declined', operationId, status: 'failed' } });
    }
    const restriction = this.storedRestriction();
    if (restriction && restriction !== this.state.pendingRestriction) this.stop();
    if (!this.state.actionRunning) this.set({ pendingRestriction: restriction });
    void this.load();
  }

  visibilityChanged(visible: boolean): void {
    this.set({ visible });
    if (!visible) this.stop();
    else void this.load();
  }

  private broadcast(): void {
    try {
      this.channel?.postMessage({ accountId: this.deps.accountId, userId: this.deps.userId, source: this.deps.authRevision });
    } catch {
      // Other windows catch up on their next load.
    }
  }

  // Whether the 30-second reload should run now.
  wantsPolling(): boolean {
    const s = this.state;
    if (!s.visible) return false;
    const now = this.deps.now();
    return (
      eventsAllowed(s, now, true) ||
      s.privacy?.expandedCaptureEnabled === true ||
      s.phase === 'load_error' ||
      s.privacy?.deletion?.status === 'pending' ||
      s.privacy?.connections.updating === true
    );
  }

  async load(): Promise<void> {
    if (this.disposed) return;
    this.stop();
    const number = ++this.loadNumber;
    this.set({ phase: 'loading' });
    try {
      const parsed = parsePrivacy(await this.deps.api.readPrivacy());
      if (this.disposed || number !== this.loadNumber) return;
      const known = this.state.snapshot;
      if (known && parsed.consent && parsed.consent.revision < known.revision) throw new Error('An older consent revision');
      const { consent, ...privacy } = parsed;
      const snapshot = newerSnapshot(known, consent);
      this.set({ privacy, snapshot, phase: 'ready', error: null, freshUntil: this.deps.now() + FRESHNESS_MS });
      if (!privacy.sessionPermission.allowed) this.deps.onWithdrawSessions?.(privacy.sessionPermission.generation);
      const pending = this.state.pending;
      if (pending?.choice === 'declined') {
        if (effectiveChoice(snapshot) === 'declined' && privacy.basicChoice !== 'allowed') {
          this.write(this.declineKey, null);
          this.set({ pending: null });
        } else if (this.deps.online() && pending.status !== 'saving') {
          void this.saveChoice('declined', pending.operationId);
        }
      }
      const restriction = this.storedRestriction();
      if (restriction && !this.state.actionRunning && !this.state.pending && this.deps.online() && this.restrictionConflicts < 2) void this.runAction(restriction, true);
    } catch {
      if (this.disposed || number !== this.loadNumber) return;
      this.stop();
      this.set({ phase: 'load_error', error: texts.LOAD_ERROR });
    }
  }

  // The notice's buttons. `operationId` is given when a pending choice is retried.
  async saveChoice(choice: 'allowed' | 'declined', operationId?: string): Promise<void> {
    if (this.disposed || this.state.actionRunning || this.state.pendingRestriction) return;
    this.stop();
    const id = operationId ?? this.deps.uuid();
    // Written first: a reload or a crash before the answer keeps this device off.
    if (choice === 'declined') this.write(this.declineKey, id);
    this.set({
      pending: { choice, operationId: id, status: 'saving' },
      error: null,
      announcement: choice === 'declined' ? texts.SAVING_DECLINE_ANNOUNCEMENT : texts.SAVING_ANNOUNCEMENT,
    });
    const fail = (error: string, announcement: string) => {
      if (this.state.pending?.operationId !== id) return;
      this.stop();
      this.set({ pending: { choice, operationId: id, status: 'failed' }, error, announcement });
    };
    let payload: Record<string, unknown> | null;
    try {
      const answer = await this.deps.api.saveConsent(choice === 'allowed' ? 'ALLOWED' : 'DECLINED', this.state.snapshot?.revision ?? 0, POLICY_VERSION);
      payload = answer && typeof answer === 'object' ? (answer as Record<string, unknown>) : null;
      if (!payload || (payload.status !== 'SAVED' && payload.status !== 'CONFLICT')) throw new Error('Privacy choice was not saved');
    } catch {
      fail(texts.SAVE_FAILED, choice === 'declined' ? texts.SAVE_FAILED_DECLINE_ANNOUNCEMENT : texts.SAVE_FAILED_ANNOUNCEMENT);
      return;
    }
    if (this.disposed || this.state.pending?.operationId !== id) return;
    let consent;
    try {
      consent = parseConsent(payload.consent);
    } catch {
      consent = null;
    }
    if (payload.status === 'CONFLICT' || !consent || consent.choice !== choice) {
      // Privacy choice was not confirmed: what is saved is read again.
      if (consent) this.set({ snapshot: newerSnapshot(this.state.snapshot, consent) });
      fail(texts.CONFLICT, texts.CONFLICT_ANNOUNCEMENT);
      return;
    }
    if (choice === 'declined') {
      this.deps.onWithdrawSessions?.(this.state.privacy?.sessionPermission.generation ?? consent.generation);
      this.write(this.declineKey, null);
    }
    this.set({
      snapshot: newerSnapshot(this.state.snapshot, consent),
      pending: null,
      error: null,
      freshUntil: this.deps.now() + FRESHNESS_MS,
      announcement: texts.savedAnnouncement(choice),
    });
    this.broadcast();
    if (this.state.privacy?.expandedControls) void this.load();
  }

  tryAgain(): void {
    const pending = this.state.pending;
    if (pending) void this.saveChoice(pending.choice, pending.operationId);
    else void this.load();
  }

  // `resend` is a stored restriction sent again after a load; it is sent
  // only while it is still stored once this window holds the lock, since
  // the window that saved it may have finished in between.
  async runAction(action: SettingsAction, resend = false): Promise<void> {
    const s = this.state;
    if (this.disposed || s.actionRunning || s.pending || (s.pendingRestriction && s.pendingRestriction !== action)) return;
    const restrictive = (RESTRICTIONS as readonly string[]).includes(action);
    if (!restrictive || !this.deps.locks) return this.sendAction(action, restrictive);
    // Two windows that both find the key would both send it, and the later
    // one meets the revision the first one made.
    const send = async () => {
      if (resend && this.storedRestriction() !== action) {
        if (!this.state.actionRunning) this.set({ pendingRestriction: this.storedRestriction() });
        return;
      }
      await this.sendAction(action, true);
    };
    let held = false;
    try {
      held = await this.deps.locks.ifAvailable(this.restrictionKey, send);
    } catch {
      return send();
    }
    if (held || this.disposed) return;
    // Another window is sending it: this one stays restricted until that
    // window removes the key or tells us it saved.
    const stored = this.storedRestriction();
    if (stored) {
      this.stop();
      this.set({ pendingRestriction: stored });
    }
  }

  private async sendAction(action: SettingsAction, restrictive: boolean): Promise<void> {
    const s = this.state;
    if (this.disposed || s.actionRunning || s.pending || (s.pendingRestriction && s.pendingRestriction !== action)) return;
    if (restrictive) {
      this.write(this.restrictionKey, action);
      this.stop();
    }
    this.set({ actionRunning: action, actionError: null, pendingRestriction: restrictive ? (action as Restriction) : s.pendingRestriction });
    const failText = restrictive ? texts.RESTRICTION_FAILED : texts.ACTION_FAILED;
    try {
      const revision = this.state.snapshot?.revision ?? 0;
      // A CONFLICT whose answer already shows the restriction means another
      // session saved the same thing first: nothing is left to save.
      const saved = (answer: Record<string, unknown> | null): boolean =>
        !!answer && (answer.status === 'SAVED' || (answer.status === 'CONFLICT' && restrictive && restrictionHolds(action as Restriction, answer)));
      if (action === 'disconnect_all') {
        const answer = (await this.deps.api.disconnectAll(revision)) as Record<string, unknown> | null;
        if (!answer || !saved(answer)) throw new ActionRefused(answer?.status === 'CONFLICT', 'Website connection was not changed');
        if (this.state.privacy) this.set({ privacy: { ...this.state.privacy, connections: parseConnections(answer.connections) } });
      } else {
        const policy = action === 'allow_basic' ? BASIC_POLICY_VERSION : action === 'allow_sessions' ? SESSIONS_POLICY_VERSION : action === 'allow_detailed' ? POLICY_VERSION : undefined;
        const answer = (await this.deps.api.savePrivacy(action.toUpperCase(), revision, policy)) as Record<string, unknown> | null;
        if (!answer || !saved(answer)) throw new ActionRefused(answer?.status === 'CONFLICT', 'Privacy choice was not saved');
        const consent = parseConsent(answer.consent);
        const sessionPermission = answer.sessionPermission ? parseSessionPermission(answer.sessionPermission) : this.state.privacy?.sessionPermission;
        this.set({
          snapshot: newerSnapshot(this.state.snapshot, consent),
          privacy: this.state.privacy && {
            ...this.state.privacy,
            basicChoice: answer.basicChoice === undefined || answer.basicChoice === null ? this.state.privacy.basicChoice : parseBasicChoice(answer.basicChoice),
            sessionPermission: sessionPermission ?? this.state.privacy.sessionPermission,
          },
        });
        if (sessionPermission && !sessionPermission.allowed) this.deps.onWithdrawSessions?.(sessionPermission.generation);
      }
      if (restrictive) {
        this.write(this.restrictionKey, null);
        this.restrictionConflicts = 0;
      }
      this.set({ actionRunning: null, pendingRestriction: restrictive ? null : this.state.pendingRestriction, freshUntil: this.deps.now() + FRESHNESS_MS });
      this.broadcast();
      void this.load();
    } catch (error) {
      // Another window may have removed the key while this one was sending.
      this.set({ actionRunning: null, actionError: failText, pendingRestriction: restrictive ? this.storedRestriction() : this.state.pendingRestriction });
      const conflict = error instanceof ActionRefused && error.conflict;
      if (restrictive) this.restrictionConflicts = conflict ? this.restrictionConflicts + 1 : 0;
      if (!restrictive || conflict) void this.load();
    }
  }

  async requestDeletion(): Promise<void> {
    if (this.disposed || this.state.deletionRunning) return;
    // One id until a request succeeds, so a retry asks for the same deletion.
    this.deletionRequestId ??= this.deps.uuid();
    const requestId = this.deletionRequestId;
    this.stop();
    this.set({ deletionRunning: true, deletionError: null });
    try {
      const deletion = parseDeletion(await this.deps.api.requestDeletion(requestId));
      if (!deletion) throw new Error('Deletion request was not saved');
      this.deletionRequestId = null;
      this.set({ deletionRunning: false, privacy: this.state.privacy && { ...this.state.privacy, deletion } });
      this.broadcast();
      void this.load();
    } catch {
      this.set({ deletionRunning: false, deletionError: texts.DELETION_FAILED });
    }
  }

  // Whether each kind of report may go out right now.
  allows(kind: 'events' | 'basic' | 'session', scopeResolved: boolean): boolean {
    const now = this.deps.now();
    if (kind === 'events') return eventsAllowed(this.state, now, scopeResolved);
    if (kind === 'basic') return basicAllowed(this.state, now, scopeResolved);
    return sessionAllowed(this.state, now, scopeResolved);
  }

  notice() {
    return noticeState(this.state);
  }
}

export { BROADCAST_CHANNEL };
