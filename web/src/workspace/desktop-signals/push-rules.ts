// The service's pending desktop notifications as the poller reads them:
// their delivery key, where a click takes the person, and the list of keys
// already shown on this device.
import { threadRoute, tarvelPath } from '@data/navigation/index.ts';
import { setupNotificationTarvel, setupSearch } from '@workspace/tarvel/index.ts';
import type { DismissalMatch } from './notification-tags.ts';

export const PUSH_STORE_FILE = 'tarvels-desktop-push.json';
export const DEVICE_ID_KEY = 'device_id';
export const DELIVERED_KEYS_KEY = 'delivered_keys';
export const DELIVERED_KEYS_KEPT = 300;

// One pending notification. Every field may be missing; the poller shows
// what it can and takes the rest from the fallbacks below.
export interface PushNotification {
  id?: string | null;
  activityType?: string | null;
  activitySourceId?: string | null;
  // Older services name the activity this way.
  type?: string | null;
  activityId?: string | null;
  sourceMessageId?: string | null;
  parentMessageId?: string | null;
  lastUpdatedAt?: string | null;
  title?: string | null;
  body?: string | null;
  sender?: { avatarUrl?: string | null } | null;
  tarvelId?: string | null;
  // The tarvel's route name, when it differs from its id.
  tarvelSlug?: string | null;
  sessionId?: string | null;
  joinPath?: string | null;
  links?: { thread?: string | null; tarvel?: string | null; workstream?: string | null; artifact?: string | null; event?: string | null } | null;
}

const text = (v: unknown): string | null => (typeof v === 'string' && v !== '' ? v : null);
const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

export function pushNotificationsOf(answer: unknown): PushNotification[] {
  if (!isObject(answer) || !Array.isArray(answer.notifications)) return [];
  return answer.notifications.filter(isObject) as PushNotification[];
}

// An entry that names an activity removes that activity's notification
// only: its tarvel and session are context, not a wider match, or one read
// thread would take every notification of its tarvel with it.
export function dismissalsOf(answer: unknown): DismissalMatch[] {
  if (!isObject(answer) || !Array.isArray(answer.dismiss)) return [];
  return answer.dismiss.filter(isObject).map((d) => {
    const activityType = text(d.activityType) ?? text(d.type);
    const activitySourceId = text(d.activitySourceId) ?? text(d.activityId);
    const named = activityType !== null && activitySourceId !== null;
    return {
      tag: text(d.tag),
      activityType,
      activitySourceId,
      tarvelId: named ? null : text(d.tarvelId),
      sessionId: named ? null : text(d.sessionId),
      notificationIds: Array.isArray(d.notificationIds) ? d.notificationIds.filter((x): x is string => typeof x === 'string') : text(d.id) ? [d.id as string] : [],
    };
  });
}

export function activityOf(n: PushNotification): { activityType: string | null; activitySourceId: string | null } {
  const activityType = text(n.activityType) ?? text(n.type);
  const activitySourceId = text(n.activitySourceId) ?? text(n.activityId);
  return { activityType, activitySourceId };
}

// Same key, same update: the same notification, however often it is polled.
export function deliveryKeyOf(n: PushNotification): string | null {
  const { activityType, activitySourceId } = activityOf(n);
  const subject = activityType && activitySourceId ? activityType + ':' + activitySourceId : text(n.id) ? 'notification:' + text(n.id) : null;
  if (subject === null) return null;
  return [subject, text(n.sourceMessageId) ?? '', text(n.lastUpdatedAt) ?? ''].join(':');
}

// A path the service names stays inside this workspace: one already under
// it is kept, one under the root gets the workspace in front, and anything
// else (an address, "//host", a relative text) is not used.
export function workspaceTarget(path: string | null | undefined, workspace: string): string | null {
  const p = text(path);
  if (p === null || !p.startsWith('/') || p.startsWith('//') || p.includes('\\')) return null;
  const root = '/' + workspace;
  if (p === root || p.startsWith(root + '/') || p.startsWith(root + '?') || p.startsWith(root + '#')) return p;
  return root + p;
}

const LINK_ORDER = ['thread', 'tarvel', 'workstream', 'artifact', 'event'] as const;

export function targetPathOf(n: PushNotification, workspace: string): string {
  // A set-up notification opens the tarvel's set-up in its pane, and only that.
  const setup = setupNotificationTarvel(text(n.id) ?? '');
  if (setup) return '/' + workspace + tarvelPath(text(n.tarvelSlug) ?? setup) + setupSearch(setup);
  const join = workspaceTarget(n.joinPath, workspace);
  if (join) return join;
  const links = isObject(n.links) ? n.links : {};
  for (const kind of LINK_ORDER) {
    const link = workspaceTarget(links[kind], workspace);
    if (link) return link;
  }
  const root = '/' + workspace;
  const tarvel = text(n.tarvelSlug) ?? text(n.tarvelId);
  const parent = text(n.parentMessageId);
  if (tarvel && parent) return root + threadRoute(tarvelPath(tarvel), parent);
  if (tarvel) return root + tarvelPath(tarvel);
  return root;
}

export function deliveredKeysOf(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((k): k is string => typeof k === 'string').slice(-DELIVERED_KEYS_KEPT) : [];
}

// The keys in the order they were delivered, newest last, each once; the
// oldest fall off past the limit.
export function mergeDeliveredKeys(...lists: readonly (readonly string[])[]): string[] {
  const order: string[] = [];
  const seen = new Set<string>();
  for (const list of lists) {
    for (const key of list) {
      if (seen.has(key)) {
        order.splice(order.indexOf(key), 1);
      }
      seen.add(key);
      order.push(key);
    }
  }
  return order.slice(-DELIVERED_KEYS_KEPT);
}
