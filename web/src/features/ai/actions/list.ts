// The window's list of the user's AI actions: pages merged by revision, one
// refresh at a time with late requests joining it, reviews kept beside their
// entries, and the decision with its running state, errors and focus. Pure
// of React and of the record store: services, clock and focus come in.
import {
  AiActionInvalid,
  messageOf,
  parseAiAction,
  parseReview,
  type AiAction,
  type AiActionOperation,
  type AiActionStatus,
  type AiActionTargetKind,
  type AppPublicationReview,
  type ReviewSource,
} from './validate.ts';
import { REVIEW_UNAVAILABLE } from './review.ts';

export const PAGE_SIZE = 25;
export const REFRESH_JOIN_MS = 100;
export const LIST_FAILED = 'AI actions could not be loaded';
export const EXECUTION_UNAVAILABLE = 'AI action execution is unavailable';
export const NO_LONGER_AVAILABLE = 'This AI action is no longer available';
export const ALREADY_RESOLVED = 'This AI action has already been resolved';
export const DECISION_FAILED = 'This action could not be completed. Please try again.';

export interface ListFilter {
  status: AiActionStatus | null;
  targetKind: AiActionTargetKind | null;
  targetId: string | null;
  tarvelId: string | null;
}

export const PENDING_FILTER: ListFilter = { status: 'PENDING', targetKind: null, targetId: null, tarvelId: null };

export interface ListPageAnswer {
  nodes: readonly unknown[];
  pageInfo: { endCursor: string | null; hasNextPage: boolean };
  totalCount: number;
}

export interface ExecuteAnswer {
  action: unknown;
  errors: readonly { message: string }[];
}

export interface AiActionsServices {
  list(variables: ListFilter & { first: number; after: string | null }): Promise<ListPageAnswer>;
  // null: no such action (any more)
  detail(id: string, source: ReviewSource): Promise<unknown>;
  execute(input: { actionId: string; expectedRevision: number; operation: AiActionOperation }): Promise<ExecuteAnswer>;
}

// Where focus goes back after a decision: what held it before, while it is
// still on the page, else the card's own element.
export interface FocusPort {
  remember(): unknown;
  restore(remembered: unknown, fallback: (() => unknown) | undefined): void;
}

export interface DecisionOptions {
  fallbackFocus?: () => unknown;
}

export interface DetailState {
  review: AppPublicationReview | null;
  error: string | null;
  loading: boolean;
  // the list version the detail was fetched against
  listVersion: number;
}

export interface ListSnapshot {
  actions: readonly AiAction[];
  totalCount: number;
  hasMore: boolean;
  isLoading: boolean;
  isLoadingMore: boolean;
  error: string | null;
  // grows with every answer that changes the list's content
  version: number;
  details: ReadonlyMap<string, DetailState>;
  // actions decided or loaded here that are not (or no longer) in the list
  resolved: ReadonlyMap<string, AppPublicationReview>;
  running: ReadonlyMap<string, AiActionOperation>;
  errors: ReadonlyMap<string, string>;
}

// Newest first by creation, then the higher revision.
export function compareActions(a: AiAction, b: AiAction): number {
  if (a.createdAt !== b.createdAt) return a.createdAt < b.createdAt ? 1 : -1;
  return b.revision - a.revision;
}

// One entry per id: the one with the higher revision, the newer answer on a tie.
export function mergeActions(current: readonly AiAction[], incoming: readonly AiAction[]): AiAction[] {
  const byId = new Map<string, AiAction>();
  for (const action of [...current, ...incoming]) {
    const held = byId.get(action.id);
    if (!held || action.revision >= held.revision) byId.set(action.id, action);
  }
  return [...byId.values()].sort(compareActions);
}

export function matchesFilter(action: AiAction, filter: ListFilter): boolean {
  return (
    (filter.status === null || action.status === filter.status) &&
    (filter.targetKind === null || action.targetKind === filter.targetKind) &&
    (filter.targetId === null || action.targetId === filter.targetId) &&
    (filter.tarvelId === null || action.tarvelId === filter.tarvelId)
  );
}

// A review is shown while the list it was read against is still current, or
// while it is at least as new as the list's entry.
export function detailIsCurrent(detail: DetailState, review: AppPublicationReview, listVersion: number, entry: AiAction | undefined): boolean {
  if (detail.listVersion === listVersion || !entry) return true;
  if (review.revision > entry.revision) return true;
  return review.revision === entry.revision && review.status === entry.status;
}

export function decisionError(error: unknown): string {
  return messageOf(error, DECISION_FAILED);
}

export interface AiActionsListOptions {
  services: AiActionsServices | null;
  now?: () => number;
  focus?: FocusPort;
  filter?: ListFilter;
  // After each decision (the frame reloads an open App's page or refreshes).
  onCompleted?: (action: AppPublicationReview, operation: AiActionOperation) => void;
  // Opens a local path of the window (a result after its approval).
  openPath?: (path: string) => void;
  // The page address's hand-off keys (`from`, `wait`), read at decision time.
  handoff?: () => HandoffKeys;
}

export interface HandoffKeys {
  from: string | null;
  wait: string | null;
}

// The hand-off that opened the page waits for this action's approval: its
// done screen shows the outcome instead of the result.
export function handoffWaitsFor(keys: HandoffKeys, actionId: string): boolean {
  return keys.from !== null && keys.from !== '' && keys.wait === 'approval:' + actionId;
}

// A result's path when it is one of this window's own ("/x", never "//x"
// nor a URL of another origin).
export function localPath(webPath: string | null | undefined): string | null {
  if (typeof webPath !== 'string' || !webPath.startsWith('/') || webPath.startsWith('//')) return null;
  if (/[\u0000-\u001f\u007f\\]/.test(webPath)) return null;
  return webPath;
}

// Step after an approval of a tarvel's action: its result opens, unless a
// hand-off waits for it.
export function resultPathAfterApproval(action: AppPublicationReview, keys: HandoffKeys): string | null {
  if (action.status !== 'COMPLETED' || action.targetKind !== 'TARVEL' || handoffWaitsFor(keys, action.id)) return null;
  return localPath(action.resultResource?.webPath);
}

const noFocus: FocusPort = { remember: () => null, restore: () => {} };

export class AiActionsList {
  private services: AiActionsServices | null;
  private readonly now: () => number;
  private readonly focus: FocusPort;
  private filter: ListFilter;
  onCompleted: AiActionsListOptions['onCompleted'];
  openPath: AiActionsListOptions['openPath'];
  handoff: () => HandoffKeys;
  private snapshot: ListSnapshot;
  private cursor: string | null = null;
  private listeners = new Set<() => void>();
  // every list request gets the next number; answers of older ones than the
  // newest refresh are dropped
  private requestSeq = 0;
  private newestRefresh = 0;
  private refreshing: { startedAt: number; promise: Promise<void>; again: boolean } | null = null;
  private loadingMore: Promise<void> | null = null;
  private loadingMoreToken: object | null = null;

  constructor(options: AiActionsListOptions) {
    this.services = options.services;
    this.now = options.now ?? Date.now;
    this.focus = options.focus ?? noFocus;
    this.filter = options.filter ?? PENDING_FILTER;
    this.onCompleted = options.onCompleted;
    this.openPath = options.openPath;
    this.handoff = options.handoff ?? (() => ({ from: null, wait: null }));
    this.snapshot = emptySnapshot();
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  getSnapshot = (): ListSnapshot => this.snapshot;

  setServices(services: AiActionsServices | null): void {
    this.services = services;
  }

  private update(change: Partial<ListSnapshot>): void {
    this.snapshot = { ...this.snapshot, ...change };
    for (const listener of [...this.listeners]) listener();
  }

  setFilter(filter: ListFilter): Promise<void> {
    this.filter = filter;
    this.cursor = null;
    this.refreshing = null;
    this.loadingMore = null;
    this.loadingMoreToken = null;
    this.update({ ...emptySnapshot(), version: this.snapshot.version + 1 });
    return this.refresh();
  }

  // A refresh asked while one started less than a moment ago joins it and
  // makes it run once more when it ends; otherwise it starts anew.
  refresh(): Promise<void> {
    const running = this.refreshing;
    if (running && this.now() - running.startedAt < REFRESH_JOIN_MS) {
      running.again = true;
      return running.promise;
    }
    return this.startRefresh();
  }

  private startRefresh(): Promise<void> {
    const services = this.services;
    if (!services) return Promise.resolve();
    const seq = ++this.requestSeq;
    this.newestRefresh = seq;
    const entry = { startedAt: this.now(), promise: Promise.resolve(), again: false };
    this.refreshing = entry;
    this.update({ isLoading: true });
    entry.promise = (async () => {
      try {
        const answer = await services.list({ ...this.filter, first: PAGE_SIZE, after: null });
        if (seq < this.newestRefresh) return;
        const fresh = parsePage(answer);
        // the first page again: its members, each at its newest revision
        const ids = new Set(fresh.map((a) => a.id));
        const kept = this.snapshot.actions.filter((a) => ids.has(a.id));
        this.cursor = answer.pageInfo.endCursor;
        this.applyList(mergeActions(kept, fresh), answer, null);
      } catch (error) {
        if (seq < this.newestRefresh) return;
        this.update({ error: listError(error) });
      } finally {
        if (this.refreshing === entry) {
          this.refreshing = null;
          this.update({ isLoading: false });
        }
      }
      if (entry.again && seq === this.newestRefresh) await this.startRefresh();
    })();
    return entry.promise;
  }

  loadMore(): Promise<void> {
    if (this.loadingMore) return this.loadingMore;
    const services = this.services;
    if (!services || !this.snapshot.hasMore || this.cursor === null) return Promise.resolve();
    const seq = ++this.requestSeq;
    const after = this.cursor;
    this.update({ isLoadingMore: true });
    const token = {};
    this.loadingMoreToken = token;
    const promise: Promise<void> = (async () => {
      try {
        const answer = await services.list({ ...this.filter, first: PAGE_SIZE, after });
        if (seq < this.newestRefresh) return;
        const more = parsePage(answer);
        this.cursor = answer.pageInfo.endCursor;
        this.applyList(mergeActions(this.snapshot.actions, more), answer, null);
      } catch (error) {
        if (seq >= this.newestRefresh) this.update({ error: listError(error) });
      } finally {
        if (this.loadingMoreToken === token) {
          this.loadingMore = null;
          this.loadingMoreToken = null;
          this.update({ isLoadingMore: false });
        }
      }
    })();
    if (this.loadingMoreToken === token) this.loadingMore = promise;
    return promise;
  }

  private applyList(actions: AiAction[], answer: ListPageAnswer, error: string | null): void {
    this.update({
      actions: actions.filter((a) => matchesFilter(a, this.filter)),
      totalCount: answer.totalCount,
      hasMore: answer.pageInfo.hasNextPage,
      error,
      version: this.snapshot.version + 1,
    });
  }

  getAction(id: string): AiAction | AppPublicationReview | null {
    const entry = this.snapshot.actions.find((a) => a.id === id);
    const review = this.getReview(id);
    if (entry && review && review.revision >= entry.revision) return review;
    return entry ?? review ?? null;
  }

  // The review of an action while it is current (see detailIsCurrent).
  getReview(id: string): AppPublicationReview | null {
    const entry = this.snapshot.actions.find((a) => a.id === id);
    const detail = this.snapshot.details.get(id);
    if (detail?.review && detailIsCurrent(detail, detail.review, this.snapshot.version, entry)) return detail.review;
    return entry ? null : (this.snapshot.resolved.get(id) ?? null);
  }

  async loadAction(id: string, source: ReviewSource): Promise<AppPublicationReview | null> {
    const services = this.services;
    if (!services) return null;
    const version = this.snapshot.version;
    const before = this.snapshot.details.get(id);
    this.setDetail(id, { review: before?.review ?? null, error: null, loading: true, listVersion: before?.listVersion ?? version });
    try {
      const answer = await services.detail(id, source);
      const review = answer === null || answer === undefined ? null : parseReview(answer);
      this.setDetail(id, { review, error: review ? null : NO_LONGER_AVAILABLE, loading: false, listVersion: version });
      if (review) this.absorb(review, false);
      return review;
    } catch (error) {
      this.setDetail(id, { review: null, error: messageOf(error, REVIEW_UNAVAILABLE), loading: false, listVersion: version });
      return null;
    }
  }

  private setDetail(id: string, detail: DetailState): void {
    const details = new Map(this.snapshot.details);
    details.set(id, detail);
    this.update({ details });
  }

  // An answered action replaces its list entry (by revision); one that no
  // longer matches the filter leaves the list and is kept aside.
  private absorb(review: AppPublicationReview, lowerCount: boolean): void {
    const entry = this.snapshot.actions.find((a) => a.id === review.id);
    if (entry && entry.revision > review.revision) return;
    const resolved = new Map(this.snapshot.resolved);
    const matches = matchesFilter(review, this.filter);
    if (matches) resolved.delete(review.id);
    else resolved.set(review.id, review);
    const actions = matches ? mergeActions(this.snapshot.actions, [review]) : this.snapshot.actions.filter((a) => a.id !== review.id);
    const wasPending = entry?.status === 'PENDING' && review.status !== 'PENDING';
    const totalCount = lowerCount && wasPending && this.filter.status === 'PENDING' ? Math.max(0, this.snapshot.totalCount - 1) : this.snapshot.totalCount;
    const details = new Map(this.snapshot.details);
    const detail = details.get(review.id);
    details.set(review.id, { review, error: null, loading: detail?.loading ?? false, listVersion: this.snapshot.version });
    this.update({ actions, resolved, totalCount, details });
  }

  executionOperation(id: string): AiActionOperation | null {
    return this.snapshot.running.get(id) ?? null;
  }

  executionError(id: string): string | null {
    return this.snapshot.errors.get(id) ?? null;
  }

  private setRunning(id: string, operation: AiActionOperation | null): void {
    const running = new Map(this.snapshot.running);
    if (operation) running.set(id, operation);
    else running.delete(id);
    this.update({ running });
  }

  private setError(id: string, message: string | null): void {
    const errors = new Map(this.snapshot.errors);
    if (message === null) errors.delete(id);
    else errors.set(id, message);
    this.update({ errors });
  }

  // The decision; answers the action as it now stands, or null on failure
  // (the failure is kept as the action's error).
  async executeAction(id: string, operation: AiActionOperation, options: DecisionOptions = {}): Promise<AppPublicationReview | null> {
    const services = this.services;
    if (!services) {
      this.setError(id, EXECUTION_UNAVAILABLE);
      return null;
    }
    if (this.snapshot.running.has(id)) return null;
    const remembered = this.focus.remember();
    this.setRunning(id, operation);
    this.setError(id, null);
    try {
      const action = this.getAction(id) ?? (await this.loadAction(id, 'DIRECT_LINK'));
      if (!action) throw new Error(NO_LONGER_AVAILABLE);
      if (action.status !== 'PENDING') {
        const review = this.getReview(id);
        if (review) return review;
        throw new Error(ALREADY_RESOLVED);
      }
      const answer = await services.execute({ actionId: id, expectedRevision: action.revision, operation });
      const answered = answer.action === null || answer.action === undefined ? null : parseReview(answer.action);
      if (answered) this.absorb(answered, true);
      if (answer.errors.length > 0) {
        void this.refresh();
        throw new Error(answer.errors.map((e) => e.message).join('\n'));
      }
      if (!answered) throw new Error(NO_LONGER_AVAILABLE);
      this.onCompleted?.(answered, operation);
      void this.refresh();
      this.focus.restore(remembered, options.fallbackFocus);
      const path = operation === 'APPROVE' ? resultPathAfterApproval(answered, this.handoff()) : null;
      if (path) this.openPath?.(path);
      return answered;
    } catch (error) {
      this.setError(id, decisionError(error));
      return null;
    } finally {
      this.setRunning(id, null);
    }
  }
}

// A malformed answer shows the list's own message; a failure of the request
// its own.
export function listError(error: unknown): string {
  return error instanceof AiActionInvalid ? LIST_FAILED : messageOf(error, LIST_FAILED);
}

function parsePage(answer: ListPageAnswer): AiAction[] {
  return answer.nodes.map(parseAiAction);
}

function emptySnapshot(): ListSnapshot {
  return {
    actions: [],
    totalCount: 0,
    hasMore: false,
    isLoading: false,
    isLoadingMore: false,
    error: null,
    version: 0,
    details: new Map(),
    resolved: new Map(),
    running: new Map(),
    errors: new Map(),
  };
}
