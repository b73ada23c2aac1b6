// Wraps every window's signed-in interface: one measurement controller per
// member and workspace, the reporters it governs, and the notice in the
// workspace window. Page views follow the window's route.
import { useEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactNode } from 'react';
import { useLocation } from 'react-router';
import { windowKind } from '@data/boot/index.ts';
import { useDesktopWorkspaceSyncStore } from '@data/data/index.ts';
import type { WorkspaceSyncSnapshot } from '@data/data/index.ts';
import { MeasurementProviderScope, type MeasurementProvider as RouteMeasurement, type RouteEvent } from '@data/navigation/index.ts';
import { currentWindowLabel } from '@ground/platform/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { BROADCAST_CHANNEL, SCOPE_KIND, type MeasurementState } from './consent.ts';
import { MeasurementController } from './controller.ts';
import type { ControlKey, EventName, EventProperties, Platform, validateEvent } from './events.ts';
import { EventQueue, FLUSH_EVERY_MS } from './queue.ts';
import { reportingScopeOf, type ReportingScope, type ScopeLookup } from './scope.ts';
import { ACTIVITY_PATH, EVENTS_PATH, measurementApi, measurementPost } from './service.ts';
import { sessionRecordKey, SessionTracker, type SessionLocks, type SessionTrackerOptions } from './session-activity.ts';
import { PageTrackers } from './trackers.ts';
import { observeExposure } from './observe.ts';
import { ConsentNotice } from './ConsentNotice.tsx';
import { MeasurementContext, type Measurement } from './context.ts';
export { useMeasurement, type Measurement } from './context.ts';
import { attestWithWebsite, BasicReporter, NamedReceipts } from './basic.ts';
import type { BasicDecision } from './consent.ts';
import { registerReceiptProvider } from '@data/transport/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import type { ReceiptKind } from '@data/transport/index.ts';

type SessionTrackerSend = SessionTrackerOptions['send'];

const POLL_MS = 30_000;
const SWEEP_MS = 60_000;


const IDLE_STATE: MeasurementState = {
  mounted: false,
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
  visible: true,
};

const UNRESOLVED: ReportingScope = { tarvelId: null, resolved: false, surface: 'other', feature: 'other', itemOpened: null };

const noSubscription = () => () => {};
const idle = () => IDLE_STATE;

function uuid(): string {
  return crypto.randomUUID();
}

function laneLookup(snapshot: WorkspaceSyncSnapshot | null, accountId: string | null): ScopeLookup {
  return {
    tarvelByName(name) {
      if (!snapshot) return null;
      for (const tarvel of snapshot.tarvelsById.values()) {
        if (accountId && tarvel.accountId !== accountId) continue;
        const meta = tarvel.metadata as Record<string, unknown>;
        if (meta.tarvelName === name || meta.canonicalTarvelName === name || tarvel.title === name) return tarvel.id;
      }
      return null;
    },
    artifact(id) {
      if (!snapshot) return null;
      for (const owned of snapshot.artifactOwnershipByKey.values()) {
        if (owned.artifactId !== id) continue;
        const tarvel = snapshot.tarvelsById.get(owned.tarvelId);
        if (!tarvel || (accountId && tarvel.accountId !== accountId)) return null;
        return { tarvelId: owned.tarvelId, type: owned.artifactType };
      }
      return null;
    },
  };
}

// The workspace's lanes name the tarvel of a page; they are read only once
// events may report, so a window that reports nothing starts no sync of its
// own (the workspace frame starts it where it is drawn).
function useLaneSnapshot(accountId: string | null, userId: string | null, enabled: boolean): WorkspaceSyncSnapshot | null {
  const store = useDesktopWorkspaceSyncStore(accountId, userId, enabled && accountId !== null && userId !== null);
  const subscribe = useMemo(() => (store ? (listener: () => void) => store.subscribe(() => listener()) : noSubscription), [store]);
  const get = useMemo(() => (store ? () => store.getSnapshot() : () => null), [store]);
  return useSyncExternalStore(subscribe, get, get);
}

function pageVisible(): boolean {
  return typeof document === 'undefined' || document.visibilityState !== 'hidden';
}

export function MeasurementProvider({ platform = 'desktop', children }: { platform?: Platform; children: ReactNode }) {
  const auth = useDesktopAuth();
  const userId = auth.isAuthenticated && auth.user ? auth.user.id : null;
  const accountId = userId ? (auth.account?.id ?? auth.user?.account?.id ?? null) : null;
  const workspace = auth.workspace;
  const workspaceName = auth.account?.businessName ?? workspace;
  const location = useLocation();
  // The event check (and its schema library) loads once events may report.
  const [validator, setValidator] = useState<typeof validateEvent | null>(null);
  const validatorRef = useRef(validator);
  validatorRef.current = validator;
  const lane = useLaneSnapshot(accountId, userId, validator !== null);
  const relative = useMemo(() => {
    const prefix = '/' + (workspace ?? '') + '/';
    const path = location.pathname + '/';
    return workspace && path.startsWith(prefix) ? location.pathname.slice(prefix.length) : null;
  }, [location.pathname, workspace]);
  const scope = useMemo(() => (relative === null ? UNRESOLVED : reportingScopeOf(relative, laneLookup(lane, accountId))), [relative, lane, accountId]);
  const scopeRef = useRef(scope);
  scopeRef.current = scope;

  const [live, setLive] = useState<{ controller: MeasurementController; queue: EventQueue; trackers: PageTrackers; named: NamedReceipts; basic: BasicReporter } | null>(null);
  const [basicDecision, setBasicDecision] = useState<BasicDecision | null>(null);

  useEffect(() => {
    if (!accountId || !userId) return;
    const authRevision = uuid();
    const post = measurementPost(accountId, userId);
    const sessionKey = sessionRecordKey(platform, SCOPE_KIND, accountId, userId);
    const lockManager = typeof navigator !== 'undefined' ? navigator.locks : undefined;
    const locks: SessionLocks | undefined = lockManager ? { request: (name, work) => lockManager.request(name, work) as Promise<Awaited<ReturnType<typeof work>>> } : undefined;
    const newTracker = (send: SessionTrackerSend) => new SessionTracker({ key: sessionKey, storage: localStorage, locks, now: Date.now, uuid, platform, send });
    let tracker: SessionTracker | null = null;
    // A withdrawn tracker stays stopped; a later permission starts a new one.
    const currentTracker = (): SessionTracker => {
      if (!tracker || tracker.stopped) tracker = newTracker((body) => post(ACTIVITY_PATH, { ...body }, { failure: 'Session analytics unavailable' }));
      return tracker;
    };
    const queue = new EventQueue({
      now: Date.now,
      send: ({ events, signal }) => post(EVENTS_PATH, { generation: controller.getState().snapshot?.generation ?? 0, tarvelId: scopeRef.current.tarvelId, events }, { signal, failure: 'Optional measurement unavailable' }),
    });
    const controller = new MeasurementController({
      accountId,
      userId,
      authRevision,
      api: measurementApi(accountId, userId),
      storage: localStorage,
      broadcast: () => (typeof BroadcastChannel === 'undefined' ? null : new BroadcastChannel(BROADCAST_CHANNEL)),
      now: Date.now,
      uuid,
      online: () => navigator.onLine !== false,
      visible: pageVisible,
      locks: lockManager
        ? {
            ifAvailable: (name, work) =>
              lockManager.request(name, { ifAvailable: true }, async (lock) => {
                if (!lock) return false;
                await work();
                return true;
              }) as unknown as Promise<boolean>,
          }
        : undefined,
      onStop: () => {
        queue.clear();
        basic.cancelAll();
        named.stop();
      },
      onWithdrawSessions: (generation) => {
        const withdrawing = tracker ?? newTracker(async () => undefined);
        tracker = null;
        void withdrawing.withdraw(generation);
      },
    });
    const timer = (run: () => void, ms: number) => {
      const id = window.setTimeout(run, ms);
      return () => window.clearTimeout(id);
    };
    const attest = attestWithWebsite(WEB_ORIGIN);
    const basic = new BasicReporter({
      post,
      attest,
      context: {
        key: () => JSON.stringify([accountId, userId, authRevision]),
        revision: () => controller.getState().snapshot?.revision ?? 0,
        tarvelId: () => scopeRef.current.tarvelId,
        allowed: () => controller.allows('basic', scopeRef.current.resolved),
      },
      now: Date.now,
      setTimer: timer,
      onDecision: setBasicDecision,
    });
    const named = new NamedReceipts({ post, attest, revision: () => controller.getState().snapshot?.revision ?? 0, now: Date.now, setTimer: timer });
    const unregisterReceipts = registerReceiptProvider(named);
    const trackers = new PageTrackers(uuid, (eventName: EventName, properties: EventProperties) => {
      const current = scopeRef.current;
      const counted = basic.report({ metric: eventName, platform, surface: current.surface, feature: current.feature, ...(properties.controlKey ? { controlKey: properties.controlKey } : {}) });
      return queueEvent(eventName, properties) || counted;
    });
    const queueEvent = (eventName: EventName, properties: EventProperties): boolean => {
      const current = scopeRef.current;
      const validate = validatorRef.current;
      if (!validate || !controller.allows('events', current.resolved)) return false;
      try {
        const now = Date.now();
        queue.push(
          validate(
            { eventId: uuid(), eventName, occurredAt: new Date(now).toISOString(), platform, surface: current.surface, feature: current.feature, properties },
            'authenticated_client',
            now,
          ),
        );
        return true;
      } catch {
        return false;
      }
    };

    const flush = window.setInterval(() => {
      const current = scopeRef.current;
      if (!controller.allows('events', current.resolved)) queue.clear();
      else void queue.flush();
    }, FLUSH_EVERY_MS);
    const poll = window.setInterval(() => {
      if (controller.wantsPolling()) void controller.load();
    }, POLL_MS);
    const sweep = window.setInterval(() => void tracker?.sweep(), SWEEP_MS);
    const reload = () => void controller.load();
    const onVisibility = () => controller.visibilityChanged(pageVisible());
    const onStorage = (event: StorageEvent) => controller.storageChanged(event.key);
    const onPress = (event: Event) => {
      if (!event.isTrusted || (event instanceof KeyboardEvent && event.repeat)) return;
      if (!pageVisible() || !document.hasFocus()) return;
      const current = scopeRef.current;
      if (!controller.allows('session', current.resolved)) return;
      const generation = controller.getState().privacy?.sessionPermission.generation ?? 0;
      void currentTracker().activity(generation, current.tarvelId);
    };
    window.addEventListener('focus', reload);
    window.addEventListener('online', reload);
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('storage', onStorage);
    window.addEventListener('pointerdown', onPress, true);
    window.addEventListener('keydown', onPress, true);
    controller.start();
    setLive({ controller, queue, trackers, named, basic });
    return () => {
      window.clearInterval(flush);
      window.clearInterval(poll);
      window.clearInterval(sweep);
      window.removeEventListener('focus', reload);
      window.removeEventListener('online', reload);
      document.removeEventListener('visibilitychange', onVisibility);
      window.removeEventListener('storage', onStorage);
      window.removeEventListener('pointerdown', onPress, true);
      window.removeEventListener('keydown', onPress, true);
      controller.dispose();
      queue.clear();
      basic.cancelAll();
      named.stop();
      unregisterReceipts();
      setLive(null);
      setBasicDecision(null);
    };
  }, [accountId, userId, platform]);

  const controller = live?.controller ?? null;
  const state = useSyncExternalStore(controller?.subscribe ?? noSubscription, controller?.getState ?? idle, controller?.getState ?? idle);
  const effectiveAllowed = controller !== null && controller.allows('events', scope.resolved);
  const sessionActive = controller !== null && controller.allows('session', scope.resolved);
  const generation = state.snapshot?.generation ?? 0;
  const revision = state.snapshot?.revision ?? 0;

  // A batch goes out with one generation and tarvel, so events queued
  // under others are dropped before this page's view is queued.
  const queue = live?.queue ?? null;
  const batchKey = generation + '|' + (scope.tarvelId ?? '');
  const lastBatchKey = useRef(batchKey);
  useEffect(() => {
    if (lastBatchKey.current === batchKey) return;
    lastBatchKey.current = batchKey;
    queue?.clear();
  }, [queue, batchKey]);

  // A new epoch is a new page visit; its view is reported once it may be.
  const trackers = live?.trackers ?? null;
  const epoch = JSON.stringify([effectiveAllowed, generation, revision, relative, scope.tarvelId]);
  useEffect(() => {
    if (!effectiveAllowed || validator) return;
    let current = true;
    import('./events.ts').then(
      (module) => current && setValidator(() => module.validateEvent),
      () => undefined,
    );
    return () => {
      current = false;
    };
  }, [effectiveAllowed, validator]);
  useEffect(() => {
    if (!trackers) return;
    trackers.setEpoch(epoch);
    if (effectiveAllowed && validator && scope.resolved) {
      trackers.pageView();
      if (scope.itemOpened) trackers.itemOpened();
    }
  }, [trackers, epoch, effectiveAllowed, validator, scope]);

  // A named receipt is prepared on an item page of a known tarvel while
  // basic reports may go out and the window is seen.
  const named = live?.named ?? null;
  const basicActive = controller !== null && controller.allows('basic', scope.resolved);
  const receiptTarget = basicActive && scope.tarvelId && state.visible ? namedTarget(relative, scope) : null;
  const canPrepareNamedBasic = receiptTarget !== null;
  useEffect(() => {
    named?.follow(receiptTarget ? NamedReceipts.targetOf(receiptTarget.kind, receiptTarget.id) : null, scope.tarvelId);
  }, [named, receiptTarget?.kind, receiptTarget?.id, scope.tarvelId]); // eslint-disable-line react-hooks/exhaustive-deps

  const value = useMemo<Measurement>(
    () => ({
      state,
      controller,
      workspaceName,
      scope,
      effectiveAllowed,
      generation,
      basicPrivacyRevision: revision,
      sessionPermission: state.privacy?.sessionPermission ?? { allowed: false, generation: 0 },
      isSessionAnalyticsActive: sessionActive,
      canPrepareNamedBasic,
      basicDecision,
      expose: (key) => trackers?.expose(key) ?? false,
      click: (key) => trackers?.click(key) ?? false,
      attempt: (key) => trackers?.attempt(key) ?? false,
      observe: (element, key) =>
        typeof IntersectionObserver === 'undefined'
          ? () => {}
          : observeExposure(element, () => void trackers?.expose(key), {
              visible: pageVisible,
              setTimer: (run, ms) => {
                const id = window.setTimeout(run, ms);
                return () => window.clearTimeout(id);
              },
            }),
    }),
    [state, controller, workspaceName, scope, effectiveAllowed, generation, revision, sessionActive, canPrepareNamedBasic, basicDecision, trackers],
  );

  // The older route scope reports through here too.
  // Page views and opened items are reported above from the path; the scope's
  // own are dropped so that each counts once. The first load's time is a
  // basic signal only.
  const basicReporter = live?.basic ?? null;
  const routeMeasurement = useMemo<RouteMeasurement>(
    () => ({
      isAllowed: () => controller !== null && (controller.allows('events', scopeRef.current.resolved) || controller.allows('basic', scopeRef.current.resolved)),
      report: (event: RouteEvent) => {
        if (event.name === 'load_under_1s' || event.name === 'load_1_to_3s' || event.name === 'load_3s_plus') {
          if (controller?.allows('basic', scopeRef.current.resolved)) basicReporter?.report({ metric: event.name, platform, surface: event.surface, feature: event.feature });
          return;
        }
        if (!trackers || !controller?.allows('events', scopeRef.current.resolved)) return;
        if (event.name === 'cta_exposed') trackers.expose(controlKeyOf(event.key));
        else if (event.name === 'cta_clicked') trackers.click(controlKeyOf(event.key));
        else if (event.name === 'action_attempted') trackers.attempt('create_artifact');
      },
    }),
    // `effectiveAllowed` and `basicActive` renew it, so a scope mounted before
    // the choice was read asks again once it is.
    [controller, trackers, basicReporter, platform, effectiveAllowed, basicActive],
  );

  const inWorkspaceWindow = windowKind(currentWindowLabel() ?? null) === 'workspace';
  const onSettingsPage = relative !== null && (relative === 'settings' || relative.startsWith('settings/'));
  return (
    <MeasurementContext.Provider value={value}>
      <MeasurementProviderScope provider={routeMeasurement}>{children}</MeasurementProviderScope>
      {controller && inWorkspaceWindow && !onSettingsPage ? <ConsentNotice /> : null}
      {controller ? (
        <div className="kit-visually-hidden" role="status" aria-live="polite" data-measurement-announcement="">
          {state.announcement}
        </div>
      ) : null}
    </MeasurementContext.Provider>
  );
}

const NAMED_FEATURES: Partial<Record<string, ReceiptKind>> = { documents: 'document', plans: 'plan', apps: 'app', skills: 'skill' };

function namedTarget(relative: string | null, scope: ReportingScope): { kind: ReceiptKind; id: string } | null {
  if (!relative) return null;
  if (scope.surface === 'artifact' && scope.itemOpened) {
    const kind = NAMED_FEATURES[scope.feature];
    return kind ? { kind, id: scope.itemOpened.id } : null;
  }
  const task = /^tarvels\/[^/]+\/tasks\/([^/?#]+)$/.exec(relative);
  return task ? { kind: 'task', id: task[1] } : null;
}

const CONTROL_KEYS = new Set<string>(['get_started', 'download', 'connect_ai', 'send_task_to_ai', 'launch_app', 'create_artifact', 'destination_navigation']);
function controlKeyOf(key: string): ControlKey {
  return (CONTROL_KEYS.has(key) ? key : 'other') as ControlKey;
}

