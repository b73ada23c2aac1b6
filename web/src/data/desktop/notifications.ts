// The desktop notifications this page has shown and not yet dismissed, kept
// in a store file so that any window can dismiss them or follow a click.
import { invoke, listen, setStoreValue, storeValue } from '@ground/platform/index.ts';

export const NOTIFICATION_STORE_FILE = 'tarvels-desktop-notifications.json';
export const NOTIFICATION_STORE_KEY = 'active_notifications';
export const NOTIFICATION_CLICKED_EVENT = 'desktop-notification-clicked';
export const NOTIFICATION_NAVIGATE_EVENT = 'tarvels:desktop-notification:navigate';
export const IDENTIFIER_REQUIRED = 'Desktop notification identifier is required';

export type JsonSafe = null | boolean | string | number | JsonSafe[] | { [key: string]: JsonSafe };

export interface DesktopNotificationRecord {
  identifier: string;
  title: string;
  body: string | null;
  tag: string | null;
  notificationIds: string[];
  activityType: string | null;
  activitySourceId: string | null;
  tarvelId: string | null;
  sessionId: string | null;
  navigateTo?: string | null;
  navigateState?: JsonSafe | null;
  createdAt: number;
}

export function isJsonSafe(value: unknown, seen: Set<unknown> = new Set()): value is JsonSafe {
  if (value === null || typeof value === 'boolean' || typeof value === 'string') return true;
  if (typeof value === 'number') return Number.isFinite(value);
  if (typeof value !== 'object' || seen.has(value)) return false;
  seen.add(value);
  const ok = Array.isArray(value)
    ? value.every((v) => isJsonSafe(v, seen))
    : Object.getPrototypeOf(value) === Object.prototype && Object.values(value).every((v) => isJsonSafe(v, seen));
  seen.delete(value);
  return ok;
}

const textOrNull = (v: unknown) => v === null || typeof v === 'string';

export function readNotificationRecord(value: unknown): DesktopNotificationRecord | null {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  const r = value as Record<string, unknown>;
  if (typeof r.identifier !== 'string' || typeof r.title !== 'string') return null;
  if (!textOrNull(r.body) || !textOrNull(r.tag)) return null;
  if (!Array.isArray(r.notificationIds) || !r.notificationIds.every((id) => typeof id === 'string')) return null;
  for (const key of ['activityType', 'activitySourceId', 'tarvelId', 'sessionId'] as const) if (!textOrNull(r[key])) return null;
  if (r.navigateTo !== undefined && !textOrNull(r.navigateTo)) return null;
  if (typeof r.createdAt !== 'number' || !Number.isFinite(r.createdAt)) return null;
  const record: DesktopNotificationRecord = {
    identifier: r.identifier,
    title: r.title,
    body: r.body as string | null,
    tag: r.tag as string | null,
    notificationIds: r.notificationIds as string[],
    activityType: r.activityType as string | null,
    activitySourceId: r.activitySourceId as string | null,
    tarvelId: r.tarvelId as string | null,
    sessionId: r.sessionId as string | null,
    createdAt: r.createdAt,
  };
  if (r.navigateTo !== undefined) record.navigateTo = r.navigateTo as string | null;
  if (r.navigateState !== undefined) record.navigateState = isJsonSafe(r.navigateState) ? r.navigateState : null;
  return record;
}

export async function listDesktopNotifications(): Promise<DesktopNotificationRecord[]> {
  try {
    const value = await storeValue(NOTIFICATION_STORE_FILE, NOTIFICATION_STORE_KEY);
    if (!Array.isArray(value)) return [];
    return value.map(readNotificationRecord).filter((r): r is DesktopNotificationRecord => r !== null);
  } catch {
    return [];
  }
}

function save(records: DesktopNotificationRecord[]): Promise<void> {
  return setStoreValue(NOTIFICATION_STORE_FILE, NOTIFICATION_STORE_KEY, records);
}

export interface ShowNotificationInput {
  identifier: string;
  title: string;
  body?: string | null;
  icon?: string | null;
  record: Omit<DesktopNotificationRecord, 'identifier' | 'title' | 'body'>;
}

export async function showDesktopNotification(input: ShowNotificationInput): Promise<void> {
  const identifier = input.identifier.trim();
  if (identifier === '') throw new Error(IDENTIFIER_REQUIRED);
  const stored = await listDesktopNotifications();
  if (stored.some((r) => r.identifier === identifier)) {
    await invoke('dismiss_desktop_notifications', { identifiers: [identifier] });
  }
  const body = input.body ?? null;
  await invoke('show_desktop_notification', { input: { identifier, title: input.title, body, icon: input.icon ?? null } });
  const record: DesktopNotificationRecord = { ...input.record, identifier, title: input.title, body };
  if (record.navigateState !== undefined && !isJsonSafe(record.navigateState)) record.navigateState = null;
  await save([...stored.filter((r) => r.identifier !== identifier), record]);
}

export async function dismissDesktopNotifications(records: readonly Pick<DesktopNotificationRecord, 'identifier'>[]): Promise<void> {
  const identifiers = [...new Set(records.map((r) => r.identifier))];
  if (identifiers.length === 0) return;
  await invoke('dismiss_desktop_notifications', { identifiers });
  const gone = new Set(identifiers);
  await save((await listDesktopNotifications()).filter((r) => !gone.has(r.identifier)));
}

export interface NotificationNavigation {
  to: string;
  state: unknown;
}

export function navigateFromNotification(to: string, state?: unknown, target: Window = window): void {
  target.dispatchEvent(new CustomEvent<NotificationNavigation>(NOTIFICATION_NAVIGATE_EVENT, { detail: { to, state: state ?? null } }));
}

// The application shell's side of a notification click's navigation.
export function listenForNotificationNavigation(onNavigate: (to: string, state: unknown) => void, target: Window = window): () => void {
  const handler = (event: Event) => {
    const detail = (event as CustomEvent<NotificationNavigation>).detail;
    if (detail && typeof detail.to === 'string' && detail.to.startsWith('/')) onNavigate(detail.to, detail.state ?? null);
  };
  target.addEventListener(NOTIFICATION_NAVIGATE_EVENT, handler);
  return () => target.removeEventListener(NOTIFICATION_NAVIGATE_EVENT, handler);
}

// The stored target of a clicked notification, for pages that have no click
// action of their own.
export function listenForNotificationClicks(onClick: (identifier: string, record: DesktopNotificationRecord | undefined) => void): () => void {
  let stop: (() => void) | undefined;
  let stopped = false;
  listen<{ identifier?: unknown }>(NOTIFICATION_CLICKED_EVENT, (event) => {
    const identifier = event.payload?.identifier;
    if (typeof identifier !== 'string') return;
    void listDesktopNotifications().then((records) => onClick(identifier, records.find((r) => r.identifier === identifier)));
  }).then(
    (unlisten) => (stopped ? unlisten() : (stop = unlisten)),
    () => {},
  );
  return () => {
    stopped = true;
    stop?.();
  };
}
