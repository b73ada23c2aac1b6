// The workspace's desktop notifications in one window: what this page has
// shown (with what a click on each should do), the click listener, and
// dismissal by subject. The desktop notification centre underneath keeps the
// records of every window in its store file; this page's map only adds the
// click actions, which cannot outlive the page.
import { useEffect, useMemo } from 'react';
import { isPrimaryWorkspaceWindow } from '@data/boot/index.ts';
import {
  dismissDesktopNotifications,
  listDesktopNotifications,
  navigateFromNotification,
  NOTIFICATION_CLICKED_EVENT,
  showDesktopNotification,
  type DesktopNotificationRecord,
  type JsonSafe,
} from '@data/desktop/index.ts';
import { currentWindowLabel, invoke, listen, NotInDesktopError } from '@ground/platform/index.ts';
import { ensureNotificationPermission } from './notification-permission.ts';
import {
  completeSubject,
  matchesDismissal,
  nextAutoIdentifier,
  notificationTagOf,
  SUMMARY_TAG,
  type DismissalMatch,
  type NotificationSubject,
} from './notification-tags.ts';

export const SHOW_FAILED = 'showDesktopNotification failed';
export const CLICK_LISTENER_FAILED = 'Failed to register native notification click listener';
export const FOCUS_FAILED = 'Failed to focus desktop window';
export const MARK_READ_FAILED = '[useNotification] Failed to mark notification read:';

export interface WorkspaceNotificationInput extends NotificationSubject {
  title: string;
  body?: string | null;
  icon?: string | null;
  // The tag, when the caller names one; otherwise it follows from the subject.
  tag?: string | null;
  summary?: boolean;
  notificationIds?: string[];
  // Where a click leads once this page is gone.
  targetPath?: string | null;
  targetState?: unknown;
  // What a click does while this page still runs.
  onClick?: () => void | Promise<void>;
}

export interface ShownNotification {
  identifier: string;
  tag: string | null;
  notificationIds: string[];
  activityType: string | null;
  activitySourceId: string | null;
  tarvelId: string | null;
  sessionId: string | null;
  targetPath: string | null;
  targetState: unknown;
  createdAt: number;
  onClick?: () => void | Promise<void>;
}

export type ClickListenerState = 'idle' | 'installing' | 'installed' | 'unsupported';

// What a click on a notification of an earlier page needs from the layout.
export interface ClickContext {
  navigate(to: string, state: unknown): void;
  markRead(subject: { activityType: string; activitySourceId: string }): Promise<void>;
}

export interface NotificationCentreDeps {
  show: typeof showDesktopNotification;
  dismiss: typeof dismissDesktopNotifications;
  list: typeof listDesktopNotifications;
  ensurePermission: () => Promise<boolean>;
  listen: (event: string, handler: (event: { payload: unknown }) => void) => Promise<() => void>;
  focusWindow: () => Promise<void>;
  // Whether this window answers clicks on notifications no running page owns.
  handlesEarlierPages: () => Promise<boolean>;
  now: () => number;
  log: (message: string, error?: unknown) => void;
}

async function focusCurrentWindow(): Promise<void> {
  const label = currentWindowLabel();
  for (const cmd of ['show', 'unminimize', 'set_focus']) await invoke('plugin:window|' + cmd, { label });
}

export function defaultCentreDeps(): NotificationCentreDeps {
  return {
    show: showDesktopNotification,
    dismiss: dismissDesktopNotifications,
    list: listDesktopNotifications,
    ensurePermission: () => ensureNotificationPermission(),
    listen: (event, handler) => listen(event, handler),
    focusWindow: focusCurrentWindow,
    handlesEarlierPages: () => isPrimaryWorkspaceWindow(),
    now: () => Date.now(),
    log: (message, error) => (error === undefined ? console.warn(message) : console.warn(message, error)),
  };
}

const noContext: ClickContext = {
  navigate: (to, state) => navigateFromNotification(to, state),
  markRead: async () => {},
};

export class WorkspaceNotificationCentre {
  readonly shown = new Map<string, ShownNotification>();
  listenerState: ClickListenerState = 'idle';
  private readonly startedAt: number;
  private context: ClickContext = noContext;

  constructor(private readonly deps: NotificationCentreDeps) {
    this.startedAt = deps.now();
  }

  setClickContext(context: ClickContext | null): void {
    this.context = context ?? noContext;
  }

  // False when nothing was shown: permission refused, or the centre failed.
  async show(input: WorkspaceNotificationInput): Promise<boolean> {
    const tag = input.summary ? SUMMARY_TAG : (input.tag ?? notificationTagOf(input));
    const identifier = tag ?? nextAutoIdentifier();
    const subject = completeSubject(input, tag);
    let allowed = false;
    try {
      allowed = await this.deps.ensurePermission();
    } catch {
      allowed = false;
    }
    if (!allowed) return false;
    this.installClickListener();
    const entry: ShownNotification = {
      identifier,
      tag,
      notificationIds: input.notificationIds ?? [],
      ...subject,
      targetPath: input.targetPath ?? null,
      targetState: input.targetState ?? null,
      createdAt: this.deps.now(),
      onClick: input.onClick,
    };
    // In the map before the desktop shows it, so that a click arriving while
    // the centre still saves its record finds its action.
    const replaced = this.shown.get(identifier);
    this.shown.set(identifier, entry);
    try {
      await this.deps.show({
        identifier,
        title: input.title,
        body: input.body ?? null,
        icon: input.icon ?? null,
        record: {
          tag,
          notificationIds: entry.notificationIds,
          ...subject,
          navigateTo: entry.targetPath,
          navigateState: (entry.targetState ?? null) as JsonSafe | null,
          createdAt: entry.createdAt,
        },
      });
    } catch (error) {
      if (this.shown.get(identifier) === entry) {
        if (replaced) this.shown.set(identifier, replaced);
        else this.shown.delete(identifier);
      }
      this.deps.log(SHOW_FAILED, error);
      return false;
    }
    return true;
  }

  installClickListener(): void {
    if (this.listenerState !== 'idle') return;
    this.listenerState = 'installing';
    this.deps
      .listen(NOTIFICATION_CLICKED_EVENT, (event) => {
        const identifier = (event.payload as { identifier?: unknown } | null)?.identifier;
        if (typeof identifier === 'string') void this.handleClick(identifier);
      })
      .then(
        () => void (this.listenerState = 'installed'),
        (error: unknown) => {
          if (error instanceof NotInDesktopError) {
            this.listenerState = 'unsupported';
            return;
          }
          this.deps.log(CLICK_LISTENER_FAILED, error);
          this.listenerState = 'idle';
        },
      );
  }

  private async focus(): Promise<void> {
    try {
      await this.deps.focusWindow();
    } catch (error) {
      this.deps.log(FOCUS_FAILED, error);
    }
  }

  async handleClick(identifier: string): Promise<void> {
    const own = this.shown.get(identifier);
    if (own) {
      await this.focus();
      try {
        if (own.onClick) await own.onClick();
        else if (own.targetPath) this.context.navigate(own.targetPath, own.targetState);
      } catch (error) {
        this.deps.log(SHOW_FAILED, error);
      }
      this.shown.delete(identifier);
      await this.deps.dismiss([own]).catch(() => {});
      return;
    }
    // Every window hears every click. A record made after this page started
    // belongs to a page that still runs and answers it itself; of the older
    // ones only one window takes charge.
    const record = (await this.deps.list()).find((r) => r.identifier === identifier);
    if (!record || record.createdAt >= this.startedAt) return;
    if (!(await this.deps.handlesEarlierPages().catch(() => false))) return;
    await this.focus();
    if (record.navigateTo) this.context.navigate(record.navigateTo, record.navigateState ?? null);
    if (record.activityType && record.activitySourceId) {
      await this.context.markRead({ activityType: record.activityType, activitySourceId: record.activitySourceId }).catch((error: unknown) => this.deps.log(MARK_READ_FAILED, error));
    }
    await this.deps.dismiss([record]).catch(() => {});
  }

  // Every delivered notification of the app that the match names, whichever
  // window showed it.
  async dismiss(match: DismissalMatch): Promise<number> {
    const delivered = await this.deps.list();
    const gone = new Map<string, Pick<DesktopNotificationRecord, 'identifier'>>();
    for (const record of delivered) if (matchesDismissal(record, match)) gone.set(record.identifier, record);
    for (const entry of this.shown.values()) if (matchesDismissal(entry, match)) gone.set(entry.identifier, entry);
    for (const identifier of gone.keys()) this.shown.delete(identifier);
    if (gone.size > 0) await this.deps.dismiss([...gone.values()]);
    return gone.size;
  }

  // What the desktop still shows of this app, for reconciling with the service.
  async active(): Promise<DesktopNotificationRecord[]> {
    return this.deps.list();
  }
}

let pageCentre: WorkspaceNotificationCentre | null = null;

// One per page: the map is this window's.
export function workspaceNotificationCentre(): WorkspaceNotificationCentre {
  if (!pageCentre) pageCentre = new WorkspaceNotificationCentre(defaultCentreDeps());
  return pageCentre;
}

export interface WorkspaceNotifications {
  show(input: WorkspaceNotificationInput): Promise<boolean>;
  dismiss(match: DismissalMatch): Promise<number>;
}

// The page's notification centre; installs the click listener once.
export function useWorkspaceNotifications(centre: WorkspaceNotificationCentre = workspaceNotificationCentre()): WorkspaceNotifications {
  useEffect(() => {
    centre.installClickListener();
  }, [centre]);
  return useMemo(() => ({ show: (input) => centre.show(input), dismiss: (match) => centre.dismiss(match) }), [centre]);
}
