// Small builders of needs-you data for the rules' tables.
import type { ActivityFeedItem } from '@data/data/index.ts';
import type { AttentionItem, FixAction, HealthProblem, NeedsYouRecord, RowTarvel } from './types.ts';

export const TARVEL: RowTarvel = { id: 'tarvel_a', name: 'Launch plan', href: '/acme/tarvels/Launch%20plan' };
export const OTHER: RowTarvel = { id: 'tarvel_b', name: 'Ops', href: '/acme/tarvels/Ops' };

export function problem(change: Partial<HealthProblem> & { actions?: FixAction[]; canApply?: boolean; askAdmins?: string | null } = {}): HealthProblem {
  const { actions = [], canApply = true, askAdmins = null, ...rest } = change;
  return {
    id: 'conn_1', kind: 'connection', scope: 'tarvel', severity: 'error', title: 'Slack', problem: 'disconnected', detail: 'The token was revoked.',
    surfaces: ['needs_you'], integrationType: 'slack', subject: null, nextStep: 'Reconnect',
    fix: { audience: 'tarvel_admin', viewerCanApply: canApply, askAdmins, actions },
    ...rest,
  };
}

export function record(tarvelId: string, change: Partial<NeedsYouRecord> & { problems?: HealthProblem[] } = {}): NeedsYouRecord {
  const { problems = [], ...rest } = change;
  return {
    tarvelId, unavailable: [], appErrors: [], snoozes: [], skillsToPrune: [],
    health: { tarvelId, checkedAt: '2026-12-16T10:00:00.000Z', viewerCanConfigure: true, admins: [], unavailable: [], problems },
    ...rest,
  };
}

export function item(change: Partial<AttentionItem> & { id: string }): AttentionItem {
  return {
    kind: 'decision', status: 'open', sourceType: 'thread', sourceId: 'msg_root', sourceMessageId: null, sourceKey: null, reason: 'Design',
    blocking: true, unread: true, lastOccurredAt: '2026-12-16T09:00:00.000Z', createdAt: '2026-12-16T09:00:00.000Z', updatedAt: '2026-12-16T09:00:00.000Z',
    tarvel: { id: TARVEL.id, name: TARVEL.name, color: null, icon: null, visibility: 'account', iconReaction: null },
    entity: { artifactType: 'TarvelMessage', artifactId: 'ent_' + change.id, title: 'Pick a logo' },
    actor: { userId: 'user_bo', displayName: 'Bo', handle: null, avatarUrl: null },
    ...change,
  };
}

export function ctaRow(sourceId: string, payload: Record<string, unknown>, options: { unread?: boolean; updatedAt?: string; tarvelId?: string | null } = {}): ActivityFeedItem {
  const at = options.updatedAt ?? '2026-12-16T09:00:00.000Z';
  return {
    key: 'cta:' + sourceId,
    unread: options.unread ?? true,
    unreadCount: options.unread === false ? 0 : 1,
    needsBaselineRefetch: false,
    lastRead: null,
    row: {
      accountId: 'acct', sourceId, activityType: 'cta', tarvelId: options.tarvelId === undefined ? TARVEL.id : options.tarvelId, payload,
      lastSignalAt: at, lastUpdatedAt: at, rowVersion: 1, updatedAt: at, deletedAt: null,
    },
  };
}
