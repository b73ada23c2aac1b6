// Basic reports: anonymous counts and named receipts. Both ask the service
// first (prepare), prove the device's region to the public website when the
// service asks for it, and apply only decisions made for the consent revision
// this window holds; any failure leaves the counts unavailable.
import type { ReceiptKind, ReceiptProvider, ReceiptTarget } from '@data/transport/index.ts';
import { NAMED_RECEIPT_PREFIX } from './receipt-prefix.ts';
import type { BasicDecision } from './consent.ts';
import { parseDecision } from './consent.ts';
import { ATTESTATION_PATH, BASIC_COUNT_PATH, BASIC_PREPARE_PATH, NAMED_PREPARE_PATH } from './service.ts';

export const BASIC_IN_FLIGHT = 4;
export const BASIC_LIMIT_MS = 8_000;
export const RECEIPT_DEADLINE_MS = 45_000;
export const RECEIPT_KEPT_MS = 45_000;
export const RECEIPT_REFRESH_MS = 40_000;

export const UNAVAILABLE: BasicDecision = {
  purpose: 'workspace_basic_anonymous',
  basis: 'none',
  status: 'unavailable',
  reason: 'authority_unavailable',
  scopeRevision: null,
  releaseEpoch: null,
  controlRevision: null,
  expiresAt: null,
};

export interface BasicSignal {
  metric: string;
  platform: string;
  surface: string;
  feature: string;
  controlKey?: string;
}

export type Post = (path: string, body: Record<string, unknown>, options: { signal?: AbortSignal; failure: string; uncached?: boolean }) => Promise<unknown>;
// The region attestation, on the public website's origin.
export type Attest = (challenge: string, signal: AbortSignal) => Promise<unknown>;

export interface BasicContext {
  // Identity, consent revision and tarvel; a decision made under another is stale.
  key(): string;
  revision(): number;
  tarvelId(): string | null;
  allowed(): boolean;
}

export interface BasicReporterOptions {
  post: Post;
  attest: Attest;
  context: BasicContext;
  now: () => number;
  setTimer: (run: () => void, ms: number) => () => void;
  onDecision: (decision: BasicDecision) => void;
}

function asRecord(value: unknown): Record<string, unknown> {
  return typeof value === 'object' && value !== null ? (value as Record<string, unknown>) : {};
}

// The service names the attestation path; the origin is always ours, so an
// answer can never send the challenge elsewhere.
function attestationAsked(answer: Record<string, unknown>): string | null {
  if (typeof answer.challenge !== 'string' || typeof answer.attestationUrl !== 'string') return null;
  let path: string;
  try {
    path = new URL(answer.attestationUrl, 'https://website.invalid').pathname;
  } catch {
    return null;
  }
  return path === ATTESTATION_PATH ? answer.challenge : null;
}

export function attestedReceipt(answer: unknown): string | null {
  const receipt = asRecord(answer).receipt;
  return typeof receipt === 'string' && receipt.startsWith(NAMED_RECEIPT_PREFIX) ? receipt : null;
}

export class BasicReporter {
  private inFlight = new Set<AbortController>();
  private cancelExpiry: (() => void) | null = null;

  constructor(private options: BasicReporterOptions) {}

  get running(): number {
    return this.inFlight.size;
  }

  cancelAll(): void {
    for (const controller of this.inFlight) controller.abort();
    this.inFlight.clear();
  }

  private apply(decision: BasicDecision | null, key: string, revision: number): void {
    const { context } = this.options;
    if (context.key() !== key || context.revision() !== revision) return;
    if (!decision || decision.purpose !== 'workspace_basic_anonymous' || decision.scopeRevision !== revision) return;
    this.cancelExpiry?.();
    this.cancelExpiry = null;
    this.options.onDecision(decision);
    const expires = decision.status === 'active' && decision.expiresAt ? Date.parse(decision.expiresAt) : Number.NaN;
    if (!Number.isNaN(expires)) {
      this.cancelExpiry = this.options.setTimer(
        () => this.options.onDecision({ ...decision, status: 'unavailable', reason: 'context_unverified' }),
        Math.max(0, expires - this.options.now()),
      );
    }
  }

  // Whether the signal was taken; refused when reports are not allowed (which
  // also ends every exchange under way) or four are running.
  report(signal: BasicSignal): boolean {
    const { context, post, attest } = this.options;
    if (!context.allowed()) {
      this.cancelAll();
      return false;
    }
    if (this.inFlight.size >= BASIC_IN_FLIGHT) return false;
    const controller = new AbortController();
    this.inFlight.add(controller);
    const stopTimer = this.options.setTimer(() => controller.abort(), BASIC_LIMIT_MS);
    const key = context.key();
    const revision = context.revision();
    const tarvelId = context.tarvelId();
    const failure = 'Basic authority unavailable';
    void (async () => {
      try {
        const prepared = asRecord(await post(BASIC_PREPARE_PATH, { signal, tarvelId }, { signal: controller.signal, failure, uncached: true }));
        this.apply(parseDecision(prepared.decision), key, revision);
        let receipt = typeof prepared.explicitReceipt === 'string' ? prepared.explicitReceipt : null;
        const challenge = receipt === null ? attestationAsked(prepared) : null;
        if (challenge !== null) {
          const attested = asRecord(await attest(challenge, controller.signal)).receipt;
          receipt = typeof attested === 'string' ? attested : null;
        }
        if (receipt === null) return;
        const counted = asRecord(await post(BASIC_COUNT_PATH, { signal, tarvelId, receipt }, { signal: controller.signal, failure, uncached: true }));
        this.apply(parseDecision(counted.decision), key, revision);
      } catch {
        if (context.key() === key && context.revision() === revision) this.options.onDecision({ ...UNAVAILABLE, scopeRevision: revision });
      } finally {
        stopTimer();
        this.inFlight.delete(controller);
      }
    })();
    return true;
  }
}

const ITEM_ID = /^[A-Za-z0-9_-]{1,255}$/;

export interface NamedReceiptOptions {
  post: Post;
  attest: Attest;
  revision: () => number;
  now: () => number;
  setTimer: (run: () => void, ms: number) => () => void;
}

// The receipt of one item page, kept while the page is open and handed to
// the transport once, for a save of that same item.
export class NamedReceipts implements ReceiptProvider {
  private target: ReceiptTarget | null = null;
  private receipt: { value: string; until: number; kind: ReceiptKind; id: string } | null = null;
  private stopRefresh: (() => void) | null = null;
  private attempt: AbortController | null = null;

  constructor(private options: NamedReceiptOptions) {}

  static targetOf(kind: ReceiptKind | null, id: string | null): ReceiptTarget | null {
    return kind && id && id !== 'new' && ITEM_ID.test(id) ? { kind, id } : null;
  }

  // The page's item, or null when named receipts are not allowed here.
  follow(target: ReceiptTarget | null, tarvelId: string | null): void {
    if (target?.kind === this.target?.kind && target?.id === this.target?.id) return;
    this.stop();
    this.target = target;
    if (target) void this.refresh(target, tarvelId);
  }

  stop(): void {
    this.stopRefresh?.();
    this.stopRefresh = null;
    this.attempt?.abort();
    this.attempt = null;
    this.receipt = null;
    this.target = null;
  }

  private async refresh(target: ReceiptTarget, tarvelId: string | null): Promise<void> {
    if (this.target !== target) return;
    this.stopRefresh = this.options.setTimer(() => void this.refresh(target, tarvelId), RECEIPT_REFRESH_MS);
    const started = this.options.now();
    const revision = this.options.revision();
    const controller = new AbortController();
    this.attempt?.abort();
    this.attempt = controller;
    const stopTimer = this.options.setTimer(() => controller.abort(), BASIC_LIMIT_MS);
    try {
      const prepared = asRecord(
        await this.options.post(NAMED_PREPARE_PATH, { nativeKind: target.kind, targetId: target.id, tarvelId }, { signal: controller.signal, failure: 'Basic authority unavailable', uncached: true }),
      );
      const decision = parseDecision(prepared.decision);
      const challenge = attestationAsked(prepared);
      if (!decision || decision.purpose !== 'workspace_basic_named' || decision.scopeRevision !== revision || challenge === null) return;
      const value = attestedReceipt(await this.options.attest(challenge, controller.signal));
      const at = this.options.now();
      if (value === null || at - started > RECEIPT_DEADLINE_MS || this.target !== target || this.options.revision() !== revision) return;
      this.receipt = { value, until: at + RECEIPT_KEPT_MS, kind: target.kind, id: target.id };
    } catch {
      // No receipt: the save goes out without one.
    } finally {
      stopTimer();
      if (this.attempt === controller) this.attempt = null;
    }
  }

  getReceipt(target: ReceiptTarget) {
    const kept = this.receipt;
    if (!kept || kept.kind !== target.kind || kept.id !== target.id || this.options.now() >= kept.until) return null;
    this.receipt = null;
    return { value: kept.value, isCurrent: () => this.options.now() < kept.until };
  }
}

export function attestWithWebsite(websiteOrigin: string): Attest {
  return async (challenge, signal) => {
    const response = await fetch(websiteOrigin.replace(/\/+$/, '') + ATTESTATION_PATH, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ challenge }),
      credentials: 'omit',
      cache: 'no-store',
      referrerPolicy: 'no-referrer',
      redirect: 'error',
      signal,
    });
    if (!response.ok) throw new Error('Basic authority unavailable');
    return response.json();
  };
}
