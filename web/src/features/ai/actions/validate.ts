// Every AI action the service answers is checked here before anything reads
// it: a value of the wrong shape fails with the message the person sees,
// never with a crash further down in a screen.

export const ACTION_TYPE_UNRECOGNIZED = 'The AI action type was unrecognized';
export const ACTION_STATUS_UNRECOGNIZED = 'The AI action status was unrecognized';
export const ACTION_REVISION_MALFORMED = 'The AI action revision was malformed';
export const ACTION_TARGET_UNRECOGNIZED = 'The AI action target was unrecognized';
export const REVIEW_REASON_UNRECOGNIZED = 'The app publication review reason was unrecognized';
export const MANIFEST_VERSION_UNRECOGNIZED = 'The app publication manifest version was unrecognized';
export const CAPABILITY_REVIEW_MALFORMED = 'The app capability review was malformed';
export const RESPONSE_MALFORMED = 'The AI action response was malformed';

export const ACTION_STATUSES = ['PENDING', 'COMPLETED', 'DECLINED', 'SUPERSEDED', 'EXPIRED'] as const;
export type AiActionStatus = (typeof ACTION_STATUSES)[number];
export type AiActionTargetKind = 'APP' | 'TARVEL';
export type AiActionOperation = 'APPROVE' | 'DECLINE';
export type ReviewReason = 'LEGACY_PUBLICATION' | 'EXTERNAL_ENABLE' | 'EXTERNAL_CAPABILITY_EXPANSION';
export type ReviewSource = 'AI_ACTIVITY' | 'AI_TURN' | 'TARGET' | 'SIDEBAR' | 'DIRECT_LINK';

export interface AiActionResult {
  id: string;
  kind: string;
  title: string | null;
  webPath: string | null;
}

export interface AiAction {
  id: string;
  actionType: 'APP_PUBLICATION_REVIEW';
  status: AiActionStatus;
  revision: number;
  title: string;
  body: string | null;
  targetKind: AiActionTargetKind;
  targetId: string;
  tarvelId: string;
  workstreamId: string | null;
  sourceTurnId: string | null;
  sourceToolMessageId: string | null;
  createdAt: string;
  updatedAt: string;
  expiresAt: string | null;
  resultResource: AiActionResult | null;
}

export interface CapabilityEntry {
  name: string;
  label: string;
  kind: string | null;
  risk: string | null;
  scope: Readonly<Record<string, unknown>>;
  audiences: string[];
  guestExposed: boolean;
  live: boolean;
  requiresConfirmation: boolean;
  externalEffect: boolean;
  unavailableAudiences: string[];
}

export interface AgentEntry {
  key: string;
  name: string;
  maxSteps: number;
  limits: { maxPromptChars: number; maxHistoryMessages: number; maxTurnsPerSession: number };
  quotas: { windowMs: number; maxTurnsPerSession: number; maxTurnsPerPrincipalWindow: number; maxTurnsPerAppWindow: number };
  session: { tarvelTitle: string | null };
  reviewSummary: string;
  instructions: string | null;
  instructionDigest: string;
  allowedTools: { id: string; label: string; effect: string }[];
  allowedTargets: { kind: string; title: string | null; permissions: string[] }[];
  outputSummary: string;
  externalEffect: boolean;
}

export const CAPABILITY_GROUPS = ['reads', 'canAct', 'liveUpdates', 'guestExposure', 'externalEffects', 'confirmations'] as const;
export type CapabilityGroup = (typeof CAPABILITY_GROUPS)[number];

export type CapabilityReview = Record<CapabilityGroup, CapabilityEntry[]> & { agents: AgentEntry[] };

export interface AppPublicationReview extends AiAction {
  appId: string | null;
  appTitle: string;
  requestedBy: string | null;
  // null: a publication (no reason given)
  reviewReason: ReviewReason | null;
  manifestVersion: 2;
  draftFingerprint: string;
  capabilityDigest: string;
  capabilityReview: CapabilityReview;
}

export class AiActionInvalid extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'AiActionInvalid';
  }
}

type Json = Record<string, unknown>;

const fail = (message: string): never => {
  throw new AiActionInvalid(message);
};

function object(value: unknown, message = RESPONSE_MALFORMED): Json {
  return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Json) : fail(message);
}

function text(value: unknown): string {
  return typeof value === 'string' ? value : fail(RESPONSE_MALFORMED);
}

function optionalText(value: unknown): string | null {
  return value === null || value === undefined ? null : text(value);
}

function count(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : fail(RESPONSE_MALFORMED);
}

function texts(value: unknown, message: string): string[] {
  if (!Array.isArray(value) || value.some((v) => typeof v !== 'string')) fail(message);
  return [...(value as string[])];
}

function list(value: unknown, message: string): unknown[] {
  return Array.isArray(value) ? value : fail(message);
}

export function parseAiAction(value: unknown): AiAction {
  const r = object(value);
  if (r.actionType !== 'APP_PUBLICATION_REVIEW') fail(ACTION_TYPE_UNRECOGNIZED);
  if (!(ACTION_STATUSES as readonly unknown[]).includes(r.status)) fail(ACTION_STATUS_UNRECOGNIZED);
  if (typeof r.revision !== 'number' || !Number.isSafeInteger(r.revision) || r.revision < 0) fail(ACTION_REVISION_MALFORMED);
  if (r.targetKind !== 'APP' && r.targetKind !== 'TARVEL') fail(ACTION_TARGET_UNRECOGNIZED);
  const result = r.resultResource === null || r.resultResource === undefined ? null : object(r.resultResource);
  return {
    id: text(r.id),
    actionType: 'APP_PUBLICATION_REVIEW',
    status: r.status as AiActionStatus,
    revision: r.revision as number,
    title: text(r.title),
    body: optionalText(r.body),
    targetKind: r.targetKind as AiActionTargetKind,
    targetId: text(r.targetId),
    tarvelId: text(r.tarvelId),
    workstreamId: optionalText(r.workstreamId),
    sourceTurnId: optionalText(r.sourceTurnId),
    sourceToolMessageId: optionalText(r.sourceToolMessageId),
    createdAt: text(r.createdAt),
    updatedAt: text(r.updatedAt),
    expiresAt: optionalText(r.expiresAt),
    resultResource: result ? { id: text(result.id), kind: text(result.kind), title: optionalText(result.title), webPath: optionalText(result.webPath) } : null,
  };
}

function parseEntry(value: unknown): CapabilityEntry {
  const e = object(value);
  return {
    name: text(e.name),
    label: text(e.label),
    kind: optionalText(e.kind),
    risk: optionalText(e.risk),
    scope: e.scope === null || e.scope === undefined ? {} : object(e.scope),
    audiences: e.audiences === undefined || e.audiences === null ? [] : texts(e.audiences, CAPABILITY_REVIEW_MALFORMED),
    guestExposed: e.guestExposed === true,
    live: e.live === true,
    requiresConfirmation: e.requiresConfirmation === true,
    externalEffect: e.externalEffect === true,
    unavailableAudiences: e.unavailableAudiences === undefined || e.unavailableAudiences === null ? [] : texts(e.unavailableAudiences, CAPABILITY_REVIEW_MALFORMED),
  };
}

function parseAgent(value: unknown): AgentEntry {
  const a = object(value);
  const limits = object(a.limits);
  const quotas = object(a.quotas);
  const session = a.session === null || a.session === undefined ? {} : object(a.session);
  return {
    key: text(a.key),
    name: text(a.name),
    maxSteps: count(a.maxSteps),
    limits: { maxPromptChars: count(limits.maxPromptChars), maxHistoryMessages: count(limits.maxHistoryMessages), maxTurnsPerSession: count(limits.maxTurnsPerSession) },
    quotas: {
      windowMs: count(quotas.windowMs),
      maxTurnsPerSession: count(quotas.maxTurnsPerSession),
      maxTurnsPerPrincipalWindow: count(quotas.maxTurnsPerPrincipalWindow),
      maxTurnsPerAppWindow: count(quotas.maxTurnsPerAppWindow),
    },
    session: { tarvelTitle: optionalText(session.tarvelTitle) },
    reviewSummary: text(a.reviewSummary),
    instructions: optionalText(a.instructions),
    instructionDigest: text(a.instructionDigest),
    allowedTools: list(a.allowedTools ?? [], CAPABILITY_REVIEW_MALFORMED).map((t) => {
      const tool = object(t);
      return { id: text(tool.id), label: text(tool.label), effect: text(tool.effect) };
    }),
    allowedTargets: list(a.allowedTargets ?? [], CAPABILITY_REVIEW_MALFORMED).map((t) => {
      const target = object(t);
      return { kind: text(target.kind), title: optionalText(target.title), permissions: texts(target.permissions ?? [], CAPABILITY_REVIEW_MALFORMED) };
    }),
    outputSummary: text(a.outputSummary),
    externalEffect: a.externalEffect === true,
  };
}

export function parseCapabilityReview(value: unknown): CapabilityReview {
  const r = object(value);
  const groups = Object.fromEntries(CAPABILITY_GROUPS.map((g) => [g, list(r[g], CAPABILITY_REVIEW_MALFORMED).map(parseEntry)])) as Record<CapabilityGroup, CapabilityEntry[]>;
  const agents = r.agents === undefined || r.agents === null ? [] : list(r.agents, CAPABILITY_REVIEW_MALFORMED).map(parseAgent);
  return { ...groups, agents };
}

const REASONS: readonly unknown[] = ['LEGACY_PUBLICATION', 'EXTERNAL_ENABLE', 'EXTERNAL_CAPABILITY_EXPANSION'];

export function parseReview(value: unknown): AppPublicationReview {
  const action = parseAiAction(value);
  const r = value as Json;
  if (r.reviewReason !== null && r.reviewReason !== undefined && !REASONS.includes(r.reviewReason)) fail(REVIEW_REASON_UNRECOGNIZED);
  if (r.manifestVersion !== 2) fail(MANIFEST_VERSION_UNRECOGNIZED);
  return {
    ...action,
    appId: optionalText(r.appId),
    appTitle: text(r.appTitle),
    requestedBy: optionalText(r.requestedBy),
    reviewReason: (r.reviewReason ?? null) as ReviewReason | null,
    manifestVersion: 2,
    draftFingerprint: text(r.draftFingerprint),
    capabilityDigest: text(r.capabilityDigest),
    capabilityReview: parseCapabilityReview(r.capabilityReview),
  };
}

const SOURCES: readonly string[] = ['AI_ACTIVITY', 'AI_TURN', 'TARGET', 'SIDEBAR', 'DIRECT_LINK'];

export function reviewSource(value: unknown): ReviewSource {
  return typeof value === 'string' && SOURCES.includes(value) ? (value as ReviewSource) : 'DIRECT_LINK';
}

// The message a failure shows: a validation's own, or the error's.
export function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message !== '' ? error.message : fallback;
}
