// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { DesktopNotificationRecord, ShowNotificationInput } from '@data/desktop/index.ts';
import { NotInDesktopError } from '@ground/platform/index.ts';
import { WorkspaceNotificationCentre, type NotificationCentreDeps } from './workspace-notifications.ts';

function centre(over: Partial<NotificationCentreDeps> = {}, stored: DesktopNotificationRecord[] = []) {
  const shown: ShowNotificationInput[] = [];
  const dismissed: string[][] = [];
  const logs: string[] = [];
  const events: string[] = [];
  let clicked: ((e: { payload: unknown }) => void) | null = null;
  let now = 1_000;
  const records = [...stored];
  const deps: NotificationCentreDeps = {
    show: async (input) => {
      shown.push(input);
      records.push({ identifier: input.identifier, title: input.title, body: input.body ?? null, ...input.record } as DesktopNotificationRecord);
    },
    dismiss: async (list) => {
      const ids = list.map((r) => r.identifier);
      dismissed.push(ids);
      for (const id of ids) records.splice(records.findIndex((r) => r.identifier === id), 1);
    },
    list: async () => records.map((r) => ({ ...r })),
    ensurePermission: async () => true,
    listen: async (event, handler) => {
      events.push('listen ' + event);
      clicked = handler;
      return () => {};
    },
    focusWindow: async () => void events.push('focus'),
    handlesEarlierPages: async () => true,
    now: () => now++,
    log: (message) => void logs.push(message),
    ...over,
  };
  const c = new WorkspaceNotificationCentre(deps);
  const navigations: [string, unknown][] = [];
  const reads: unknown[] = [];
  c.setClickContext({ navigate: (to, state) => void navigations.push([to, state]), markRead: async (s) => void reads.push(s) });
  const click = async (identifier: string) => {
    clicked?.({ payload: { identifier } });
    await new Promise((r) => setTimeout(r, 0));
  };
  return { c, shown, dismissed, logs, events, navigations, reads, click, records };
}

const earlier = (extra: Partial<DesktopNotificationRecord> = {}): DesktopNotificationRecord => ({
  identifier: 'workspace-notification:activity:thread:m9',
  title: 'Old',
  body: null,
  tag: 'workspace-notification:activity:thread:m9',
  notificationIds: [],
  activityType: 'thread',
  activitySourceId: 'm9',
  tarvelId: 't1',
  sessionId: null,
  navigateTo: '/alpha/tarvels/t1/threads/m9',
  navigateState: { from: 'notification' },
  createdAt: 10,
  ...extra,
});

describe('showing a workspace notification', () => {
  it('shows it under its tag with the subject completed from the tag', async () => {
    const t = centre();
    expect(await t.c.show({ title: 'Hi', tag: 'workspace-notification:activity:thread:m1', tarvelId: 't1', targetPath: '/alpha/x' })).toBe(true);
    expect(t.shown[0]).toMatchObject({
      identifier: 'workspace-notification:activity:thread:m1',
      title: 'Hi',
      record: { tag: 'workspace-notification:activity:thread:m1', activityType: 'thread', activitySourceId: 'm1', tarvelId: 't1', navigateTo: '/alpha/x' },
    });
  });

  it('names an untagged one from the page-wide counter', async () => {
    const t = centre();
    await t.c.show({ title: 'Anything' });
    expect(t.shown[0].identifier).toMatch(/^workspace-notification:auto:18\d{8}$/);
    expect(t.shown[0].record.tag).toBeNull();
  });

  it.each<[string, Partial<NotificationCentreDeps>, string[]]>([
    ['refused permission', { ensurePermission: async () => false }, []],
    ['a failed permission check', { ensurePermission: async () => Promise.reject(new Error('x')) }, []],
    ['a failing centre', { show: async () => Promise.reject(new Error('down')) }, ['showDesktopNotification failed']],
  ])('shows nothing on %s and answers false', async (_what, over, logs) => {
    const t = centre(over);
    expect(await t.c.show({ title: 'Hi', tarvelId: 't1' })).toBe(false);
    expect(t.c.shown.size).toBe(0);
    expect(t.logs).toEqual(logs);
  });

  it('installs the click listener once per page', async () => {
    const t = centre();
    await t.c.show({ title: 'a', tarvelId: 't1' });
    await t.c.show({ title: 'b', tarvelId: 't2' });
    expect(t.events).toEqual(['listen desktop-notification-clicked']);
    expect(t.c.listenerState).toBe('installed');
  });

  it.each<[string, unknown, string, string[]]>([
    ['outside the desktop', new NotInDesktopError(), 'unsupported', []],
    ['when the shell refuses', 'no', 'idle', ['Failed to register native notification click listener']],
  ])('marks the listener %s', async (_what, error, state, logs) => {
    const t = centre({ listen: async () => Promise.reject(error) });
    t.c.installClickListener();
    await new Promise((r) => setTimeout(r, 0));
    expect(t.c.listenerState).toBe(state);
    expect(t.logs).toEqual(logs);
  });
});

describe('a click on a notification', () => {
  it('of this page focuses the window, runs its action, then forgets and removes it', async () => {
    const t = centre();
    await t.c.show({ title: 'Hi', activityType: 'thread', activitySourceId: 'm1', onClick: () => void t.events.push('action') });
    await t.click('workspace-notification:activity:thread:m1');
    expect(t.events.slice(1)).toEqual(['focus', 'action']);
    expect(t.c.shown.size).toBe(0);
    expect(t.dismissed).toEqual([['workspace-notification:activity:thread:m1']]);
  });

  it('of this page finds its action while the centre is still saving it', async () => {
    let saved: () => void = () => {};
    const t = centre({ show: () => new Promise<void>((resolve) => (saved = resolve)) });
    t.c.installClickListener();
    const showing = t.c.show({ title: 'Hi', tarvelId: 't1', onClick: () => void t.events.push('action') });
    await new Promise((r) => setTimeout(r, 0));
    await t.click('workspace-notification:tarvel:t1');
    saved();
    expect(await showing).toBe(true);
    expect(t.events).toContain('action');
  });

  it('of an earlier page navigates with its state, marks it read and removes it', async () => {
    const t = centre({}, [earlier()]);
    t.c.installClickListener();
    await new Promise((r) => setTimeout(r, 0));
    await t.click('workspace-notification:activity:thread:m9');
    expect(t.navigations).toEqual([['/alpha/tarvels/t1/threads/m9', { from: 'notification' }]]);
    expect(t.reads).toEqual([{ activityType: 'thread', activitySourceId: 'm9' }]);
    expect(t.dismissed).toEqual([['workspace-notification:activity:thread:m9']]);
  });

  it.each<[string, Partial<NotificationCentreDeps>, Partial<DesktopNotificationRecord>]>([
    ['one that another running page showed', {}, { createdAt: 5_000 }],
    ['an earlier page’s, in a window that is not in charge', { handlesEarlierPages: async () => false }, {}],
  ])('leaves alone %s', async (_what, over, record) => {
    const t = centre(over, [earlier(record)]);
    t.c.installClickListener();
    await new Promise((r) => setTimeout(r, 0));
    await t.click('workspace-notification:activity:thread:m9');
    expect([t.navigations, t.reads, t.dismissed]).toEqual([[], [], []]);
  });

  it('logs a window that cannot be focused and goes on', async () => {
    const t = centre({ focusWindow: async () => Promise.reject(new Error('gone')) });
    await t.c.show({ title: 'Hi', tarvelId: 't1', targetPath: '/alpha/tarvels/t1' });
    await t.click('workspace-notification:tarvel:t1');
    expect(t.logs).toEqual(['Failed to focus desktop window']);
    expect(t.navigations).toEqual([['/alpha/tarvels/t1', null]]);
  });

  it('logs a failed read mark', async () => {
    const t = centre({}, [earlier()]);
    t.c.setClickContext({ navigate: () => {}, markRead: async () => Promise.reject(new Error('500')) });
    t.c.installClickListener();
    await new Promise((r) => setTimeout(r, 0));
    await t.click('workspace-notification:activity:thread:m9');
    expect(t.logs).toEqual(['[useNotification] Failed to mark notification read:']);
    expect(t.dismissed).toHaveLength(1);
  });
});

describe('dismissing by match', () => {
  it('removes every delivered notification the match names, whichever window showed it', async () => {
    const t = centre({}, [earlier(), earlier({ identifier: 'workspace-notification:tarvel:t2', tag: 'workspace-notification:tarvel:t2', activityType: null, activitySourceId: null, tarvelId: 't2' })]);
    await t.c.show({ title: 'mine', activityType: 'thread', activitySourceId: 'm1', tarvelId: 't1' });
    expect(await t.c.dismiss({ tarvelId: 't1' })).toBe(2);
    expect(t.dismissed[0].sort()).toEqual(['workspace-notification:activity:thread:m1', 'workspace-notification:activity:thread:m9']);
    expect(t.c.shown.size).toBe(0);
    expect(await t.c.dismiss({ sessionId: 'none' })).toBe(0);
    expect(t.dismissed).toHaveLength(1);
  });
});
