// Pending desktop notifications from the service: one poll at a time, each
// shown once per device (the delivered keys live in the shared push store
// file, so every window and every restart knows them).
import type { Clock } from '@data/desktop/index.ts';
import type { DesktopNotificationRecord } from '@data/desktop/index.ts';
import type { DismissalMatch } from './notification-tags.ts';
import {
  activityOf,
  DELIVERED_KEYS_KEY,
  deliveredKeysOf,
  deliveryKeyOf,
  DEVICE_ID_KEY,
  dismissalsOf,
  mergeDeliveredKeys,
  pushNotificationsOf,
  targetPathOf,
  type PushNotification,
} from './push-rules.ts';
import type { WorkspaceNotificationInput } from './workspace-notifications.ts';

export const POLL_EVERY_MS = 5 * 60_000;
export const LONG_BLUR_MS = 60_000;
export const PUSH_REFRESH_EVENT = 'tarvels:desktop:push-refresh';
export const NOTIFICATION_TITLE_FALLBACK = 'Tarvels';

export interface PushStore {
  get(key: string): Promise<unknown>;
  set(key: string, value: unknown): Promise<void>;
}

export interface PushCentre {
  show(input: WorkspaceNotificationInput): Promise<boolean>;
  dismiss(match: DismissalMatch): Promise<number>;
  active(): Promise<DesktopNotificationRecord[]>;
}

export interface PushPollerDeps {
  workspace: string;
  token: () => Promise<string | null>;
  apiBase: () => string;
  fetch: typeof fetch;
  centre: PushCentre;
  navigate: (to: string, options?: { state?: unknown }) => void;
  store: PushStore;
  randomUUID: () => string;
  log: (message: string, error?: unknown) => void;
  // Device and token pairs already registered in this page.
  registered?: Set<string>;
}

const pageRegistrations = new Set<string>();

interface PollAnswer {
  notifications: PushNotification[];
  dismiss: DismissalMatch[];
}

async function bodyOf(response: Response): Promise<unknown> {
  const text = await response.text();
  return text === '' ? null : JSON.parse(text);
}

export class PushPoller {
  private running: Promise<void> | null = null;
  private queued = false;
  private stopped = false;
  private prepared: Promise<void> | null = null;
  private deviceId = '';
  private readonly known = new Set<string>();
  private readonly registered: Set<string>;

  constructor(private readonly deps: PushPollerDeps) {
    this.registered = deps.registered ?? pageRegistrations;
  }

  stop(): void {
    this.stopped = true;
  }

  // A request during a poll runs one more poll after it, however many arrive.
  request(): Promise<void> {
    if (this.stopped) return Promise.resolve();
    if (this.running) {
      this.queued = true;
      return this.running;
    }
    this.running = (async () => {
      do {
        this.queued = false;
        await this.pollOnce();
      } while (this.queued && !this.stopped);
    })().finally(() => {
      this.running = null;
    });
    return this.running;
  }

  private call(method: string, path: string, token: string, body?: unknown): Promise<Response> {
    return this.deps.fetch(this.deps.apiBase() + path, {
      method,
      headers: { Authorization: 'Bearer ' + token, ...(body === undefined ? {} : { 'Content-Type': 'application/json' }) },
      body: body === undefined ? undefined : JSON.stringify(body),
      credentials: 'omit',
    });
  }

  private prepare(): Promise<void> {
    if (!this.prepared) {
      this.prepared = (async () => {
        let id = await this.deps.store.get(DEVICE_ID_KEY);
        if (typeof id !== 'string' || id === '') {
          id = this.deps.randomUUID();
          await this.deps.store.set(DEVICE_ID_KEY, id);
        }
        this.deviceId = id as string;
        for (const key of deliveredKeysOf(await this.deps.store.get(DELIVERED_KEYS_KEY))) this.known.add(key);
      })().catch((error: unknown) => {
        this.prepared = null;
        throw error;
      });
    }
    return this.prepared;
  }

  private async register(token: string): Promise<void> {
    const pair = this.deviceId + '\n' + token;
    if (this.registered.has(pair)) return;
    const response = await this.call('POST', '/api/push/register', token, { deviceId: this.deviceId, platform: 'desktop', token: this.deviceId });
    if (!response.ok) throw new Error('register failed: ' + response.status);
    this.registered.add(pair);
  }

  private async fetchAnswer(token: string): Promise<PollAnswer | null> {
    const active = (await this.deps.centre.active()).map((r) => ({
      activityType: r.activityType,
      activitySourceId: r.activitySourceId,
      tarvelId: r.tarvelId,
      sessionId: r.sessionId,
    }));
    if (active.length > 0) {
      try {
        const response = await this.call('POST', '/api/push/desktop/reconcile', token, { active });
        if (response.ok) {
          const body = await bodyOf(response);
          return { notifications: pushNotificationsOf(body), dismiss: dismissalsOf(body) };
        }
        this.deps.log('[desktop-push] reconcile failed: ' + response.status);
      } catch {
        // the pending list still answers
      }
    }
    const response = await this.call('GET', '/api/push/desktop/pending', token);
    if (!response.ok) {
      this.deps.log('[desktop-push] pending fetch failed: ' + response.status);
      return null;
    }
    return { notifications: pushNotificationsOf(await bodyOf(response)), dismiss: [] };
  }

  private async markRead(token: string, activityType: string, activitySourceId: string): Promise<void> {
    const response = await this.call('POST', '/api/push/read', token, { activityType, activitySourceId });
    if (!response.ok) throw new Error('read failed: ' + response.status);
  }

  private show(n: PushNotification, token: string): Promise<boolean> {
    const { activityType, activitySourceId } = activityOf(n);
    const targetPath = targetPathOf(n, this.deps.workspace);
    const title = typeof n.title === 'string' && n.title.trim() !== '' ? n.title : NOTIFICATION_TITLE_FALLBACK;
    return this.deps.centre.show({
      activityType,
      activitySourceId,
      tarvelId: n.tarvelId ?? null,
      sessionId: n.sessionId ?? null,
      title,
      body: n.body ?? null,
      icon: n.sender?.avatarUrl ?? null,
      notificationIds: typeof n.id === 'string' && n.id !== '' ? [n.id] : [],
      targetPath,
      onClick: async () => {
        this.deps.navigate(targetPath);
        if (!activityType || !activitySourceId) return;
        try {
          await this.markRead((await this.deps.token()) ?? token, activityType, activitySourceId);
        } catch (error) {
          this.deps.log('[useNotification] Failed to mark notification read:', error);
        }
      },
    });
  }

  private async pollOnce(): Promise<void> {
    try {
      const token = await this.deps.token();
      if (!token || this.stopped) return;
      await this.prepare();
      await this.register(token);
      const answer = await this.fetchAnswer(token);
      if (!answer || this.stopped) return;
      for (const match of answer.dismiss) await this.deps.centre.dismiss(match);
      const fresh: string[] = [];
      for (const n of answer.notifications) {
        const key = deliveryKeyOf(n);
        if (key === null || this.known.has(key)) continue;
        // Refused (or the centre failed): the rest wait for the next poll.
        if (!(await this.show(n, token))) break;
        this.known.add(key);
        fresh.push(key);
      }
      if (fresh.length > 0) {
        // Other windows may have saved keys since this one loaded them.
        const saved = deliveredKeysOf(await this.deps.store.get(DELIVERED_KEYS_KEY));
        await this.deps.store.set(DELIVERED_KEYS_KEY, mergeDeliveredKeys(saved, fresh));
      }
    } catch (error) {
      const e = error instanceof Error ? error : new Error(String(error));
      this.deps.log(`[desktop-push] Poll failed: ${e.name}: ${e.message}`);
    }
  }
}

export interface PushTriggerOptions {
  request: () => void;
  resetSubscriptionClient?: () => void;
  clock: Clock;
  target: Pick<Window, 'addEventListener' | 'removeEventListener'>;
  doc: Pick<Document, 'addEventListener' | 'removeEventListener' | 'visibilityState' | 'hasFocus'>;
  // The shell's wake event; answers the way to stop listening.
  listenWake?: (handler: () => void) => Promise<() => void>;
}

// Start, every 5 minutes, focus regained, online, the page event and the
// page turning visible; a long time away (or a wake) resets the
// subscription client first, since its socket has likely gone stale.
export function installPushTriggers(o: PushTriggerOptions): () => void {
  const reset = () => {
    try {
      o.resetSubscriptionClient?.();
    } catch {
      // the poll still runs
    }
  };
  let blurredAt: number | null = o.doc.hasFocus() ? null : o.clock.now();
  const onBlur = () => {
    if (blurredAt === null) blurredAt = o.clock.now();
  };
  const onFocus = () => {
    if (blurredAt !== null && o.clock.now() - blurredAt >= LONG_BLUR_MS) reset();
    blurredAt = null;
    o.request();
  };
  const onRequest = () => o.request();
  const onVisible = () => {
    if (o.doc.visibilityState === 'visible') o.request();
  };
  o.target.addEventListener('blur', onBlur);
  o.target.addEventListener('focus', onFocus);
  o.target.addEventListener('online', onRequest);
  o.target.addEventListener(PUSH_REFRESH_EVENT, onRequest);
  o.doc.addEventListener('visibilitychange', onVisible);
  const interval = o.clock.setInterval(onRequest, POLL_EVERY_MS);
  let stopWake: (() => void) | null = null;
  let stopped = false;
  o.listenWake?.(() => {
    reset();
    o.request();
  }).then(
    (unlisten) => (stopped ? unlisten() : (stopWake = unlisten)),
    () => {},
  );
  o.request();
  return () => {
    stopped = true;
    o.target.removeEventListener('blur', onBlur);
    o.target.removeEventListener('focus', onFocus);
    o.target.removeEventListener('online', onRequest);
    o.target.removeEventListener(PUSH_REFRESH_EVENT, onRequest);
    o.doc.removeEventListener('visibilitychange', onVisible);
    o.clock.clearInterval(interval);
    stopWake?.();
  };
}

export interface ActivityRowLike {
  unread: boolean;
  row: { activityType: string; sourceId: string; rowVersion: number };
}

export interface ActivityRowState {
  rowVersion: number;
  unread: boolean;
}

export interface ActivityRowChanges {
  poll: boolean;
  read: { activityType: string; activitySourceId: string }[];
  next: Map<string, ActivityRowState>;
}

// Rows seen for the first time set the baseline; a row that turns unread
// (or changes while unread) asks for a poll, one that turns read takes its
// notification away. Attention rows have notifications of their own.
export function activityRowChanges(previous: Map<string, ActivityRowState> | null, rows: readonly ActivityRowLike[]): ActivityRowChanges {
  const next = new Map<string, ActivityRowState>();
  const read: ActivityRowChanges['read'] = [];
  let poll = false;
  for (const item of rows) {
    if (item.row.activityType === 'cta') continue;
    const key = item.row.activityType + ':' + item.row.sourceId;
    const state = { rowVersion: item.row.rowVersion, unread: item.unread };
    next.set(key, state);
    if (previous === null) continue;
    const before = previous.get(key);
    if (before && before.rowVersion === state.rowVersion && before.unread === state.unread) continue;
    if (state.unread) poll = true;
    else if (before?.unread) read.push({ activityType: item.row.activityType, activitySourceId: item.row.sourceId });
  }
  return { poll, read, next };
}
