// What travels between the sync host and the windows' proxies.
import type { SidebarHistoryScope, SidebarMembershipFact, SidebarRow, SidebarTarget } from './rows.ts';
import type { SidebarLaneStatus } from './store.ts';

export type SidebarCommandOp =
  | 'attach'
  | 'resync'
  | 'detach'
  | 'start'
  | 'focus'
  | 'watchHistory'
  | 'loadMoreHistory'
  | 'showLessHistory'
  | 'clearHistory'
  | 'setRetainedTargets'
  | 'retainTarget'
  | 'releaseTarget'
  | 'hydrateTargets'
  | 'applyServerDelta'
  | 'reconcileNow'
  | 'disposeAll'
  | 'disposeExcept'
  | 'signOut';

export interface SidebarCommand {
  op: SidebarCommandOp;
  requestId: string;
  from: string;
  accountId: string;
  userId: string;
  scope?: SidebarHistoryScope;
  targets?: SidebarTarget[];
  retainId?: string;
  target?: SidebarTarget;
  force?: boolean;
  delta?: unknown;
  reason?: string;
}

export interface PublishedHistory {
  scopeKey: string;
  scope: SidebarHistoryScope;
  asOf: string | null;
  rowKeys: string[];
  loadedCount: number;
  visibleCount: number;
  visibleLimit: number;
  canShowMore: boolean;
  canShowLess: boolean;
  hasMore: boolean;
  loading: boolean;
}

export interface SidebarStateMessage {
  type: 'state';
  identity: string;
  epoch: string;
  seq: number;
  full: boolean;
  upserts: { key: string; row: SidebarRow }[];
  removed: string[];
  order: string[] | null;
  memberships: SidebarMembershipFact[];
  status: SidebarLaneStatus;
  histories: PublishedHistory[];
  removedHistories: string[];
  to?: string;
}

export interface SidebarReadyMessage {
  type: 'ready';
  epoch: string;
}

export interface SidebarReplyMessage {
  type: 'reply';
  to: string;
  requestId: string;
  epoch: string;
  seq: number;
  ok: boolean;
  result?: unknown;
  error?: string;
}

export type SidebarMessage = SidebarStateMessage | SidebarReadyMessage | SidebarReplyMessage;

export function identityKey(accountId: string, userId: string): string {
  return accountId + ':' + userId;
}

export function newEpoch(now: number, random: () => number = Math.random): string {
  let tail = '';
  for (let i = 0; i < 8; i += 1) tail += Math.floor(random() * 36).toString(36);
  return now.toString(36) + '-' + tail;
}
