// The member's analytics choices as the service keeps them: one consent
// record whose revision grows with every saved change (a save against an
// older revision is a CONFLICT), the detailed settings, website-visit
// connections and deletion requests, one per request id. `POST
// measurement/privacy` seeds the answer's fields; `POST measurement/drop`
// drops every measurement request unanswered (GraphQL and REST) until it is
// called again with `drop: false`, as a lost connection would. The REST
// paths answer 204 (or their seeded answer) and are logged with their bodies;
// the region attestation answers a receipt for its challenge.
import { NAMED_RECEIPT_PREFIX } from '../../measurement.ts';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

export { NAMED_RECEIPT_PREFIX };

export const MEASUREMENT_OPERATIONS: ReadonlySet<string> = new Set([
  'productMeasurementPrivacyQuery',
  'productMeasurementConsentMutation',
  'productMeasurementPrivacyMutation',
  'productMeasurementConnectionMutation',
  'productMeasurementDeletionMutation',
]);
const REST_PREFIX = '/api/product-measurement/';

interface Consent {
  scopeKind: string;
  choice: string;
  policyVersion: string | null;
  revision: number;
  generation: number;
  effectiveAt: string | null;
  deletedThrough: string | null;
}

interface Privacy {
  captureEnabled: boolean;
  consent: Consent | null;
  deletion: Record<string, unknown> | null;
  basicChoice: string;
  basicDecision: Record<string, unknown> | null;
  sessionPermission: { allowed: boolean; generation: number };
  expandedControls: boolean;
  expandedCaptureEnabled: boolean;
  connections: { activeCount: number; updating: boolean; currentBrowser: string };
}

// Unseeded, the account measures nothing, so no other check meets the
// notice; the analytics checks and the demo seed `captureEnabled`.
function initial(): Privacy {
  return {
    captureEnabled: false,
    consent: null,
    deletion: null,
    basicChoice: 'UNSET',
    basicDecision: null,
    sessionPermission: { allowed: false, generation: 1 },
    expandedControls: false,
    expandedCaptureEnabled: false,
    connections: { activeCount: 0, updating: false, currentBrowser: 'UNAVAILABLE' },
  };
}

export class MeasurementModel implements StandinModel {
  private privacy = initial();
  private deletions = new Map<string, Record<string, unknown>>();
  private dropping = false;

  reset(): void {
    this.privacy = initial();
    this.deletions.clear();
    this.dropping = false;
  }

  // Unless a test seeds its answer, the region attestation answers with a
  // receipt of the service's form for the challenge it was given.
  answer(method: string, path: string, body: unknown): { status: number; body?: unknown } | undefined {
    if (method !== 'POST' || path !== REST_PREFIX + 'region-attestation') return undefined;
    const challenge = isRecord(body) && typeof body.challenge === 'string' ? body.challenge : '';
    if (!/^[A-Za-z0-9_-]+$/.test(challenge)) return { status: 400, body: { error: 'challenge must be a token' } };
    return { status: 200, body: { receipt: NAMED_RECEIPT_PREFIX + challenge + '.standin' } };
  }

  // Whether a request is to be dropped unanswered.
  drops(operationName: string | undefined, path?: string): boolean {
    if (!this.dropping) return false;
    return (operationName !== undefined && MEASUREMENT_OPERATIONS.has(operationName)) || (path !== undefined && path.startsWith(REST_PREFIX));
  }

  private revision(): number {
    return this.privacy.consent?.revision ?? 0;
  }

  private save(patch: Partial<Consent>): Consent {
    const now = new Date().toISOString();
    const consent: Consent = {
      scopeKind: 'WORKSPACE_USER',
      choice: 'UNSET',
      policyVersion: null,
      generation: 1,
      effectiveAt: now,
      deletedThrough: null,
      ...this.privacy.consent,
      ...patch,
      revision: this.revision() + 1,
    };
    this.privacy.consent = consent;
    return consent;
  }

  private withdrawSessions(): void {
    if (this.privacy.sessionPermission.allowed) this.privacy.sessionPermission = { allowed: false, generation: this.privacy.sessionPermission.generation + 1 };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    switch (operationName) {
      case 'productMeasurementPrivacyQuery':
        return { viewerProductMeasurementPrivacy: () => this.privacy };
      case 'productMeasurementConsentMutation':
        return {
          updateProductMeasurementConsent: (args: { choice: string; expectedRevision: number; policyVersion: string }) => {
            if (args.expectedRevision !== this.revision()) return { status: 'CONFLICT', websiteHistoryLinked: false, consent: this.privacy.consent };
            const consent = this.save({ choice: args.choice, policyVersion: args.policyVersion });
            if (args.choice === 'DECLINED') {
              this.privacy.basicChoice = 'OBJECTED';
              this.withdrawSessions();
            }
            return { status: 'SAVED', websiteHistoryLinked: false, consent };
          },
        };
      case 'productMeasurementPrivacyMutation':
        return {
          updateProductMeasurementPrivacy: (args: { action: string; expectedRevision: number; policyVersion?: string | null }) => {
            if (args.expectedRevision !== this.revision()) return { status: 'CONFLICT', consent: this.privacy.consent, basicChoice: this.privacy.basicChoice, sessionPermission: this.privacy.sessionPermission };
            const choice = this.privacy.consent?.choice ?? 'UNSET';
            switch (args.action) {
              case 'ALLOW_BASIC':
                this.privacy.basicChoice = 'ALLOWED';
                break;
              case 'OBJECT_BASIC':
                this.privacy.basicChoice = 'OBJECTED';
                break;
              case 'ALLOW_SESSIONS':
                if (choice !== 'ALLOWED') return { status: 'CONFLICT', consent: this.privacy.consent, basicChoice: this.privacy.basicChoice, sessionPermission: this.privacy.sessionPermission };
                this.privacy.sessionPermission = { allowed: true, generation: this.privacy.sessionPermission.generation + 1 };
                break;
              case 'DECLINE_SESSIONS':
                this.withdrawSessions();
                break;
              case 'ALLOW_DETAILED':
                this.save({ choice: 'ALLOWED', policyVersion: args.policyVersion ?? null });
                return { status: 'SAVED', consent: this.privacy.consent, basicChoice: this.privacy.basicChoice, sessionPermission: this.privacy.sessionPermission };
              case 'DECLINE_DETAILED':
                this.withdrawSessions();
                this.save({ choice: 'DECLINED' });
                return { status: 'SAVED', consent: this.privacy.consent, basicChoice: this.privacy.basicChoice, sessionPermission: this.privacy.sessionPermission };
              default:
                return { status: 'REFUSED', consent: null, basicChoice: null, sessionPermission: null };
            }
            const consent = this.save({});
            return { status: 'SAVED', consent, basicChoice: this.privacy.basicChoice, sessionPermission: this.privacy.sessionPermission };
          },
        };
      case 'productMeasurementConnectionMutation':
        return {
          updateProductMeasurementConnection: (args: { action: string; expectedRevision: number }) => {
            if (args.action !== 'DISCONNECT_ALL') return { status: 'REFUSED', connections: null };
            if (args.expectedRevision !== this.revision()) return { status: 'CONFLICT', connections: this.privacy.connections };
            this.privacy.connections = { activeCount: 0, updating: false, currentBrowser: this.privacy.connections.currentBrowser === 'CONNECTED' ? 'ELIGIBLE' : this.privacy.connections.currentBrowser };
            return { status: 'SAVED', connections: this.privacy.connections };
          },
        };
      case 'productMeasurementDeletionMutation':
        return {
          requestProductMeasurementDeletion: (args: { requestId: string }) => {
            const known = this.deletions.get(args.requestId);
            if (known) return known;
            const now = new Date().toISOString();
            const deletion = { id: 'pmd_' + (this.deletions.size + 1), scopeKind: 'WORKSPACE_USER', status: 'PENDING', providerStatus: 'NOT_APPLICABLE', cutoffAt: now, requestedAt: now, completedAt: null };
            this.deletions.set(args.requestId, deletion);
            this.privacy.deletion = deletion;
            return deletion;
          },
        };
      default:
        return undefined;
    }
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST measurement/privacy': {
        const next = { ...this.privacy };
        for (const field of Object.keys(initial()) as (keyof Privacy)[]) {
          if (field in body) (next as Record<string, unknown>)[field] = body[field];
        }
        if (next.consent !== null && !isRecord(next.consent)) return { ok: false, error: 'consent must be an object or null' };
        this.privacy = next;
        return { ok: true, value: this.privacy };
      }
      case 'GET measurement/privacy':
        return { ok: true, value: this.privacy };
      case 'POST measurement/drop':
        this.dropping = body.drop !== false;
        return { ok: true, value: { dropping: this.dropping } };
      default:
        return undefined;
    }
  }
}

// A seed's `measurement` section: the privacy answer's fields, held to the schema.
export function measurementSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'measurement', expected: 'an object', message: 'measurement: expected the privacy answer\'s fields' }];
  return checker.checkRecord('ProductMeasurementPrivacy', { ...initial(), ...section }, 'measurement');
}
