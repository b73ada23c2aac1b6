// The service's desktop push paths: device registration, the pending
// notifications, reconciling what the desktop still shows, read receipts,
// and the end of a presence session sent as the page closes. A test seeds
// the pending list (`POST push/pending`) and reads back what the desktop
// sent (`GET push`); a REST answer seeded for one of these paths still wins.
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';
import { bearerOf } from '../../contract.ts';
import { isRecord } from '../../records.ts';

export const PUSH_PATHS = {
  register: '/api/push/register',
  pending: '/api/push/desktop/pending',
  reconcile: '/api/push/desktop/reconcile',
  read: '/api/push/read',
  presenceEnd: '/api/presence/end',
} as const;

export interface PushAnswer {
  status: number;
  body?: unknown;
}

export interface PushLog {
  registrations: unknown[];
  reconciles: unknown[];
  reads: unknown[];
  presenceEnds: unknown[];
  pending: Record<string, unknown>[];
}

const text = (v: unknown): v is string => typeof v === 'string' && v !== '';
const subjectOf = (n: Record<string, unknown>) => (text(n.activityType) ? n.activityType : n.type) + ':' + (text(n.activitySourceId) ? n.activitySourceId : n.activityId);

export class PushDesktopModel implements StandinModel {
  private pending: Record<string, unknown>[] = [];
  private log: Omit<PushLog, 'pending'> = { registrations: [], reconciles: [], reads: [], presenceEnds: [] };

  // `bearerHolds`: whether a request's bearer token may call the service,
  // as the stand-in's other paths decide it.
  constructor(private readonly bearerHolds: (bearer: string | undefined) => boolean) {}

  reset(): void {
    this.pending = [];
    this.log = { registrations: [], reconciles: [], reads: [], presenceEnds: [] };
  }

  rootFor(): undefined {
    return undefined;
  }

  // A seed file's "push" section: `{notifications}`, the pending list.
  seed(section: unknown): string[] {
    if (section === undefined) return [];
    const problem = this.check(section);
    if (problem) return ['push: ' + problem];
    this.pending = (section as { notifications: Record<string, unknown>[] }).notifications.map((n) => ({ ...n }));
    return [];
  }

  private check(body: unknown): string | undefined {
    if (!isRecord(body) || !Array.isArray(body.notifications)) return 'notifications must be a list';
    const bad = body.notifications.findIndex((n) => !isRecord(n));
    return bad >= 0 ? `notifications[${bad}] must be an object` : undefined;
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    if (key === 'POST push/pending') {
      const problem = this.check(body);
      if (problem) return { ok: false, error: problem };
      this.pending = (body.notifications as Record<string, unknown>[]).map((n) => ({ ...n }));
      return { ok: true, value: true };
    }
    if (key === 'GET push') return { ok: true, value: { ...this.log, pending: this.pending } satisfies PushLog };
    return undefined;
  }

  // The answer for one request of these paths; undefined for other paths.
  answer(method: string, path: string, body: unknown, authorization: string | undefined): PushAnswer | undefined {
    const route = Object.values(PUSH_PATHS).find((p) => p === path);
    if (route === undefined) return undefined;
    const bearer = bearerOf(authorization);
    if (!bearer || !this.bearerHolds(bearer)) return { status: 401, body: { error: 'Not authenticated' } };
    const b = isRecord(body) ? body : {};
    switch (method + ' ' + path) {
      case 'POST ' + PUSH_PATHS.register:
        if (!text(b.deviceId) || b.platform !== 'desktop' || !text(b.token)) return { status: 400, body: { error: 'deviceId, platform "desktop" and token are required' } };
        this.log.registrations.push(b);
        return { status: 200, body: { ok: true } };
      case 'GET ' + PUSH_PATHS.pending:
        return { status: 200, body: { notifications: this.pending } };
      case 'POST ' + PUSH_PATHS.reconcile: {
        if (!Array.isArray(b.active)) return { status: 400, body: { error: 'active must be a list' } };
        this.log.reconciles.push(b);
        const still = new Set(this.pending.map(subjectOf));
        // What the desktop shows and the service no longer holds is to go.
        const dismiss = b.active
          .filter((a) => isRecord(a) && text(a.activityType) && text(a.activitySourceId) && !still.has(a.activityType + ':' + a.activitySourceId))
          .map((a) => ({ activityType: a.activityType, activitySourceId: a.activitySourceId }));
        return { status: 200, body: { notifications: this.pending, dismiss } };
      }
      case 'POST ' + PUSH_PATHS.read: {
        if (!text(b.activityType) || !text(b.activitySourceId)) return { status: 400, body: { error: 'activityType and activitySourceId are required' } };
        this.log.reads.push(b);
        this.pending = this.pending.filter((n) => subjectOf(n) !== b.activityType + ':' + b.activitySourceId);
        return { status: 200, body: { ok: true } };
      }
      case 'POST ' + PUSH_PATHS.presenceEnd:
        if (!text(b.sessionId)) return { status: 400, body: { error: 'sessionId is required' } };
        this.log.presenceEnds.push(b);
        return { status: 204 };
      default:
        return { status: 405, body: { error: 'method not allowed' } };
    }
  }
}
