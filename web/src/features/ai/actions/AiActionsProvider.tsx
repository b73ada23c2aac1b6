// The actions context of a workspace window: the user's pending AI actions,
// refreshed when the window comes back online or into view and whenever the
// service signals a change, the reviews beside them, the decisions, and the
// action the page address names.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useSyncExternalStore, type ReactNode } from 'react';
import { ReactRelayContext } from 'react-relay';
import { useLocation, useNavigate } from 'react-router';
import type { Environment } from 'relay-runtime';
import { AiActionsList, PENDING_FILTER, type DecisionOptions, type DetailState, type FocusPort, type HandoffKeys, type ListSnapshot } from './list.ts';
import { actionPath, addressedAction, resultPath, type AddressedAction } from './navigation.ts';
import { AiActionsServicesContext, relayAiActionsServices, type AiActionsConnection } from './service.ts';
import type { AiAction, AiActionOperation, AiActionTargetKind, AppPublicationReview, ReviewSource } from './validate.ts';

export interface AiActionsValue {
  actions: readonly AiAction[];
  pendingCount: number;
  hasMore: boolean;
  isLoading: boolean;
  isLoadingMore: boolean;
  error: string | null;
  loadMore(): Promise<void>;
  refresh(): Promise<void>;
  pendingActions: readonly AiAction[];
  getAction(id: string): AiAction | AppPublicationReview | null;
  getReview(id: string): AppPublicationReview | null;
  getDetail(id: string): DetailState | null;
  getActionsForTarget(kind: AiActionTargetKind, id: string): AiAction[];
  getActionsForSourceTurn(turnId: string): AiAction[];
  loadAction(id: string, source: ReviewSource): Promise<AppPublicationReview | null>;
  executeAction(id: string, operation: AiActionOperation, options?: DecisionOptions): Promise<AppPublicationReview | null>;
  executionOperation(id: string): AiActionOperation | null;
  executionError(id: string): string | null;
  navigateToAction(action: Pick<AiAction, 'id' | 'targetKind' | 'targetId'>, source: ReviewSource): void;
  navigateToResult(action: Pick<AiAction, 'resultResource'>): void;
  // the action the page address names (`action`, `actionSource`)
  selectedAction: AddressedAction | null;
  // the address's hand-off keys (`from`, `wait`)
  handoff: HandoffKeys;
  // Whether this window decided the action (its card keeps showing it).
  resolvedHere(id: string): boolean;
  // An App's page asks to reload its data after an approval of that App.
  watchAppPage(appId: string, reload: () => void): () => void;
}

const AiActionsContext = createContext<AiActionsValue | null>(null);

export function useAiActions(): AiActionsValue {
  const value = useContext(AiActionsContext);
  if (!value) throw new Error('useAiActions must be used within an AiActionsProvider');
  return value;
}

export function useOptionalAiActions(): AiActionsValue | null {
  return useContext(AiActionsContext);
}

const domFocus: FocusPort = {
  remember: () => (typeof document === 'undefined' ? null : document.activeElement),
  restore(remembered, fallback) {
    if (remembered instanceof HTMLElement && remembered.isConnected && remembered !== document.body) {
      remembered.focus();
      return;
    }
    const element = fallback?.();
    if (element instanceof HTMLElement) element.focus();
  },
};

export interface AiActionsProviderProps {
  // the signed-in user, whose decisions the list holds (null: signed out)
  userId: string | null;
  workspace: string;
  // a tarvel's page by id, when the window knows it
  tarvelPath?: (tarvelId: string) => string | null;
  // the page of the tarvel the window shows
  currentTarvelPath?: string | null;
  children: ReactNode;
}

const noTarvel = () => null;

export function AiActionsProvider({ userId, workspace, tarvelPath = noTarvel, currentTarvelPath = null, children }: AiActionsProviderProps) {
  const given = useContext(AiActionsServicesContext);
  const relay = useContext(ReactRelayContext);
  const environment = (relay?.environment ?? null) as Environment | null;
  const services = useMemo<AiActionsConnection | null>(() => given ?? (environment ? relayAiActionsServices(environment) : null), [given, environment]);
  const connected = services !== null && userId !== null;
  const navigate = useNavigate();
  const location = useLocation();
  const handoff = useMemo<HandoffKeys>(() => {
    const query = new URLSearchParams(location.search);
    return { from: query.get('from'), wait: query.get('wait') };
  }, [location.search]);
  const handoffRef = useRef(handoff);
  handoffRef.current = handoff;
  const reloaders = useRef(new Map<string, Set<() => void>>());

  const listRef = useRef<AiActionsList | null>(null);
  if (listRef.current === null) {
    listRef.current = new AiActionsList({ services: null, focus: domFocus, filter: PENDING_FILTER });
  }
  const list = listRef.current;
  list.handoff = () => handoffRef.current;
  list.openPath = (path) => void navigate(path);
  list.onCompleted = (action, operation) => {
    // the list refreshes after every decision; an open App page reloads too
    if (operation !== 'APPROVE' || action.targetKind !== 'APP') return;
    for (const reload of reloaders.current.get(action.targetId) ?? []) reload();
  };

  // set while rendering, so that a card mounted with the provider can load
  // its review in its first effect
  list.setServices(connected ? services : null);
  const listedFor = useRef<string | null>(null);
  useEffect(() => {
    if (!connected || !userId) return;
    // another user's window starts from an empty list
    if (listedFor.current !== null && listedFor.current !== userId) void list.setFilter(PENDING_FILTER);
    else void list.refresh();
    listedFor.current = userId;
  }, [list, services, connected, userId]);

  useEffect(() => {
    if (!connected || !services || !userId) return;
    const stop = services.watch(userId, () => void list.refresh());
    const wake = () => {
      if (navigator.onLine && document.visibilityState === 'visible') void list.refresh();
    };
    window.addEventListener('online', wake);
    document.addEventListener('visibilitychange', wake);
    return () => {
      stop();
      window.removeEventListener('online', wake);
      document.removeEventListener('visibilitychange', wake);
    };
  }, [list, services, connected, userId]);

  const snapshot: ListSnapshot = useSyncExternalStore(list.subscribe, list.getSnapshot, list.getSnapshot);
  const selectedAction = useMemo(() => addressedAction(location.search), [location.search]);
  const paths = useRef({ workspace, tarvelPath, currentTarvelPath });
  paths.current = { workspace, tarvelPath, currentTarvelPath };

  const navigateToAction = useCallback(
    (action: Pick<AiAction, 'id' | 'targetKind' | 'targetId'>, source: ReviewSource) => void navigate(actionPath(action, source, paths.current)),
    [navigate],
  );
  const navigateToResult = useCallback(
    (action: Pick<AiAction, 'resultResource'>) => {
      const path = resultPath(action);
      if (path) void navigate(path);
    },
    [navigate],
  );
  const watchAppPage = useCallback((appId: string, reload: () => void) => {
    const set = reloaders.current.get(appId) ?? new Set();
    set.add(reload);
    reloaders.current.set(appId, set);
    return () => {
      set.delete(reload);
      if (set.size === 0) reloaders.current.delete(appId);
    };
  }, []);

  const loadMore = useCallback(() => list.loadMore(), [list]);
  const refresh = useCallback(() => list.refresh(), [list]);
  const loadAction = useCallback((id: string, source: ReviewSource) => list.loadAction(id, source), [list]);
  const executeAction = useCallback((id: string, operation: AiActionOperation, options?: DecisionOptions) => list.executeAction(id, operation, options), [list]);

  const value = useMemo<AiActionsValue>(() => {
    const pending = snapshot.actions.filter((a) => a.status === 'PENDING');
    return {
      actions: snapshot.actions,
      pendingCount: snapshot.totalCount,
      hasMore: snapshot.hasMore,
      isLoading: snapshot.isLoading,
      isLoadingMore: snapshot.isLoadingMore,
      error: snapshot.error,
      loadMore,
      refresh,
      pendingActions: pending,
      getAction: (id) => list.getAction(id),
      getReview: (id) => list.getReview(id),
      getDetail: (id) => snapshot.details.get(id) ?? null,
      getActionsForTarget: (kind, id) => pending.filter((a) => a.targetKind === kind && a.targetId === id),
      getActionsForSourceTurn: (turnId) => snapshot.actions.filter((a) => a.sourceTurnId === turnId),
      loadAction,
      executeAction,
      executionOperation: (id) => snapshot.running.get(id) ?? null,
      executionError: (id) => snapshot.errors.get(id) ?? null,
      navigateToAction,
      navigateToResult,
      selectedAction,
      handoff,
      resolvedHere: (id) => snapshot.resolved.has(id) && snapshot.resolved.get(id)!.status !== 'PENDING',
      watchAppPage,
    };
  }, [snapshot, list, loadMore, refresh, loadAction, executeAction, navigateToAction, navigateToResult, selectedAction, handoff, watchAppPage]);

  return <AiActionsContext.Provider value={value}>{children}</AiActionsContext.Provider>;
}
