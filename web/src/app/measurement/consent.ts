// The member's analytics choice as this window knows it, and the rules that
// decide what may report. Anything unexpected from the service is refused, so
// that an unknown state can only ever leave measurement off.

export const POLICY_VERSION = '2026-10-29.v1';
export const BASIC_POLICY_VERSION = 'analytics-basic.v1';
export const SESSIONS_POLICY_VERSION = 'analytics-sessions.v1';
export const SCOPE_KIND = 'workspace_user';
export const FRESHNESS_MS = 60_000;

export type Choice = 'allowed' | 'declined' | 'unset';
export type BasicChoice = 'allowed' | 'objected' | 'unset';
export type Restriction = 'object_basic' | 'decline_sessions' | 'decline_detailed' | 'disconnect_all';
export type SettingsAction = Restriction | 'allow_basic' | 'allow_sessions' | 'allow_detailed';
export const RESTRICTIONS: readonly Restriction[] = ['object_basic', 'decline_sessions', 'decline_detailed', 'disconnect_all'];

export interface ConsentSnapshot {
  scopeKind: typeof SCOPE_KIND;
  choice: Choice;
  policyVersion: string;
  revision: number;
  generation: number;
  effectiveAt: string | null;
  deletedThrough: string | null;
}

export interface DeletionRequest {
  id: string;
  scopeKind: typeof SCOPE_KIND;
  status: 'pending' | 'active_history_removed' | 'needs_attention';
  providerStatus: 'requested' | 'not_applicable' | 'pending' | 'needs_attention';
  cutoffAt: string | null;
  requestedAt: string | null;
  completedAt: string | null;
}

export interface BasicDecision {
  purpose: string;
  basis: string;
  status: string;
  reason: string | null;
  scopeRevision: number | null;
  releaseEpoch: number | null;
  controlRevision: number | null;
  expiresAt: string | null;
}

export interface Connections {
  activeCount: number;
  updating: boolean;
  currentBrowser: 'connected' | 'eligible' | 'unavailable';
}

export interface PrivacyAnswer {
  captureEnabled: boolean;
  consent: ConsentSnapshot | null;
  deletion: DeletionRequest | null;
  basicChoice: BasicChoice;
  basicDecision: BasicDecision | null;
  sessionPermission: { allowed: boolean; generation: number };
  expandedControls: boolean;
  expandedCaptureEnabled: boolean;
  connections: Connections;
}

export class UnsupportedStateError extends Error {}

const lower = (value: unknown): string => (typeof value === 'string' ? value.toLowerCase() : '');
const text = (value: unknown): string | null => (typeof value === 'string' ? value : null);
const int = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);

function record(value: unknown): Record<string, unknown> | null {
  return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null;
}

export function parseConsent(value: unknown): ConsentSnapshot | null {
  const raw = record(value);
  if (!raw) return null;
  const choice = lower(raw.choice);
  if (lower(raw.scopeKind) !== SCOPE_KIND || (choice !== 'allowed' && choice !== 'declined' && choice !== 'unset')) {
    throw new UnsupportedStateError('Unsupported consent state');
  }
  return {
    scopeKind: SCOPE_KIND,
    choice,
    policyVersion: text(raw.policyVersion) ?? '',
    revision: int(raw.revision) ?? 0,
    generation: int(raw.generation) ?? 0,
    effectiveAt: text(raw.effectiveAt),
    deletedThrough: text(raw.deletedThrough),
  };
}

const DELETION_STATUSES = ['pending', 'active_history_removed', 'needs_attention'];
const PROVIDER_STATUSES = ['requested', 'not_applicable', 'pending', 'needs_attention'];

export function parseDeletion(value: unknown): DeletionRequest | null {
  const raw = record(value);
  if (!raw) return null;
  const status = lower(raw.status);
  const providerStatus = lower(raw.providerStatus);
  if (typeof raw.id !== 'string' || lower(raw.scopeKind) !== SCOPE_KIND || !DELETION_STATUSES.includes(status) || !PROVIDER_STATUSES.includes(providerStatus)) {
    throw new UnsupportedStateError('Unsupported deletion state');
  }
  return {
    id: raw.id,
    scopeKind: SCOPE_KIND,
    status: status as DeletionRequest['status'],
    providerStatus: providerStatus as DeletionRequest['providerStatus'],
    cutoffAt: text(raw.cutoffAt),
    requestedAt: text(raw.requestedAt),
    completedAt: text(raw.completedAt),
  };
}

export function parseDecision(value: unknown): BasicDecision | null {
  const raw = record(value);
  if (!raw || typeof raw.purpose !== 'string') return null;
  return {
    purpose: lower(raw.purpose),
    basis: lower(raw.basis) || 'none',
    status: lower(raw.status) || 'unavailable',
    reason: text(raw.reason) === null ? null : lower(raw.reason),
    scopeRevision: int(raw.scopeRevision),
    releaseEpoch: int(raw.releaseEpoch),
    controlRevision: int(raw.controlRevision),
    expiresAt: text(raw.expiresAt),
  };
}

export function parseBasicChoice(value: unknown): BasicChoice {
  const choice = lower(value);
  return choice === 'allowed' || choice === 'objected' ? choice : 'unset';
}

export function parseConnections(value: unknown): Connections {
  const raw = record(value) ?? {};
  const browser = lower(raw.currentBrowser);
  return {
    activeCount: int(raw.activeCount) ?? 0,
    updating: raw.updating === true,
    currentBrowser: browser === 'connected' || browser === 'eligible' ? browser : 'unavailable',
  };
}

export function parseSessionPermission(value: unknown): { allowed: boolean; generation: number } {
  const raw = record(value) ?? {};
  return { allowed: raw.allowed === true, generation: int(raw.generation) ?? 0 };
}

export function parsePrivacy(value: unknown): PrivacyAnswer {
  const raw = record(value);
  if (!raw) throw new UnsupportedStateError('Unsupported consent state');
  return {
    captureEnabled: raw.captureEnabled === true,
    consent: parseConsent(raw.consent),
    deletion: parseDeletion(raw.deletion),
    basicChoice: parseBasicChoice(raw.basicChoice),
    basicDecision: parseDecision(raw.basicDecision),
    sessionPermission: parseSessionPermission(raw.sessionPermission),
    expandedControls: raw.expandedControls === true,
    expandedCaptureEnabled: raw.expandedCaptureEnabled === true,
    connections: parseConnections(raw.connections),
  };
}

// A choice made under another policy is no choice under this one.
export function effectiveChoice(snapshot: ConsentSnapshot | null): Choice {
  if (!snapshot || snapshot.policyVersion !== POLICY_VERSION) return 'unset';
  return snapshot.choice;
}

// Only a snapshot of the same kind and no older revision replaces the known one.
export function newerSnapshot(known: ConsentSnapshot | null, incoming: ConsentSnapshot | null): ConsentSnapshot | null {
  if (!incoming) return known;
  if (!known) return incoming;
  return incoming.scopeKind === known.scopeKind && incoming.revision >= known.revision ? incoming : known;
}

export type Phase = 'loading' | 'ready' | 'load_error';
export type NoticeState = 'initial' | 'load_error' | 'pending_decline' | 'saving' | 'save_error' | null;

export interface PendingChoice {
  choice: 'allowed' | 'declined';
  operationId: string;
  status: 'saving' | 'failed';
}

export interface MeasurementState {
  mounted: boolean;
  phase: Phase;
  snapshot: ConsentSnapshot | null;
  privacy: Omit<PrivacyAnswer, 'consent'> | null;
  pending: PendingChoice | null;
  pendingRestriction: Restriction | null;
  actionRunning: SettingsAction | null;
  actionError: string | null;
  deletionRunning: boolean;
  deletionError: string | null;
  error: string | null;
  announcement: string;
  freshUntil: number;
  visible: boolean;
}

export function noticeState(state: Pick<MeasurementState, 'phase' | 'snapshot' | 'pending'>): NoticeState {
  if (state.pending) {
    if (state.pending.choice === 'declined') return 'pending_decline';
    return state.pending.status === 'saving' ? 'saving' : 'save_error';
  }
  if (state.phase === 'load_error') return state.snapshot ? null : 'load_error';
  if (state.phase === 'ready' && effectiveChoice(state.snapshot) === 'unset') return 'initial';
  return null;
}

export function noticeShown(state: MeasurementState): boolean {
  return state.privacy !== null && (state.privacy.captureEnabled || state.privacy.expandedCaptureEnabled);
}

// Optional events: the saved choice allows them, nothing is pending, the
// answer is fresh, and the page is one that reports.
export function eventsAllowed(state: MeasurementState, now: number, scopeResolved: boolean): boolean {
  return (
    state.mounted &&
    state.visible &&
    state.phase === 'ready' &&
    state.pendingRestriction !== 'decline_detailed' &&
    now < state.freshUntil &&
    state.privacy?.captureEnabled === true &&
    noticeState(state) === null &&
    effectiveChoice(state.snapshot) === 'allowed' &&
    scopeResolved
  );
}

function expandedAllowed(state: MeasurementState, now: number, scopeResolved: boolean): boolean {
  const deletion = state.privacy?.deletion ?? null;
  return (
    state.mounted &&
    state.visible &&
    state.phase === 'ready' &&
    state.pending === null &&
    state.pendingRestriction === null &&
    state.actionRunning === null &&
    scopeResolved &&
    now < state.freshUntil &&
    state.privacy?.expandedCaptureEnabled === true &&
    !state.deletionRunning &&
    deletion?.status !== 'pending' &&
    state.deletionError === null
  );
}

export function basicAllowed(state: MeasurementState, now: number, scopeResolved: boolean): boolean {
  return expandedAllowed(state, now, scopeResolved) && state.privacy?.basicChoice !== 'objected';
}

export function sessionAllowed(state: MeasurementState, now: number, scopeResolved: boolean): boolean {
  return expandedAllowed(state, now, scopeResolved) && effectiveChoice(state.snapshot) === 'allowed' && state.privacy?.sessionPermission.allowed === true;
}

export function pendingDeclineKey(accountId: string, userId: string): string {
  return 'tarvels:measurement:pending-decline:' + JSON.stringify([accountId, userId]);
}

export function pendingRestrictionKey(accountId: string, userId: string): string {
  return 'tarvels:analytics:pending-restriction:' + JSON.stringify([accountId, userId]);
}

export function identityKey(accountId: string, userId: string, authRevision: string): string {
  return JSON.stringify([SCOPE_KIND, accountId, userId, authRevision]);
}

export const BROADCAST_CHANNEL = 'tarvels-product-privacy';
